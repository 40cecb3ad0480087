/*
 * Takes packages through their life by the host's text calls: size check, download, update, query,
 * loading into a content and deletion. A typical test publishes a sample package, puts its record
 * into a node and sends that node along with a call. Results are read from the text of the host's
 * callbacks, from the story that the content writes as it receives its objects, and in some tests
 * from the files on disk or open in the process. Answers take frames to arrive, so the tests wait
 * for a named callback with Await, or use Settle to show that nothing more comes.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "packages/orvant_browser.h"
#include "platform/reflect/type_builder.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/bus/bus_recorder.h"

namespace quorva::shell {
namespace {

using packages::VOPType;
using testing::HasSubstr;

class Driver : public ShellTest {
 protected:
  // Hands the shell the packages' records as the product tree, under result code 200. Each record
  // is copied through pdInfo, which must therefore be set.
  static void SendTree(const std::vector<QELDataset>& packages) {
    QELUpdateSizeResult tree{"200"};
    for (const QELDataset& package : packages) tree.infoList.push_back(*package.pdInfo);
    Call("GetQelNodeTree", ToJson(NodeQELUpdateSizeDataset{tree}).Dump());
  }

  // Waits for the callback and parses the JSON between its brackets. In "OnX({})" the name starts
  // at 0 and is 3 long, so the JSON starts at 4, and the last brace at 5 gives a length of 2. That
  // brace is searched for from the end of all that was heard, so the awaited call must be the last
  // one that contains a brace.
  template <class Result>
  Result AwaitJson(const std::string& callback) {
    const std::string heard = Await(callback);
    const std::size_t start = heard.find(callback) + callback.size() + 1;
    return ParseJson<Result>(heard.substr(start, heard.rfind('}') + 1 - start));
  }

  // Awaits the beginning that the success and failure callbacks share, so either outcome ends the
  // wait and the caller compares the whole text.
  std::string Download(const NativeNodeInfo& node) {
    Call("ContentQELDownload", node);
    return Await("OnQELDownload");
  }

  /// Whether, within a few seconds, exactly `count` of the packages' object files are open in this process.
  static bool OpenObjectFilesBecome(int count) {
    // Counts the descriptors of this process that link to a .vop file. One may be closed between
    // the listing and the reading of its link; the error code then takes the failure, and the
    // empty path that comes back is not counted.
    const auto open = [] {
      int files = 0;
      for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        files += std::filesystem::read_symlink(entry.path(), error).extension() == ".vop";
      }
      return files;
    };
    // Polls up to 5000 times, a millisecond apart. No frame is stepped meanwhile, so a change in
    // the count has to come from other threads.
    for (int i = 0; i < 5000 && open() != count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return open() == count;
  }
};

TEST_F(Driver, SizesFollowWhatIsInstalledFromFirstCheckToDeletion) {
  samples::ProductPacker product("fox");
  product.Add(VOPType::Miscellaneous, "big.bin", std::string(5000, 'b'))
      .Add(VOPType::Miscellaneous, "small.bin", "old");
  const QELDataset first = Publish(product);
  const int archiveBytes = first.pdInfo->info->qelList[0].qelFileSize;
  const NativeNodeInfo node = Node("A", "1", {{.qelId = "fox"}});  // Only the tree has its record.
  SendTree({first});
  // Three cases in one check: a package known from the tree, one without a record, and a node
  // without packages. The answer lists the first with its size and the third with 0, and leaves
  // the second out.
  Call("ContentQELSizeCheck", Dataset({node, Node("A", "2", {{.qelId = "unknown"}}), Node("A", "3")}));
  EXPECT_EQ(Settle(), "") << "it waits for the base stream";
  Call("UnityBaseStreamStart", "develop");
  // Sizes are told in millions of bytes, hence the factor.
  EXPECT_EQ(ToJson(AwaitJson<NodeQelSizeCheckResult>("OnNodeQELSizeCheckResult")),
            ToJson(NodeQelSizeCheckResult{"n", {{"1", archiveBytes * 0.000001}, {"3", 0}}}));
  Settle();

  EXPECT_EQ(Download(node), "OnQELDownloadSuccess(1)");
  // The new version turns "old" into "newer" and keeps the 5000 bytes of big.bin. The update comes
  // to 5 bytes, told as 0.000005, because the changed file counts and not the whole archive.
  SendTree({Publish(product.Add(VOPType::Miscellaneous, "small.bin", "newer"))});
  Call("ContentQELSizeCheck", Dataset({node}));
  EXPECT_DOUBLE_EQ(AwaitJson<NodeQelSizeCheckResult>("OnNodeQELSizeCheckResult").nodeInfoList.at(0).updateSize,
                   0.000005);

  // The entry without a pidList is left out of the answer, which is why element 0 belongs to "k".
  // The empty id and the absent one add nothing to the sum. The newer version was checked but not
  // downloaded, so the size is still that of the first archive.
  const auto localSize = [&] {
    Call("GetARContentLocalQELSize",
         R"({"dataList": [{"contentKey": "none"}, {"contentKey": "k", "pidList": ["fox", "", "absent"]}]})");
    return AwaitJson<LocalQELSizeResult>("OnContentLocalQELSizeResult").dataList.at(0).contentSize;
  };
  EXPECT_EQ(localSize(), archiveBytes);
  Call("ContentQELDelete", Dataset({node}));
  EXPECT_EQ(Settle(), R"(OnContentQELDeleteResult({"resultCode":"1000","pidList":[]}))");
  EXPECT_EQ(localSize(), 0);
}

TEST_F(Driver, ADownloadThatCannotHappenFailsAndCanBeTriedAgain) {
  const NativeNodeInfo node = Node("A", "1", {Publish("fox", {"Fur"})});
  EXPECT_EQ(Download(node), "OnQELDownloadFail(1)") << "the library has not started";
  StartBase();
  EXPECT_EQ(Download(Node("A", "1", {{.qelId = "no record"}})), "OnQELDownloadFail(1)");
  EXPECT_EQ(Download(Node("A", "", node.qelList)), "OnQELDownloadFail()");

  // Makes the server answer with status 500 until an empty function takes its place.
  const auto refuse = [](const samples::ServerRequest&, samples::ServerAnswer& answer) { answer = {.status = 500}; };
  cloud.Intercept(refuse);
  EXPECT_EQ(Download(node), "OnQELDownloadFail(1)");
  cloud.Intercept({});
  // Sent without waiting, so that the request inside Download comes while this one is still under
  // way.
  Call("ContentQELDownload", node);
  EXPECT_EQ(Download(node), "OnQELDownloadSuccess(1)");
  EXPECT_EQ(Settle(), "") << "a second request meanwhile gets no answer";

  cloud.Intercept(refuse);
  EXPECT_EQ(Download(Node("A", "1", {Publish("fox", {"Mane"})})), "OnQELDownloadFail(1)")
      << "an update that failed is no success, though the old package is whole";
  cloud.Intercept({});
  EXPECT_EQ(Download(node), "OnQELDownloadSuccess(1)");
}

// The list has three entries but two ids, and the last progress report must say 2. Wing in the
// story shows that owl, which follows the repeated fox, was still matched with its own record.
TEST_F(Driver, ARepeatedIdDoesNotShiftTheRecordsOfThoseAfterIt) {
  StartBase();
  const test::BusRecorder progress({core::C_Native::Cb_QELDownloadProgress});
  const QELDataset fox = Publish("fox", {"Fur"});
  EXPECT_EQ(Visit(Node("A", "1", {fox, fox, Publish("owl", {"Wing"})})), "ready:1 Fur Wing start;");
  const Arguments last = progress.Last(core::C_Native::Cb_QELDownloadProgress);
  EXPECT_EQ(std::tuple(last[0].As<std::string>(), last[1].As<int>(), last[5].As<float>()), std::tuple("1", 2, 1.0f));
  EXPECT_GT(last[3].As<double>(), 0);
}

// The first node calls the package "vixen" but carries the record of fox. The visit that names it
// "fox" must load it all the same.
TEST_F(Driver, AProductMayComeUnderAnotherIdAndThenUnderItsOwn) {
  StartBase();
  const QELDataset fox = Publish("fox", {"Fur"});
  EXPECT_EQ(Download(Node("A", "1", {{.qelId = "vixen", .pdInfo = fox.pdInfo}})), "OnQELDownloadSuccess(1)");
  EXPECT_EQ(Visit(Node("A", "2", {fox})), "ready:2 Fur start;");
}

TEST_F(Driver, ASizeCheckDuringADownloadDoesNotLoseThePackage) {
  StartBase();
  const NativeNodeInfo node = Node("A", "1", {Publish("fox", {"Fur"})});
  SendTree(node.qelList);
  Call("ContentQELDownload", node);
  // Goes out in the same frame as the download, so the check meets one that has just begun.
  Call("ContentQELSizeCheck", Dataset({node}));
  Await("OnQELDownloadSuccess");
  // The steps are sent one by one because Visit would download the node again and so hide a lost
  // package.
  Enter(node);
  Call("ContentNodeEventSelect", node);
  Await("OnNodeEventSuccess");
  EXPECT_EQ(story, "ready:1 Fur start;");
}

TEST_F(Driver, AnIdThatClimbsDeletesNothingAndAQueryChangesNoRecord) {
  StartBase();
  Download(Node("A", "1", {Publish("fox", {"Fur"})}));
  const auto bystander = dataFolder.Write("keep/file", "");
  // From a folder two levels inside the data folder, "../../keep" would reach the bystander, while
  // "." and ".." name a folder itself and its parent. The call is still answered, but the file
  // must remain.
  Call("ContentQELDelete", Dataset({Node("A", "1", {{.qelId = "../../keep"}, {.qelId = ".."}, {.qelId = "."}})}));
  Await("OnContentQELDeleteResult");
  EXPECT_TRUE(std::filesystem::exists(bystander));

  Call("GetQel", "fox");
  Call("GetQel", "fox#me");
  // The closing [^(]* admits no further opening bracket, so the answer that carries "me" must be
  // the last call heard. The name after the # goes into the answer and not into the stored record,
  // whose producer is still empty in the next check.
  EXPECT_THAT(Settle(), testing::MatchesRegex(
                            R"(OnGetQelResult..\"resultCode\":\"200\",\"pdId\":\"fox\".*\"producerID\":\"me\"[^(]*)"));
  EXPECT_EQ(packages::OrvantBrowser::GetLocalProductInfoData("fox")->producerID, "");
  Call("GetQel", "owl#me");
  EXPECT_THAT(Settle(), HasSubstr(R"("resultCode":"400","pdId":"owl")"));
}

// The metadata file is passed over although its name ends in .vop: the type decides, not the
// extension.
TEST_F(Driver, FilesComeAsPathsOtherTypesAreSkippedAndABrokenObjectFailsTheEvent) {
  StartBase();
  samples::ProductPacker product("mixed");
  product.Add(VOPType::Audio, "a.wav", "x").Add(VOPType::MetaData, "m.vop", "x").Add(VOPType::Video, "v.mp4", "x");
  EXPECT_EQ(Visit(Node("A", "1", {Publish(product)})), "ready:1 Audio Video start;");

  // The product keeps its earlier files and gains an object whose bytes are no bundle. That one
  // object fails the whole event: one failure is heard, nothing follows it, and the audio file
  // that loaded before is not kept either.
  const NativeNodeInfo broken =
      Node("A", "1", {Publish(product.Add(VOPType::ScriptableObject, "bad.vop", "no bundle"))});
  Download(broken);
  Call("ContentNodeEventSelect", broken);
  EXPECT_EQ(Await("OnNodeEvent"), "OnNodeEventFail(1)");
  EXPECT_EQ(Settle(), "");
  EXPECT_THAT(OrvantBrowserManager::Instance->GetNeedVOPList({"a.wav"}), testing::IsEmpty());
}

// No frame is stepped between the last three calls, so the second node arrives while the first is
// still loading. The first therefore never becomes ready in the story, and its stop is logged
// once. Both packages hold an object named Fur, and the second event must still receive it.
TEST_F(Driver, ANodeThatSupersedesAnotherWaitsForTheObjectThatTheyShare) {
  StartBase();
  const NativeNodeInfo first = Node("A", "1", {Publish("fox", {"Fur", "Tail"})});
  const NativeNodeInfo second = Node("A", "2", {Publish("wolf", {"Fur"})});
  Download(first);
  Download(second);
  Enter(first);
  Call("ContentNodeEventSelect", first);
  Call("ContentNodeSelect", second);
  Call("ContentNodeEventSelect", second);
  Await("OnNodeEventSuccess(2)");
  EXPECT_EQ(story, "destroy:2;ready:2 Fur start;");
  EXPECT_EQ(log.Count("VOP Load Force Stop"), 1);
}

TEST_F(Driver, ANodesBundlesDecodeFromItsSelectionAndWhatNoEventTakesGoesWithAnUnload) {
  StartBase();
  const NativeNodeInfo node = Node("A", "1", {Publish("fox", {"Fur", "Tail"})});
  Download(node);
  // Sets a baseline of zero, so that the 2 counted later cannot include files left open by the
  // download.
  ASSERT_TRUE(OpenObjectFilesBecome(0));
  Enter(node);
  EXPECT_TRUE(OpenObjectFilesBecome(2)) << "opened and decoded on the workers while the content entered";
  Call("ContentUnload", "y");
  Await("OnContentOutStreamComplete");
  EXPECT_TRUE(OpenObjectFilesBecome(0)) << "let go of with the content, though no event took them";

  // Selected again, its event takes what the selection opened, and loads as it would have.
  Enter(node);
  Call("ContentNodeEventSelect", node);
  Await("OnNodeEventSuccess(1)");
  // The story was not emptied after the first entry, so this also shows that entering and
  // unloading without an event wrote nothing to it.
  EXPECT_EQ(std::exchange(story, ""), "ready:1 Fur Tail start;");
}

// Frames that do not depend on the number of objects cancel out in the difference: four objects
// against one leave 3 more frames, one for each added object.
TEST_F(Driver, EachDataObjectOfANodeTakesOneFrameItsBundlesDecodedTogether) {
  StartBase();
  const auto framesOfEvent = [&](const NativeNodeInfo& node) {
    Download(node);
    Enter(node);
    // In lockstep the workers are waited for where a load first asks, so the frames can be counted.
    Time::SetLockstep(true);
    // Switches lockstep off on leaving the lambda, also by an exception. Download and entry come
    // before it, so they run at their usual pace.
    const ScopeExit free([] { Time::SetLockstep(false); });
    const auto before = Time::Frame();
    Call("ContentNodeEventSelect", node);
    Await(fmt::format("OnNodeEventSuccess({})", node.id));
    return Time::Frame() - before;
  };
  const auto one = framesOfEvent(Node("A", "1", {Publish("fox", {"Fur"})}));
  const auto four = framesOfEvent(Node("A", "2", {Publish("wolf", {"Ears", "Nose", "Paws", "Tail"})}));
  EXPECT_EQ(four - one, 3) << "a data object waits the frame after its asset, and no other";
  EXPECT_EQ(std::exchange(story, ""), "ready:1 Fur start;destroy:2;ready:2 Ears Nose Paws Tail start;");
}

}  // namespace
}  // namespace quorva::shell
