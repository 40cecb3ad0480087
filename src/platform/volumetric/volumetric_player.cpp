#include "platform/volumetric/volumetric_player.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <thread>
#include <tuple>
#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/net/http.h"
#include "platform/render/mesh.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/volumetric/buffer_slot.h"
#include "platform/volumetric/capture_source.h"
#include "platform/volumetric/segment_decoding.h"

namespace quorva::volumetric {
namespace {

constexpr std::size_t kFramesAhead = 4;
constexpr int kSampleRate = 48000;
constexpr std::uint32_t kDefaultAudioBufferSize = 2048;
constexpr int kDownloadAttempts = 3;
/// How long a frame query waits for a decoder that is behind, at most; only a stalled machine reaches it.
constexpr auto kMaxDecodeWait = std::chrono::seconds(10);
/// Sound further from the clock than this is brought back to it.
constexpr std::int64_t kAudioSlack = kSampleRate / 10;

/// The memory of frames that a close or a seek drops: several pictures' worth, which the system takes back page by page
/// as it is freed. It goes on the thread of the decoder retired with it, as that thread ends, rather than in the call,
/// which is most often the main thread's, in a frame.
struct Leftovers {
  std::vector<QueuedFrame> queue;
  std::optional<QueuedFrame> current;
  SpareMemory spare;
};

/// How a decoder's thread ends: it lets go of what it was handed to let go of, then says that it may be joined.
class DecoderEnd final {
 public:
  /// Hands `leftovers` to the thread; left as they are once it takes nothing more, for the caller to let go of.
  void Give(Leftovers& leftovers) {
    const std::lock_guard lock(mutex_);
    if (!ending_) toFree_.push_back(std::move(leftovers));
  }

  /// The thread's last step.
  void End() {
    std::vector<Leftovers> freed;
    {
      const std::lock_guard lock(mutex_);
      ending_ = true;
      freed.swap(toFree_);
    }
    freed.clear();
    done_ = true;
  }

  bool Done() const { return done_; }

 private:
  std::mutex mutex_;
  bool ending_ = false;  ///< Under `mutex_`, as the list.
  std::vector<Leftovers> toFree_;
  std::atomic<bool> done_ = false;
};

}  // namespace

/// What a player holds, and where a capture's frame goes through it. An open reads the capture (`ReadSource`, on the
/// caller's thread); the decoder thread decodes its frames ahead of the clock into `queue` (`DecodeSegment`), the
/// downloader thread fetching a stream's later segments meanwhile; on the main thread, the frame query and the render
/// event take the frame that the clock has reached (`Advance`), and the render event writes it into the caller's mesh
/// and texture (`BufferSlot`), the next frame's texels uploading ahead.
struct Player::Core {
  // --- Under `mutex`. ---
  mutable std::mutex mutex;
  std::condition_variable_any changed;
  bool disposed = false;
  /// The local file last opened, kept after a close so that reopening it (a player closes and opens again when it
  /// is enabled) neither reads nor decodes it a second time. Released on dispose.
  std::optional<LocalFile> lastLocal;
  bool captureMade = false;
  bool computeNormals = false;
  PlaybackState state = PlaybackState::Empty;
  StartTimeCallback startTimeCallback;

  bool open = false;
  bool stream = false;
  OpenSettings settings;
  FileInfo fileInfo;
  std::vector<Segment> segments;
  std::uint64_t duration = 0;
  std::uint64_t frameTicks = kTicksPerSecond / 30;

  bool playing = false;
  double clockBase = 0;  ///< Time-line position at `realBase`, in 100 ns.
  double realBase = 0;
  float clockScale = 1;

  /// Never longer than `kFramesAhead`, and so never grown once it has been that long.
  std::vector<QueuedFrame> queue;
  std::optional<QueuedFrame> current;
  bool currentShown = false;
  bool decoderEnded = false;
  std::uint64_t nextSerial = 1;
  /// What the mesh and texture gave up when they took a frame's over, and what frames passed over held, for the
  /// decoder's next frame.
  SpareMemory spare;

  std::map<int, BufferSlot> slots;
  float volume = 1;
  Vec3 soundPosition{0};            ///< In the listener's space.
  Ref<SceneObject> speaker;         ///< Its own sound's source; touched on the main thread only.
  std::vector<float> decodedBlock;  ///< The speaker's filter reuses it.
  std::int64_t audioCursor = -1;    ///< In sample frames on the time line; negative until the sound is placed.

  /// Every open, close and dispose moves it on; an open whose number is no longer current is cancelled.
  std::atomic<std::uint64_t> generation = 0;
  bool opening = false;  ///< An open runs.
  std::thread::id owner = std::this_thread::get_id();

  /// The decoder whose frames, end and faults count; under `mutex`. Each decoder is given the number current when it
  /// starts, and everything it hands over is checked against it under `mutex`. Retiring a decoder moves it on, so
  /// that from then on that decoder reaches nothing, whenever its thread ends.
  std::uint64_t decoderRun = 0;

  /// Replaced only with `threadLock` held, and joined outside `mutex`.
  std::mutex threadLock;
  std::jthread decoder;
  /// Of `decoder`, and replaced with it; under `mutex` as well, for the frames handed to it there.
  std::shared_ptr<DecoderEnd> decoderEnd;
  std::jthread downloader;
  /// Decoders retired and still winding down (a picture in flight, their track's teardown), each with its end; under
  /// `threadLock`.
  std::vector<std::pair<std::jthread, std::shared_ptr<DecoderEnd>>> retired;

  // --- The decoder's thread ---

  /// Cuts the decoder off and stops it without waiting for its thread: a close, an open or a seek need not wait for a
  /// picture in flight and the track's teardown. Once this returns, that decoder hands nothing over. With `dropFor`,
  /// the capture's generation still current and open, its frames are dropped to it in the same hold of `mutex` that
  /// cuts it off, so that none it hands over in between is let go of on the caller's thread. Threads that have ended
  /// are joined here, the rest by a later call or `JoinRetired`. Under `threadLock`, outside `mutex`.
  void RetireDecoder(std::optional<std::uint64_t> dropFor = std::nullopt) {
    std::erase_if(retired, [](auto& old) {
      if (!old.second->Done()) return false;
      old.first.join();
      return true;
    });
    std::shared_ptr<DecoderEnd> end;
    {
      const std::lock_guard lock(mutex);
      if (dropFor && *dropFor == generation && open) DropFrames(false);
      ++decoderRun;
      end = std::move(decoderEnd);
      changed.notify_all();
    }
    if (!decoder.joinable()) return;
    decoder.request_stop();
    retired.emplace_back(std::move(decoder), std::move(end));
    decoder = {};
  }

  /// Under `mutex`: drops the frames queued and the one shown, and with `spare` the memory kept for the next, handing
  /// them to the decoder's thread while it still counts, which it cannot stop doing before this lock is let go of. With
  /// no decoder, or one that has ended, they go here.
  void DropFrames(bool spareToo) {
    Leftovers dropped{.current = std::move(current)};
    if (spareToo) dropped.spare = std::exchange(spare, {});
    std::ranges::move(queue, std::back_inserter(dropped.queue));
    queue.clear();  // Keeps its room: it never grows past the frames ahead.
    current.reset();
    if (decoderEnd) decoderEnd->Give(dropped);
  }

  /// Whether the decoder of `run` may still hand over. Under `mutex`.
  bool Counts(std::uint64_t run) const { return open && run == decoderRun; }

  void JoinRetired() {
    const std::lock_guard threads(threadLock);
    retired.clear();
  }

  // --- Clock ---

  double Clock() const {
    if (!playing) return clockBase;
    const double speed = static_cast<double>(clockScale) * settings.playbackRate;
    return clockBase + (Time::Real() - realBase) * kTicksPerSecond * speed;
  }

  void Rebase() {
    clockBase = Clock();
    realBase = Time::Real();
  }

  // --- Decoding ahead (the decoder and downloader threads) ---

  /// Replaces the decoder, and starts the downloader if it is asked for and not running; the old decoder is retired
  /// first, outside `mutex`. Nothing starts once the capture of `expected` is closed or replaced.
  void RestartWorkers(std::uint64_t expected, std::uint64_t from) {
    const std::lock_guard threads(threadLock);
    RetireDecoder(expected);  // The next frames decode into the memory kept.
    bool download = false;
    std::uint64_t run = 0;
    std::shared_ptr<DecoderEnd> end = std::make_shared<DecoderEnd>();
    {
      const std::lock_guard lock(mutex);
      if (generation != expected || !open) return;
      run = decoderRun;
      decoderEnd = end;
      currentShown = false;
      decoderEnded = false;
      audioCursor = -1;
      download = stream;
    }
    decoder = std::jthread([this, from, run, end](std::stop_token stop) {
      Decode(stop, run, from);
      end->End();
    });
    if (download && !downloader.joinable()) downloader = std::jthread([this](std::stop_token stop) { Download(stop); });
  }

  void StopWorkers() {
    const std::lock_guard threads(threadLock);
    RetireDecoder();
    downloader = {};
  }

  std::size_t SegmentAt(std::uint64_t position) const {
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
      if (position < segments[i + 1].start) return i;
    }
    return segments.size() - 1;
  }

  /// The decoder of `run`: once retired it hands nothing more over, though it may still be winding down beside the
  /// next one.
  void Decode(std::stop_token stop, std::uint64_t run, std::uint64_t from) {
    // Kept from one lap to the next while the capture loops over one file, rewound rather than opened again; made
    // before the lock, so that whichever way this ends it goes after the lock is let go.
    std::unique_ptr<FrameDecoder> frames;
    std::unique_lock lock(mutex);
    if (!Counts(run) || segments.empty()) return;
    std::size_t index = SegmentAt(from);
    std::uint64_t lap = 0;
    try {
      while (!stop.stop_requested()) {
        // A close empties the segments and retires this decoder.
        changed.wait(lock, stop, [&] { return !Counts(run) || segments[index].file || segments[index].failed; });
        if (!Counts(run)) return;
        if (segments[index].failed) {
          state = PlaybackState::Broken;
          break;
        }
        const std::shared_ptr<const CaptureFile> file = segments[index].file;
        const std::uint64_t segmentStart = segments[index].start;
        const bool lastSegment = index + 1 == segments.size();
        const bool startsOver =
            lastSegment ? settings.autoLooping && segments.front().file == file : segments[index + 1].file == file;
        const Placing placing{.start = lap + segmentStart,
                              .from = lap + from,
                              .duration = duration,
                              .frameTicks = frameTicks,
                              .lastSegment = lastSegment,
                              .normals = computeNormals,
                              .startsOver = startsOver};
        lock.unlock();
        if (!frames || frames->File() != file) {
          frames.reset();  // Its memory and threads go before the next decoder's come.
          frames = std::make_unique<FrameDecoder>(file);
        }
        DecodeSegment(stop, run, *frames, placing);
        if (!frames->AtStart()) frames.reset();  // Not rewound: as before, nothing of it waits for the next file.
        lock.lock();
        if (!Counts(run)) return;
        from = 0;
        if (++index == segments.size()) {
          if (!settings.autoLooping) break;
          index = 0;
          lap += duration;
        }
      }
    } catch (const std::exception& error) {
      if (!lock.owns_lock()) lock.lock();
      if (!Counts(run)) return;
      LogError("A volumetric capture cannot be decoded: {}", error.what());
      state = PlaybackState::Broken;
    }
    if (!lock.owns_lock()) lock.lock();
    if (!Counts(run)) return;
    decoderEnded = true;
    changed.notify_all();
  }

  /// Runs without `mutex`, but for handing frames over.
  void DecodeSegment(const std::stop_token& stop, std::uint64_t run, FrameDecoder& frames, const Placing& placing) {
    volumetric::DecodeSegment(stop, frames, placing, [&](QueuedFrame&& queued, FrameMemory& spare) {
      std::unique_lock lock(mutex);
      changed.wait(lock, stop, [&] { return !Counts(run) || queue.size() < kFramesAhead; });
      if (!Counts(run)) return false;
      queued.serial = nextSerial++;
      queue.push_back(std::move(queued));
      spare = this->spare.One();
      lock.unlock();  // So that the frame query that it wakes does not wait for the lock.
      changed.notify_all();
      return true;
    });
  }

  /// Fetches a stream's segments after the first, in order, each tried a few times.
  void Download(std::stop_token stop) {
    std::unique_lock lock(mutex);
    for (std::size_t index = 0; open && index < segments.size() && !stop.stop_requested(); ++index) {
      if (segments[index].file) continue;
      const std::string url = segments[index].url;
      const std::string folder = settings.streamingCacheDirectory;
      lock.unlock();
      std::shared_ptr<const CaptureFile> file;
      for (int attempt = 0; attempt < kDownloadAttempts && !file && !stop.stop_requested(); ++attempt) {
        try {
          file = FetchSegment(url, folder, [&] { return stop.stop_requested(); });
        } catch (const OpenFailure& failure) {
          if (failure.result != Result::StreamingNetworkError) break;  // Fetched, but unusable.
          LogWarning("A segment of a volumetric stream could not be fetched: {}", failure.reason);
        }
      }
      lock.lock();
      if (stop.stop_requested() || !open || index >= segments.size()) return;
      if (file) {
        segments[index].file = std::move(file);
      } else {
        segments[index].failed = true;
      }
      changed.notify_all();
    }
  }

  // --- The due frame (under `mutex`) ---

  bool SegmentReadyAt(std::uint64_t position) const {
    const Segment& segment = segments[SegmentAt(position % std::max<std::uint64_t>(duration, 1))];
    return segment.file || segment.failed;
  }

  void Advance(std::unique_lock<std::mutex>& lock) {
    if (!open) return;
    const auto deadline = std::chrono::steady_clock::now() + kMaxDecodeWait;
    while (true) {
      const double due = Clock();
      while (!queue.empty() && static_cast<double>(queue.front().position) <= due) {
        if (current) spare.Take(current->frame);
        current = std::move(queue.front());
        queue.erase(queue.begin());
        currentShown = false;
        changed.notify_all();
      }
      const bool nextIsDue = !current || static_cast<double>(current->position + frameTicks) <= due;
      if (!queue.empty() || decoderEnded || !nextIsDue) return;
      if (current && current->last && !settings.autoLooping) return;
      if (stream && !SegmentReadyAt(current ? current->position + frameTicks : static_cast<std::uint64_t>(due))) {
        // Buffering: the clock waits with the picture.
        if (current) {
          clockBase = static_cast<double>(current->position);
          realBase = Time::Real();
        }
        return;
      }
      if (changed.wait_until(lock, deadline) == std::cv_status::timeout) return;
    }
  }

  // --- Writing the due frame (main thread, under `mutex`) ---

  /// The frame of that serial, while it is on show or queued.
  QueuedFrame* FindQueued(std::uint64_t serial) {
    if (current && current->serial == serial) return &*current;
    const auto found =
        std::find_if(queue.begin(), queue.end(), [&](const QueuedFrame& q) { return q.serial == serial; });
    return found != queue.end() ? &*found : nullptr;
  }

  /// Starts uploading the texels of the next frame into slot 0's texture, so that the frame that shows them waits for
  /// nothing; they are put in place only when their frame is written, with its mesh.
  void StageNext(BufferSlot& slot) {
    if (!queue.empty()) slot.StageNext(queue.front());
  }

  /// Drops slot 0's staged texels, and gives them back to their frame while it is still to be written; otherwise
  /// to the decoder. A seek, a close or a frame passed over leaves them so, as do new buffers.
  void DropStaged(BufferSlot& slot) {
    if (slot.staged != 0) slot.DropStaged(FindQueued(slot.staged), spare);
  }

  /// Drops slot 0's staged texels unless their frame is the one on show, still to be written, or the next.
  void DropStaleStaged(BufferSlot& slot) {
    if (slot.staged == 0) return;
    const bool shown = current && current->serial == slot.staged;
    const bool next = !queue.empty() && queue.front().serial == slot.staged;
    if (!shown && !next) DropStaged(slot);
  }

  /// Before slot 0 lets go of its mesh and texture: what they took over of the shown frame.
  void TakeBack(const BufferSlot& slot) {
    if (current) slot.TakeBack(*current);
  }

  /// Where the positions of the frame on show are.
  std::span<const Vec3> ShownPlaces() const {
    const auto primary = slots.find(0);
    return primary != slots.end() ? primary->second.PlacesOf(*current)
                                  : std::span<const Vec3>(current->frame.positions);
  }

  /// Runs on the thread that made the player, which is the main thread: at once when that is this one.
  void OnMainThread(std::function<void()> work) const {
    if (std::this_thread::get_id() == owner) {
      work();
    } else {
      PostToMainThread(std::move(work));
    }
  }

  /// Fills `samples` (interleaved stereo) with the sound due now, times `gain`. Under `mutex`. A segment whose sound
  /// is still being decoded plays as silence, its time passing all the same, so that the sound comes in where the
  /// picture stands once it is decoded. Nothing waits for it, except in lockstep: there the first block that needs it
  /// waits, lock held, so that every run hears the same.
  bool CopySound(std::span<float> samples, float gain);

  /// Drops the buffers on the thread that made the player, which is the main thread.
  void ReleaseSlots(std::map<int, BufferSlot> released) {
    if (released.empty()) return;
    if (std::this_thread::get_id() == owner) return;
    PostToMainThread([held = std::make_shared<std::map<int, BufferSlot>>(std::move(released))] { held->clear(); });
  }

  // --- Closing ---

  /// The result of an open that failed, or 16 when something cancelled it meanwhile.
  Result EndOpening(std::uint64_t expected, Result result) {
    const std::lock_guard lock(mutex);
    if (generation != expected) return Result::Cancelled;
    opening = false;
    return result;
  }

  /// Under `mutex`. The workers are stopped by the caller, outside it.
  bool Forget() {
    // Any thread may open or close, so only the main thread asks whether the speaker still lives.
    if (speaker != Ref<SceneObject>()) {
      OnMainThread([held = speaker] {
        if (held) Destroy(held);
      });
      speaker = {};
    }
    const bool wasOpen = open;
    open = false;
    stream = false;
    playing = false;
    segments.clear();
    DropFrames(true);
    fileInfo = {};
    clockBase = 0;
    duration = 0;
    changed.notify_all();
    return wasOpen;
  }
};

std::shared_ptr<Player> Player::Make() { return std::shared_ptr<Player>(new Player()); }

Player::Player() : core_(std::make_unique<Core>()) { core_->queue.reserve(kFramesAhead); }

Player::~Player() {
  core_->generation++;
  core_->StopWorkers();
  core_->JoinRetired();
  // The last holder may be a worker: the buffers and the speaker go on the main thread all the same.
  std::map<int, BufferSlot> released;
  {
    const std::lock_guard lock(core_->mutex);
    core_->Forget();
    released = std::move(core_->slots);
    core_->slots.clear();
  }
  core_->ReleaseSlots(std::move(released));
}

void Player::Dispose() {
  std::map<int, BufferSlot> released;
  {
    const std::lock_guard lock(core_->mutex);
    if (core_->disposed) return;
    core_->disposed = true;
    core_->generation++;
    core_->Forget();
    core_->lastLocal.reset();
    core_->state = PlaybackState::Empty;
    released = std::move(core_->slots);
    core_->slots.clear();
  }
  core_->StopWorkers();
  core_->ReleaseSlots(std::move(released));
}

bool Player::IsDisposed() const {
  const std::lock_guard lock(core_->mutex);
  return core_->disposed;
}

void Player::SetStartTimeCallback(StartTimeCallback callback) {
  const std::lock_guard lock(core_->mutex);
  if (!core_->disposed) core_->startTimeCallback = std::move(callback);
}

bool Player::CreateCapture(std::uint32_t /*maxVertexCount*/, std::uint32_t /*maxIndexCount*/) {
  const std::lock_guard lock(core_->mutex);
  if (core_->disposed) return false;
  core_->captureMade = true;
  if (core_->state == PlaybackState::Empty) core_->state = PlaybackState::Initialised;
  return true;
}

void Player::SetComputeNormals(bool compute) {
  const std::lock_guard lock(core_->mutex);
  core_->computeNormals = compute;
}

Result Player::Open(std::string_view url, OpenSettings& settings, const std::function<bool()>& stillWanted) {
  std::uint64_t generation = 0;
  StartTimeCallback callback;
  std::optional<LocalFile> reusable;
  {
    const std::lock_guard lock(core_->mutex);
    if (core_->disposed) return Result::InvalidInstance;
    if (!core_->captureMade) return Result::InvalidState;
    if (stillWanted && !stillWanted()) return Result::Cancelled;
    generation = ++core_->generation;
    core_->Forget();
    core_->opening = true;
    core_->state = PlaybackState::Initialised;
    callback = core_->startTimeCallback;
    reusable = core_->lastLocal;
  }
  core_->StopWorkers();
  const auto cancelled = [this, generation] { return core_->generation != generation; };

  CaptureSource opening;
  std::int32_t startMs = settings.startTimeMs;
  try {
    opening = ReadSource(url, settings, cancelled, reusable);
    reusable.reset();
    if (cancelled()) FailOpen(Result::Cancelled, "The open was cancelled");
    std::uint64_t total = 0;
    for (const Segment& segment : opening.segments) total += segment.duration;
    const auto durationMs = static_cast<std::int32_t>(std::min<std::uint64_t>(total / 10'000, INT32_MAX));
    if (callback) callback(*this, durationMs, startMs);
    if (startMs < 0 || startMs > durationMs) FailOpen(Result::InvalidStartTime, "The start time lies outside");
  } catch (const OpenFailure& failure) {
    if (failure.result != Result::Cancelled) {
      LogWarning("{} cannot be opened: {}", WithoutQuery(url), failure.reason);
    }
    return core_->EndOpening(generation, failure.result);
  } catch (const std::exception& error) {
    LogError("{} cannot be opened: {}", WithoutQuery(url), error.what());
    return core_->EndOpening(generation, Result::InternalError);
  }

  const std::uint64_t start = static_cast<std::uint64_t>(startMs) * 10'000;
  {
    const std::lock_guard lock(core_->mutex);
    if (core_->generation != generation) return Result::Cancelled;  // Whoever cancelled ended the opening.
    Core& core = *core_;
    core.settings = settings;
    core.fileInfo = Describe(opening, core.computeNormals);
    core.stream = opening.stream;
    if (opening.local) core.lastLocal = std::move(opening.local);
    core.segments = std::move(opening.segments);
    core.duration = core.fileInfo.duration;
    core.frameTicks =
        kTicksPerSecond / std::max<std::uint32_t>(core.segments.front().file->Meshes().header.frameRate, 1);
    core.open = true;
    core.clockBase = static_cast<double>(std::min(start, core.duration));
    core.realBase = Time::Real();
    core.state = PlaybackState::Opened;
  }
  core_->RestartWorkers(generation, start);
  {
    const std::lock_guard lock(core_->mutex);
    core_->opening = false;
    if (cancelled()) return Result::Cancelled;  // A close came as it finished; it stops what started.
  }
  if (!settings.engineAudio && !settings.audioDisabled) MakeSpeaker();
  return Result::Success;
}

bool Player::Close() {
  bool wasOpen = false;
  {
    const std::lock_guard lock(core_->mutex);
    if (core_->disposed) return false;
    const bool opening = core_->opening;
    core_->generation++;
    core_->opening = false;
    wasOpen = core_->Forget() || opening;
    if (wasOpen) core_->state = PlaybackState::Closed;
  }
  core_->StopWorkers();
  return wasOpen;
}

bool Player::Play() {
  const std::lock_guard lock(core_->mutex);
  if (core_->disposed || !core_->open) return false;
  if (!core_->playing) {
    core_->realBase = Time::Real();
    core_->playing = true;
  }
  if (core_->state != PlaybackState::Broken) core_->state = PlaybackState::Playing;
  return true;
}

bool Player::Pause() {
  const std::lock_guard lock(core_->mutex);
  if (core_->disposed || !core_->open) return false;
  core_->Rebase();
  core_->playing = false;
  if (core_->state != PlaybackState::Broken) core_->state = PlaybackState::Paused;
  return true;
}

bool Player::Rewind() { return Seek(0); }

bool Player::Seek(std::int32_t timeMs) {
  std::uint64_t target = 0;
  std::uint64_t generation = 0;
  {
    const std::lock_guard lock(core_->mutex);
    if (core_->disposed || !core_->open) return false;
    const std::uint64_t last = core_->duration > core_->frameTicks ? core_->duration - core_->frameTicks : 0;
    target = std::min(static_cast<std::uint64_t>(std::max(timeMs, 0)) * 10'000, last);
    core_->clockBase = static_cast<double>(target);
    core_->realBase = Time::Real();
    generation = core_->generation;
  }
  core_->RestartWorkers(generation, target);
  return true;
}

float Player::ClockScale() const {
  const std::lock_guard lock(core_->mutex);
  return core_->disposed ? 0 : core_->clockScale;
}

void Player::SetClockScale(float scale) {
  const std::lock_guard lock(core_->mutex);
  if (core_->disposed || !std::isfinite(scale) || scale < 0) return;
  core_->Rebase();
  core_->clockScale = scale;
}

float Player::PercentDownloaded() const {
  const std::lock_guard lock(core_->mutex);
  if (!core_->open || core_->segments.empty()) return 0;
  const auto fetched = std::count_if(core_->segments.begin(), core_->segments.end(),
                                     [](const Segment& segment) { return segment.file != nullptr; });
  return 100.0f * static_cast<float>(fetched) / static_cast<float>(core_->segments.size());
}

float Player::PercentBuffered() const {
  const std::lock_guard lock(core_->mutex);
  if (!core_->open || core_->duration == 0) return 0;
  // The share of what is still to play that lies fetched, ready to play on.
  const double position = std::fmod(core_->Clock(), static_cast<double>(core_->duration));
  double ready = 0;
  for (const Segment& segment : core_->segments) {
    const double end = static_cast<double>(segment.start + segment.duration);
    if (!segment.file) break;
    ready = std::max(ready, end - position);
  }
  return static_cast<float>(std::clamp(100.0 * ready / (static_cast<double>(core_->duration) - position), 0.0, 100.0));
}

PlaybackState Player::State() const {
  const std::lock_guard lock(core_->mutex);
  return core_->state;
}

bool Player::GetFileInfo(FileInfo& info) const {
  const std::lock_guard lock(core_->mutex);
  if (core_->disposed || !core_->open) return false;
  info = core_->fileInfo;
  return true;
}

bool Player::GetFrameInfo(FrameInfo& info) {
  std::unique_lock lock(core_->mutex);
  if (core_->disposed || !core_->open) return false;
  core_->Advance(lock);
  info = {};
  if (!core_->current) return true;
  const QueuedFrame& shown = *core_->current;
  const FrameEntry& entry = shown.frame.entry;
  info.timeStamp = shown.captureTime;
  std::tie(info.minX, info.minY, info.minZ) = std::tuple(entry.bounds.min[0], entry.bounds.min[1], entry.bounds.min[2]);
  std::tie(info.maxX, info.maxY, info.maxZ) = std::tuple(entry.bounds.max[0], entry.bounds.max[1], entry.bounds.max[2]);
  info.frameId = entry.frameId;
  info.vertexCount = entry.vertexCount;
  info.indexCount = entry.indexCount;
  info.textureWidth = shown.frame.width;
  info.textureHeight = shown.frame.height;
  info.endOfStream = shown.last;
  const bool heldAtEnd = shown.last && !core_->settings.autoLooping && core_->currentShown;
  info.repeatedFrame = entry.IsRepeat() || heldAtEnd;
  info.keyFrame = entry.IsKey();
  core_->currentShown = true;
  return true;
}

bool Player::SetBuffers(int slot, AssetRef<Texture2D> texture, int width, int height, AssetRef<Mesh> vertexBuffer,
                        std::uint32_t vertexCount, AssetRef<Mesh> indexBuffer, std::uint32_t indexCount) {
  const std::lock_guard lock(core_->mutex);
  if (core_->disposed || slot < 0 || !vertexBuffer) return false;
  if (slot == 0 && (!texture || !indexBuffer || width <= 0 || height <= 0)) return false;
  BufferSlot& held = core_->slots[slot];
  if (slot == 0) {
    core_->DropStaged(held);
    core_->TakeBack(held);
  }
  held = {.texture = std::move(texture),
          .width = width,
          .height = height,
          .vertices = std::move(vertexBuffer),
          .vertexCount = vertexCount,
          .indices = std::move(indexBuffer),
          .indexCount = indexCount};
  held.valid = BufferSlot::MeshHolds(held.vertices, vertexCount, 0, false) &&
               (slot > 0 || BufferSlot::MeshHolds(held.indices, 0, indexCount, true));
  held.writtenIndices = indexCount;  // What was in them before is cleared by the first frame.
  return held.valid;
}

bool Player::ReleaseBuffers(int slot) {
  std::map<int, BufferSlot> released;
  {
    const std::lock_guard lock(core_->mutex);
    const auto found = core_->slots.find(slot);
    if (core_->disposed || found == core_->slots.end()) return false;
    if (slot == 0) {
      core_->DropStaged(found->second);
      core_->TakeBack(found->second);
    }
    released.insert(core_->slots.extract(found));
  }
  core_->ReleaseSlots(std::move(released));
  return true;
}

bool Player::AreBuffersValid(int slot) const {
  const std::lock_guard lock(core_->mutex);
  const auto found = core_->slots.find(slot);
  return !core_->disposed && found != core_->slots.end() && found->second.valid;
}

void Player::RenderEvent() {
  std::unique_lock lock(core_->mutex);
  if (core_->disposed || !core_->open) return;
  core_->Advance(lock);
  if (!core_->current) return;
  for (auto& [index, slot] : core_->slots) {
    const bool primary = index == 0;
    if (primary) core_->DropStaleStaged(slot);
    if (!slot.valid || slot.written == core_->current->serial) continue;
    if (!slot.Fits(core_->current->frame, primary)) {
      slot.valid = false;  // Left as it is, for the caller to make room.
      if (primary) core_->DropStaged(slot);
      continue;
    }
    if (primary) {
      slot.Write(*core_->current, core_->spare);
    } else {
      slot.WritePlaces(core_->ShownPlaces());
    }
    slot.written = core_->current->serial;
  }
  if (const auto primary = core_->slots.find(0); primary != core_->slots.end()) core_->StageNext(primary->second);
}

bool Player::AudioBufferSize(std::uint32_t& size) const {
  const std::lock_guard lock(core_->mutex);
  if (core_->disposed || !core_->open || core_->settings.audioDisabled) return false;
  const std::int32_t asked = core_->settings.audioBufferSize;
  size = asked > 0 ? static_cast<std::uint32_t>(asked) : kDefaultAudioBufferSize;
  return true;
}

bool Player::CopyAudioBuffer(std::uint32_t size, float* samples) {
  if (!samples) return false;
  const std::lock_guard lock(core_->mutex);
  return core_->CopySound({samples, size}, 1);
}

bool Player::Core::CopySound(std::span<float> samples, float gain) {
  std::fill(samples.begin(), samples.end(), 0.0f);
  if (disposed || !open || !playing || settings.audioDisabled || duration == 0) return false;
  const auto due = static_cast<std::int64_t>(Clock() * kSampleRate / kTicksPerSecond);
  if (audioCursor < 0 || std::abs(audioCursor - due) > kAudioSlack) audioCursor = due;
  const auto lapFrames = static_cast<std::int64_t>(duration * kSampleRate / kTicksPerSecond);
  const auto frames = static_cast<std::uint32_t>(samples.size() / 2);
  for (std::uint32_t done = 0; done < frames;) {
    std::int64_t at = audioCursor + done;
    if (!settings.autoLooping && at >= lapFrames) break;
    at %= std::max<std::int64_t>(lapFrames, 1);
    const Segment& segment = segments[SegmentAt(static_cast<std::uint64_t>(at) * kTicksPerSecond / kSampleRate)];
    const auto segmentStart = static_cast<std::int64_t>(segment.start * kSampleRate / kTicksPerSecond);
    const auto segmentFrames = static_cast<std::int64_t>(segment.duration * kSampleRate / kTicksPerSecond);
    const std::int64_t offset = at - segmentStart;
    const std::int64_t run = std::min<std::int64_t>(frames - done, std::max<std::int64_t>(segmentFrames - offset, 1));
    const bool decoded = segment.file && (segment.file->SoundDecoded() || Time::Lockstep());
    if (decoded && segment.file->SoundTrack()) {
      const std::vector<float>& sound = segment.file->SoundTrack()->samples;
      for (std::int64_t i = 0; i < run; ++i) {
        const auto source = static_cast<std::size_t>(offset + i) * 2;
        if (source + 1 >= sound.size()) break;
        samples[(done + i) * 2] = sound[source] * gain;
        samples[(done + i) * 2 + 1] = sound[source + 1] * gain;
      }
    }
    done += static_cast<std::uint32_t>(run);
  }
  audioCursor += frames;
  return true;
}

void Player::SetAudioVolume(float volume) {
  const std::lock_guard lock(core_->mutex);
  if (core_->disposed || !std::isfinite(volume)) return;
  core_->volume = std::clamp(volume, 0.0f, 1.0f);
  core_->OnMainThread([speaker = core_->speaker, volume = core_->volume] {
    if (speaker) speaker->GetComponent<AudioSource>()->SetVolume(volume);
  });
}

float Player::AudioVolume() const {
  const std::lock_guard lock(core_->mutex);
  return core_->volume;
}

void Player::SetAudio3DPosition(float x, float y, float z) {
  const std::lock_guard lock(core_->mutex);
  if (core_->disposed || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return;
  core_->soundPosition = {x, y, z};
  core_->OnMainThread([speaker = core_->speaker, place = core_->soundPosition] {
    if (!speaker || !Scene::Exists()) return;
    for (const Ref<AudioListener>& listener : AudioSystem::Get().listeners) {
      if (!listener || !listener->IsActiveAndEnabled()) continue;
      speaker->GetTransform()->SetPosition(listener->GetTransform()->TransformPoint(place));
      return;
    }
  });
}

void Player::MakeSpeaker() {
  const std::weak_ptr<Player> self = weak_from_this();
  core_->OnMainThread([self] {
    const std::shared_ptr<Player> player = self.lock();
    if (!player || !Scene::Exists()) return;
    Core& core = *player->core_;
    const Ref<SceneObject> speaker = SceneObject::Create("Volumetric sound");
    const Ref<AudioSource> source = speaker->AddComponent<AudioSource>();
    // A clip of ones, which the filter multiplies by the capture's sound once volume and place are applied.
    const int frames = AudioOutput::kBufferLength;
    source->SetClip(MakeAsset<AudioClip>(Sound{kSampleRate, 2, std::vector<float>(2 * frames, 1.0f)}));
    source->loop = true;
    source->spatialBlend = 1;
    source->filter = [self](std::span<float> samples, int channelCount) {
      const std::shared_ptr<Player> owner = self.lock();
      if (!owner || channelCount != 2) return std::fill(samples.begin(), samples.end(), 0.0f);
      Core& core = *owner->core_;
      const std::lock_guard lock(core.mutex);
      core.decodedBlock.resize(samples.size());
      core.CopySound(core.decodedBlock, 1);
      for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= core.decodedBlock[i];
    };
    {
      const std::lock_guard lock(core.mutex);
      if (!core.open || core.speaker) return Destroy(speaker);
      core.speaker = speaker;
      source->SetVolume(core.volume);
    }
    source->Play();
    player->SetAudio3DPosition(core.soundPosition.x, core.soundPosition.y, core.soundPosition.z);
  });
}

std::vector<AudioDevice> Player::AudioDevices() const {
  const std::lock_guard lock(core_->mutex);
  if (core_->disposed) return {};
  return {{"Default output", "default"}};
}

}  // namespace quorva::volumetric
