/*
 * Tests the volumetric player on a simulated phone: real takes are written to disk, opened and
 * played, and the results are read from its state, its notifications, its hooks and the pixels
 * drawn. PlayerStage sets up the scene that most cases share, and Take supplies captures of a
 * chosen length. StallCheck adds a recorder for the message sent about a stalled performer. The
 * replaced allocation operators let two cases prove that a particular call neither allocates nor
 * frees large blocks on the calling thread.
 */
#include "content/volumetric/player/quorva4d_player.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <new>

#include "content/volumetric/player/quorva4d_player_audio.h"
#include "content/volumetric/register_types.h"
#include "core/bus/channels.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/register_types.h"
#include "platform/physics/collider.h"
#include "platform/physics/register_types.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "samples/performer/performer.h"
#include "samples/performer/volumetric_pictures.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/phone/phone_test.h"
#include "tests/support/pixels/pixels.h"

namespace {
/// Counts the allocations of the thread that sets it while it is set, for the mixer's filter; the player's threads go
/// on decoding meanwhile, and a decoder that was replaced winds down beside the next one. The address sanitizer keeps
/// its own allocator, so there the count is not taken.
thread_local bool countingAllocations = false;
std::atomic<int> allocations = 0;
/// Blocks of at least this size freed by the thread that sets `countingFrees`, while it is set.
std::size_t largeBlock = SIZE_MAX;
thread_local bool countingFrees = false;
std::atomic<int> largeFrees = 0;
#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer the operators below are not compiled in, so the counters would stay
// at zero and prove nothing; the cases skip their count checks by this constant.
constexpr bool kCountsAllocations = false;
#else
constexpr bool kCountsAllocations = true;
#endif
}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
// This replaces the allocator of the whole test program, so every path has to behave like the
// standard one while the flag is off. A request for zero bytes becomes one byte, because malloc(0)
// may return null, which would be taken here for a lack of memory.
void* operator new(std::size_t size) {
  if (countingAllocations) ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  // The size has to be read before the block is freed. The usable size may exceed the size asked
  // for, so the threshold is a lower bound and not an exact match.
  if (countingFrees && memory && malloc_usable_size(memory) >= largeBlock) ++largeFrees;
  std::free(memory);
}
// Forwards to the unsized form, so that a free is counted whichever form of delete is used.
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
#endif

namespace quorva::test {
namespace {

using volumetric::Quorva4D_Player;
using volumetric::Quorva4D_PlayerAudio;

// The performer's shirt colour. Counting pixels near it, with a tolerance of 40, tells whether the
// performer is on screen.
constexpr Pixel kShirt{255, 210, 63, 255};

/// The stage of docs' performer scene: a performer authored with its player, sound and shadow, in view.
class PlayerStage : public PhoneTest {
 protected:
  // The component types are registered before the scene is loaded, and the player is fetched last,
  // because it exists only once the scene does.
  PlayerStage() {
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    volumetric::RegisterContentTypes();
    Graphics::SetDrawsFrames(true);
    StartBus();
    Resources::AddFolder(SCENE_FOLDER);
    LoadScene(Resources::Require<SceneAsset>("performer_stage"));
    StepUntilPlane();
    ChangePhone(R"({"camera": {"position": [0, 1.0, -0.9], "rotation": [15, 0, 0]}})");
    player = Get<Quorva4D_Player>("Performer");
  }

  // Returns the path of a take with this many frames, writing it on the first request only.
  // Take(60) and Take(60, 512) share a key and so one file, which lets a case call this again just
  // to compare paths.
  static std::filesystem::path Take(int frames, int textureSide = 512) {
    static const TempFolder folder;  // The takes are made once a run, and go with it.
    static std::map<std::pair<int, int>, std::filesystem::path> written;
    auto& path = written[{frames, textureSide}];
    // Looking up a new key inserts an empty path, so an empty path means that the take has not
    // been written yet.
    if (path.empty()) {
      path = folder.Path() / fmt::format("take_{}_{}.mp4", frames, textureSide);
      samples::WritePerformerFile(path, {.frameCount = frames, .textureSide = textureSide});
    }
    return path;
  }

  int ShirtPixels() { return Picture(Graphics::Screenshot()).Count(kShirt, 40); }

  Ref<Quorva4D_Player> player;
};

TEST_F(PlayerStage, OpensPlaysAndDrawsThePerformerWithItsBoxes) {
  // Connected before the open, so that the mesh handed over by the open itself is counted too.
  int handedOver = 0;
  player->OnUpdateEngineBuffersNotify.Connect([&](Ref<Quorva4D_Player>, AssetRef<Mesh>) { ++handedOver; });
  std::string opened;
  player->OnOpenNotify.Connect([&](Ref<Quorva4D_Player>, const std::string& url) { opened = url; });
  ASSERT_EQ(player->Open(Take(60).string()), 0);
  EXPECT_EQ(opened, Take(60).string());
  EXPECT_EQ(player->GetFileInfo().frameCount, 60u);

  // The collider holds the capture's box; the mesh's box has its bottom raised by 80 units.
  const Ref<BoxCollider> collider = Get<BoxCollider>("Performer");
  const Bounds meshBox = Get<MeshFilter>("Performer")->SharedMesh()->LocalBounds();
  const Bounds colliderBox{collider->center, collider->size};
  EXPECT_NEAR(meshBox.Max().y, colliderBox.Max().y, 0.01f);
  EXPECT_NEAR(meshBox.Min().y, colliderBox.Min().y + 80, 0.01f);
  EXPECT_GT(colliderBox.size.y, 1500);

  ASSERT_TRUE(player->Play());
  Step(10);
  const Image first = Graphics::Screenshot();
  Graphics::SaveScreenshot(std::filesystem::path(PICTURE_FOLDER) / "volumetric_player_playing.png");
  StepSeconds(0.5f);
  const Image later = Graphics::Screenshot();
  EXPECT_GT(Picture(first).Count(kShirt, 40), 2000);
  EXPECT_FALSE(first == later);
  EXPECT_GT(player->GetFrame(), 10u);
  // Room for the whole capture was made at the open, so the frames never needed a rebuild.
  EXPECT_EQ(handedOver, 1);
  const Bounds playing{collider->center, collider->size};
  EXPECT_NEAR(Get<MeshFilter>("Performer")->SharedMesh()->LocalBounds().size.y, playing.size.y, 0.01f);
}

TEST_F(PlayerStage, AnOpenMakesRoomForEachCountByItsOwnDefaultOrTheCapturesMaximum) {
  ASSERT_EQ(player->Open(Take(60).string()), 0);
  const std::uint32_t vertices = player->GetFileInfo().maxVertexCount, indices = player->GetFileInfo().maxIndexCount;
  // These bounds give the table its meaning: the capture needs more than the small default of 100
  // and less than the default of 15000, so each vertex default is clearly above or below it.
  ASSERT_GT(vertices, 200u);
  ASSERT_LT(vertices, 15000u);
  struct Case {
    std::uint32_t defaultVertices, defaultIndices, vertices, indices;
  };
  const Case table[] = {
      {15000, 45000, 15000, std::max(45000u, indices)},  // the defaults: vertices never take the index default
      {20000, 30000, 20000, std::max(30000u, indices)},
      {100, 100, vertices, indices},  // the capture's own maxima
  };
  // The defaults are set before each open because the open is what sizes the mesh. The player is
  // not closed between rows, so a new open also has to replace the earlier sizes.
  for (const Case& row : table) {
    player->DefaultMaxVertexCount = row.defaultVertices;
    player->DefaultMaxIndexCount = row.defaultIndices;
    ASSERT_EQ(player->Open(Take(60).string()), 0);
    EXPECT_EQ(player->GetLastFrameInfo().vertexCount, row.vertices) << row.defaultVertices;
    EXPECT_EQ(player->GetLastFrameInfo().indexCount, row.indices) << row.defaultVertices;
    const MeshData& mesh = Get<MeshFilter>("Performer")->SharedMesh()->Data();
    EXPECT_EQ(mesh.vertices.size(), Quorva4D_Player::Roundup(row.vertices, 5000)) << row.defaultVertices;
    // Indices are rounded up to 5000 and then to a multiple of 6. 45000 and 30000 pass both
    // unchanged, while a capture maximum of 4000 would become 5000 and then 5004.
    EXPECT_EQ(mesh.subMeshes.front().size(), Quorva4D_Player::Roundup(Quorva4D_Player::Roundup(row.indices, 5000), 6))
        << row.defaultVertices;
  }
}

TEST_F(PlayerStage, OpenErrorsLeaveNoPerformerAndSayWhy) {
  const std::filesystem::path notOurs = dataFolder / "Video.mp4";
  // The file exists but holds only one repeated byte, so it is told apart from the missing file
  // and the empty address by its own result code.
  WriteFile(notOurs, Bytes(4096, 7));
  const struct {
    std::string url;
    int result;
  } cases[] = {{notOurs.string(), 9}, {(dataFolder / "missing.mp4").string(), 6}, {"", 5}};
  for (const auto& [url, result] : cases) {
    EXPECT_EQ(player->Open(url), result) << url;
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("VolumetricPlayer::Open Error: unable to OpenCapture()")))
        << url;
    EXPECT_FALSE(player->IsPlaying());
  }
  Step(3);
  EXPECT_LT(ShirtPixels(), 50);
}

TEST_F(PlayerStage, ClosingBeforeAnyOpenHidesAndSaysFalse) {
  // With nothing open, the result is false, yet the call still switches the renderer off.
  EXPECT_FALSE(player->Close());
  EXPECT_FALSE(Get<MeshRenderer>("Performer")->Enabled());
  EXPECT_FALSE(player->Play());
  EXPECT_EQ(player->GetCurrentState(), 0);
}

TEST_F(PlayerStage, BackgroundAndBackReopensTheLocalCaptureAndPlaysOn) {
  ASSERT_EQ(player->Open(Take(60).string()), 0);
  ASSERT_TRUE(player->Play());
  Step(10);
  scene->SetPaused(true);
  EXPECT_FALSE(player->IsPlaying());
  Step(5);
  scene->SetPaused(false);
  EXPECT_TRUE(player->IsPlaying());
  Step(5);
  // Read after the return, so the comparison below shows that playback moves on and not merely
  // that the old frame was restored.
  const std::uint32_t frame = player->GetFrame();
  StepSeconds(0.5f);
  EXPECT_GT(player->GetFrame(), frame);
  EXPECT_GT(ShirtPixels(), 2000);
}

// Base classes are built before members, so the recorder begins to listen only after the stage has
// started the bus and loaded the scene.
class StallCheck : public PlayerStage {
 protected:
  BusRecorder changes{{core::C_QUORVA4D::Cb_Change4DObject}};
};

TEST_F(StallCheck, AMovingPerformerIsLeftAloneAndAStalledOneRebuiltOnce) {
  ASSERT_EQ(player->Open(Take(90).string()), 0);
  ASSERT_TRUE(player->Play());
  Step(5);
  // A pause and a return are what set the check going. Here frames keep arriving after the return,
  // so two seconds later no message may have been sent.
  player->OnPause(true);
  Step(5);
  player->OnPause(false);
  StepSeconds(2);
  EXPECT_EQ(changes.Count(core::C_QUORVA4D::Cb_Change4DObject), 0);

  // Frozen clock: the frames stop coming although the player plays.
  player->OnPause(true);
  // The scale changes while the player is paused, so from the moment of return it counts as
  // playing but its frame never advances.
  player->SetClockScale(0);
  player->OnPause(false);
  StepSeconds(2);
  // Exactly one: the message must not repeat while the stall lasts through the two seconds.
  ASSERT_EQ(changes.Count(core::C_QUORVA4D::Cb_Change4DObject), 1);
  const Arguments sent = changes.Last(core::C_QUORVA4D::Cb_Change4DObject);
  ASSERT_EQ(sent.size(), 3u);
  // The receiver gets the stalled player itself and, in the next argument, the path it was
  // playing.
  EXPECT_EQ(sent[1].To<Ref<Object>>().value_or(nullptr), Ref<Object>(player));
  EXPECT_EQ(sent[2].To<std::string>().value_or(""), Take(90).string());
}

TEST_F(StallCheck, APerformerPausedDuringTheCheckIsNotStalled) {
  ASSERT_EQ(player->Open(Take(90).string()), 0);
  ASSERT_TRUE(player->Play());
  Step(5);
  player->OnPause(true);
  player->OnPause(false);
  Step(3);
  // The frames stop here as well, but by request and while the check is still under way, so a
  // missing advance alone must not count as a stall.
  player->Pause();
  StepSeconds(2);
  EXPECT_EQ(changes.Count(core::C_QUORVA4D::Cb_Change4DObject), 0);
}

TEST_F(PlayerStage, AnOpenInFlightIsDroppedWhenClosedOrReopened) {
  int completed = 0;
  int failed = 0;
  player->OnOpenAsyncErrorNotify.Connect([&](Ref<Quorva4D_Player>, const std::string&, int) { ++failed; });
  player->Url = Take(60).string();
  // The close follows in the same frame, so the open's result can only arrive later. Neither the
  // completion nor the error notification may come from it.
  player->OpenAsync([&] { ++completed; }, true);
  player->Close();
  Step(30);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(failed, 0);
  EXPECT_FALSE(player->IsPlaying());

  // A second open replaces the first: only its completion comes.
  player->Url = Take(60).string();
  // Each open adds its own amount: 10 for this one, 1 for the next and 100 for the last. A total
  // of 1 therefore proves which completion ran, and that it ran once.
  player->OpenAsync([&] { completed += 10; }, false);
  player->Url = Take(90).string();
  player->OpenAsync([&] { ++completed; }, true);
  ASSERT_TRUE(StepUntil([&] { return completed > 0; }));
  // Gives a late result of the replaced open time to show itself before the total is checked.
  Step(10);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(player->GetFileInfo().frameCount, 90u);
  EXPECT_TRUE(player->IsPlaying());

  // A performer destroyed while it opens hears nothing more of it.
  player->Url = Take(60).string();
  player->OpenAsync([&] { completed += 100; }, true);
  Destroy(Named("Performer"));
  Step(30);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(failed, 0);
}

TEST_F(PlayerStage, APerformerDestroyedHearsNothingOfAnOpenThatEndsBeforeTheFramesEnd) {
  // In lockstep the open's result is taken in the next frame, before that frame's end destroys the performer.
  Time::SetLockstep(true);
  int heard = 0;
  player->OnOpenAsyncErrorNotify.Connect([&](Ref<Quorva4D_Player>, const std::string&, int) { ++heard; });
  player->Url = Take(60).string();
  player->OpenAsync([&] { ++heard; }, true);
  Destroy(Named("Performer"));
  Step(3);
  // The reference turns false once its object is destroyed, which confirms that the steps above
  // did reach the end of the performer's life.
  EXPECT_FALSE(player);
  EXPECT_EQ(heard, 0);
}

TEST_F(PlayerStage, AnOpenOnAnInactiveObjectDrawsOnceItIsActive) {
  // The open has to complete while the object is inactive; playback is asked for only after it is
  // active again.
  Named("Performer")->SetActive(false);
  bool completed = false;
  player->Url = Take(60).string();
  player->OpenAsync([&] { completed = true; }, false);
  ASSERT_TRUE(StepUntil([&] { return completed; }));
  Named("Performer")->SetActive(true);
  ASSERT_TRUE(player->Play());
  Step(10);
  EXPECT_GT(ShirtPixels(), 2000);
}

TEST_F(PlayerStage, EachMaterialModeGivesItsOwnPicture) {
  // The pictures are written first because the hologram and sketch modes look them up by name, and
  // a missing one makes the call throw.
  samples::WriteVolumetricPictures(resourceFolder / "VolumetricAssets");
  ASSERT_EQ(player->Open(Take(30).string()), 0);
  ASSERT_TRUE(player->Play());
  Step(8);
  // Playback is held on one frame, so a difference between two shots comes from the material and
  // not from the performer moving.
  ASSERT_TRUE(player->Pause());
  const std::vector<std::pair<std::string, std::function<void()>>> modes = {
      {"lit", [&] { player->SetLitShader({}, 0.5f); }},
      {"unlit", [&] { player->SetUnlitShader({}); }},
      {"hologram",
       [&] {
         player->SetHologramShader({}, 1.2f, 0.85f, {}, {}, 2.5f, 1, 40, 0.6f, 1.5f, 3, 0.02f, "flicker.png", 2);
       }},
      {"wireframe", [&] { player->SetWireFrameShader(2, 0.5f, {}, {}); }},
      {"grey", [&] { player->SetGrayScaleShader(); }},
      {"sketch", [&] { player->SetSketchShader("hatch0.png", "hatch1.png", "hatch2.png", "hatch3.png"); }},
  };
  std::vector<Image> shots;
  for (const auto& [name, apply] : modes) {
    apply();
    Step();
    shots.push_back(Graphics::Screenshot());
  }
  // Compares each pair once, 15 pairs for the six modes, so two modes that draw alike are named
  // together in the failure.
  for (std::size_t i = 0; i < shots.size(); ++i) {
    for (std::size_t k = i + 1; k < shots.size(); ++k) {
      EXPECT_FALSE(shots[i] == shots[k]) << modes[i].first << " and " << modes[k].first;
    }
  }
  // A missing picture is the caller's error; the shader is set all the same.
  EXPECT_ANY_THROW(player->SetSketchShader("none.png", "hatch1.png", "hatch2.png", "hatch3.png"));
}

TEST_F(PlayerStage, AClosedCapturesPicturesGoWithItsRetiredDecoderNotInTheClosingCall) {
  for (const bool seek : {false, true}) {
    ASSERT_EQ(player->Open(Take(60).string()), 0);
    ASSERT_TRUE(player->Play());
    Step(5);
    // Holding the plugin here lets the case call it directly, without the player's own work around
    // the call being counted.
    const std::shared_ptr<volumetric::Player> plugin = player->PluginInterop();
    ASSERT_TRUE(plugin);
    // Whatever the decoder has queued ahead, and the memory kept for its next pictures.
    largeBlock = 512 * 512 * 4;
    largeFrees = 0;
    // The flag belongs to this thread, so pictures freed on a decoder thread do not count. Only
    // the call between the two switches is measured.
    countingFrees = true;
    seek ? plugin->Seek(1000) : plugin->Close();
    countingFrees = false;
    if (kCountsAllocations) {
      EXPECT_EQ(largeFrees.load(), 0) << (seek ? "seek" : "close");
    }
    player->Close();
  }
}

TEST_F(PlayerStage, TheFilterPlaysTheDecodedSoundAndAllocatesNothing) {
  ASSERT_EQ(player->Open(Take(60).string()), 0);
  ASSERT_TRUE(player->Play());
  Step(5);
  const Ref<AudioSource> source = Get<AudioSource>("Performer");
  ASSERT_TRUE(source->Clip());
  EXPECT_EQ(source->Clip()->Name(), "Streaming");
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(player->Settings.audioBufferSize, 2048);

  // A block twice the decoded length: the part beyond it is silence, not the clip's full scale.
  std::vector<float> block(4096, 1.0f);
  countingAllocations = true;
  // The filter is called directly on the test's thread, because the allocation flag is seen only
  // by the thread that sets it.
  source->filter(block, 2);
  countingAllocations = false;
  if (kCountsAllocations) {
    EXPECT_EQ(allocations.load(), 0);
  }
  float heard = 0;
  // The decoded half must be audible; otherwise a filter that wrote nothing but zeros would pass
  // the silence check below.
  for (std::size_t i = 0; i < 2048; ++i) heard = std::max(heard, std::abs(block[i]));
  EXPECT_GT(heard, 0.01f);
  EXPECT_TRUE(std::all_of(block.begin() + 2048, block.end(), [](float sample) { return sample == 0; }));

  // Paused, the block is silent.
  player->Pause();
  // The block is filled again, because its second half is already zero from the first call and
  // would hide a filter that did nothing.
  std::ranges::fill(block, 1.0f);
  source->filter(block, 2);
  EXPECT_TRUE(std::ranges::all_of(block, [](float sample) { return sample == 0; }));
}

/// Counts the hooks that its player calls.
struct HookCounts : volumetric::Quorva4D_Interface {
  void FrameUpdate() override { ++frames; }
  void Play() override { ++plays; }
  void Pause() override { ++pauses; }
  void Stop() override { ++stops; }
  void Rewind() override { ++rewinds; }
  void Start_Stream() override { ++starts; }
  void Ended_Stream() override { ++ends; }
  void Open() override { ++opens; }
  void Close() override { ++closes; }
  int frames = 0, plays = 0, pauses = 0, stops = 0, rewinds = 0, starts = 0, ends = 0, opens = 0, closes = 0;
};

/// A component beside the player that takes its hooks.
class HookListener final : public Behaviour, public HookCounts {
  QUORVA_DESCRIBE(HookListener, Behaviour);
};

/// A player of its own kind, whose hooks come through an adapter, as a performer's do.
class HookedPlayer final : public Quorva4D_Player {
 public:
  HookCounts hooks;

 private:
  // The player gets a pointer to its own member, so the counts live as long as the player and
  // nobody has to free them.
  volumetric::Quorva4D_Interface* PlayerHooks() override { return &hooks; }
  QUORVA_DESCRIBE(HookedPlayer, Quorva4D_Player);
};

TEST_F(PlayerStage, HooksReachAComponentBesideThePlayerOrASubclassAdapter) {
  // Both types are registered before the objects are spawned, since the descriptions below refer
  // to them by name.
  Register<HookListener, HookedPlayer>();
  const Ref<SceneObject> beside = Spawn(R"({"name": "Beside", "components": [{"$type": "MeshFilter"},
      {"$type": "MeshRenderer"}, {"$type": "BoxCollider"}, {"$type": "HookListener"},
      {"$type": "Quorva4D_Player", "Settings": {"engineAudio": false}}]})");
  const Ref<SceneObject> own = Spawn(R"({"name": "Own", "components": [{"$type": "MeshFilter"},
      {"$type": "MeshRenderer"}, {"$type": "BoxCollider"}, {"$type": "HookedPlayer", "Settings": {"engineAudio": false}}]})");
  // Runs the same sequence on either kind of player. The counts are taken by reference, so they
  // are read as they stand after the close. A failed ASSERT leaves only this lambda, and the other
  // player is still checked.
  const auto check = [&](Ref<Quorva4D_Player> played, const HookCounts& counts) {
    int ends = 0;
    played->OnEndOfStreamNotify.Connect([&](Ref<Quorva4D_Player>) { ++ends; });
    ASSERT_EQ(played->Open(Take(30).string()), 0);
    ASSERT_TRUE(played->Play());
    StepSeconds(1.5f);  // Once round the looping take, and on.
    EXPECT_TRUE(played->Stop());
    EXPECT_TRUE(played->Close());
    EXPECT_EQ(counts.plays, 1);
    // The sequence calls neither Pause nor Rewind itself; one of each still has to reach the hooks
    // through the player's own work.
    EXPECT_EQ(counts.pauses, 1);
    EXPECT_EQ(counts.rewinds, 1);
    EXPECT_EQ(counts.stops, 1);
    EXPECT_EQ(counts.closes, 1);
    // The successful open above does not reach the Open hook.
    EXPECT_EQ(counts.opens, 0);
    EXPECT_GT(counts.frames, 30);
    EXPECT_GE(counts.ends, 1);
    EXPECT_EQ(counts.ends, ends);
    // With one end of the take in the 1.5 seconds, that makes two starts.
    EXPECT_EQ(counts.starts, counts.ends + 1);  // Each end of the take, and the take's first moving frame.
  };
  check(beside->GetComponent<Quorva4D_Player>(), *beside->GetComponent<HookListener>());
  check(own->GetComponent<HookedPlayer>(), own->GetComponent<HookedPlayer>()->hooks);
}

TEST_F(PlayerStage, DisplayFramePausesOnTheFirstFrameAtOrPastTheOneAsked) {
  ASSERT_EQ(player->Open(Take(60).string()), 0);
  // No Play comes first: the request itself runs the player up to the frame. At 30 frames a
  // second, 1.5 seconds would bring a player that did not stop to about frame 45, well outside the
  // range checked below.
  player->DisplayFrame(20);
  StepSeconds(1.5f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_GE(player->GetFrame(), 20u);
  EXPECT_LE(player->GetFrame(), 21u);
}

TEST_F(PlayerStage, TheEndFrameIsTheDurationCutDownToATenth) {
  // 370 frames last 12.33 s, cut to 12.3 s: frame 368 starts at 12.27 s, frame 369 at 12.30 s.
  ASSERT_EQ(player->Open(Take(370, 64).string()), 0);
  EXPECT_NEAR(player->GetDuration(), 12.333f, 0.001f);
  for (const auto& [frame, end] : {std::pair(368u, false), std::pair(369u, true)}) {
    player->DisplayFrame(frame);
    ASSERT_TRUE(StepUntil([&] { return !player->IsPlaying(); }));
    EXPECT_EQ(player->GetFrame(), frame);
    EXPECT_EQ(player->IsEndFrame(), end) << frame;
  }
}

TEST(Quorva4DPlayer, RoundsCapacitiesUpAndCutsTheEndToATenth) {
  EXPECT_EQ(Quorva4D_Player::Roundup(12001, 5000), 15000u);
  // 36001 goes up to 40000, which is not a multiple of 6, and then to 6667 * 6 = 40002. The order
  // matters: the multiple of 6 has to be the last step to hold in the result.
  EXPECT_EQ(Quorva4D_Player::Roundup(Quorva4D_Player::Roundup(36001, 5000), 6), 40002u);
  EXPECT_EQ(Quorva4D_Player::Roundup(15000, 5000), 15000u);
  // A step of zero returns the value unchanged, with no division by it.
  EXPECT_EQ(Quorva4D_Player::Roundup(7, 0), 7u);
}

}  // namespace
}  // namespace quorva::test
