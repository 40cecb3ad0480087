#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "platform/math/color.h"
#include "platform/render/gl/handle.h"
#include "platform/render/render_state.h"
#include "platform/render/texture_format.h"

namespace quorva::gl {

/// A colour texture that can be drawn on, with a depth texture once one is needed.
///
/// A software renderer pays for every pixel that it touches, so clears are only noted, and are dropped when a pass
/// covers the surface first or nothing ever looks at the depth. A copy of another surface's colours only shares that
/// surface's texture: whichever of the two is written next takes a texture of its own first, copied from the shared one
/// only where the write keeps some of it. A picture passed on through several surfaces and only read there is then
/// never copied.
/// Textures of one level kept spare by whatever let go of them (a surface, a picture), for the next that needs one of
/// that size and internal format; their texels are left as they were. Up to four of a kind are kept, until
/// `Surface::TrimSpares` lets them go. An empty handle when none is kept.
void KeepSpareTexture(Handle texture, Vec2i size, unsigned internalFormat);
Handle TakeSpareTexture(Vec2i size, unsigned internalFormat);
/// The same for buffers, kept by their length in bytes, their contents as they were.
void KeepSpareBuffer(Handle buffer, std::size_t bytes);
Handle TakeSpareBuffer(std::size_t bytes);

class Surface final {
 public:
  Surface(Vec2i size, RenderTextureFormat format) : size_(size), format_(format) {}
  /// Its textures are kept for the next surface of their kind, as a copy's are (`TrimSpares`).
  ~Surface();
  Surface(Surface&& other) noexcept = default;
  Surface& operator=(Surface&& other) noexcept;

  bool IsAllocated() const { return bool(framebuffer_); }

  /// Counts the changes of the colours.
  uint64_t Revision() const { return revision_; }

  void ClearColor(Color color);
  void ClearDepth() { depthIsClear_ = true; }
  /// All far, whatever the depth texture holds.
  bool DepthIsClear() const { return depthIsClear_; }

  /// Binds the surface and sets the state. `coversAll` promises a fragment for every pixel.
  void BeginDraw(const RenderState& state, bool flipFaces, bool coversAll);
  /// Binds the surface for reading only.
  void BeginRead();

  void BindColorTexture();
  /// The colour texture's name, made and cleared as pending first, for a context in the same share group.
  unsigned ColorTextureName() {
    BeginRead();
    return color_->Name();
  }
  void BindDepthTexture();

  /// The sizes, and for colour the formats, must be equal.
  void CopyColorFrom(Surface& other);
  void CopyDepthFrom(Surface& other);
  void SwapColorWith(Surface& other);

  /// Called once a frame: lets go of the textures kept spare that no surface has taken in `idleFrames` frames.
  static void TrimSpares(int idleFrames);
  static std::size_t SpareCount();

 private:
  void Bind();
  void SettleColor();
  void SettleDepth();
  void Attach(const Handle& texture, unsigned attachment);
  void CopyFrom(Surface& other, unsigned mask);
  bool SharesColor() const { return color_.use_count() > 1; }
  /// Gives the surface a colour texture that no other shares, with the shared one's texels if `keep`.
  void OwnColor(bool keep);
  /// Keeps the textures that no other surface shares as spares.
  void GiveBackTextures();

  Vec2i size_;
  RenderTextureFormat format_;
  uint64_t revision_ = 0;
  Handle framebuffer_;
  std::shared_ptr<Handle> color_;
  Handle depth_;
  std::optional<Color> pendingColor_ = Color::Clear();
  bool depthIsClear_ = true;  ///< All far, whatever the depth texture holds.
};

}  // namespace quorva::gl
