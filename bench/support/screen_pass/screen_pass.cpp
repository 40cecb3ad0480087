/*
 * Times one blit of a screen-sized texture into a render target of equal size, the yardstick by
 * which other benchmarks divide their own times.
 */
#include "bench/support/screen_pass/screen_pass.h"

#include <benchmark/benchmark.h>

#include "platform/base/screen.h"
#include "platform/render/graphics.h"
#include "platform/render/register_types.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/scene.h"

namespace quorva::bench {

void FullScreenPass(benchmark::State& state) {
  RegisterRenderTypes();
  const Scene scene;
  const auto source = MakeAsset<Texture2D>(Image(Screen::kDefaultWidth, Screen::kDefaultHeight, {90, 140, 200, 255}));
  const auto target = MakeAsset<RenderTexture>(source->Width(), source->Height());
  const auto pass = [&] {
    Graphics::Blit(source, target);
    // Belongs to the timed pass, so the drawing itself is measured and not just its submission.
    Graphics::Finish();
  };
  pass();  // Compiles the shader and uploads the texture.
  for (auto _ : state) pass();
}

}  // namespace quorva::bench
