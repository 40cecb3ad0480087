#pragma once

#include <string>
#include <string_view>

#include "platform/base/object.h"

namespace quorva {

class Json;
class Value;

/// Goes along while JSON is read into fields: knows the place for error texts, and what references mean.
class ReadContext {
 public:
  ReadContext() = default;
  ReadContext(const ReadContext&) = delete;
  virtual ~ReadContext() = default;

  /// Runs `read` one step deeper. If it throws, the place stays where the failure was.
  template <class Step, class Read>
  void Within(const Step& step, Read&& read) {
    const std::size_t length = place_.size();
    Enter(step);
    read();
    place_.resize(length);
  }

  /// Runs `read`, and throws its failure again with the name of the source and the place in front.
  template <class Read>
  void Reporting(std::string_view source, Read&& read) {
    try {
      read();
    } catch (...) {
      Fail("{}{}{}: {}", source, place_.empty() ? "" : ": ", place_, CurrentErrorText());
    }
  }

  /// The scene thing that `path` names and that passes the test. Only a scene or template file can answer.
  virtual Ref<Object> FindObject(std::string_view path, bool (*fits)(Object&));
  /// The asset of any kind that `json` names, its handle held in a value; null for JSON null. Only a file whose
  /// reader knows assets can answer.
  virtual Value FindAnyAsset(const Json& json);

 private:
  void Enter(std::string_view key);
  void Enter(std::size_t index);

  std::string place_;
};

}  // namespace quorva
