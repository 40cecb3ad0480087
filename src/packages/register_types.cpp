/*
 * Registers the core and platform types, then the library's own components and assets, and last
 * its package object classes. The last step only collects classes in `PluginTables`; the lookup
 * tables do not change until they are built.
 */
#include "packages/register_types.h"

#include "core/register_types.h"
#include "packages/backends/orvant_browser_object.h"
#include "packages/browser_config.h"
#include "packages/logging/usage_log.h"
#include "packages/objects/assembly_vop.h"
#include "packages/objects/asset_vops.h"
#include "packages/objects/data_vops.h"
#include "packages/objects/file_vops.h"
#include "packages/plugin_tables.h"
#include "packages/shipped_packages.h"
#include "platform/animation/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/register_types.h"

namespace quorva::packages {
namespace {

// The comma fold registers the classes from left to right, so the argument order becomes the order
// in which `BuildVOPTable` visits them.
template <class... Classes>
void RegisterPlugins() {
  (PluginTables::RegisterPlugin<Classes>(), ...);
}

}  // namespace

void RegisterTypes() {
  core::RegisterTypes();
  RegisterRenderTypes();
  RegisterAudioTypes();
  RegisterAnimationTypes();
  Register<StaticCoroutine, OrvantBrowserObject, OrvantLogManager>();
  Register<BrowserCoreConfig, BrowserCoreConfigList, BrowserSetting, StreamingQELSetting>();
  // Each class needs a default constructor, with which its type number is read, and one that takes
  // the `IQEL` and the `VOPJsonInfo`. Calling this again adds no class twice.
  RegisterPlugins<ContentVOP, SceneVOP, AvatarVOP, ScriptableObjectVOP, QuorvaARAnimalVOP, TextureVOP, MaterialVOP,
                  AnimatorVOP, AnimationClipVOP, AudioVOP, MetaVOP, AssemblyVOP, VideoVOP, TextureRawVOP,
                  MiscellaneousVOP>();
}

}  // namespace quorva::packages
