#include "tests/support/menu/in_app_menu.h"

#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "platform/media/image.h"
#include "platform/render/graphics.h"
#include "platform/storage/files.h"
#include "shell/driver/orvant_browser_manager.h"
#include "tests/support/touch/touch.h"

namespace quorva::test {

void InAppMenu::Start(int width, int height, float dpi) {
  player.emplace(app::Options{.headless = true,
                              .data = data.Path(),
                              .width = width,
                              .height = height,
                              .dpi = dpi,
                              .frameTime = 1.0f / 30,
                              .seed = 3});
  // The frames run as fast as they can, far faster than the player's clock, while downloads, installs and decoding run
  // on other threads in real time: without lockstep a stall of a few seconds on a busy machine was worth minutes of
  // the player's time, and a wait for a node to play ran out before the node's package had come. In lockstep each
  // frame waits for the work that it asks after, so a node takes the same frames on any machine.
  Time::SetLockstep(true);
  RunUntil([] { return shell::OrvantBrowserManager::Instance->QelSizeNodeTree && !SceneObject::Find("LoadingScreen"); },
           "the menu");
  Run(10);
}

InAppMenu::~InAppMenu() { Time::SetLockstep(false); }

void InAppMenu::Run(int frames) {
  while (frames-- > 0) player->RunFrame();
}

void InAppMenu::RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
  for (const double end = Time::Unscaled() + seconds; !condition(); Run(1)) {
    if (Time::Unscaled() > end) Fail("{} does not happen within {} s", what, seconds);
  }
}

Ref<Text> InAppMenu::Label(std::string_view text) {
  const std::vector<Ref<Text>> labels = Scene::Current().FindAll<Text>();
  const auto label = std::ranges::find(labels, text, [](Ref<Text> one) { return one->text; });
  return label == labels.end() ? nullptr : *label;
}

std::vector<std::string> InAppMenu::Titles(std::string_view level) {
  std::vector<std::string> titles;
  const Ref<SceneObject> buttons = SceneObject::Find(fmt::format("{}/Buttons", level));
  if (!buttons || !buttons->ActiveInHierarchy()) return titles;
  for (const Ref<Transform> button : buttons->GetTransform()->Children()) {
    titles.push_back(button->Child(0)->GetComponent<Text>()->text);
  }
  return titles;
}

Ref<SceneObject> InAppMenu::ButtonOf(std::string_view level, std::string_view title) {
  const Ref<SceneObject> buttons = SceneObject::Find(fmt::format("{}/Buttons", level));
  if (!buttons || !buttons->ActiveInHierarchy()) return nullptr;
  for (const Ref<Transform> button : buttons->GetTransform()->Children()) {
    if (button->Child(0)->GetComponent<Text>()->text == title) return button->Owner();
  }
  return nullptr;
}

void InAppMenu::Press(Ref<SceneThing> element) {
  ASSERT_TRUE(element);
  Run(2);
  Tap(element);
  Run(3);
}

void InAppMenu::Confirm(std::string_view message) {
  RunUntil([&] { return !!Label(message); }, message);
  Press(SceneObject::Find("Confirm"));
  RunUntil([] { return !SceneObject::Find("Popup"); }, "closing the popup");
}

void InAppMenu::Picture(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::current_path() / "menu";
  std::filesystem::create_directories(folder);
  WriteFile(folder / (name + ".png"), EncodePng(Graphics::Screenshot()));
}

}  // namespace quorva::test
