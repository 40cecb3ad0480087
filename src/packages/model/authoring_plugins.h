#pragma once

#include <string>
#include <vector>

namespace quorva::packages {

// What an authoring tool implements to teach the library a kind of source file or descriptor.

enum class BuildType { AssetBundle, Raw };

class IVOPData {
 public:
  virtual ~IVOPData() = default;
  virtual BuildType GetBuildType() const = 0;
  /// The extensions of its source files, each with its dot.
  virtual std::vector<std::string> GetExtension() const = 0;
  virtual std::string GetTypeName() const = 0;
};

class IDescriptor {
 public:
  virtual ~IDescriptor() = default;
  virtual std::string Description() const = 0;
  virtual std::string GetTypeName() const = 0;
};

}  // namespace quorva::packages
