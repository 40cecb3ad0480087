#pragma once

#include <string>

#include "platform/video/media_player.h"

namespace quorva {

/// Shows the frame on show of a media player on the renderer of its object, as the main texture of that renderer's
/// own material; black while the player shows none.
class VideoSurface final : public Behaviour {
 public:
  void SetPlayer(Ref<MediaPlayer> shown) { player = shown; }

  Ref<MediaPlayer> player;
  std::string textureProperty = "_MainTex";

 private:
  void LateUpdate() override;

  QUORVA_DESCRIBE(VideoSurface, Behaviour, Fields(player, textureProperty), Methods(SetPlayer));
};

}  // namespace quorva
