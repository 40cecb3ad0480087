#include "platform/ui/world_text.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/ui/painter.h"
#include "platform/ui/ui_system.h"

namespace quorva {
namespace {

// Enough for the atlas to grow from its first size to its last.
constexpr int kMakeAttempts = 5;
// Room for what reaches below the last baseline or beyond an advance.
constexpr float kGlyphMargin = 0.25f;

/// Four steps for each doubling: a glyph is never drawn more than a ninth larger or smaller than it was made.
int InSteps(float pixels) {
  if (!(pixels > 8)) return std::max(1, RoundToInt(pixels));
  const float step = std::exp2(std::floor(std::log2(pixels)) - 2);
  return RoundToInt(std::round(pixels / step) * step);
}

}  // namespace

TextSettings WorldText::Settings() const {
  return {.style = fontStyle, .fontSize = fontSize, .lineSpacing = lineSpacing};
}

const TextLayout& WorldText::Lines() const {
  const TextSettings settings = Settings();
  if (laidOutText_ != text || laidOutSettings_ != settings) {
    laidOutText_ = text;
    laidOutSettings_ = settings;
    layout_ = LayOutText(text, settings);
  }
  return layout_;
}

Rect WorldText::Area() const {
  const Vec2 size = Lines().size;
  const Vec2 min = -FractionOf(alignment) * size;
  return {min.x, min.y, size.x, size.y};
}

Bounds WorldText::WorldBounds() {
  const Rect area = Area();
  const Vec2 margin(kGlyphMargin * fontSize);
  const Bounds local = Bounds::FromMinMax(Vec3(area.Min() - margin, 0), Vec3(area.Max() + margin, 0));
  return local.Transformed(GetTransform()->LocalToWorld());
}

int WorldText::EmPixels(const Camera& camera) const {
  const Mat4& toWorld = GetTransform()->LocalToWorld();
  const Vec4 clip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix() * toWorld[3];
  // w is the depth under a perspective projection, and 1 under an orthographic one.
  const float depth = std::max(clip.w, 1e-3f);
  const float pixelsPerUnit = static_cast<float>(camera.PixelSize().y) * camera.ProjectionMatrix()[1][1] / 2 / depth;
  return InSteps(fontSize * Length(Vec3(toWorld[1])) * pixelsPerUnit);
}

DrawCall WorldText::Shape(const Camera& camera) {
  if (text.empty() || !(fontSize > 0)) return {};
  UiSystem& system = UiSystem::Get();
  Made wanted{text, Settings(), alignment, color, outlineColor, outlineWidth, EmPixels(camera)};
  // Glyphs added by this text may make the atlas start afresh, which voids those added before them.
  for (int attempt = 0; attempt < kMakeAttempts; ++attempt) {
    wanted.atlasGeneration = system.atlas.Generation();
    if (made_ == wanted) break;
    MakeGlyphs(wanted);
  }
  atlasTexture_ = system.AtlasTexture().As<Texture>();
  if (mesh_->Data().vertices.empty()) return {};
  return {.mesh = mesh_,
          .material = system.PlainMaterial(true),
          .toWorld = GetTransform()->LocalToWorld(),
          .mainTexture = atlasTexture_};
}

void WorldText::MakeGlyphs(const Made& wanted) {
  made_ = wanted;
  quads_.Clear();
  Painter painter(UiSystem::Get().atlas, quads_, Area(), static_cast<float>(wanted.emPixels) / fontSize);
  if (outlineColor.a > 0) {
    painter.SetColor(outlineColor.WithAlpha(outlineColor.a * color.a));
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
      painter.AddText(Lines(), alignment, fontStyle, fontSize, corner * (outlineWidth * fontSize));
  }
  painter.SetColor(color);
  painter.AddText(Lines(), alignment, fontStyle, fontSize);

  MeshData& mesh = mesh_->Edit();
  mesh.Clear();
  for (const UiVertex& vertex : quads_.Vertices()) {
    mesh.subMeshes.front().push_back(static_cast<uint32_t>(mesh.vertices.size()));
    mesh.vertices.push_back(vertex.position);
    mesh.uv.push_back(vertex.uv);
    mesh.colors.push_back(Color32::From(vertex.color));
  }
}

}  // namespace quorva
