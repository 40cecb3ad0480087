/*
 * Builds a mesh from the tracked face, textured with the camera picture, and offers it to the
 * video's face objects. Update poses the object, then UpdateMesh corrects or grows the vertices,
 * puts them in tempMesh and swaps that with m_Mesh once the test box is inside the view. Later
 * steps rely on earlier ones: MapToView needs the pose, and the skin colour needs both the view
 * coordinates and the copied picture. RealFaceMeshSetter keeps picking up the current mesh, since
 * the swap changes which asset RealMesh returns.
 */
#include "content/face/video/real_face_mesh_filter.h"

#include <algorithm>
#include <bit>

#include "ar/session/ar_camera_manager.h"
#include "ar/session/rig_parts.h"
#include "content/face/video/ar_video_manager.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/device/session.h"
#include "platform/math/rotation.h"
#include "platform/render/graphics.h"

namespace quorva::content::face {
namespace {

constexpr float kLargestTurn = 60;  // Degrees away from the camera past which the last accepted mesh stays.

bool Holds(const std::vector<Vec3>& vertices, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < vertices.size();
}

}  // namespace

namespace face_mesh_edit {

// The mean is taken before the nose moves, so a vertex in both lists counts with its old depth.
// Bases at z 0.02 and 0.04 give 0.03; with t 0.5 a nose vertex at 0.05 goes to 0.04. A vertex
// listed twice in `nose` moves twice.
void FlattenNose(std::vector<Vec3>& vertices, const std::vector<int>& nose, const std::vector<int>& bases, float t) {
  float depth = 0;
  int count = 0;
  for (const int base : bases) {
    if (!Holds(vertices, base)) continue;
    depth += vertices[static_cast<std::size_t>(base)].z;
    ++count;
  }
  if (count == 0) return;
  depth /= static_cast<float>(count);
  for (const int index : nose) {
    if (!Holds(vertices, index)) continue;
    float& z = vertices[static_cast<std::size_t>(index)].z;
    z += (depth - z) * t;
  }
}

// Two passes, computing every usable newPos before writing one, let an entry refer to another's
// target. The vertex count does not change in between, so both passes skip the same entries. If
// two entries share a target, the later one wins.
void CorrectMouth(std::vector<Vec3>& vertices, std::vector<VertexCorrectionData>& entries) {
  const auto usable = [&](const VertexCorrectionData& entry) {
    return Holds(vertices, entry.targetIndex) && Holds(vertices, entry.refenceStartIndex) &&
           Holds(vertices, entry.refenceEndIndex);
  };
  for (VertexCorrectionData& entry : entries) {
    if (!usable(entry)) continue;
    entry.newPos = LerpUnclamped(vertices[static_cast<std::size_t>(entry.refenceStartIndex)],
                                 vertices[static_cast<std::size_t>(entry.refenceEndIndex)], entry.rate);
  }
  for (const VertexCorrectionData& entry : entries) {
    if (usable(entry)) vertices[static_cast<std::size_t>(entry.targetIndex)] = entry.newPos;
  }
}

void GrowBorder(std::vector<Vec3>& vertices, std::vector<Vec3>& normals, const std::vector<int>& pairs) {
  if (pairs.size() < 4) return;
  const std::size_t original = vertices.size();
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const int inner = pairs[i];
    const int border = pairs[i + 1];
    // Both ends must be vertices of the face itself, not ones grown here.
    if (inner < 0 || border < 0 || static_cast<std::size_t>(std::max(inner, border)) >= original) continue;
    const Vec3 a = vertices[static_cast<std::size_t>(inner)];
    const Vec3 b = vertices[static_cast<std::size_t>(border)];
    // The step from inner to border is repeated once and twice beyond the border: x 1 and x 3 give
    // 5 and 7. In a face of 100 vertices the first accepted pair fills indices 100 and 101, the
    // next 102 and 103; the authored triangles depend on this order.
    vertices.push_back(b * 2.0f - a);
    vertices.push_back(b * 3.0f - a * 2.0f);
    const Vec3 normal =
        static_cast<std::size_t>(border) < normals.size() ? normals[static_cast<std::size_t>(border)] : Vec3(0, 0, -1);
    normals.push_back(normal);
    normals.push_back(normal);
  }
}

}  // namespace face_mesh_edit

// The picture must be at least one pixel each way, or the clamps have no valid range. With a width
// of 1080 and range 5, x 0.5 reads columns 540 to 549, x 0.995 starts at 1074 and is cut to 6, and
// x 1.1 reads the last column alone.
PixelBlock SkinSampleBlock(Vec2 viewport, Vec2i picture, int range) {
  const int side = 2 * std::max(1, range);
  const int x0 = static_cast<int>(viewport.x * static_cast<float>(picture.x));
  const int y0 = static_cast<int>(viewport.y * static_cast<float>(picture.y));
  const Vec2i from(std::clamp(x0, 0, picture.x - 1), std::clamp(y0, 0, picture.y - 1));
  const Vec2i size(std::clamp(picture.x - x0, 1, side), std::clamp(picture.y - y0, 1, side));
  // A sample left of or below the picture starts at its edge, and its block must still end inside.
  return {from, glm::min(size, picture - from)};
}

// m_material is fetched again because the camera picture and the skin colours are written to it,
// and they must reach the material now on the renderer.
void RealFaceMeshFilter::SetMaterial(AssetRef<Material> value) {
  const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (!renderer) return;
  renderer->SetSharedMaterial(std::move(value));
  m_material = renderer->OwnMaterial();
}

void RealFaceMeshFilter::Awake() {
  m_Mesh = MakeAsset<Mesh>();
  tempMesh = MakeAsset<Mesh>();
  Owner()->GetOrAddComponent<MeshFilter>()->SetSharedMesh(m_Mesh);
  mainCam = ar::ARCameraManager::ARCamera();
  if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>(); renderer && renderer->SharedMaterial()) {
    m_material = renderer->OwnMaterial();
  }
  // Comes before PictureTexture, which asks the helper for the size of its picture.
  if (const Ref<ARVideoManager> manager = ARVideoManager::Instance()) textureHelper = manager->CameraTextureHelper();
  if (!renderTexture) renderTexture = PictureTexture();
  SetVisibleOutCamera(false);
}

AssetRef<RenderTexture> RealFaceMeshFilter::PictureTexture() const {
  // Of the camera picture's size, which the screen's need not be once it has turned, the helper hands its picture
  // over whole rather than scaled; without a picture yet, the screen's size is the one it will have.
  const AssetRef<RenderTexture> picture = textureHelper ? textureHelper->CameraTexture() : nullptr;
  const Vec2i size = picture ? picture->Size() : Vec2i(Screen::Width(), Screen::Height());
  return RenderTexture::GetTemporary(size.x, size.y);
}

void RealFaceMeshFilter::OnDestroy() {
  renderTexture = nullptr;
  for (const AssetRef<Mesh>& mesh : {m_Mesh, tempMesh}) {
    if (mesh) mesh->Destroy();
  }
}

void RealFaceMeshFilter::SetVisibleOutCamera(bool visible) const {
  if (const Ref<ARVideoManager> manager = ARVideoManager::Instance()) manager->SetVisibleOutCamera(visible);
}

// The face last seen is kept when the list is empty, so the code below still runs on it;
// UpdateMesh stops early if that face refuses its vertices.
void RealFaceMeshFilter::Update() {
  const Ref<ARVideoManager> manager = ARVideoManager::Instance();
  if (!manager || !manager->UpdateMeshSwitch()) return SetVisibleOutCamera(false);
  Session::GetTrackables(m_AugmentedFaceList, TrackableQuery::All);
  if (!m_AugmentedFaceList.empty()) {
    m_AugmentedFace = m_AugmentedFaceList.front();
  } else if (isUpdateMeshFilter) {
    SetVisibleOutCamera(false);
  }
  if (!m_AugmentedFace) return;
  // The pose goes first: the bounds, the turn limit and the view coordinates in UpdateMesh all
  // depend on this transform.
  GetTransform()->SetPosition(m_AugmentedFace->centerPose.position);
  GetTransform()->SetRotation(m_AugmentedFace->centerPose.rotation);
  if (!isUpdateMeshFilter) return SetVisibleOutCamera(true);
  const Ref<ARVideoController> controller = manager->Controller();
  UpdateMesh(controller && controller->isExpansionFaceMesh && CustomFaceMesh);
}

void RealFaceMeshFilter::NoseVertexCorrection() {
  face_mesh_edit::FlattenNose(m_MeshVertices, noseVertexCorrectionDatas, noseVertexCorrectionBases, noseLerpVariable);
}

void RealFaceMeshFilter::MouthVertexCorrection() {
  face_mesh_edit::CorrectMouth(m_MeshVertices, vertexCorrectionDatas);
}

void RealFaceMeshFilter::UpdateMesh(bool grown) {
  // A face that is not tracking refuses its vertices: this frame changes nothing.
  if (!m_AugmentedFace->GetVertices(m_MeshVertices)) return;
  if (!m_MeshVertices.empty()) {
    // The mouth step reads positions that the nose step has already moved, and the border grows
    // from the result of both.
    NoseVertexCorrection();
    MouthVertexCorrection();
  }
  (void)m_AugmentedFace->GetNormals(m_MeshNormals);
  // Triangles and the face's own coordinates are copied once, from the first plain frame; a grown
  // frame takes its own from CustomFaceMesh.
  if (!grown && !m_MeshInitialized) {
    m_originMeshUVs = m_AugmentedFace->uvs;
    m_MeshIndices = m_AugmentedFace->triangles;
    m_MeshInitialized = true;
  }
  if (grown) {
    face_mesh_edit::GrowBorder(m_MeshVertices, m_MeshNormals, outIndexs);
    // The authored mesh must have been made for these border pairs.
    if (CustomFaceMesh->Data().vertices.size() != m_MeshVertices.size()) {
      // A pair that GrowBorder skipped can lead here too, as it adds no vertices. The mesh and
      // visibility of the frame before then stay.
      return LogError("RealFaceMesh: the grown mesh has {} vertices, the border pairs make {}",
                      CustomFaceMesh->Data().vertices.size(), m_MeshVertices.size());
    }
  }
  const std::vector<std::uint32_t>& triangles = grown ? CustomFaceMesh->Data().subMeshes.front() : m_MeshIndices;
  const std::vector<Vec2>& ownUvs = grown ? CustomFaceMesh->Data().uv : m_originMeshUVs;

  bool inView = false;
  if (!m_MeshVertices.empty()) {
    MeshData& mesh = tempMesh->Edit();
    // Cleared, the mesh keeps its lists' memory, its one sub-mesh's too: each frame copies into it, allocating nothing.
    mesh.Clear();
    mesh.vertices = m_MeshVertices;
    if (m_MeshNormals.size() == m_MeshVertices.size()) mesh.normals = m_MeshNormals;
    mesh.subMeshes.front() = triangles;
    mesh.Validate();
    // The filter must hold the new mesh before the test, which measures the renderer's bounds.
    GetComponent<MeshFilter>()->SetSharedMesh(tempMesh);
    inView = GetPerfactContainBounds();
  }
  SetVisibleOutCamera(inView);

  const Ref<ARVideoManager> manager = ARVideoManager::Instance();
  const Ref<ARVideoController> controller = manager ? manager->Controller() : nullptr;
  // Turned too far, the object goes back to the last accepted mesh, and the new coordinates,
  // picture and colour are skipped as well. With isTrackedRotate set the limit does not apply.
  if (controller && !controller->isTrackedRotate && Angle(GetTransform()->Forward(), kForward) > kLargestTurn) {
    GetComponent<MeshFilter>()->SetSharedMesh(m_Mesh);
    return;
  }
  if (inView) {
    // The mesh accepted before becomes the scratch mesh of the next frame, so no vertices are
    // copied here.
    std::swap(m_Mesh, tempMesh);
    GetComponent<MeshFilter>()->SetSharedMesh(m_Mesh);
  }
  MapToView();
  MeshData& accepted = m_Mesh->Edit();
  // Set after the swap, since clearing emptied the new mesh's coordinates. The counts can differ
  // when the last accepted mesh was plain and this frame's is grown but out of view; the old
  // coordinates then stay.
  if (m_MeshUVs.size() == accepted.vertices.size()) accepted.uv = m_MeshUVs;
  if (ownUvs.size() == accepted.vertices.size()) accepted.uv2 = ownUvs;
  CopyCameraPicture();
  UpdateSkinColor();
}

// World positions are projected by the camera and lose their depth, leaving x and y from 0 to 1
// inside the view. Without a camera the list stays empty, and GetSkinColor finds no samples.
void RealFaceMeshFilter::MapToView() {
  m_MeshUVs.clear();
  if (!mainCam) mainCam = ar::ARCameraManager::ARCamera();
  if (!mainCam) return;
  const Mat4& toWorld = GetTransform()->LocalToWorld();
  worldVertices.resize(m_MeshVertices.size());
  std::ranges::transform(m_MeshVertices, worldVertices.begin(),
                         [&](const Vec3& vertex) { return quorva::TransformPoint(toWorld, vertex); });
  mainCam->WorldToViewportPoints(worldVertices, viewportPoints);
  m_MeshUVs.resize(viewportPoints.size());
  std::ranges::transform(viewportPoints, m_MeshUVs.begin(), [](const Vec3& point) { return Vec2(point); });
}

void RealFaceMeshFilter::CopyCameraPicture() {
  if (!textureHelper) {
    if (const Ref<ARVideoManager> manager = ARVideoManager::Instance()) textureHelper = manager->CameraTextureHelper();
  }
  if (!renderTexture) renderTexture = PictureTexture();
  if (textureHelper) textureHelper->HandPictureTo(renderTexture);
  if (m_material) m_material->SetMainTexture(renderTexture);
}

void RealFaceMeshFilter::UpdateSkinColor() {
  const Ref<ARVideoManager> manager = ARVideoManager::Instance();
  const Ref<ARVideoController> controller = manager ? manager->Controller() : nullptr;
  if (!isUpdateRealSkinColor || !controller) return;
  const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (renderer && renderer->SharedMaterial() != m_material) renderer->SetSharedMaterial(m_material);
  if (!m_material) return;
  m_material->SetColor("_Color1", controller->SkinColor);
  // Without sample vertices the face keeps its own colour.
  m_material->SetColor("_Color2", PickVertexIndexList.empty() ? controller->SkinColor : GetSkinColor());
}

// Averages over pixels, not blocks: a full 10 x 10 block weighs 100 and one cut to 6 x 10 only 60.
// The result is white when there is no picture or no listed vertex has view coordinates. MapToView
// and CopyCameraPicture must run first for the colour to be this frame's.
Color RealFaceMeshFilter::GetSkinColor() {
  if (!renderTexture) return Color::White();
  const Vec2i picture = renderTexture->Size();
  blocks.clear();
  for (const int vertex : PickVertexIndexList) {
    // An authored number outside the mesh samples nothing.
    if (vertex < 0 || static_cast<std::size_t>(vertex) >= m_MeshUVs.size()) continue;
    blocks.push_back(SkinSampleBlock(m_MeshUVs[static_cast<std::size_t>(vertex)], picture, PickRange));
  }
  // Each block is read back on its own, and each copies its few pixels, where one read of the region that holds them
  // all copied a good part of the face.
  renderTexture->ReadPixels(blocks, regions);
  Color sum(0, 0, 0, 0);
  std::size_t count = 0;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const PixelBlock& block = blocks[i];
    const Image& region = regions[i];
    // Column by column, each from the bottom up; the block read back is upright.
    for (int x = 0; x < block.size.x; ++x) {
      for (int up = 0; up < block.size.y; ++up) {
        const Color color = std::bit_cast<Color32>(region.At(x, block.size.y - 1 - up)).ToColor();
        sum = Color(sum.r + color.r, sum.g + color.g, sum.b + color.b, 0);
      }
    }
    count += static_cast<std::size_t>(block.size.x) * static_cast<std::size_t>(block.size.y);
  }
  if (count == 0) return Color::White();
  const auto n = static_cast<float>(count);
  return {sum.r / n, sum.g / n, sum.b / n, 1};
}

// One corner behind one plane is enough to fail. Bounds 0.16 wide give the box a scale of 0.04, so
// its corners lie 0.02 from its centre if its parent is unscaled. As the box is smaller than the
// face, a face partly out of view can still pass. Without a camera, box or renderer the answer is
// false, and UpdateMesh reports the face as out of view.
bool RealFaceMeshFilter::GetPerfactContainBounds() {
  const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (!mainCam) mainCam = ar::ARCameraManager::ARCamera();
  if (!mainCam || !CubeTF || !renderer) return false;
  const std::array<Plane, 6> planes = mainCam->FrustumPlanes();
  CubeTF->SetLocalScale(renderer->WorldBounds().size * 0.25f);
  for (const float x : {-0.5f, 0.5f}) {
    for (const float y : {-0.5f, 0.5f}) {
      for (const float z : {-0.5f, 0.5f}) {
        const Vec3 corner = CubeTF->TransformPoint(Vec3(x, y, z));
        for (const Plane& plane : planes) {
          if (plane.SignedDistance(corner) < 0) return false;
        }
      }
    }
  }
  return true;
}

void RealFaceMeshSetter::Start() {
  meshRenderer = GetComponent<MeshRenderer>();
  meshFilter = Owner()->GetOrAddComponent<MeshFilter>();
  if (const Ref<ARVideoManager> manager = ARVideoManager::Instance()) realFaceMeshFilter = manager->RealFaceMesh();
  Take();
}

// Has to be repeated each frame, as RealMesh returns the other of two assets after a swap; the
// comparisons avoid setting what is already there.
void RealFaceMeshSetter::Take() {
  if (!realFaceMeshFilter) return;
  if (meshFilter && meshFilter->SharedMesh() != realFaceMeshFilter->RealMesh()) {
    meshFilter->SetSharedMesh(realFaceMeshFilter->RealMesh());
  }
  if (meshRenderer && meshRenderer->SharedMaterial() != realFaceMeshFilter->material()) {
    meshRenderer->SetSharedMaterial(realFaceMeshFilter->material());
  }
}

void RealFaceMeshSetter::Update() {
  if (!realFaceMeshFilter) {
    const Ref<ARVideoManager> manager = ARVideoManager::Instance();
    realFaceMeshFilter = manager ? manager->RealFaceMesh() : nullptr;
    if (!realFaceMeshFilter) return;
  }
  Take();
  const Ref<ARVideoManager> manager = ARVideoManager::Instance();
  const Ref<ARVideoController> controller = manager ? manager->Controller() : nullptr;
  // The tracked rotation is copied only in this mode, the one in which UpdateMesh puts no limit on
  // the turn.
  if (controller && controller->isTrackedRotate)
    GetTransform()->SetRotation(realFaceMeshFilter->GetTransform()->Rotation());
}

}  // namespace quorva::content::face
