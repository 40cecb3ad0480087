#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "packages/model/vop_type.h"
#include "platform/base/shared.h"
#include "platform/scene/task.h"

namespace quorva::packages {

class IQEL;

/// The identity and life cycle that a package shares with its objects.
class IOrvantContent {
 public:
  virtual ~IOrvantContent() = default;

  virtual const std::string& ID() const = 0;
  virtual const std::string& Name() const = 0;
  virtual const std::string& Version() const = 0;
  virtual void Update() {}
  virtual void Start() = 0;
  virtual Task CoStart() = 0;
  virtual void Stop() = 0;
};

/// One object of an opened package. Whoever runs one of its tasks holds its handle until the task ends.
class IVOP : public IOrvantContent {
 public:
  virtual int GetTypeNumber() const = 0;
  /// Descriptive only: files are found by name.
  virtual std::string_view GetExtension() const = 0;
  virtual bool IsMain() const = 0;

  /// Loads the payload at once, or over frames.
  virtual void Load() = 0;
  virtual Task CoLoad() = 0;
  virtual void Unload() = 0;

  virtual IQEL& GetQEL() const = 0;

  VOPType Type() const { return static_cast<VOPType>(GetTypeNumber()); }
};

/// An opened package. It holds no file open, and a handle to any of its objects keeps all of it alive.
class IQEL : public IOrvantContent {
 public:
  virtual const std::string& ProductId() const = 0;
  /// The folder of the object files.
  virtual const std::filesystem::path& GetPath() const = 0;
  /// In the order of the package's entries.
  virtual std::vector<Shared<IVOP>> VOPS() = 0;

  /// Logs an error if there is none.
  virtual Shared<IVOP> GetMainVOP() = 0;
  /// The first object of exactly that name, or null.
  virtual Shared<IVOP> GetVOP(std::string_view name) = 0;
  /// The same as a `T`; throws if it is of another class.
  template <class T>
  Shared<T> GetVOP(std::string_view name);

  /// Whether the player can load code modules; the same for every package.
  virtual bool IsScriptIncluded() const = 0;
};

/// Null stays null; an object of another class throws.
template <class T>
Shared<T> CastVOP(const Shared<IVOP>& vop) {
  Shared<T> cast = vop.As<T>();
  if (vop && !cast) Fail("invalid cast: {} is no {}", vop->Name(), SimpleName(typeid(T)));
  return cast;
}

template <class T>
Shared<T> IQEL::GetVOP(std::string_view name) {
  return CastVOP<T>(GetVOP(name));
}

}  // namespace quorva::packages
