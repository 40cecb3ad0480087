#pragma once

#include <optional>

#include "platform/render/draw_call.h"
#include "platform/render/render_texture.h"
#include "simulator/lens.h"
#include "simulator/room.h"
#include "simulator/user.h"

namespace quorva::simulator {

/// Draws one state of the room, and the user in it.
class Painter final {
 public:
  Painter(const Room& room, const PhoneSettings& settings);

  /// The room through `lens`, with `user`, if given, before that lens.
  /// It draws only what has changed since the last call; the texture is good until the next.
  AssetRef<RenderTexture> Picture(const Lens& lens, User* user);

  /// Onto a picture of the lens's size.
  void DrawRoom(const AssetRef<RenderTexture>& target, const Lens& lens) const;
  /// The lens is in the user's space. What is drawn is opaque.
  void DrawUser(const AssetRef<RenderTexture>& target, const Lens& lens, User& user);

 private:
  /// The picture with the user in it holds a screen's colour and depth. Once no picture has shown the user for this
  /// many frames (the back camera is in use), it goes, and is made again when the user is next in sight.
  static constexpr std::int64_t kUsersPictureIdleFrames = 30;

  AssetRef<Material> Paint(std::string_view shader) const;
  void AddPicture(const PrintedImage& print);
  void LetTheUsersPictureGo();

  Color light_;
  DrawList room_;
  DrawCall body_;
  DrawCall head_;
  DrawCall face_;

  std::optional<Lens> drawnLens_;
  std::optional<std::uint64_t> drawnUser_;
  AssetRef<RenderTexture> roomPicture_;
  AssetRef<RenderTexture> userPicture_;
  std::int64_t userSeen_ = 0;  ///< The frame of the last picture with the user in it.
};

}  // namespace quorva::simulator
