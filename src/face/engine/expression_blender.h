#pragma once

#include "face/engine/blend_shape_set.h"
#include "face/engine/surface_mesh.h"

namespace quorva::face {

/// Makes one person's face with any expression.
class IExpressionBlender {
 public:
  virtual ~IExpressionBlender() = default;

  virtual const BlendShapeSet& bss() const = 0;
  /// The neutral face.
  virtual const Surface_Mesh& baseMesh() const = 0;
  virtual Surface_Mesh MakeExpression(const BlendWeight& weights) const = 0;
};

/// One person's neutral face and blend shapes, by value. The face model makes it; the user it is made for shares it.
class ExpressionBlender_native final : public IExpressionBlender {
 public:
  ExpressionBlender_native(Surface_Mesh neutral, BlendShapeSet shapes)
      : fm(std::move(neutral)), bsSet(std::move(shapes)) {}

  const BlendShapeSet& bss() const override { return bsSet; }
  const Surface_Mesh& baseMesh() const override { return fm; }
  Surface_Mesh GenerateMesh(const BlendWeight& weights) const { return fm + bsSet * weights; }
  Surface_Mesh MakeExpression(const BlendWeight& weights) const override { return GenerateMesh(weights); }

 private:
  Surface_Mesh fm;
  BlendShapeSet bsSet;
};

}  // namespace quorva::face
