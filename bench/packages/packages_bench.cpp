/*
 * Times the installation and lookup of packages and the loading of a bundle's pictures and model,
 * then compares named pairs of benchmarks. main builds one World and sets the global pointer to it
 * before any benchmark runs; product, server and scene are reached through that pointer. Install
 * and the lookups run frames of the world's scene, while the content, upload and full-screen
 * benchmarks drop that scene for good, so they have to stay registered after the others. Content
 * loads in a coroutine that reports its step by reference to the loop that times the frames.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <ranges>
#include <thread>

#include "bench/support/ratio.h"
#include "bench/support/screen_pass/screen_pass.h"
#include "packages/orvant_browser.h"
#include "packages/register_types.h"
#include "packages/store/package_manager.h"
#include "platform/assets/bundle.h"
#include "platform/assets/template.h"
#include "platform/base/random.h"
#include "platform/media/image.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh.h"
#include "platform/render/register_types.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/background.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"
#include "samples/cloud/content_cloud.h"
#include "samples/packing/product_packer.h"
#include "tests/support/temp_folder.h"

namespace quorva::packages {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kObjectCount = 8;
// Must be a multiple of 8, because PublishLargeProduct fills the buffer in 8-byte copies:
// 25,000,000 / 8 = 3,125,000 copies end exactly at its end. With another size the last copy would
// run past it.
constexpr std::size_t kObjectSize = 25'000'000;
// Exclusive limit, far below the 200 MB of the package: an install that held all of it in memory
// at once would fail.
constexpr double kMaxGrowthMB = 32;

Shared<ProductInfoData> PublishLargeProduct(const std::filesystem::path& cloudFolder) {
  samples::ProductPacker packer("large");
  RandomSource random(1);
  Bytes content(kObjectSize);
  for (int i = 0; i < kObjectCount; ++i) {
    for (std::size_t at = 0; at < kObjectSize; at += sizeof(std::uint64_t)) {
      // The generator runs on from object to object, so the eight files differ although they share
      // one buffer. Random bits hardly compress, which keeps the archive near its full 200 MB.
      const std::uint64_t bits = random.Bits();
      std::memcpy(&content[at], &bits, sizeof bits);
    }
    packer.Add(VOPType::Video, fmt::format("{}.mp4", i), content);
  }
  return packer.Publish(cloudFolder);
}

/// A player and a cloud that offers one package of 200 MB.
struct World {
  World() {
    // The members are already built here, so the temporary folder and the cloud's address exist.
    // The data path is set before Init, which therefore starts with the temporary folder in place.
    SetPersistentDataPath(data.Path());
    RegisterTypes();
    OrvantBrowser::Init(
        MakeShared<BrowserCoreConfigRuntime>(BrowserCoreConfigRuntime{.UseCustomUrl = true, .CustomUrl = cloud.Url()}));
  }

  test::TempFolder data;
  test::TempFolder products;
  // Members are built in the order of declaration: the folder, then the product published into it,
  // then the cloud that is given the folder. They go in reverse, so the scene and the cloud end
  // before the folders do.
  Shared<ProductInfoData> large = PublishLargeProduct(products.Path());
  samples::ContentCloud cloud{products.Path()};
  /// Gone for the benchmarks that need a scene of their own.
  std::optional<Scene> scene{std::in_place};
};

// Null until main sets it. The benchmarks use it unchecked, and it stays valid while main's World
// lives.
World* world;

// Reads the second field, the resident pages; the first is read only to get past it. With pages of
// 4096 bytes, 25,000 pages give 102.4 MB. If the file can't be read, the result is 0.
double ResidentMB() {
  double size = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> size >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// CPU time of the calling thread, so sleeping and the work of other threads don't count. Only the
// difference between two calls on the same thread means anything.
double MainThreadMs() {
  timespec used;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

void Install(benchmark::State& state) {
  // Deleted once, before the timed loop, so that each repetition downloads anew. This is why the
  // benchmark is registered with one iteration: a second would start with the product installed.
  OrvantBrowser::DeleteProduct("large");
  const double residentBefore = ResidentMB();
  double growthMB = 0;
  double busiestFrameMs = 0;
  for (auto _ : state) {
    // Empty while the download runs. The callbacks write to this local by reference, so the loop
    // below must not be left before one of them has set it.
    std::optional<bool> installed;
    OrvantBrowser::DownloadOrUpdateProduct(world->large, QELPlatform::Android,
                                           {
                                               .onComplete = [&](const Shared<IQEL>&) { installed = true; },
                                               .onError = [&](int, const std::string&) { installed = false; },
                                           });
    while (!installed) {
      const double start = MainThreadMs();
      world->scene->RunFrame();
      busiestFrameMs = std::max(busiestFrameMs, MainThreadMs() - start);
      // Sampled after each frame, so the counter holds the peak during the install and not what
      // remains at its end.
      growthMB = std::max(growthMB, ResidentMB() - residentBefore);
      // Outside the busiest-frame figure but inside the benchmark's own time.
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    if (!*installed) state.SkipWithError("the download failed");
  }
  if (growthMB >= kMaxGrowthMB) state.SkipWithError("memory grew by 32 MB or more");
  state.counters["growth_MB"] = growthMB;
  state.counters["busiest_frame_ms"] = busiestFrameMs;
}
BENCHMARK(Install)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

void CurlThenUnzip(benchmark::State& state) {
  const test::TempFolder folder;
  // Fetches the same product from the same server with plain tools. With -f an HTTP error fails
  // curl, and && passes any failure on as the exit status. Each run has a new folder and one
  // iteration, since unzip would ask before overwriting files that are already there.
  const std::string command = fmt::format(
      "cd '{}' && curl -sf --noproxy '*' -o archive '{}/api/app/product/file.do?fileID=large&fileSeq=0' && unzip -q "
      "archive && rm archive",
      folder.Path().string(), world->cloud.Url());
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("curl or unzip failed");
  }
}
BENCHMARK(CurlThenUnzip)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

/// One frame in which the first `lookups` of 200 installed products are looked up.
void LookUp(benchmark::State& state, int lookups) {
  ProductInfoList products;
  for (int i = 0; i < 200; ++i) {
    products.push_back(ProductInfoData::Clone(*world->large));
    // Set on the clone, so the shared product keeps its own id. The 200 entries differ only in
    // this.
    products.back()->pdId = std::to_string(i);
    CreateFolders(world->data / "orvant/qel" / products.back()->pdId);
  }
  PackageManager::GetPackageManager().OverWritePackage(products);

  // Taken after the list is stored, so the writes of the set-up are left out.
  const std::uint64_t writesBefore = Settings::WriteCount();
  for (auto _ : state) {
    // An unchanged access time would not have to be written at all.
    Time::SetUnixMilliseconds(Time::UnixMilliseconds() + 1000);
    // Indexes the list above, so `lookups` must not exceed 200.
    for (int i = 0; i < lookups; ++i)
      benchmark::DoNotOptimize(OrvantBrowser::GetLocalProductInfoData(products[i]->pdId));
    world->scene->RunFrame();
  }
  // Divided by the number of iterations: 10 writes in 10 iterations are reported as 1.
  state.counters["writes_per_frame"] = {static_cast<double>(Settings::WriteCount() - writesBefore),
                                        benchmark::Counter::kAvgIterations};
}

void LookUpAll(benchmark::State& state) { LookUp(state, 200); }
BENCHMARK(LookUpAll)->Iterations(10)->Repetitions(3)->Unit(benchmark::kMillisecond);

void LookUpOne(benchmark::State& state) { LookUp(state, 1); }
BENCHMARK(LookUpOne)->Iterations(10)->Repetitions(3)->Unit(benchmark::kMillisecond);

constexpr int kPictureCount = 4;
// Decoded, one picture takes 2048 x 2048 x 4 bytes, about 16.8 MB, so the four take about 67 MB.
constexpr int kPictureSide = 2048;
constexpr int kGridSide = 256;  ///< The model's mesh: a grid of that many vertices a side.

/// A model of one large mesh, printed with the first picture, which also lies in the bundle on its own.
void AddModel(BundleManifest& manifest, Bundle::Files& files) {
  // Holds three blocks without gaps: positions, texture coordinates, indexes. The offsets in the
  // JSON below rest on this order.
  std::string buffer;
  const auto append = [&buffer](const auto& value) {
    // Copies the value as it lies in memory, so Vec3 and Vec2 must be packed floats and the
    // machine little-endian, as glTF lays down for its buffers.
    buffer.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  for (int y = 0; y < kGridSide; ++y) {
    // Dividing by 255 spreads the sheet from 0 to 1 on both axes, which the "min" and "max" of the
    // first accessor state. Change them together.
    for (int x = 0; x < kGridSide; ++x) append(Vec3(x, y, 0) / float(kGridSide - 1));
  }
  for (int y = 0; y < kGridSide; ++y) {
    for (int x = 0; x < kGridSide; ++x) append(Vec2(x, y) / float(kGridSide - 1));
  }
  const std::size_t indexesAt = buffer.size();
  // The last row and column start no cell, hence 255 x 255 cells of two triangles, 390,150
  // indexes. The cell at corner 0 gives 0, 1, 256 and 1, 257, 256, both wound the same way.
  for (int y = 0; y + 1 < kGridSide; ++y) {
    for (int x = 0; x + 1 < kGridSide; ++x) {
      const std::uint32_t corner = y * kGridSide + x;
      for (const std::uint32_t index :
           {corner, corner + 1, corner + kGridSide, corner + 1, corner + kGridSide + 1, corner + kGridSide})
        append(index);
    }
  }
  const int vertexCount = kGridSide * kGridSide;
  // Doubled braces are literal ones; each single pair takes the next argument, so the arguments
  // must keep the order of the text: whole size, the three views, the three counts.
  const std::string model = fmt::format(R"({{
    "asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [0]}}], "nodes": [{{"name": "Sheet", "mesh": 0}}],
    "meshes": [{{"name": "Sheet", "primitives": [{{"attributes": {{"POSITION": 0, "TEXCOORD_0": 1}}, "indices": 2,
                                                   "material": 0}}]}}],
    "materials": [{{"pbrMetallicRoughness": {{"baseColorTexture": {{"index": 0}}}}}}],
    "textures": [{{"source": 0}}], "images": [{{"uri": "picture0.png"}}],
    "buffers": [{{"uri": "sheet.bin", "byteLength": {}}}],
    "bufferViews": [{{"buffer": 0, "byteLength": {}}}, {{"buffer": 0, "byteOffset": {}, "byteLength": {}}},
                    {{"buffer": 0, "byteOffset": {}, "byteLength": {}}}],
    "accessors": [{{"bufferView": 0, "componentType": 5126, "count": {}, "type": "VEC3",
                    "min": [0, 0, 0], "max": [1, 1, 0]}},
                  {{"bufferView": 1, "componentType": 5126, "count": {}, "type": "VEC2"}},
                  {{"bufferView": 2, "componentType": 5125, "count": {}, "type": "SCALAR"}}]}})",
                                        buffer.size(), vertexCount * sizeof(Vec3), vertexCount * sizeof(Vec3),
                                        vertexCount * sizeof(Vec2), indexesAt, buffer.size() - indexesAt, vertexCount,
                                        vertexCount, (buffer.size() - indexesAt) / sizeof(std::uint32_t));
  // Only the model is listed as an asset. Its buffer and picture are found by the names in the
  // JSON, so "sheet.bin" and "picture0.png" must match the keys in `files`.
  manifest.assets.push_back({"sheet.gltf", "sheet.gltf"});
  files["sheet.gltf"] = Bytes(model.begin(), model.end());
  files["sheet.bin"] = Bytes(buffer.begin(), buffer.end());
}

/// A bundle of four 2048 x 2048 pictures, in which each pixel differs, so that they inflate slowly, and a model.
std::filesystem::path WriteContentBundle(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "content.bundle";
  BundleManifest manifest;
  Bundle::Files files;
  RandomSource random(2);
  for (int i = 0; i < kPictureCount; ++i) {
    Image picture(kPictureSide, kPictureSide);
    for (Pixel& pixel : picture.Pixels()) {
      const std::uint64_t bits = random.Bits();
      // One draw serves three channels: bits ending in 0x332211 give 0x11, 0x22 and 0x33. The
      // fourth is constant.
      pixel = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
               static_cast<std::uint8_t>(bits >> 16), 255};
    }
    const std::string name = fmt::format("picture{}.png", i);
    manifest.assets.push_back({name, name});
    files[name] = EncodePng(picture);
  }
  AddModel(manifest, files);
  Bundle::Write(file, manifest, files);
  return file;
}

/// Where a content that is entered stands, in the frame that runs now.
enum class Step { Opening, Loading, Showing, Done };

/// Opens the bundle, as a content does, takes all its pictures and its model in one frame, and shows them in the next
/// (which uploads them).
Task EnterContent(std::filesystem::path file, bool decodeAhead, Step& step) {
  // The coroutine outlives the call that starts it, so it owns its copy of the path. `step`
  // belongs to the caller, who must keep it until it reads Done.
  Shared<Bundle> bundle;
  if (decodeAhead) {
    bundle = co_await Bundle::OpenAsync(file);
  } else {
    // Only the manifest in the background: each file is then decoded where it is taken.
    const auto open = [file] { return Bundle::Open(file); };
    bundle = co_await InBackground(open);
  }
  // Nothing suspends between here and the next NextFrame, so all the loads fall into one frame,
  // which the timing loop sees end in Loading.
  step = Step::Loading;
  std::vector<AssetRef<Texture2D>> pictures;
  for (const BundleManifest::Entry& entry : bundle->Manifest().assets) {
    // The manifest also lists the model, which is loaded as a Template below.
    if (entry.path.ends_with(".png")) pictures.push_back(bundle->Load<Texture2D>(entry.path));
  }
  const AssetRef<Template> model = bundle->Load<Template>("sheet.gltf");
  if (!model || !std::ranges::all_of(pictures, [](const AssetRef<Texture2D>& picture) { return bool(picture); }))
    Fail("the content did not load");
  co_await NextFrame();

  step = Step::Showing;
  const auto target = MakeAsset<RenderTexture>(64, 64);
  // Drawing is what makes the textures needed on the GPU; the small target keeps the cost of the
  // drawing itself low.
  for (const AssetRef<Texture2D>& picture : pictures) Graphics::Blit(picture, target);
  const auto sheet = model->FindPart("Sheet", AssetKind::Of<Mesh>()).As<Mesh>();
  benchmark::DoNotOptimize(sheet->LocalBounds());
  sheet->Draw(0);
  // Ends the frame while the step still reads Showing. Without this wait, Done would be set in the
  // same frame and its time would be booked there, leaving showing_ms at 0.
  co_await NextFrame();

  // Falls into the frame that ends in Done, which neither counter reports.
  bundle->Unload(true);
  target->Destroy();
  step = Step::Done;
}

/// The longest frame, on the main thread and finished on the GPU, while a bundle of pictures and a model loads; beside
/// it, that frame again and the one that first shows them, which uploads them.
void LongestFrameWhileContentLoads(benchmark::State& state, bool decodeAhead) {
  // Dropped before this benchmark makes its own scene; nothing that runs later may use the
  // world's.
  world->scene.reset();
  RegisterRenderTypes();
  const test::TempFolder folder;
  const std::filesystem::path file = WriteContentBundle(folder.Path());
  for (auto _ : state) {
    Scene scene;
    Step step = Step::Opening;
    StartOwnerlessTask(EnterContent(file, decodeAhead, step));
    // A step not seen yet starts at 0, so the maximum below needs no first case.
    std::map<Step, double> frames;
    while (step != Step::Done) {
      const Clock::time_point start = Clock::now();
      scene.RunFrame();
      // Waits for the GPU, so that an upload counts in the frame that asked for it and not in a
      // later one.
      Graphics::Finish();
      // A frame counts for the step that it reached: the one that takes the assets is a loading frame.
      double& frame = frames[step == Step::Opening ? Step::Loading : step];
      // Opening frames of 2 and 3 ms followed by a taking frame of 40 ms leave 40 ms under
      // Loading.
      frame = std::max(frame, std::chrono::duration<double>(Clock::now() - start).count());
    }
    // The reported time is the longest loading frame, in seconds, not how long the whole load
    // took.
    state.SetIterationTime(frames[Step::Loading]);
    state.counters["loading_ms"] = frames[Step::Loading] * 1000;
    state.counters["showing_ms"] = frames[Step::Showing] * 1000;
  }
}

void ContentDecodedAhead(benchmark::State& state) { LongestFrameWhileContentLoads(state, true); }
BENCHMARK(ContentDecodedAhead)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

void ContentDecodedOnMainThread(benchmark::State& state) { LongestFrameWhileContentLoads(state, false); }
BENCHMARK(ContentDecodedOnMainThread)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

/// One picture of that size uploaded and drawn, for comparison with the frame that shows the content.
void UploadOnePicture(benchmark::State& state) {
  world->scene.reset();
  RegisterRenderTypes();
  const Scene scene;
  Image image(kPictureSide, kPictureSide, {90, 140, 200, 255});
  const auto target = MakeAsset<RenderTexture>(64, 64);
  for (auto _ : state) {
    // A new texture each time, so that no iteration finds the picture already uploaded. It is made
    // before the clock starts, so making it isn't counted.
    const auto picture = MakeAsset<Texture2D>(image, true);
    const Clock::time_point start = Clock::now();
    Graphics::Blit(picture, target);
    Graphics::Finish();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    picture->Destroy();
  }
}
BENCHMARK(UploadOnePicture)->UseManualTime()->Iterations(3)->Repetitions(3)->Unit(benchmark::kMillisecond);

void FullScreenPass(benchmark::State& state) {
  // Drops the world's scene, so that its frames and objects play no part in the reference.
  world->scene.reset();
  bench::FullScreenPass(state);
}
BENCHMARK(FullScreenPass)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva::packages

int main(int argc, char** argv) {
  quorva::packages::World world;
  // The qualified name sets the global pointer, which the local of the same name would otherwise
  // hide.
  quorva::packages::world = &world;
  // The names must be those under which the BENCHMARK lines register.
  return quorva::bench::RunAndCompare(argc, argv,
                                      {{"Install", "CurlThenUnzip", 1.25},
                                       {"LookUpAll", "LookUpOne", 3},
                                       {"ContentDecodedAhead", "FullScreenPass", 15}});
}
