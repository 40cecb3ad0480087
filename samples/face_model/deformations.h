#pragma once

#include "face/engine/blend_shape_enum.h"
#include "samples/face_model/anatomy.h"

namespace quorva::samples {

inline constexpr int kIdentityAxes = 9;

/// How far a blend shape at weight 1 moves a spot, in the face's own frame.
glm::dvec3 Expression(face::BlendShapeEnum shape, Spot spot);

/// How far a step along an identity axis (a wider head, a longer nose, ...) moves a point of the face's frame.
glm::dvec3 Identity(int axis, glm::dvec3 point);

}  // namespace quorva::samples
