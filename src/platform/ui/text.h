#pragma once

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/text_layout.h"

namespace quorva {

/// UTF-8 text in the system's typeface, drawn at the resolution at which it is seen. A line is 1.25 font sizes high.
class Text final : public Graphic, public SizeSource {
 public:
  void SetText(std::string value) { text = std::move(value); }

  /// The width without wrapping, and the height at the present width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  /// What the lines cover as they are drawn; zero without text.
  Vec2 TextSize() const { return Lines().size; }

  void Paint(Painter& painter) const override;
  std::optional<float> PreferredSize(Axis axis) const override;
  void AddTo(Fingerprint& print) const override;

  std::string text;
  float fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool wrap = true;
  bool truncate = false;                ///< Drops the lines that do not fit, except the first.
  Color outlineColor = Color::Clear();  ///< An edge that keeps it readable over the camera's picture.
  float outlineWidth = 1;

 private:
  /// A layout, kept for as long as the same one is asked for.
  struct Cache {
    const TextLayout& Get(const std::string& wantedText, const TextSettings& wantedSettings);

    std::string text;
    TextSettings settings;
    TextLayout layout;
  };

  TextSettings Settings(bool wrapped) const;
  const TextLayout& Lines() const;

  mutable Cache unwrapped_;
  mutable Cache wrapped_;
  mutable Cache truncated_;

  QUORVA_DESCRIBE(Text, Graphic,
                  Fields(text, fontSize, fontStyle, alignment, lineSpacing, wrap, truncate, outlineColor, outlineWidth),
                  Methods(SetText));
};

}  // namespace quorva
