#pragma once

#include "face/engine/blend_weight.h"
#include "face/engine/shape.h"

namespace quorva::face {

/// How a `BlendShapeSet` keeps its shapes.
class BlendShapeSetStorage {
 public:
  using Pointer = std::shared_ptr<BlendShapeSetStorage>;
  virtual ~BlendShapeSetStorage() = default;

  virtual Pointer Clone() const = 0;
  virtual Pointer SubSet(std::span<const int> shapes) const = 0;
  virtual EigenMatrix SelectPnts(std::span<const int> points) const = 0;
  virtual BlendShape multiply(const BlendWeight& weights) const = 0;
  virtual Pointer multiply(double factor) const = 0;
  virtual void inplace_Add(const BlendShapeSetStorage& other) = 0;
  /// A row for each shape.
  virtual EigenMatrix ToEigenMatrix() const = 0;

  BlendShape operator*(const BlendWeight& weights) const { return multiply(weights); }
  Pointer operator*(double factor) const { return multiply(factor); }
};

/// The shapes as the rows of one matrix; the sets that copy each other share it, and it goes with the last.
class EigenRowStorage final : public BlendShapeSetStorage {
 public:
  explicit EigenRowStorage(EigenMatrix rows) : emat(std::move(rows)) {}

  Pointer Clone() const override;
  Pointer SubSet(std::span<const int> shapes) const override;
  EigenMatrix SelectPnts(std::span<const int> points) const override { return emat.SelectPointColumns(points); }
  BlendShape multiply(const BlendWeight& weights) const override { return BlendShape(EigenMatrix(weights) * emat); }
  Pointer multiply(double factor) const override;
  void inplace_Add(const BlendShapeSetStorage& other) override { emat.Inplace_Add(other.ToEigenMatrix()); }
  EigenMatrix ToEigenMatrix() const override { return emat; }

 private:
  EigenMatrix emat;
};

/// Blend shapes over one set of vertices. Copies share them; `Clone` does not.
class BlendShapeSet final {
 public:
  explicit BlendShapeSet(BlendShapeSetStorage::Pointer shapes) : storage(std::move(shapes)) {}
  explicit BlendShapeSet(const EigenMatrix& rows);

  const BlendShapeSetStorage& Storage() const { return *storage; }
  BlendShapeSet Clone() const { return BlendShapeSet(storage->Clone()); }
  BlendShapeSet SubSet(std::span<const int> shapes) const { return BlendShapeSet(storage->SubSet(shapes)); }
  EigenMatrix SelectPnts(std::span<const int> points) const { return storage->SelectPnts(points); }
  /// The weighted sum. Throws unless there is a shape for each weight.
  BlendShape operator*(const BlendWeight& weights) const { return *storage * weights; }
  BlendShapeSet operator*(double factor) const { return BlendShapeSet(*storage * factor); }
  void inplace_Add(const BlendShapeSet& other) { storage->inplace_Add(*other.storage); }

 private:
  BlendShapeSetStorage::Pointer storage;
};

}  // namespace quorva::face
