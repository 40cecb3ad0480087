#pragma once

#include "face/effects/camera_render_image_helper.h"
#include "platform/math/curve.h"
#include "platform/scene/task.h"

namespace quorva::face {

/// The AR camera's first image pass, if it has one.
Ref<CameraRenderImageHelper> FindCameraImageHelper();

/// Shakes the camera picture by moving the image pass's offset about. Shakes may overlap; each ends at (0, 0).
/// The image pass is the AR camera's, which outlives it; it only refers to it.
class CameraShaker final : public Behaviour {
 public:
  void Shake();
  void Amount(float value) { amotunt = value; }
  void Duration(float value) { duration = value; }

 private:
  void Start() override { cameraRenderImagehelper = FindCameraImageHelper(); }
  void OnDestroy() override;
  Task Shaking();

  Ref<CameraRenderImageHelper> cameraRenderImagehelper;
  Curve animationCurve;    ///< Of the shake's strength, over its time from 0 to 1.
  float amotunt = 0.008f;  ///< In fractions of the picture.
  float duration = 1;      ///< Seconds.
  int running_ = 0;        ///< Shakes under way.

  QUORVA_DESCRIBE(CameraShaker, Behaviour, Fields(animationCurve, amotunt, duration), Methods(Shake, Amount, Duration));
};

/// Splits the camera picture's colours through its effect material, and zooms it, on the beats of what is heard.
/// It only refers to the AR camera's image pass, as the shaker does; its handler there is bound to it, and does
/// nothing once it is gone.
class ChromaticAberrationVisualizer final : public Behaviour {
 public:
  void Shake();
  void IsAutoRun(bool value) { isAutoRun = value; }
  void Amount(float value) { amotunt = value; }

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnPreRenderMaterial(const AssetRef<RenderTexture>& source);
  Task Shaking();

  Ref<CameraRenderImageHelper> cameraRenderImagehelper;
  bool isAutoRun = true;
  AssetRef<Material> EffectMat;
  float amotunt = 0.008f;
  float duration = 1;
  Curve animationCurve;
  int audioChannel = 4;  ///< The spectrum's bin.
  float audioSensibility = 0.15f;
  float lerpTime = 5;
  Vec2 Scale{1, 1};  ///< Of the picture's texture during a beat: below 1 zooms in.
  float ChromaticAbberationX = 0;
  bool isBeat = false;

  QUORVA_DESCRIBE(ChromaticAberrationVisualizer, Behaviour,
                  Fields(isAutoRun, EffectMat, amotunt, duration, animationCurve, audioChannel, audioSensibility,
                         lerpTime, Scale),
                  Methods(Shake, IsAutoRun, Amount));
};

}  // namespace quorva::face
