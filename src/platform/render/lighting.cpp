/*
 * Turns the scene's ambient settings and its enabled lights into the shader values and defines of
 * one View. Apply writes the ambient coefficients and the reflection, then ranks the lights for
 * the eye. The first directional light becomes the sun with values of its own, and the next ones,
 * up to the limit, go into parallel arrays that share an index.
 */
#include "platform/render/lighting.h"

#include "platform/render/light.h"
#include "platform/render/render_system.h"
#include "platform/render/view.h"

namespace quorva {
namespace {

constexpr int kMaxPixelLights = 8;

bool IsDirectional(const Light& light) { return light.kind == LightType::Directional; }

Vec3 Radiance(const Light& light) { return Vec3(light.color.ToLinear().ToVec4()) * light.intensity; }

/// Directional lights first, then those that are bright and reach farthest toward the eye.
std::vector<Ref<Light>> LightsByImportance(Vec3 eye) {
  std::vector<Ref<Light>> lights = RenderSystem::Get().lights.Snapshot();
  // Written as a negated test so that a NaN intensity or range is dropped as well. A range above 0
  // also keeps the division by its square further on from dividing by zero.
  std::erase_if(
      lights, [](Ref<Light> light) { return !(light->intensity > 0 && (IsDirectional(*light) || light->range > 0)); });
  std::ranges::stable_sort(lights, std::greater(), [&](Ref<Light> light) {
    // A range of 10 seen from 4 away gives 10 / (1 + 4) = 2; the added 1 keeps the quotient finite
    // when the eye is at the light.
    const float reach =
        IsDirectional(*light) ? 1 : light->range / (1 + Distance(eye, light->GetTransform()->Position()));
    // NaN has no place in an ordering and would break the sort, so it counts as 0. Lights that tie
    // keep their order in the list.
    return std::pair(IsDirectional(*light), std::isnan(reach) ? 0 : light->intensity * reach);
  });
  return lights;
}

/// The plane whose value rises from 0 at the cone's edge to 1 a little inside it.
Vec4 Cone(const Light& light) {
  // A zero normal with 1 in w gives 1 in every direction, so lights without a cone are not dimmed.
  if (light.kind != LightType::Spot) return {0, 0, 0, 1};
  const float outer = std::cos(light.spotAngle * kDegToRad / 2);
  const float inner = std::cos(light.spotAngle * kDegToRad / 2 * 0.7f);
  // The angle spans the whole cone, hence the halves: 30 degrees give an outer cosine of about
  // 0.966 at 15 degrees and an inner one of about 0.983 at 10.5. The lower bound avoids dividing
  // by zero when a very narrow cone makes them equal.
  return Vec4(-light.GetTransform()->Forward(), -outer) / std::max(inner - outer, 1e-4f);
}

void ApplyExtraLights(View& view, std::span<const Ref<Light>> lights) {
  if (lights.empty()) return;
  std::vector<Vec4> positions, colors, cones;
  for (const Ref<Light> light : lights) {
    const bool directional = IsDirectional(*light);
    // The w component tells the two kinds apart: 0 marks a direction toward the light, 1 a
    // position.
    positions.push_back(directional ? Vec4(-light->GetTransform()->Forward(), 0)
                                    : Vec4(light->GetTransform()->Position(), 1));
    // The w component is the inverse square of the range, 0.01 for a range of 10, and 0 for a
    // directional light, which has no range.
    colors.emplace_back(Radiance(*light), directional ? 0 : 1 / (light->range * light->range));
    cones.push_back(Cone(*light));
  }
  view.Define("LIGHT_COUNT", lights.size());
  view.Values().SetVectorArray("uLightPosition", std::move(positions));
  view.Values().SetVectorArray("uLightColor", std::move(colors));
  view.Values().SetVectorArray("uLightCone", std::move(cones));
}

}  // namespace

Lighting& Lighting::Get() { return RenderSystem::Get().lighting; }

void Lighting::Apply(View& view, Vec3 eye) const {
  const AmbientProbe probe = ambientMode == AmbientMode::Skybox
                                 ? ambientProbe
                                 : AmbientProbe::Gradient(ambientSky, ambientEquator, ambientGround);
  std::vector<Vec4> coefficients;
  for (const Vec3& coefficient : probe.coefficients) coefficients.emplace_back(coefficient, 0);
  view.Values().SetVectorArray("uAmbient", std::move(coefficients));

  if (reflectionMode == ReflectionMode::Custom && customReflection) {
    view.Define("REFLECTION", 1);
    view.Values().SetTexture("uReflection", customReflection);
  }

  std::vector<Ref<Light>> lights = LightsByImportance(eye);
  const bool sunny = !lights.empty() && IsDirectional(*lights.front());
  // Both sun values are set even without a sun, as an upward direction and black, so the shader
  // has defined values to read.
  view.Values().SetVector("uSunDirection", Vec4(sunny ? -lights.front()->GetTransform()->Forward() : kUp, 0));
  view.Values().SetVector("uSunColor", Vec4(sunny ? Radiance(*lights.front()) : Vec3(), 0));
  // The sun takes a place beyond the limit: with a count of 4, five lights stay and the sun is cut
  // off the front below. Further directional lights count as extra ones.
  lights.resize(std::min<size_t>(lights.size(), sunny + Clamp(pixelLightCount, 0, kMaxPixelLights)));
  ApplyExtraLights(view, std::span(lights).subspan(sunny));
}

}  // namespace quorva
