/*
 * Turns the objects under a root canvas into draw calls, and finds those under a pointer. `Settle`
 * comes first: it compares a fingerprint of the tree with the last one and, on a change, runs the
 * layouts and works out what each node inherits. `Submit` then repaints if that or a new atlas has
 * made the batches stale, and gives them their place in the world. `Raycast` reads the same nodes
 * and states, and needs no painting.
 */
#include "platform/ui/canvas_content.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/painter.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_system.h"

namespace quorva {
namespace {

// Enough for the atlas to grow from its first size to its last.
constexpr int kPaintAttempts = 5;

bool IsLive(const auto& behaviour) { return behaviour && behaviour->IsActiveAndEnabled(); }

/// Whether every pass writes each of its pixels as the shader makes it, whatever the target and its depth hold.
bool DrawsOpaque(const Material& material) {
  // A shader that discards pixels can leave what lies beneath in view, whatever its blending.
  if (!material.shader || material.shader->Source().discards) return false;
  return std::ranges::all_of(material.shader->Source().passes, [&](const ShaderSource::Pass& pass) {
    const RenderState state = material.StateOf(pass);
    return state.blend == BlendMode::Opaque && state.colorWrite && state.depthTest == DepthTest::Always;
  });
}

/// Glyphs follow an element's own scale in whole steps only, so that a scale tween does not fill the atlas.
float DensityOf(const Mat4& toPixels, float canvasScale) {
  // At a canvas scale of 2, an element drawn at 6.2 pixels a unit gets 3 whole steps, a density of
  // 6; a shrunken one stays at 2.
  return canvasScale * std::max(1.0f, Round(Length(Vec3(toPixels[1])) / canvasScale));
}

}  // namespace

void CanvasContent::Settle() {
  if (!TakeChanges()) return;
  RebuildLayout(canvas_->GetTransform());
  // The layouts may have moved rectangles or changed the hierarchy. Taking the fingerprint again
  // records their result; otherwise the next frame would mistake it for a change and lay out anew.
  // The states come after, as they are read from these nodes.
  TakeChanges();
  ResolveStates();
  painted_ = false;
}

void CanvasContent::Collect(Ref<Transform> transform, int parent) {
  if (!transform->Owner()->ActiveInHierarchy()) return;
  // Taken before the recursion, under which the list grows. Parents get the lower index, and
  // `StateOf` relies on that when it reads the parent's state.
  const int index = static_cast<int>(nodes_.size());
  const std::vector<Ref<UiBehaviour>> behaviours = transform->GetComponents<UiBehaviour>();
  const Ref<RectTransform> rect =
      behaviours.empty() ? transform.As<RectTransform>() : behaviours[0]->GetRectTransform();
  nodes_.push_back({transform, rect, transform->GetComponent<Canvas>(), static_cast<std::uint32_t>(behaviours_.size()),
                    static_cast<std::uint32_t>(behaviours.size()), parent});
  behaviours_.insert(behaviours_.end(), behaviours.begin(), behaviours.end());
  for (int i = 0; i < transform->ChildCount(); ++i) Collect(transform->Child(i), index);
}

bool CanvasContent::TakeChanges() {
  const std::uint64_t version = Scene::Current().HierarchyVersion();
  if (std::exchange(hierarchyVersion_, version) != version) {
    nodes_.clear();
    behaviours_.clear();
    Collect(canvas_->GetTransform(), kNone);
  }
  seen_.Begin();
  seen_.Add(canvas_->scaleFactor, canvas_->referencePixelsPerUnit, canvas_->renderMode);
  for (const Node& node : nodes_) {
    const Transform& transform = *node.transform;
    seen_.Add(transform.Id(), node.parent, node.rect ? node.rect->LocalRect() : Rect());
    // The meshes are in the canvas's own space, so moving it changes nothing.
    if (node.parent != kNone) seen_.Add(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
    if (const Canvas* canvas = node.canvas.Get()) {
      seen_.Add(canvas->IsActiveAndEnabled(), canvas->sortingOrder, canvas->overrideSorting, canvas->receivesEvents);
    }
    for (const Ref<UiBehaviour> behaviour : BehavioursOf(node)) {
      if (!IsLive(behaviour)) continue;
      seen_.Add(behaviour.Id());
      behaviour->AddTo(seen_);
    }
  }
  return seen_.End();
}

void CanvasContent::ResolveStates() {
  states_.clear();
  for (int index = 0; index < std::ssize(nodes_); ++index) states_.push_back(StateOf(index));
}

CanvasContent::State CanvasContent::StateOf(int index) const {
  const Node& node = nodes_[index];
  const Transform& transform = *node.transform;
  State state = node.parent == kNone ? State() : states_[node.parent];
  if (node.parent == kNone) {
    const float scale = canvas_->scaleFactor;
    // Moves the rectangle's lower left corner to pixel (0, 0): one that starts at (-640, -360) is
    // shifted by (960, 540) at a scale of 1.5.
    state.toPixels = ComposeMatrix({-node.rect->LocalRect().Min() * scale, 0}, {}, Vec3(scale));
  } else {
    state.toPixels *= ComposeMatrix(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
  }
  if (node.canvas) {
    state.shown &= node.canvas->IsActiveAndEnabled();
    state.hittable &= node.canvas->receivesEvents;
    if (node.parent == kNone || node.canvas->overrideSorting) state.sortingOrder = node.canvas->sortingOrder;
  }
  for (const Ref<UiBehaviour> behaviour : BehavioursOf(node)) {
    if (!IsLive(behaviour)) continue;
    // The node names itself, so the mask cuts its own object's graphics too.
    if (behaviour.As<RectMask>()) state.mask = index;
    if (const Ref<CanvasGroup> group = behaviour.As<CanvasGroup>()) {
      // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
      state.alpha *= Clamp01(group->alpha);
      state.hittable &= group->blocksRaycasts;
    }
  }
  return state;
}

void CanvasContent::ForEachGraphic(const auto& visit) const {
  for (int index = 0; index < std::ssize(nodes_); ++index) {
    if (!states_[index].shown) continue;
    for (const Ref<UiBehaviour> behaviour : BehavioursOf(nodes_[index])) {
      if (const Ref<Graphic> graphic = behaviour.As<Graphic>(); IsLive(graphic)) visit(*graphic, index);
    }
  }
}

void CanvasContent::Raycast(Vec2 screen, std::vector<UiHit>& hits) {
  const Ref<Camera> camera = canvas_->EventCamera();
  if (!camera && !canvas_->IsOverlay()) return;
  const float distance = camera ? Distance(camera->GetTransform()->Position(), canvas_->GetTransform()->Position()) : 0;
  const auto covers = [&](int index) { return nodes_[index].rect->ContainsScreenPoint(screen, camera); };

  // Graphics are visited in painting order, so inserting each one here puts the last painted in
  // front, while hits already in the list stay before them.
  const std::ptrdiff_t first = std::ssize(hits);
  ForEachGraphic([&](Graphic& graphic, int index) {
    if (!graphic.raycastTarget || !states_[index].hittable || !covers(index)) return;
    // The point must lie within every mask above the graphic, not just the nearest.
    for (int mask = states_[index].mask; mask != kNone; mask = OuterMask(mask)) {
      if (!covers(mask)) return;
    }
    hits.insert(hits.begin() + first, {&graphic, camera, states_[index].sortingOrder, distance});
  });
}

void CanvasContent::Submit(DrawList& calls) {
  if (nodes_.empty()) return;
  UiSystem& system = UiSystem::Get();
  // When the atlas starts afresh, all that was painted from it before is void.
  for (int attempt = 0; attempt < kPaintAttempts; ++attempt) {
    // Painting can itself make the atlas start afresh, so the generation noted before it is
    // compared again after; an attempt that leaves it unchanged ends the loop.
    if (painted_ && atlasGeneration_ == system.atlas.Generation()) break;
    atlasGeneration_ = system.atlas.Generation();
    Repaint();
  }
  system.AtlasTexture();

  const RectTransform& rect = *nodes_.front().rect;
  // Undoes the root's mapping to pixels, then applies its world transform, so a canvas that only
  // moves needs a new matrix but no new meshes.
  const Mat4 toWorld = rect.LocalToWorld() * glm::inverse(states_.front().toPixels);
  for (DrawCall call : batches_) {
    call.toWorld = toWorld;
    call.center = rect.Position();
    calls.push_back(std::move(call));
  }
}

void CanvasContent::Repaint() {
  Painting painting;
  ForEachGraphic([&](const Graphic& graphic, int index) { Paint(graphic, index, painting); });
  // The unblended twin draws the same pixels, at less cost; on the screen, so does a blend that reads no texture.
  const bool inWorld = canvas_->renderMode == RenderMode::WorldSpace;
  // Materials are swapped only once all is batched: `BatchFor` compares them to extend a run, and
  // a swapped one would no longer match.
  for (size_t batch = 0; batch < painting.batches.size(); ++batch) {
    if (painting.opaque[batch]) {
      painting.batches[batch].material = UiSystem::Get().PlainMaterial(inWorld, false);
    } else if (painting.solid[batch] && !inWorld) {
      painting.batches[batch].material = UiSystem::Get().SolidMaterial();
    }
  }
  batches_ = std::move(painting.batches);
  painted_ = true;
}

void CanvasContent::Paint(const Graphic& graphic, int index, Painting& painting) {
  const State& state = states_[index];
  const Color fade = graphic.tint.WithAlpha(graphic.tint.a * state.alpha);
  if (!(fade.a * graphic.color.a > 0)) return;

  UiSystem& system = UiSystem::Get();
  shape_.Clear();
  Painter painter(system.atlas, shape_, nodes_[index].rect->LocalRect(),
                  DensityOf(state.toPixels, canvas_->scaleFactor));
  painter.SetColor(graphic.color);
  graphic.Paint(painter);

  Mat4 toPixels = state.toPixels;
  const bool inWorld = canvas_->renderMode == RenderMode::WorldSpace;
  // The texture is known only after the graphic has painted. Without one of its own, a graphic on
  // the screen is shifted to whole pixels, from 10.4 to 10, which keeps glyphs and edges sharp.
  if (!inWorld && !painter.texture) toPixels[3] = Vec4(glm::round(Vec2(toPixels[3])), toPixels[3].z, 1);
  shape_.Apply(toPixels);
  CutToMasks(state.mask);
  // Leaving before `BatchFor` matters: a graphic that is cut away entirely must not split a run of
  // others.
  if (shape_.Vertices().empty()) return;

  const AssetRef<Material>& material = graphic.material ? graphic.material : system.PlainMaterial(inWorld);
  DrawCall& batch = BatchFor({.material = material,
                              .mainTexture = painter.texture ? painter.texture : system.AtlasTexture().As<Texture>(),
                              .sortingOrder = state.sortingOrder},
                             painting);
  MeshData& mesh = batch.mesh->Edit();
  const bool first = mesh.vertices.empty();
  // A plain shape is opaque if each of its vertices takes the atlas's solid texel at full alpha.
  const float solidReach = 0.5f / static_cast<float>(system.atlas.Side());
  const Vec2 solidUv = system.atlas.SolidUv();
  bool solid = !graphic.material && !painter.texture;
  bool opaque = solid && material->MainColor().a == 1;
  const Color32 firstColor = Color32::From(shape_.Vertices().front().color * fade);
  bool oneColor = true;
  for (const UiVertex& vertex : shape_.Vertices()) {
    const Color32 color = Color32::From(vertex.color * fade);
    solid = solid && glm::all(glm::lessThanEqual(glm::abs(vertex.uv - solidUv), Vec2(solidReach)));
    opaque = opaque && solid && color.a == 255;
    oneColor = oneColor && color == firstColor;
    mesh.subMeshes.front().push_back(static_cast<uint32_t>(mesh.vertices.size()));
    mesh.vertices.push_back(vertex.position);
    mesh.uv.push_back(vertex.uv);
    mesh.colors.push_back(color);
  }
  // One graphic that is not opaque settles it for the batch: only the first graphic ignores the
  // old value, so the flag cannot turn true again.
  std::vector<bool>::reference batchOpaque = painting.opaque.back();
  batchOpaque = (first || batchOpaque) && opaque;
  std::vector<bool>::reference batchSolid = painting.solid.back();
  batchSolid = (first || batchSolid) && solid;

  // What an overlay draws over the whole screen, each pixel opaque and whatever lies beneath, hides all drawn before.
  if (!first) batch.fillColor.reset();
  if (!canvas_->IsOverlay() || !(opaque || DrawsOpaque(*material)) || !FillsCanvas()) return;
  batch.coversScreen = true;
  // One colour can stand for the batch only while it holds a single graphic, and only if the
  // material's colour leaves that of the vertices as it is.
  if (first && opaque && oneColor && material->MainColor() == Color::White()) batch.fillColor = firstColor.ToColor();
}

void CanvasContent::CutToMasks(int mask) {
  for (; mask != kNone; mask = OuterMask(mask)) {
    const Rect& rect = nodes_[mask].rect->LocalRect();
    // The cut follows the upright box around the mask in canvas pixels: a square of 100 turned by
    // 45 degrees cuts at about 141 across.
    const Bounds box = Bounds{{rect.Center(), 0}, {rect.Size(), 0}}.Transformed(states_[mask].toPixels);
    shape_.Clip(Rect::FromMinMax(box.Min(), box.Max()));
  }
}

// Strict on purpose of its use: a false answer for a shape that does fill the canvas only loses a
// saving, while a wrong true would hide things that show.
bool CanvasContent::FillsCanvas() const {
  // Two triangles on the corners of their bounds, each leaving out one of two opposite corners, fill them.
  const std::span<const UiVertex> vertices = shape_.Vertices();
  if (vertices.size() != 6) return false;
  Vec2 low(std::numeric_limits<float>::infinity());
  Vec2 high = -low;
  for (const UiVertex& vertex : vertices) {
    if (vertex.position.z != 0) return false;
    low = glm::min(low, Vec2(vertex.position));
    high = glm::max(high, Vec2(vertex.position));
  }
  std::array<int, 2> missing{};
  for (size_t triangle = 0; triangle < 2; ++triangle) {
    int corners = 0;
    for (const UiVertex& vertex : vertices.subspan(triangle * 3, 3)) {
      const Vec2 point(vertex.position);
      if ((point.x != low.x && point.x != high.x) || (point.y != low.y && point.y != high.y)) return false;
      // Corner 0 is low in both axes, 1 is high in x, 2 is high in y and 3 is high in both. A
      // triangle on 0, 1 and 2 gives the bits 0111, so the one it leaves out is 3.
      corners |= 1 << ((point.x == high.x) + 2 * (point.y == high.y));
    }
    if (std::popcount(static_cast<unsigned>(corners)) != 3) return false;
    missing[triangle] = std::countr_zero(static_cast<unsigned>(~corners & 0xF));
  }
  // Corners 0 and 3, or 1 and 2, are opposite.
  if ((missing[0] ^ missing[1]) != 3) return false;
  // Every pixel's centre lies inside, not on an edge.
  const Vec2 pixels = canvas_->PixelSize();
  // At a width of 1920 the outermost centres are at 0.5 and 1919.5, so a shape from 0.4 to 1919.6
  // passes.
  return glm::all(glm::lessThan(low, Vec2(0.5f))) && glm::all(glm::greaterThan(high, pixels - 0.5f));
}

DrawCall& CanvasContent::BatchFor(DrawCall wanted, Painting& painting) const {
  std::vector<DrawCall>& batches = painting.batches;
  const auto key = [](const DrawCall& call) { return std::tie(call.material, call.mainTexture, call.sortingOrder); };
  // Only the last batch can be extended, since joining an earlier one would change the drawing
  // order: materials A, B, A make three batches.
  if (batches.empty() || key(batches.back()) != key(wanted)) {
    // Taking over the last painting's meshes keeps their memory and their GPU buffers.
    wanted.mesh = batches.size() < batches_.size() ? batches_[batches.size()].mesh : MakeAsset<Mesh>();
    wanted.mesh->Edit().Clear();
    batches.push_back(std::move(wanted));
    painting.opaque.push_back(true);
    painting.solid.push_back(true);
  }
  return batches.back();
}

}  // namespace quorva
