#pragma once

#include <optional>

#include "core/behaviour/vop_data_property.h"
#include "platform/catalog/catalog.h"
#include "platform/ui/text.h"
#include "shell/flow/content_load_manager.h"

namespace quorva::hosttest {

/// Enters one content, on its first frame, with objects from the catalog: no host and no packages are needed.
class ContentTestManager : public Behaviour {
 protected:
  virtual void OnContentLoaded();

 private:
  using Objects = std::vector<AssetRef<core::IVOPDataProperty>>;

  void Start() final { StartTask(Replay()); }
  Task Replay();
  TaskOf<bool> EnterContent();
  Task IE_DownloadAssetBundle();
  TaskOf<std::optional<Objects>> IE_ResourceConvert();
  Objects TakeObjects(const std::vector<AssetRef<Asset>>& assets) const;
  bool CheckAssetBundleFilter(const std::string& name) const;

  Ref<shell::ContentLoadManager> contentMgr;
  Ref<Text> ContentInfoText;
  AssetRef<shell::AppContentProperty> appContentProperty;
  AssetRef<Catalog> catalog;
  std::string assetLabel;
  std::vector<std::string> useVOPNameFilter;  ///< The names of the objects to keep; empty keeps all.
  bool isMain = true;

  QUORVA_DESCRIBE(ContentTestManager, Behaviour,
                  Fields(contentMgr, ContentInfoText, appContentProperty, catalog, assetLabel, useVOPNameFilter,
                         isMain));
};

/// The same, without the closing log line.
class ContentTestManager_Sticker final : public ContentTestManager {
  void OnContentLoaded() override {}

  QUORVA_DESCRIBE(ContentTestManager_Sticker, ContentTestManager);
};

}  // namespace quorva::hosttest
