#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorva {

/// The key-value store that outlives the run: "settings.db" in the persistent folder. Changes show at once and reach
/// the disk together, in one transaction. A key read as another type than it was set with gives the fallback.
/// Any thread may call.
class Settings final {
 public:
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes the changes, if there are any. Throws when it cannot; they are then kept for the next attempt.
  static void Save();
  /// How many times Save has gone to the disk.
  static uint64_t WriteCount();
  /// Saves and forgets everything, so that the next use reads the file as a new run would. The player ends with this.
  static void Close();
};

}  // namespace quorva
