/*
 * Checks the server client and the text tables against a local cloud that the tests publish to and
 * whose answers they can alter. Requests finish in later frames, so the callbacks write into one
 * shared string and `Outcome` steps until it is filled. The text test carries its state from step
 * to step: download, load, change of language, loss of the file.
 */
#include "core/ui/resizing_ui_for_notch.h"
#include "platform/host/application.h"
#include "platform/reflect/type_builder.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"
#include "shell/server/brontal_server_controller.h"
#include "shell/server/catalog_responses.h"
#include "shell/text/global_text_manager.h"
#include "tests/shell/shell_fixture.h"

namespace quorva::shell {
namespace {

using Client = BrontalServerController;
using samples::ServerAnswer;
using samples::ServerRequest;

class Server : public ShellTest {
 protected:
  // Takes the result out of `outcome`, so that the next wait cannot be satisfied by an old answer.
  std::string Outcome() {
    EXPECT_TRUE(StepUntil([&] { return !outcome.empty(); }));
    return std::exchange(outcome, "");
  }

  // Empty means that no callback has come, so a callback that passes an empty text would look like
  // none.
  std::string outcome;
  const Client::OnText note = [this](const std::string& text) { outcome = text; };
  const Action succeed = [this] { outcome = "success"; };
  const Action fail = [this] { outcome = "failure"; };
};

TEST_F(Server, TheMenuTreeListsTheCloudsProducts) {
  Publish("fox", {"Fur"});
  Client::MenuTreeQel(note, nullptr);
  EXPECT_EQ(ParseJson<NodeQELUpdateSizeDataset>(Outcome()).result->infoList.at(0).id, "fox");
  // An empty body is a failure with a message of its own, unlike a body that cannot be parsed.
  cloud.Intercept([](const ServerRequest&, ServerAnswer& answer) { answer.body.clear(); });
  Client::MenuTreeQel(nullptr, note);
  EXPECT_EQ(Outcome(), "result json data is null");
}

TEST_F(Server, FileListsCarryTheirQueryAndHeadersAndTellFailuresApart) {
  host->Answer("OnGetUserFirebaseId", {}, "a&b");
  // The values are escaped: the blank becomes %20 and the "&" %26, which would otherwise end the
  // parameter.
  EXPECT_EQ(Client::GetDownloadUrl("7 8"), cloud.Url() + "/content/download?fileId=7%208&firebaseId=a%26b");
  // The "expired" answer sends the received parameters and the device header back as its error
  // message, so one comparison checks both the request and the way a server's message reaches the
  // caller.
  cloud.Intercept([](const ServerRequest& request, ServerAnswer& answer) {
    const std::string echo = fmt::format("{} {} {} {}", request.Param("firebaseId"), request.Param("status"),
                                         request.Param("pgSize"), request.headers.at("x-device-info"));
    if (request.Param("category") == "expired")
      answer.body = R"({"result": {"code": "ZDQ_1001", "message": ")" + echo + "\"}}";
    if (request.Param("category") == "garbled") answer.body = "<html>";
  });
  const Ref<SceneObject> target = SceneObject::Create("Gallery");
  const auto listed = [this](const GetFileListApiResponse&) { succeed(); };
  for (const auto& [category, expected] :
       {std::pair{"fine", "success"}, {"expired", "a&b 0040 80 Quorva-Simulator"}, {"garbled", "json parse error"}}) {
    Client::GetFeatureFileList(category, target, listed, note);
    EXPECT_EQ(Outcome(), expected);
  }
  // This request has no target object. The next outcome must be "success", so its parse error may
  // not be reported ahead of the count.
  Client::GetFileList("garbled", nullptr, listed, note);
  Client::GetFileCount([this](const GetFileCountApiResponse&) { succeed(); }, fail);
  EXPECT_EQ(Outcome(), "success");
  EXPECT_EQ(ParseJson<ThemeListApiResponse>(R"({"dataSet": {"themeList": [{"global": {"en": {"title": "Zoo"}}}]}})")
                .dataSet.themeList.at(0)
                .global.At("en")
                ->title,
            "Zoo");
}

TEST_F(Server, DownloadedTextsFollowTheLanguageAndSurviveABadAnswer) {
  Spawn(
      R"({"components": [{"$type": "BrontalServerController", "m_ApiProperty": "ServerConfig/ContentApi", "veskSessionApiKey": "S3CRET"}]})");
  // One row for each rule: "<c>" stands for a comma, the first of two rows with the same id
  // counts, and "1.50" is read as the number 1.5. The price has no Korean cell, which later gives
  // an empty text.
  cloudFolder.Write("global_text.csv", "id,note,en,kr\nhi,,Hello<c> you,안녕\nhi,,second,둘째\nprice,,1.50\n");
  Client::DownloadGlobalText(succeed, fail);
  EXPECT_EQ(Outcome(), "success");
  // The bad answer must leave the stored file alone: `Init` runs only after it and still finds the
  // first table.
  cloudFolder.Write("global_text.csv", "<html>");
  Client::DownloadGlobalText(succeed, fail);
  EXPECT_EQ(Outcome(), "failure");
  EXPECT_FALSE(log.Contains("S3CRET"));

  GlobalTextManager& texts = *GlobalTextManager::Instance;
  texts.Init();
  // "Live" lists itself in a refresher and follows the change of language; "Once" has none and
  // keeps the text it was first given.
  Spawn(
      R"({"name": "Live", "components": [{"$type": "Text"}, {"$type": "GlobalText", "id": "hi"}, {"$type": "GlobalTextRefresher", "TextToRefresh": ["."]}],
            "children": [{"name": "Once", "components": [{"$type": "Text"}, {"$type": "GlobalTextSelfRefresh", "id": "hi"}]}]})");
  Step();
  EXPECT_EQ(texts.GetText("price"), "1.5");
  texts.ChangeLanguage("kr");
  EXPECT_EQ(std::tuple(Get<Text>("Live")->text, Get<Text>("Once")->text, texts.GetText("price")),
            std::tuple("안녕", "Hello, you", ""));

  // A failed `Init` throws but keeps the loaded texts and the language.
  std::filesystem::remove(GlobalTextManager::GetGlobalTextFilePath());
  EXPECT_THROW(texts.Init(), Error);
  EXPECT_EQ(texts.GetText("hi"), "안녕");
  // The local table has no English column; its text is found because the language is still "kr".
  AddResource("GlobalTextLocal/menu.csv", "id,note,kr\nbye,,잘 가");
  texts.InitLocal();
  EXPECT_EQ(texts.GetText("bye"), "잘 가");
}

}  // namespace
}  // namespace quorva::shell
