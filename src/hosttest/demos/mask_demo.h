#pragma once

#include "platform/assets/template.h"
#include "platform/ui/button.h"

namespace quorva::hosttest {

/// Shows one mask at a time.
class ARMaskDemo final : public Component {
 public:
  void CreateMask(const AssetRef<Template>& mask);

 private:
  Ref<SceneObject> obj;

  QUORVA_DESCRIBE(ARMaskDemo, Component, Fields(obj));
};

/// Downloads a bundle, and then lets a button show its first asset as the demo's mask.
class BundleDownload final : public Behaviour {
  void Start() override;
  Task Download();

  std::string path;  ///< The address of a folder, with its closing slash.
  std::string fileName = "mask_dj2";
  Ref<Button> button;
  Ref<ARMaskDemo> demo;

  QUORVA_DESCRIBE(BundleDownload, Behaviour, Fields(path, fileName, button, demo));
};

}  // namespace quorva::hosttest
