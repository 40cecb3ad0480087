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
  AssetRef<Material> Paint(std::string_view shader) const;
  void AddPicture(const PrintedImage& print);

  Color light_;
  DrawList room_;
  DrawCall body_;
  DrawCall head_;
  DrawCall face_;

  std::optional<Lens> drawnLens_;
  std::optional<std::uint64_t> drawnUser_;
  AssetRef<RenderTexture> roomPicture_;
  AssetRef<RenderTexture> userPicture_;
};

}  // namespace quorva::simulator
