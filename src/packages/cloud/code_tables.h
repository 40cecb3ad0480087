#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorva::packages {

/// The categories of the cloud's catalogue.
struct CategoryEnum final {
  enum class Category {
    Entertainment,
    Game,
    Education,
    Enterprise,
    Advertisement,
    Medical,
    Team01,
    Team02,
    Team03,
    Team04,
    Team05,
    Team06,
    Team07,
    Team08,
    Team09,
    Team10,
    HairBand,
    Tattoo,
    Sticker,
    CheerText,
    Object,
    Background,
    PhotoFrame,
    PhotoFrameEvent
  };
  enum class Category3DModel { Nature, Scenenary, Tool, Vehicle, Character, Fashion };

  /// None for a value outside the enumeration.
  static std::optional<std::string> GetCategoryCode(Category category);
  static std::optional<std::string> GetCategoryCode(Category3DModel category);
};

struct ProductTypeEnum final {
  enum class ProductType { TM_Model, Video, Audio, Image, HTML, QEL };

  static std::optional<std::string> GetProductTypeCode(ProductType type);
};

}  // namespace quorva::packages
