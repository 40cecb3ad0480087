/*
 * Draws the room, and the user over it, into two textures kept from call to call. The constructor
 * fixes the list of the room's draw calls and the light, so a change to either needs a new
 * Painter. `Picture` redraws the room for a new lens, and the user, on a copy of it, for a new
 * revision.
 */
#include "simulator/painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/assets/resources.h"
#include "platform/base/clock.h"
#include "platform/render/graphics.h"
#include "platform/render/texture_2d.h"
#include "platform/render/view.h"
#include "simulator/scenery.h"

namespace quorva::simulator {
namespace {

View ViewThrough(const Lens& lens, const AssetRef<RenderTexture>& target) {
  // The room's axes are left-handed with +z ahead; scaling z by -1 gives the camera looking along
  // -z that perspectiveRH_NO expects.
  const Mat4 worldToCamera = ComposeMatrix({}, {}, {1, 1, -1}) * lens.pose.Inverse().ToMatrix();
  const float aspect = lens.Center().x / lens.Center().y;
  return {target, worldToCamera, glm::perspectiveRH_NO(lens.VerticalFieldOfView() * kDegToRad, aspect, 0.05f, 50.0f)};
}

void Fit(AssetRef<RenderTexture>& picture, Vec2i size) {
  if (!picture || picture->Size() != size) picture = MakeAsset<RenderTexture>(size.x, size.y);
}

}  // namespace

Painter::Painter(const Room& room, const PhoneSettings& settings)
    : light_(settings.light.color * settings.light.intensity) {
  // Nearest first, so that little is shaded and then hidden.
  std::vector<Piece> pieces = room.Pieces();
  for (const PrintedImage& print : settings.images) AddPrint(pieces, print);
  std::ranges::copy(LoadPieces("simulator/walls.json"), std::back_inserter(pieces));
  room_ = {{.mesh = MeshOf(pieces), .material = Paint("Simulator/Pieces")},
           {.mesh = FloorMesh(), .material = Paint("Simulator/Floor"), .mainTexture = FloorShade(room.Pieces())}};
  // Only after the assignment above, which replaces the whole list.
  for (const PrintedImage& print : settings.images) AddPicture(print);
}

void Painter::AddPicture(const PrintedImage& print) {
  if (print.covered || print.picture.empty()) return;
  const AssetRef<Texture2D> picture = Resources::Require<Texture2D>(print.picture);
  // The quad stands in x and y and faces -z; the print lies in its own x and z, its top toward +z, just over its sheet.
  const Pose pose = print.Placement();
  // The 90 degree turn takes the quad's top from +y to +z and its face from -z to +y; the lift
  // keeps it from sharing a depth with the sheet.
  const Mat4 toWorld = ComposeMatrix(pose.position + pose.Up() * 0.0015f, pose.rotation * Euler(90, 0, 0),
                                     {print.size.x, print.size.y, 1});
  room_.push_back({.mesh = Resources::Require<Mesh>("builtin/quad"),
                   .material = Paint("Simulator/Print"),
                   .toWorld = toWorld,
                   .mainTexture = picture});
}

AssetRef<RenderTexture> Painter::Picture(const Lens& lens, User* user) {
  if (std::exchange(drawnLens_, lens) != lens) {
    Fit(roomPicture_, lens.size);
    DrawRoom(roomPicture_, lens);
    // The user's picture starts as a copy of the room's, so an unchanged revision must not keep
    // the old view.
    drawnUser_.reset();
  }
  if (!user) {
    LetTheUsersPictureGo();
    return roomPicture_;
  }
  userSeen_ = Time::Frame();
  if (const std::uint64_t look = user->Revision(); std::exchange(drawnUser_, look) != look) {
    Fit(userPicture_, lens.size);
    Graphics::Blit(roomPicture_, userPicture_);
    Lens own = lens;
    // The user is placed relative to the lens, so moving the phone changes only the room behind.
    own.pose = {};
    DrawUser(userPicture_, own, *user);
  }
  return userPicture_;
}

void Painter::LetTheUsersPictureGo() {
  // Last seen in frame 100, the picture stays through frame 130 and may go from 131 on.
  if (!userPicture_ || Time::Frame() - userSeen_ <= kUsersPictureIdleFrames) return;
  userPicture_ = nullptr;
  // Otherwise the same revision under the same lens would skip the draw, and `Picture` would
  // return null.
  drawnUser_.reset();
}

void Painter::DrawRoom(const AssetRef<RenderTexture>& target, const Lens& lens) const {
  target->Clear(Color::Black());
  View view = ViewThrough(lens, target);
  for (const DrawCall& call : room_) view.Draw(call);
}

void Painter::DrawUser(const AssetRef<RenderTexture>& target, const Lens& lens, User& user) {
  if (!face_.mesh) {
    face_ = {.mesh = MakeAsset<Mesh>(), .material = Paint("Simulator/User")};
    face_.material->keywords = {"FACE"};
    head_ = {.mesh = MeshOf(LoadPieces("simulator/head.json")), .material = Paint("Simulator/User")};
    body_ = {.mesh = MeshOf(LoadPieces("simulator/body.json")), .material = head_.material};
  }
  face_.mesh->Edit() = user.Face();
  face_.toWorld = head_.toWorld = user.HeadPose().ToMatrix();
  // The body follows the head's position but not its rotation.
  body_.toWorld = ComposeMatrix(user.HeadPose().position, {});

  View view = ViewThrough(lens, target);
  // The room's colours stay but its depth goes, so furniture never hides the user, while face,
  // head and body still hide one another.
  target->Surface().ClearDepth();
  for (const DrawCall* call : {&face_, &head_, &body_}) view.Draw(*call);
}

AssetRef<Material> Painter::Paint(std::string_view shader) const {
  const AssetRef<Material> material = Material::Create(shader);
  material->SetColor("_Light", light_);
  return material;
}

}  // namespace quorva::simulator
