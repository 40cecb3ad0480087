#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/draw_call.h"
#include "platform/ui/event_system.h"
#include "platform/ui/fingerprint.h"
#include "platform/ui/ui_mesh.h"

namespace quorva {

class RectTransform;
class UiBehaviour;

/// The active objects under a root canvas, as a flat list and as meshes. While nothing changes, a frame costs one
/// pass over the list and a comparison; when something does, all of it is laid out and painted again.
///
/// As it paints, it finds what the render system needs to leave hidden things out: a batch of plain shapes that are
/// all opaque is drawn without blending, and an overlay's batch with an opaque shape over the whole screen covers it.
class CanvasContent final {
 public:
  explicit CanvasContent(Ref<Canvas> canvas) : canvas_(canvas) {}

  /// Runs the layouts if anything changed.
  void Settle();
  /// Adds one call for each run of graphics that share a material and a texture.
  void Submit(DrawList& calls);
  /// Adds the graphics under a screen point, the foremost first.
  void Raycast(Vec2 screen, std::vector<UiHit>& hits);

 private:
  static constexpr int kNone = -1;

  /// One object. Parents come before their children.
  struct Node {
    Ref<Transform> transform;
    Ref<RectTransform> rect;
    Ref<Canvas> canvas;
    std::uint32_t firstBehaviour = 0;  ///< Its interface components, in `behaviours_`.
    std::uint32_t behaviourCount = 0;
    int parent = kNone;
  };

  /// What a node has from itself and its parents.
  struct State {
    Mat4 toPixels;  ///< To the canvas's pixels, from its bottom left.
    float alpha = 1;
    int sortingOrder = 0;
    int mask = kNone;  ///< The nearest node with a mask.
    bool shown = true;
    bool hittable = true;
  };

  void Collect(Ref<Transform> transform, int parent);
  std::span<const Ref<UiBehaviour>> BehavioursOf(const Node& node) const {
    return std::span(behaviours_).subspan(node.firstBehaviour, node.behaviourCount);
  }
  bool TakeChanges();
  void ResolveStates();
  State StateOf(int index) const;
  int OuterMask(int mask) const { return nodes_[mask].parent == kNone ? kNone : states_[nodes_[mask].parent].mask; }
  void ForEachGraphic(const auto& visit) const;

  /// The batches of one painting, and whether all that each holds is opaque.
  struct Painting {
    std::vector<DrawCall> batches;
    std::vector<bool> opaque;
    std::vector<bool> solid;  ///< Plain shapes that take only the atlas's solid texel.
  };

  void Repaint();
  void Paint(const Graphic& graphic, int index, Painting& painting);
  void CutToMasks(int mask);
  bool FillsCanvas() const;
  DrawCall& BatchFor(DrawCall wanted, Painting& painting) const;

  Ref<Canvas> canvas_;
  std::vector<Node> nodes_;
  /// The nodes' components, one run after another: read in every frame, they lie together, not one list apiece.
  std::vector<Ref<UiBehaviour>> behaviours_;
  std::vector<State> states_;
  std::uint64_t hierarchyVersion_ = 0;
  Fingerprint seen_;

  std::vector<DrawCall> batches_;
  UiMesh shape_;
  bool painted_ = false;
  int atlasGeneration_ = 0;
};

}  // namespace quorva
