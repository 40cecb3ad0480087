#include "platform/render/gl/surface.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "platform/base/error.h"
#include "platform/render/gl/batches.h"

namespace quorva::gl {
namespace {

GLenum InternalFormat(RenderTextureFormat format) {
  switch (format) {
    case RenderTextureFormat::ARGBHalf:
      return GL_RGBA16F;
    case RenderTextureFormat::RHalf:
      return GL_R16F;
    case RenderTextureFormat::R8:
      return GL_R8;
    default:
      return GL_RGBA8;
  }
}

/// Leaves the binding of the active unit as it is: a target can be made after a draw's textures were bound.
Handle MakeTexture(Vec2i size, GLenum format) {
  Handle texture(Kind::Texture);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glBindTexture(GL_TEXTURE_2D, bound);
  return texture;
}

/// Textures let go of by a surface that took another's colour, or that ended, or by a picture that went, kept for the
/// next surface or picture that needs one of their kind: a picture passed on every frame would otherwise make and free
/// a texture of the screen's size each frame, a content's cameras would make their targets afresh where the last
/// content's have just gone, and a performer reopened would make its frames' texture anew where it has just let go of
/// one of that size, each made by the driver in the frame that first draws with it. One that nobody takes for a while
/// goes (`Surface::TrimSpares`): each holds a picture's or a screen's worth of memory. A mesh's buffers are kept the
/// same way, for the mesh made in the place of one that went.
struct Spare {
  Vec2i size;
  GLenum format;
  Handle storage;  ///< A texture, or a buffer.
  int idleFrames = 0;
};
constexpr std::size_t kSparesOfAKind = 4;

/// Never destroyed: a surface held until the process ends may give back its textures after every other static.
std::vector<Spare>& Spares() {
  static auto* const spares = new std::vector<Spare>();
  return *spares;
}

/// A buffer is kept by its length, as a texture of that width, one high, of a format that no texture has.
constexpr GLenum kBufferKind = GL_ARRAY_BUFFER;

Vec2i BufferSize(std::size_t bytes) { return {static_cast<int>(bytes), 1}; }

}  // namespace

void KeepSpareTexture(Handle texture, Vec2i size, unsigned internalFormat) {
  if (!texture) return;
  std::vector<Spare>& spares = Spares();
  const auto ofKind = std::ranges::count_if(
      spares, [&](const Spare& spare) { return spare.size == size && spare.format == internalFormat; });
  if (static_cast<std::size_t>(ofKind) < kSparesOfAKind) spares.push_back({size, internalFormat, std::move(texture)});
}

Handle TakeSpareTexture(Vec2i size, unsigned internalFormat) {
  std::vector<Spare>& spares = Spares();
  std::erase_if(spares, [](const Spare& spare) { return !spare.storage; });  // Of a context that has gone.
  const auto found = std::ranges::find_if(
      spares, [&](const Spare& spare) { return spare.size == size && spare.format == internalFormat; });
  if (found == spares.end()) return {};
  Handle storage = std::move(found->storage);
  spares.erase(found);
  return storage;
}

void KeepSpareBuffer(Handle buffer, std::size_t bytes) {
  if (bytes > 0 && bytes <= std::size_t{INT32_MAX}) KeepSpareTexture(std::move(buffer), BufferSize(bytes), kBufferKind);
}

Handle TakeSpareBuffer(std::size_t bytes) {
  return bytes > 0 && bytes <= std::size_t{INT32_MAX} ? TakeSpareTexture(BufferSize(bytes), kBufferKind) : Handle();
}

namespace {

/// Gives the texture back unless another surface shares it.
void Recycle(std::shared_ptr<Handle>& texture, Vec2i size, GLenum format) {
  if (texture.use_count() == 1) KeepSpareTexture(std::move(*texture), size, format);
  texture.reset();
}

Handle SpareOrNew(Vec2i size, GLenum format) {
  Handle spare = TakeSpareTexture(size, format);
  return spare ? std::move(spare) : MakeTexture(size, format);
}

std::shared_ptr<Handle> ColorTexture(Vec2i size, GLenum format) {
  return std::make_shared<Handle>(SpareOrNew(size, format));
}

}  // namespace

Surface::~Surface() { GiveBackTextures(); }

Surface& Surface::operator=(Surface&& other) noexcept {
  if (this == &other) return *this;
  GiveBackTextures();
  size_ = other.size_;
  format_ = other.format_;
  revision_ = other.revision_;
  framebuffer_ = std::move(other.framebuffer_);
  color_ = std::move(other.color_);
  depth_ = std::move(other.depth_);
  pendingColor_ = other.pendingColor_;
  depthIsClear_ = other.depthIsClear_;
  return *this;
}

void Surface::GiveBackTextures() {
  if (color_) Recycle(color_, size_, InternalFormat(format_));
  KeepSpareTexture(std::move(depth_), size_, GL_DEPTH_COMPONENT24);
  depth_ = {};
}

void Surface::TrimSpares(int idleFrames) {
  std::vector<Spare>& spares = Spares();
  for (Spare& spare : spares) ++spare.idleFrames;
  std::erase_if(spares, [&](const Spare& spare) { return !spare.storage || spare.idleFrames > idleFrames; });
}

std::size_t Surface::SpareCount() { return Spares().size(); }

namespace {

/// Reads another surface's texture where no framebuffer of its own is at hand.
Handle& ReadFramebuffer() {
  static Handle framebuffer;
  if (!framebuffer) framebuffer = Handle(Kind::Framebuffer);
  return framebuffer;
}

void Enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// Alpha accumulates as coverage, so that an opaque target stays opaque under whatever is blended on it.
void SetBlend(BlendMode mode) {
  Enable(GL_BLEND, mode != BlendMode::Opaque);
  switch (mode) {
    case BlendMode::Opaque:
      return;
    case BlendMode::Alpha:
      return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Premultiplied:
      return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Additive:
      return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    case BlendMode::Multiply:
      return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
  }
}

GLenum DepthFunction(DepthTest test) {
  switch (test) {
    case DepthTest::Less:
      return GL_LESS;
    case DepthTest::Equal:
      return GL_EQUAL;
    case DepthTest::Greater:
      return GL_GREATER;
    case DepthTest::Always:
      return GL_ALWAYS;
    default:
      return GL_LEQUAL;
  }
}

bool AlwaysPasses(DepthTest test, bool depthIsClear) {
  return test == DepthTest::Always || (depthIsClear && (test == DepthTest::Less || test == DepthTest::LessEqual));
}

}  // namespace

void Surface::ClearColor(Color color) {
  ++revision_;
  pendingColor_ = color;
}

void Surface::BeginDraw(const RenderState& state, bool flipFaces, bool coversAll) {
  ++revision_;
  Bind();
  const bool replacesAll = coversAll && state.blend == BlendMode::Opaque && state.colorWrite;
  if (replacesAll) pendingColor_.reset();
  SettleColor();
  if (SharesColor()) OwnColor(!replacesAll);

  const bool usesDepth = state.depthWrite || !AlwaysPasses(state.depthTest, depthIsClear_);
  if (usesDepth) SettleDepth();
  Enable(GL_DEPTH_TEST, usesDepth);
  glDepthFunc(DepthFunction(state.depthTest));
  glDepthMask(state.depthWrite);

  Enable(GL_CULL_FACE, state.cull != CullMode::Off);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  glFrontFace(flipFaces ? GL_CCW : GL_CW);

  SetBlend(state.blend);
  glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
  glViewport(0, 0, size_.x, size_.y);
  // Only now, once the clears and copies that settle the target have each ended the batches that they end: a copy
  // after a batch begun here, with nothing drawn in it yet, would hand over an empty one.
  BeforeDrawingOn(framebuffer_.Name());
}

void Surface::BeginRead() {
  Bind();
  SettleColor();
}

void Surface::BindColorTexture() {
  BeginRead();
  glBindTexture(GL_TEXTURE_2D, color_->Name());
}

void Surface::BindDepthTexture() {
  Bind();
  SettleDepth();
  glBindTexture(GL_TEXTURE_2D, depth_.Name());
}

void Surface::CopyColorFrom(Surface& other) {
  ++revision_;
  other.BeginRead();
  Bind();
  pendingColor_.reset();
  if (color_ == other.color_) return;
  Recycle(color_, size_, InternalFormat(format_));
  color_ = other.color_;
  Attach(*color_, GL_COLOR_ATTACHMENT0);
}

void Surface::OwnColor(bool keep) {
  std::shared_ptr<Handle> shared = std::exchange(color_, ColorTexture(size_, InternalFormat(format_)));
  Attach(*color_, GL_COLOR_ATTACHMENT0);
  if (!keep) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, ReadFramebuffer().Name());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shared->Name(), 0);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  {
    const OwnBatch batch;
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
}

void Surface::CopyDepthFrom(Surface& other) {
  other.Bind();
  other.SettleDepth();
  Bind();
  depthIsClear_ = false;
  SettleDepth();
  CopyFrom(other, GL_DEPTH_BUFFER_BIT);
}

void Surface::SwapColorWith(Surface& other) {
  other.Bind();
  Bind();
  std::swap(color_, other.color_);
  std::swap(pendingColor_, other.pendingColor_);
  Attach(*color_, GL_COLOR_ATTACHMENT0);
  other.Attach(*other.color_, GL_COLOR_ATTACHMENT0);
}

void Surface::Bind() {
  if (!framebuffer_) {
    framebuffer_ = Handle(Kind::Framebuffer);
    color_ = ColorTexture(size_, InternalFormat(format_));
    Attach(*color_, GL_COLOR_ATTACHMENT0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      framebuffer_ = {};
      Fail("cannot draw on {} x {} pixels of {}", size_.x, size_.y, EnumName(format_));
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
}

void Surface::SettleColor() {
  if (!pendingColor_) return;
  if (SharesColor()) OwnColor(false);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(pendingColor_->r, pendingColor_->g, pendingColor_->b, pendingColor_->a);
  BeforeDrawingOn(framebuffer_.Name());
  glClear(GL_COLOR_BUFFER_BIT);
  pendingColor_.reset();
}

void Surface::SettleDepth() {
  if (!depth_) {
    depth_ = SpareOrNew(size_, GL_DEPTH_COMPONENT24);
    Attach(depth_, GL_DEPTH_ATTACHMENT);
  }
  if (!std::exchange(depthIsClear_, false)) return;
  glDepthMask(GL_TRUE);
  BeforeDrawingOn(framebuffer_.Name());
  glClear(GL_DEPTH_BUFFER_BIT);
}

void Surface::Attach(const Handle& texture, unsigned attachment) {
  TargetChanged(framebuffer_.Name());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
}

void Surface::CopyFrom(Surface& other, unsigned mask) {
  const OwnBatch batch;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, other.framebuffer_.Name());
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, mask, GL_NEAREST);
}

}  // namespace quorva::gl
