#pragma once

#include <optional>

#include "platform/render/draw_call.h"
#include "platform/render/gl_worker.h"
#include "platform/render/render_texture.h"

namespace quorva {

/// A target and a point of view: where draw calls become pixels. Cameras, overlays and blits all draw through one.
class View final {
 public:
  View(AssetRef<RenderTexture> target, const Mat4& worldToCamera, const Mat4& projection);

  /// What the shaders of this view's draws are told besides, as the lights are. The placing matrices are not among
  /// them: "uViewProjection" is this view's, and "uObjectToWorld" each call's.
  ShaderValues& Values() { return values_; }
  /// For lit shaders only.
  void Define(std::string_view name, int value);

  /// Draws all passes of the call's shader, in order.
  void Draw(const DrawCall& call);

  /// Draws one pass, or all, of a call whose mesh spans the target, whichever way it faces.
  void Cover(const DrawCall& call, std::optional<size_t> pass = {});

  /// Has the GL worker compile ahead the programs that `call`'s passes would be drawn with, as a view lit as the last
  /// one that drew a lit pass would ask for them. A call whose draw differs (another main texture, other lights) is
  /// compiled when drawn, as without this.
  static void Prepare(const DrawCall& call);

  /// Meshes drawn since the process started.
  static int64_t DrawCount();

 private:
  /// `writesOpaque`: the call's material `WritesOpaque`, asked once for all its passes.
  void DrawPass(const DrawCall& call, size_t pass, bool covers, bool writesOpaque);

  GlWorker::Drawing drawing_;  ///< First made and last gone: all that the view hands to the renderer lies inside.
  AssetRef<RenderTexture> target_;
  Mat4 viewProjection_;
  ShaderValues values_;
  std::string defines_;
};

}  // namespace quorva
