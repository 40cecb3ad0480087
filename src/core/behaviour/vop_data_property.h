#pragma once

#include <string>

#include "core/logging/dev_tool.h"
#include "platform/assets/asset.h"
#include "platform/assets/template.h"

namespace quorva {
class Texture;
}

namespace quorva::core {

/// A loaded package object, under the tags by which a content behaviour picks it. The shell holds it from loading
/// to unloading and then destroys it; content only borrows it.
class IVOPDataProperty : public Asset {
 public:
  /// A copy of the payload: `vop->VOPData().As<AssetRef<Template>>()`. A record is better read in place, through
  /// the class that carries it: `vop.As<PetProperty>()->m_VOPData`.
  virtual Value VOPData() const = 0;

  /// Frees the textures of the payload, ahead of unloading.
  virtual void TextureClear() {}

  // Set by the loader.
  std::string QELdata;  ///< The id of the package.
  std::string QELTag;   ///< "Main QEL" or "Preview QEL".
  std::string VOPName;  ///< The object's name in the package.

  // Authored.
  std::string VOPTag;  ///< What the object is to the content; compared exactly.
  std::string Version;
  std::string VOPType;

 private:
  QUORVA_DESCRIBE(IVOPDataProperty, Asset, FieldAs("m_VOPTag", VOPTag), FieldAs("m_Version", Version),
                  FieldAs("m_VOPType", VOPType));
};

/// The base of authored data assets. A content declares its own in one line:
///
///     class PetProperty final : public VOPDataProperty<PetData> { QUORVA_DESCRIBE(PetProperty, VOPDataProperty); };
template <class T>
class VOPDataProperty : public IVOPDataProperty {
 public:
  Value VOPData() const final { return m_VOPData; }

  /// A value of another type is logged, and leaves the default.
  void SetVOPData(const Value& value) {
    if (!value.Is<T>()) LogError("{} Cast Error", SimpleName(typeid(T)));
    m_VOPData = value.Or<T>();
  }

  /// Copies the authored tags, not the payload.
  void CopyVOPData(const VOPDataProperty& copyData) {
    VOPTag = copyData.VOPTag;
    Version = copyData.Version;
    VOPType = copyData.VOPType;
  }

  T m_VOPData{};

 private:
  QUORVA_DESCRIBE(VOPDataProperty, IVOPDataProperty, Fields(m_VOPData));
};

class VOPGameObjectProperty final : public VOPDataProperty<AssetRef<Template>> {
  QUORVA_DESCRIBE(VOPGameObjectProperty, VOPDataProperty);
};

class VOPObjectProperty final : public VOPDataProperty<AssetRef<Asset>> {
  QUORVA_DESCRIBE(VOPObjectProperty, VOPDataProperty);
};

class VOPStringProperty final : public VOPDataProperty<std::string> {
  QUORVA_DESCRIBE(VOPStringProperty, VOPDataProperty);
};

/// What the loader wraps a media object in: the path of a file, an animator controller or a texture.
template <class T>
class VOPDataDefaultProperty final : public IVOPDataProperty {
 public:
  Value VOPData() const override { return m_VOPData; }

  /// Throws for a value of another type.
  void SetVOPData(const Value& value) { m_VOPData = value.IsNull() ? T() : value.As<T>(); }

  void TextureClear() override {
    if constexpr (std::is_same_v<T, AssetRef<Texture>>) {
      if (!m_VOPData) return;
      DevTool::SystemLog("VOPDataDefaultProperty", "Texture2D Clear - {}", VOPName);
      AssetRef<Asset>(m_VOPData)->Destroy();
    }
  }

  T m_VOPData{};
};

}  // namespace quorva::core

QUORVA_DESCRIPTION_ELSEWHERE(quorva::core::IVOPDataProperty);
