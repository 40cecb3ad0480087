#pragma once

#include "face/engine/eigen_matrix.h"
#include "platform/math/vector.h"

namespace quorva::face {

/// A displacement of every vertex, as one row.
struct BlendShape {
  explicit BlendShape(EigenMatrix row);
  operator const EigenMatrix&() const { return vec; }

  EigenMatrix vec;
};

/// How a `Shape` keeps its vertices. It never changes: every operation makes another.
class ShapeStorage {
 public:
  using Pointer = std::shared_ptr<const ShapeStorage>;
  virtual ~ShapeStorage() = default;

  virtual int NumberOfVertices() const = 0;
  virtual Pointer Add(const BlendShape& displacement) const = 0;
  virtual Pointer SelectPnts(std::span<const int> points) const = 0;
  virtual std::vector<Vec3> ToUVector3Array() const = 0;
  /// One row: x0, y0, z0, x1, ...
  virtual EigenMatrix ToEigenMatrix() const = 0;

  Pointer operator+(const BlendShape& displacement) const { return Add(displacement); }
  operator EigenMatrix() const { return ToEigenMatrix(); }
};

/// The vertices as one matrix row; the shapes that copy each other share it, and it goes with the last.
class EigenShapeStorage final : public ShapeStorage {
 public:
  explicit EigenShapeStorage(EigenMatrix row);

  int NumberOfVertices() const override { return em_.cols() / 3; }
  Pointer Add(const BlendShape& displacement) const override;
  Pointer SelectPnts(std::span<const int> points) const override;
  std::vector<Vec3> ToUVector3Array() const override;
  EigenMatrix ToEigenMatrix() const override { return em_; }

 private:
  EigenMatrix em_;
};

/// The vertices of a face, in metres. Cheap to copy.
class Shape final {
 public:
  explicit Shape(ShapeStorage::Pointer storage) : ss(std::move(storage)) {}
  explicit Shape(const EigenMatrix& row);
  explicit Shape(std::span<const double> coordinates) : Shape(EigenMatrix(coordinates)) {}

  const ShapeStorage& Storage() const { return *ss; }
  Shape operator+(const BlendShape& displacement) const { return Shape(*ss + displacement); }
  ShapeStorage::Pointer SelectPnts(std::span<const int> points) const { return ss->SelectPnts(points); }
  std::vector<Vec3> ToUVector3Array() const { return ss->ToUVector3Array(); }

 private:
  ShapeStorage::Pointer ss;
};

}  // namespace quorva::face
