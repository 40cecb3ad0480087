#pragma once

namespace quorva::volumetric {

/// What a volumetric player tells about its playback. A component on the player's object may implement it; a
/// subclass of the player cannot, since the hooks share their names with the player's own operations, and hands out
/// an adapter instead (`Quorva4D_Player::PlayerHooks`). `Open` is part of the set but never called. The player finds
/// its hooks when it wakes and holds them weakly, as one of its object's components.
class Quorva4D_Interface {
 public:
  virtual void FrameUpdate() {}
  virtual void Play() {}
  virtual void Pause() {}
  virtual void Stop() {}
  virtual void Rewind() {}
  virtual void Start_Stream() {}
  virtual void Ended_Stream() {}
  virtual void Open() {}
  virtual void Close() {}

 protected:
  ~Quorva4D_Interface() = default;
};

}  // namespace quorva::volumetric
