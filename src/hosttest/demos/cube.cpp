/*
 * Spins its object every frame, lets a finger turn it, and exchanges a colour and the touch state
 * with the host's Java activity. Calls to the activity go through one helper that catches their
 * errors and writes them to the on-screen text, so a failed call does not end the update.
 */
#include "hosttest/demos/cube.h"

#include "platform/host/application.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace quorva::hosttest {
namespace {

constexpr float kDegreesPerFrame = 3;

// A name that is not listed gives opaque black.
Color ColorNamed(std::string_view name) {
  if (name == "red") return {1, 0, 0, 1};
  if (name == "blue") return {0, 0, 1, 1};
  if (name == "yellow") return {1, 1, 0, 1};
  return {0, 0, 0, 1};
}

}  // namespace

void Cube::Update() {
  if (Input::TouchCount() > 0) FollowTouch();
  // The angle is per frame and not per second: 3 degrees at 60 frames a second make half a turn
  // each second.
  GetTransform()->Rotate({0, kDegreesPerFrame, 0});
  if (Application::Current().platform == RuntimePlatform::Android && Input::GetKeyDown(Key::Escape)) {
    Scene::Current().RequestQuit();
  }
}

void Cube::FollowTouch() {
  const Touch touch = Input::GetTouch(0);
  if (!Physics::Raycast(Camera::Main()->ScreenPointToRay(touch.position))) return;
  if (touch.phase == TouchPhase::Began) setNativeTouchEventState(true);
  if (touch.phase == TouchPhase::Ended) setNativeTouchEventState(false);
  if (touch.phase == TouchPhase::Moved) {
    // A drag of 50 pixels to the right at 0.1 degrees per pixel turns by -5 degrees. The new turn
    // is multiplied from the left, so it goes about the world's vertical axis however the object
    // is tilted.
    const Quat rotationY = Euler(Vec3(0, -touch.deltaPosition.x * rotateSpeedModifier, 0));
    GetTransform()->SetRotation(rotationY * GetTransform()->Rotation());
  }
}

void Cube::ChangeColor(const std::string& newColor) {
  appendToText("Chancing Color to " + newColor);
  // Kept so that showing the host's main window can pass the last colour along.
  lastStringColor = newColor;
  GetComponent<Renderer>()->OwnMaterial()->SetMainColor(ColorNamed(newColor));
}

void Cube::showHostMainWindow() { CallActivity("showHostMainWindow", "showMainActivity", lastStringColor); }

void Cube::setNativeTouchEventState(bool dragging) {
  CallActivity("setNativeTouchEventState", "setNativeTouchEventState", dragging);
}

void Cube::CallActivity(std::string_view step, std::string_view method, const JavaValue& argument) {
  try {
    JavaClass("com.company.product.OverrideUnityActivity").Get<JavaObject>("instance").Invoke(method, {&argument, 1});
  } catch (const Error& error) {
    appendToText(fmt::format("Exception during {}", step));
    appendToText(error.what());
  }
}

}  // namespace quorva::hosttest
