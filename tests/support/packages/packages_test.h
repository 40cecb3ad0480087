#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "packages/orvant_browser.h"
#include "samples/cloud/content_cloud.h"
#include "samples/packing/product_packer.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::test {

/// All that an operation of the package library has reported.
template <class Result>
struct Outcome {
  /// Must not outlive this object.
  packages::RequestOptions<Result> Options(std::string config = {}) {
    return {.onComplete =
                [this](const Result& given) {
                  ++reports;
                  result = given;
                },
            .onError =
                [this](int givenCode, const std::string& text) {
                  ++reports;
                  code = givenCode;
                  message = text;
                },
            .onProgress = [this](float value) { progress.push_back(value); },
            .config = std::move(config)};
  }

  int reports = 0;
  Result result{};
  std::optional<int> code;
  std::string message;
  std::vector<float> progress;
};

using DownloadOutcome = Outcome<Shared<packages::IQEL>>;

/// A scene with the package library started on the portable back-end, against a local cloud that starts empty.
/// The test also fails if the cloud's key or the user's password gets into the log.
class PackagesTest : public SceneTest {
 protected:
  using Files = std::map<std::string, std::string>;

  static constexpr const char* kKey = "s3cret&key";

  PackagesTest();
  ~PackagesTest() override;

  /// Ends the scene and the library, and starts them again on what is on the disk.
  void Restart();

  /// Starts an operation with the options it is given, and runs frames until it has reported, which it must do once.
  template <class Result = Shared<packages::IQEL>>
  Outcome<Result> Run(auto start, std::string config = {}) {
    Outcome<Result> outcome;
    start(outcome.Options(std::move(config)));
    EXPECT_TRUE(StepUntil([&] { return outcome.reports > 0; }));
    Step(3);
    EXPECT_EQ(outcome.reports, 1);
    EXPECT_THAT(outcome.message, testing::Not(testing::HasSubstr("s3cret")));
    return outcome;
  }

  DownloadOutcome Update(const Shared<packages::ProductInfoData>& record, std::string config = {});
  /// Publishes the product and brings it up to date; throws if that fails.
  Shared<packages::IQEL> Install(const samples::ProductPacker& product, std::string config = {});

  /// Lets `spoil` change the cloud's answers from now on.
  void Spoil(samples::LocalServer::Interceptor spoil);
  /// The requests that the cloud has seen since the last call.
  std::vector<samples::ServerRequest> TakeRequests();
  /// The same, as the file sequences asked for, in order of name. A packed product's archive is "0".
  std::vector<std::string> TakeFetched();

  static Files ContentOf(const std::filesystem::path& folder);
  std::filesystem::path Installed(const std::string& folderName) const {
    return dataFolder / "orvant/qel" / folderName;
  }

 private:
  std::mutex requestsMutex_;
  std::vector<samples::ServerRequest> requests_;

 protected:
  TempFolder cloudFolder;
  samples::ContentCloud cloud{cloudFolder.Path(), kKey};
  packages::BrowserCoreConfigRuntime config;  ///< What `Restart` starts the library with.
};

}  // namespace quorva::test
