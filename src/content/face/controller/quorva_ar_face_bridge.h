#pragma once

#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::content::face {

/// The content behaviour that drives the face: on its first frame it has the face controller pick its back end, in
/// each frame with a tracked face it sends the region of every loaded mask, shown or hidden, to be placed, and when a
/// node starts it asks for the node's mask, or for the timed mask sequence of a "FAC-RND" node.
///
/// The face controller must already be on the bus when this starts.
/// It owns nothing: it reaches the face controller and the mask manager over the bus only.
class QuorvaARFaceBridge : public core::QuorvaARVOPBehavior {
 protected:
  void Start() override;
  void Update() override { FaceTrackingFrame(); }

  /// A subclass that extends it runs this first.
  virtual void FaceTrackingFrame();
  void FaceTrackingUpdate();

  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;

 private:
  QUORVA_DESCRIBE(QuorvaARFaceBridge, QuorvaARVOPBehavior);
};

}  // namespace quorva::content::face
