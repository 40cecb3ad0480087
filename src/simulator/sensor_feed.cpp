/*
 * Passes samples from the writer to waiting readers under one mutex. Publish numbers and stores
 * them, marks the frame as news for the kinds concerned and wakes their readers. Next waits for
 * that mark, and Collect copies out what the reader has not seen.
 */
#include "simulator/sensor_feed.h"

namespace quorva::simulator {
namespace {

// Drops the oldest items beyond `count`; a reader further behind than that misses them.
template <class T>
void Keep(std::deque<T>& items, T item, std::size_t count) {
  items.push_back(std::move(item));
  while (items.size() > count) items.pop_front();
}

template <class T>
std::vector<T> After(const std::deque<T>& items, std::uint64_t seen) {
  std::vector<T> later;
  for (const T& item : items) {
    if (item.number > seen) later.push_back(item);
  }
  return later;
}

constexpr std::size_t Index(SensorFeed::News news) { return static_cast<std::size_t>(news); }

}  // namespace

void SensorFeed::Publish(double time, Access access, std::optional<LocationFix> fix,
                         std::optional<RotationSample> rotation) {
  std::array<bool, 2> news;
  {
    const std::lock_guard lock(mutex_);
    ++frame_;
    // A start is news whatever else is; it is taken first, so that a frame with other news takes it too.
    news = std::exchange(starting_, {});
    // Must come before `access_` is overwritten below, or a change of access would go unnoticed.
    news[Index(News::Fixes)] |= fix || access != access_;
    news[Index(News::Rotations)] |= rotation || hasRotation_ != rotation.has_value();
    time_ = time;
    access_ = access;
    hasRotation_ = rotation.has_value();
    if (fix) Keep(fixes_, TimedFix{{++fixCount_, time}, *fix}, kKept);
    if (rotation) Keep(rotations_, TimedRotation{{++rotationCount_, time}, *rotation}, kKept);
    for (std::size_t i = 0; i < news.size(); ++i) {
      if (news[i]) newsFrame_[i] = frame_;
    }
  }
  // A wake-up is a call into the kernel and a thread scheduled: only readers with something to read get one.
  for (std::size_t i = 0; i < news.size(); ++i) {
    if (news[i]) changed_[i].notify_all();
  }
}

void SensorFeed::Close() {
  {
    // Without the lock, a reader between its check and its sleep could miss the wake-up.
    const std::lock_guard lock(mutex_);
    closed_ = true;
  }
  for (auto& changed : changed_) changed.notify_all();
}

std::optional<SensorFeed::Frame> SensorFeed::Next(std::stop_token stop, News news, std::uint64_t frame,
                                                  std::uint64_t fixesSeen, std::uint64_t rotationsSeen) {
  std::unique_lock lock(mutex_);
  const std::size_t kind = Index(news);
  // Compares frame numbers, so news published before the wait began ends it at once.
  changed_[kind].wait(lock, stop, [&] { return closed_ || newsFrame_[kind] > frame; });
  if (closed_ || stop.stop_requested()) return std::nullopt;
  return Collect(fixesSeen, rotationsSeen);
}

SensorFeed::Frame SensorFeed::Latest() {
  const std::lock_guard lock(mutex_);
  // After seven fixes, 6 counts as seen and only the seventh is given. With none, the check keeps
  // 0 - 1 from wrapping round.
  return Collect(fixCount_ > 0 ? fixCount_ - 1 : 0, rotationCount_);
}

SensorFeed::Frame SensorFeed::Start(News news) {
  const std::lock_guard lock(mutex_);
  // Set under the same lock that reads the frame number, so the next Publish has a higher one and
  // wakes the reader.
  starting_[Index(news)] = true;
  return Collect(fixCount_ > 0 ? fixCount_ - 1 : 0, rotationCount_);
}

SensorFeed::Frame SensorFeed::Collect(std::uint64_t fixesSeen, std::uint64_t rotationsSeen) const {
  return {frame_,       time_,     access_,       After(fixes_, fixesSeen), After(rotations_, rotationsSeen),
          hasRotation_, fixCount_, rotationCount_};
}

}  // namespace quorva::simulator
