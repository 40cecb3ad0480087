#include <fmt/core.h>

#include <future>

#include "platform/reflect/type_builder.h"
#include "platform/storage/files.h"
#include "samples/face_model/video_tables.h"
#include "samples/generator/aquarium_art.h"
#include "samples/generator/dog_art.h"
#include "samples/generator/face_video_files.h"
#include "samples/generator/sample_art.h"
#include "samples/generator/sample_menu.h"
#include "samples/generator/sample_playback.h"
#include "samples/generator/sample_recording.h"
#include "samples/generator/sequence_mask_art.h"
#include "samples/generator/shooter_art.h"
#include "samples/generator/site_package.h"
#include "samples/generator/sticker_art.h"
#include "samples/generator/trail_scene_art.h"
#include "samples/generator/volumetric_packages.h"
#include "samples/models/face_masks.h"
#include "samples/models/palace_art.h"
#include "samples/models/trail.h"
#include "samples/performer/performer.h"
#include "samples/performer/volumetric_pictures.h"
#include "samples/sounds/sample_sounds.h"
#include "samples/video/balloon_clip.h"
#include "samples/video/face_video_art.h"
#include "samples/video/trail_video.h"

int main(int argc, char** argv) try {
  using namespace quorva;
  if (argc != 4) Fail("usage: make_samples SAMPLES_FOLDER OUTPUT_FOLDER RESOURCE_FOLDER");
  const std::filesystem::path source = argv[1];
  const std::filesystem::path output = argv[2];
  const std::filesystem::path resources = argv[3];

  // The videos and meshes of the face video and the performer are made from code alone, each on its own, so they are
  // made on workers while this thread makes the rest. The rest shares the process's one scene, clock, type registry or
  // typeface (the mask mappings, the giant's video, the recorded sessions, every picture with text), so it stays here,
  // one piece after another. The pieces are merged in the same order as ever, so the files come out the same.
  const auto aside = [](auto make) { return std::async(std::launch::async, std::move(make)); };
  auto faceVideo = aside([&] { return samples::FaceVideoFiles(output / "scratch"); });
  auto performer = aside(samples::PerformerArt);
  auto trailVideo = aside(samples::TrailVideoMp4);

  Bundle::Files files = samples::ReadBundleFiles(source / "packages");
  files.merge(samples::SampleArt());
  files.merge(samples::AquariumArt());
  files.merge(samples::ShooterArt(resources));
  files.merge(samples::DogArt());
  files.merge(samples::TrailSceneArt());
  files.merge(samples::SequenceMaskArt());
  files.merge(samples::StickerArt());
  files.merge(samples::GiantArt(source / "../assets"));
  Bundle::Files playback = samples::PlaybackRecording(source / "playback/walk_device.json");
  files.merge(performer.get());
  files.merge(samples::VolumetricPackages(files));
  files.merge(samples::SitePackage(files));
  files.merge(playback);
  WriteFile(resources / "giant/whoosh.wav", EncodeWav(samples::WhooshSound()));
  files.merge(faceVideo.get());
  files.emplace("art/trail/ridge_dawn.mp4", trailVideo.get());
  std::filesystem::remove_all(output / "products");
  const samples::Products products = samples::PublishPackages(files, output / "products");
  CopyFile(source / "texts/global_text.csv", output / "products/global_text.csv");

  // So are the clip and the performer's files written beside the packages.
  std::vector<std::future<void>> written;
  written.push_back(aside([&] { samples::BalloonClip::Write(output / "products/balloon.mp4"); }));
  written.push_back(aside([&] { samples::WritePerformerFile(output / "products/volumetric/performer.mp4"); }));
  written.push_back(
      aside([&] { samples::WritePerformerStream(output / "products/volumetric/performer", "performer"); }));
  written.push_back(aside(
      [&] { samples::WritePerformerStream(output / "products/volumetric/dance", "dance", samples::DanceTake()); }));
  // The volumetric test tools open "Test.mp4" among the shipped streaming assets.
  written.push_back(
      aside([&] { samples::WritePerformerFile(output / "../StreamingAssets/Test.mp4", samples::WaveTake()); }));
  written.push_back(aside([&] { samples::WriteVolumetricPictures(resources / "VolumetricAssets"); }));
  samples::WriteStickerThumbnails(output / "products");
  samples::RecordRoomWalk(output / "products" / samples::kRoomWalkRecording);
  for (auto& piece : written) piece.get();

  auto menu = ParseJson<shell::NativeNodeInfoDataset>(ReadTextFile(source / "packages/menu.json"), "menu.json");
  samples::CompleteMenu(menu, products);
  WriteFile(resources / "samples/catalog.json", samples::PublishCatalog(files, resources, "samples/bundles").Dump(2));
  for (const auto& folder : {resources / "samples", output}) WriteFile(folder / "nodes.json", ToJson(menu).Dump(2));
  // The pictures that the face content's own template shows on the screen.
  WriteFile(resources / "trail/trail_sign.png", samples::TrailSignPng());  // The hub's printed sign, for the room too.
  WriteFile(resources / "face/bunting.png", samples::BuntingPng());
  WriteFile(resources / "face/sun.png", samples::SunPng());
  // And those of the face video's scene.
  WriteFile(resources / "face/real_face_mask.png", samples::RealFaceMaskPng());
  WriteFile(resources / "face/video_guide.png", samples::VideoGuidePng());
  WriteFile(resources / "face/video_sparkle.png", samples::VideoSparklePng());
  // The palace map's tab backgrounds: one look for a Korean host, and one for each tab otherwise.
  for (const bool on : {false, true}) {
    const char* const look = on ? "on" : "off";
    WriteFile(resources / fmt::format("palace/tab_kr_{}.png", look), samples::TabPng(0xb8262a, on));
    const unsigned tabColours[] = {0x7d5ba6, 0xb8262a, 0x2e8b57, 0x2f6fc4};  // photo, guide, amenities, courses
    for (int k = 0; k < 4; ++k) {
      WriteFile(resources / fmt::format("palace/tab_en_{}_{}.png", k, look), samples::TabPng(tabColours[k], on));
    }
  }
  const samples::GrownFace grown = samples::MakeGrownFace();
  WriteFile(resources / "face/real_face_grown.glb", samples::GrownFaceGlb(grown));
  WriteFile(resources / "face/real_face_mesh.json",
            samples::RealFaceMeshTemplate(samples::DeriveRealFaceTables(samples::MakeTrackedMesh()), grown.pairs,
                                          "face/real_face_grown.glb#GrownFace"));
} catch (const std::exception& error) {
  fmt::print(stderr, "make_samples: {}\n", error.what());
  return 1;
}
