/*
 * Draws the scene as a flat mirror shows it, just before a camera draws the mirror itself. The
 * viewer's settings go to a hidden camera kept for that viewer, which is aimed with mirrored
 * matrices and renders into a texture that the materials then receive. One pair of textures serves
 * the viewers in turn, and a flag common to all mirrors keeps one reflection from starting
 * another.
 */
#include "ar/rendering/mirror_reflection.h"

#include <glm/gtc/matrix_access.hpp>

#include "platform/render/graphics.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "platform/render/skybox.h"

namespace quorva::ar {
namespace {

/// Kept free for surfaces that are themselves mirrors, such as water.
constexpr int kUnreflectedLayer = 4;

/// The points p with dot(xyz, p) + w = 0.
Vec4 PlaneThrough(Vec3 point, Vec3 normal) { return {normal, -Dot(normal, point)}; }

// Moves a point by twice its distance from the plane, against the normal, which must have length
// 1. With normal (0, 1, 0) and the plane at y = 0.07, w is -0.07, and a point at y = 1 goes to 1 -
// 2 * 0.93 = -0.86.
Mat4 ReflectionIn(Vec4 plane) { return Mat4(1) - 2.0f * glm::outerProduct(Vec4(Vec3(plane), 0), plane); }

/// Tilts the near plane onto `clip`, given in camera space, so that nothing behind the mirror is drawn (Lengyel).
Mat4 MakeOblique(const Mat4& projection, Vec4 clip) {
  // The corner of the far plane towards which `clip` leans. Scaling `clip` by it keeps this corner
  // on the new far plane, which the tilt moves as well.
  const Vec4 farCorner = glm::inverse(projection) * Vec4(glm::sign(clip.x), glm::sign(clip.y), 1, 1);
  // Rows 2 and 3 must add up to a multiple of `clip`, since the near plane lies where their sum is
  // zero, with z running from -w to w.
  return glm::row(projection, 2, clip * (2 / glm::dot(clip, farCorner)) - glm::row(projection, 3));
}

void CopyModes(const Camera& from, Camera& to) {
  const Ref<Skybox> sky = from.clearFlags == ClearFlags::Skybox ? from.GetComponent<Skybox>() : nullptr;
  const Ref<Skybox> ownSky = to.GetComponent<Skybox>();
  // A viewer that does not clear to a sky empties the material, so that the sky of an earlier draw
  // does not linger.
  ownSky->material = sky ? sky->material : nullptr;
  ownSky->SetEnabled(static_cast<bool>(ownSky->material));

  to.backgroundColor = from.backgroundColor;
  to.farClipPlane = from.farClipPlane;
  to.nearClipPlane = from.nearClipPlane;
  to.orthographic = from.orthographic;
  to.fieldOfView = from.fieldOfView;
  to.orthographicSize = from.orthographicSize;
  to.SetAspect(from.Aspect());
}

}  // namespace

void MirrorReflection::OnWillRenderObject(Camera& viewer) {
  const Ref<Renderer> renderer = GetComponent<Renderer>();
  if (s_InsideRendering || !renderer || !renderer->SharedMaterial()) return;

  int& pixelLights = Lighting::Get().pixelLightCount;
  // Made after the early return, so that a nested call which turns back leaves the outer call's
  // flag alone. The light count is saved before it is set to 0.
  const ScopeExit finish([&pixelLights, saved = pixelLights] {
    pixelLights = saved;
    Graphics::SetInvertCulling(false);
    s_InsideRendering = false;
  });
  s_InsideRendering = true;
  if (m_DisablePixelLights) pixelLights = 0;

  PrepareTextures();
  const Ref<Camera> reflection = ReflectionCameraOf(viewer);
  CopyModes(viewer, *reflection);
  Aim(*reflection, viewer);
  Draw(*reflection);
  reflection->GetTransform()->SetPosition(viewer.GetTransform()->Position());

  for (const AssetRef<Material>& material : renderer->SharedMaterials()) {
    if (!material) continue;
    material->SetTexture("_ReflectionTex", m_ReflectionTexture);
    material->SetTexture("_ReflectionDepthTex", m_ReflectionDepthTexture);
  }
}

void MirrorReflection::PrepareTextures() {
  if (m_ReflectionTexture && m_ReflectionTexture->Width() == m_TextureSize) return;
  m_ReflectionTexture = MakeAsset<RenderTexture>(m_TextureSize, m_TextureSize);
  m_ReflectionTexture->SetName(fmt::format("__MirrorReflection{}", Id().slot));
  m_ReflectionDepthTexture = MakeAsset<RenderTexture>(m_TextureSize, m_TextureSize, RenderTextureFormat::RHalf);
  m_ReflectionDepthTexture->SetName(fmt::format("__MirrorReflectionDepth{}", Id().slot));
}

Ref<Camera> MirrorReflection::ReflectionCameraOf(Camera& viewer) {
  // A reference into the map, so assigning the new camera below also stores it.
  Ref<Camera>& camera = m_ReflectionCameras[&viewer];
  if (camera) return camera;

  const Ref<SceneObject> object =
      SceneObject::Create(fmt::format("Mirror Refl Camera id{} for {}", Id().slot, viewer.Id().slot));
  // `CopyModes` uses this component without a check.
  object->AddComponent<Skybox>();
  camera = object->AddComponent<Camera>();
  // Off, so that it draws only when `Draw` calls `Render`.
  camera->SetEnabled(false);
  camera->clearFlags = ClearFlags::Skybox;
  camera->rendersDepthTexture = true;
  return camera;
}

void MirrorReflection::Aim(Camera& reflection, const Camera& viewer) const {
  const Vec3 normal = GetTransform()->Up();
  const Vec3 point = GetTransform()->Position() + normal * m_ClipPlaneOffset;
  const Mat4 mirroring = ReflectionIn(PlaneThrough(point, normal));
  // Mirrors the world first and then looks through the viewer's own view, so the picture lines up
  // with the viewer's screen.
  const Mat4 view = viewer.WorldToCameraMatrix() * mirroring;
  const Vec4 clip = PlaneThrough(TransformPoint(view, point), glm::normalize(TransformVector(view, normal)));
  reflection.SetWorldToCameraMatrix(view);
  reflection.SetProjectionMatrix(MakeOblique(viewer.ProjectionMatrix(), clip));

  // The matrices make the picture; the pose only tells the lighting where the eye is.
  const Vec3 angles = viewer.GetTransform()->EulerAngles();
  reflection.GetTransform()->SetWorldPose(
      {TransformPoint(mirroring, viewer.GetTransform()->Position()), Euler(Vec3(0, angles.y, angles.z))});
}

void MirrorReflection::Draw(Camera& reflection) {
  reflection.cullingMask = m_ReflectLayers & ~LayerMask::Of(kUnreflectedLayer);
  reflection.targetTexture = m_ReflectionTexture;
  // Mirroring reverses the winding of triangles, so without this their back faces would be drawn.
  // `finish` in `OnWillRenderObject` ends it.
  Graphics::SetInvertCulling(true);
  reflection.Render();
  if (m_matCopyDepth) Graphics::Blit(nullptr, m_ReflectionDepthTexture, m_matCopyDepth, 0);
}

void MirrorReflection::OnDisable() {
  // Destroyed, not only dropped, since the materials still hold them.
  for (const AssetRef<RenderTexture>& texture : {m_ReflectionTexture, m_ReflectionDepthTexture}) {
    if (texture) texture->Destroy();
  }
  for (const auto& [viewer, camera] : m_ReflectionCameras) {
    if (camera) Destroy(camera->Owner());
  }
  m_ReflectionCameras.clear();
}

}  // namespace quorva::ar
