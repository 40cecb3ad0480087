#pragma once

#include <cmath>
#include <vector>

#include "platform/math/scalar.h"

namespace quorva::simulator {

/// The two keys that a moment lies between, and how far it is from the first to the second.
template <class Key>
struct Between {
  const Key& from;
  const Key& to;
  float fraction;
};

/// `start` is the key at time 0, and the times of `keys` rise. After the last one it holds, or loops.
template <class Key>
Between<Key> Locate(const Key& start, const std::vector<Key>& keys, double seconds, bool loop) {
  if (loop && !keys.empty()) seconds = std::fmod(seconds, keys.back().time);
  const Key* from = &start;
  for (const Key& to : keys) {
    if (seconds < to.time) return {*from, to, InverseLerp(from->time, to.time, static_cast<float>(seconds))};
    from = &to;
  }
  return {*from, *from, 0};
}

}  // namespace quorva::simulator
