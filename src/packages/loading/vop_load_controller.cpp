#include "packages/loading/vop_load_controller.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/logging/dev_tool.h"
#include "packages/objects/asset_vops.h"
#include "packages/objects/data_vops.h"
#include "packages/objects/file_vops.h"
#include "platform/animation/animator_controller.h"
#include "platform/render/texture_2d.h"

namespace quorva::packages {
namespace {

using Property = AssetRef<core::IVOPDataProperty>;

/// Lists the object as loading. However the load ends, even by being stopped, the object is then unloaded and unlisted.
[[nodiscard]] auto BeginLoading(Shared<IVOP> vop) {
  VOPLoadController::LoadVOPNameList.push_back(vop->Name());
  return ScopeExit([vop] {
    auto& names = VOPLoadController::LoadVOPNameList;
    if (const auto listed = std::ranges::find(names, vop->Name()); listed != names.end()) names.erase(listed);
    vop->Unload();
  });
}

Property Stamped(Property property, const IVOP& vop, const std::string& qelData, const std::string& qelTag) {
  property->VOPName = vop.Name();
  property->QELdata = qelData;
  property->QELTag = qelTag;
  return property;
}

template <class Payload>
Property Wrap(const char* tag, Payload payload) {
  const auto property = MakeAsset<core::VOPDataDefaultProperty<Payload>>();
  property->VOPTag = tag;
  property->m_VOPData = std::move(payload);
  return property;
}

template <class Class>
Property WrapPath(const char* tag, const Shared<IVOP>& vop) {
  return Wrap(tag, CastVOP<Class>(vop)->GetPath().string());
}

}  // namespace

VOPLoadController::OpenedAhead::OpenedAhead(std::vector<Shared<BundleVOP>> objects) : objects_(std::move(objects)) {}

VOPLoadController::OpenedAhead::~OpenedAhead() {
  for (const Shared<BundleVOP>& object : objects_) object->ForgetAhead();
}

VOPLoadController::OpenedAhead VOPLoadController::OpenAhead(const std::vector<Shared<IVOP>>& vops) {
  std::vector<Shared<BundleVOP>> objects;
  std::vector<std::weak_ptr<VideoVOP>> videos;
  for (const Shared<IVOP>& vop : vops) {
    const VOPType type = vop->Type();
    if (type == VOPType::Video) {
      const Shared<VideoVOP> video = CastVOP<VideoVOP>(vop);
      video->ReadAhead();
      videos.push_back(video.Pointer());
      continue;
    }
    if (type != VOPType::ScriptableObject && type != VOPType::Texture && type != VOPType::Animator) continue;
    if (IsContain(vop->Name())) continue;  // Its load has taken or opened its own.
    const Shared<BundleVOP> object = CastVOP<BundleVOP>(vop);
    object->OpenAhead();
    objects.push_back(object);
  }
  // The captures of an earlier selection that this one does not read again.
  for (const std::weak_ptr<VideoVOP>& earlier : std::exchange(videosReadAhead_, std::move(videos))) {
    const std::shared_ptr<VideoVOP> video = earlier.lock();
    const auto same = [&](const std::weak_ptr<VideoVOP>& now) { return now.lock() == video; };
    if (video && std::ranges::none_of(videosReadAhead_, same)) video->ForgetAhead();
  }
  return OpenedAhead(std::move(objects));
}

bool VOPLoadController::IsContain(std::string_view vopName) { return std::ranges::count(LoadVOPNameList, vopName) > 0; }

Task VOPLoadController::ScriptableObjectVOPLoad(Shared<IVOP> vop, std::string qelData, std::string qelTag,
                                                OnSuccess onSuccess, Callback<void(bool)> onFail) {
  const Shared<ScriptableObjectVOP> object = CastVOP<ScriptableObjectVOP>(vop);
  const auto loading = BeginLoading(vop);
  co_await object->CoLoad();
  if (const Property property = object->GetScriptableObject<Asset>().As<core::IVOPDataProperty>()) {
    onSuccess(Stamped(property, *vop, qelData, qelTag));
  } else {
    core::DevTool::SystemErrorLog(vop->Name(), "VOP Convert Error");
    onFail(false);
  }
}

Task VOPLoadController::TextureVOPLoad(Shared<IVOP> vop, std::string qelData, std::string qelTag, OnSuccess onSuccess) {
  const Shared<TextureVOP> object = CastVOP<TextureVOP>(vop);
  const auto loading = BeginLoading(vop);
  co_await object->CoLoad();
  onSuccess(Stamped(Wrap<AssetRef<Texture>>("Texture", object->GetLoadedTexture2D()), *vop, qelData, qelTag));
}

Task VOPLoadController::AnimatorVOPLoad(Shared<IVOP> vop, std::string qelData, std::string qelTag,
                                        OnSuccess onSuccess) {
  const Shared<AnimatorVOP> object = CastVOP<AnimatorVOP>(vop);
  const auto loading = BeginLoading(vop);
  co_await object->CoLoad();
  co_await NextFrame();
  onSuccess(Stamped(Wrap("Animator", object->GetAnimator()), *vop, qelData, qelTag));
}

void VOPLoadController::AudioVOPLoad(const Shared<IVOP>& vop, const std::string& qelData, const std::string& qelTag,
                                     const OnSuccess& onSuccess) {
  onSuccess(Stamped(WrapPath<AudioVOP>("Audio", vop), *vop, qelData, qelTag));
}

void VOPLoadController::VideoVOPLoad(const Shared<IVOP>& vop, const std::string& qelData, const std::string& qelTag,
                                     const OnSuccess& onSuccess) {
  onSuccess(Stamped(WrapPath<VideoVOP>("Video", vop), *vop, qelData, qelTag));
}

void VOPLoadController::MiscellaneousVOPLoad(const Shared<IVOP>& vop, const std::string& qelData,
                                             const std::string& qelTag, const OnSuccess& onSuccess) {
  onSuccess(Stamped(WrapPath<MiscellaneousVOP>("Miscellaneous", vop), *vop, qelData, qelTag));
}

}  // namespace quorva::packages
