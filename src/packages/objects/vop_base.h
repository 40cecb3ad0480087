#pragma once

#include <filesystem>
#include <string>

#include "packages/model/descriptor.h"
#include "packages/model/vop.h"

namespace quorva::packages {

/// What all package objects share. Unless a class says otherwise it loads nothing, loads over frames by loading at
/// once and waiting a frame, starts by loading and stops by unloading.
class VOPBase : public IVOP {
 public:
  /// A blank object, good only for asking its type number and extension.
  VOPBase() = default;
  /// `qel` must outlive the object. A `path` is loaded from in place of `GetPath()`.
  VOPBase(IQEL& qel, const VOPJsonInfo& info, std::filesystem::path path = {});

  std::string_view GetExtension() const override;
  bool IsMain() const final { return mIsMain; }
  void SetIsMain(bool isMain) { mIsMain = isMain; }
  void Load() override {}
  Task CoLoad() override;
  void Unload() override {}
  IQEL& GetQEL() const final;

  const std::string& ID() const final { return mId; }
  const std::string& Name() const final { return mName; }
  const std::string& Version() const final { return mVersion; }
  void Start() final { Load(); }
  Task CoStart() final { return CoLoad(); }
  void Stop() final { Unload(); }

  /// The object's file in the package folder.
  std::filesystem::path GetPath() const { return GetQEL().GetPath() / mName; }

 protected:
  std::filesystem::path LoadPath() const { return mPath.empty() ? GetPath() : mPath; }

 private:
  IQEL* mParent = nullptr;
  std::string mId;
  bool mIsMain = false;
  std::string mName;
  std::string mVersion;
  std::filesystem::path mPath;
};

/// Gives a class of object its type number.
template <VOPType kType, class Base = VOPBase>
class VOPOf : public Base {
 public:
  using Base::Base;

  int GetTypeNumber() const final { return static_cast<int>(kType); }
};

}  // namespace quorva::packages
