#include "simulator/user.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "simulator/phone_settings.h"

namespace quorva::simulator {
namespace {

template <int N>
std::vector<Vec<N>> ReadVectors(const Json& flat) {
  const Json::Array& numbers = flat.AsArray();
  std::vector<Vec<N>> vectors(numbers.size() / N);
  for (std::size_t i = 0; i < vectors.size() * N; ++i) vectors[i / N][static_cast<int>(i % N)] = numbers[i].AsFloat();
  return vectors;
}

}  // namespace

void User::Direct(const FaceSettings& settings) {
  for (const auto& [name, weight] : settings.expression) ShapeNamed(name);
  for (const ExpressionKey& key : settings.script) {
    for (const auto& [name, weight] : key.expression) ShapeNamed(name);
  }
  settings_ = settings;
  Stand(settings);
  elapsed_ = 0;
  ++revision_;
}

void User::Stand(const FaceSettings& settings) {
  start_ = {0, {settings.position, Euler(settings.rotation)}, settings.present};
  stances_.clear();
  for (const ExpressionKey& key : settings.script) {
    const Stance& last = stances_.empty() ? start_ : stances_.back();
    const Quat rotation = key.rotation ? Euler(*key.rotation) : last.head.rotation;
    stances_.push_back(
        {key.time, {key.position.value_or(last.head.position), rotation}, key.present.value_or(last.present)});
  }
}

bool User::IsPresent() const { return CurrentStance().from.present; }

Pose User::HeadPose() const {
  const auto [from, to, fraction] = CurrentStance();
  Pose pose{Lerp(from.head.position, to.head.position, fraction),
            Slerp(from.head.rotation, to.head.rotation, fraction)};
  pose.position += Hold(pose);
  return pose;
}

void User::Watch(const Lens& screen, int coveredBottom, int coveredTop) {
  LoadFaceAndNeck();
  screen_ = screen;
  clearAbove_ = static_cast<float>(coveredBottom) - screen.Center().y;
  clearBelow_ = screen.Center().y - static_cast<float>(coveredTop);
}

void User::LoadFaceAndNeck() {
  if (!faceAndNeck_.empty()) return;
  // The corners of each piece's box, as the painter draws them: the head turns with the pose, the neck only follows it.
  const auto corners = [](const std::vector<Piece>& pieces) {
    std::vector<Vec3> points;
    for (const Piece& piece : pieces) {
      for (const Vec3& corner : Lens::Corners(0.5f * piece.size)) points.push_back(piece.center + corner);
    }
    return points;
  };
  faceAndNeck_ = corners(LoadPieces("simulator/head.json"));
  // What a mask wears on the head (a hat, ears) stands above the hair, the tallest of the samples' by about half the
  // head's height: the top corners again that much higher keep it in view too.
  const auto [low, high] = std::ranges::minmax(faceAndNeck_ | std::views::transform(&Vec3::y));
  const std::size_t headCorners = faceAndNeck_.size();
  for (std::size_t i = 0; i < headCorners; ++i) {
    if (faceAndNeck_[i].y == high) faceAndNeck_.push_back(faceAndNeck_[i] + Vec3(0, 0.5f * (high - low), 0));
  }
  neck_ = corners(LoadPieces("simulator/body.json", "neck"));
}

Vec3 User::Hold(const Pose& pose) const {
  if (!screen_ || faceAndNeck_.empty()) return {};
  // A point y metres up at depth z shows y / z * focal pixels above the screen's centre, so it is clear of the covered
  // bottom when y >= bottom * z, and below the top edge when y <= top * z. Lowering the phone raises every point alike;
  // holding it farther away gives them room between the two.
  const float bottom = clearAbove_ / screen_->focalLength;
  const float top = clearBelow_ / screen_->focalLength;
  float lift = -std::numeric_limits<float>::infinity();  // The least rise that clears the bottom.
  float room = std::numeric_limits<float>::infinity();   // The most rise that keeps below the top edge.
  const auto see = [&](Vec3 point) {
    if (!(point.z > 0)) return;
    lift = std::max(lift, bottom * point.z - point.y);
    room = std::min(room, top * point.z - point.y);
  };
  for (const Vec3& corner : faceAndNeck_) see(pose * corner);
  for (const Vec3& corner : neck_) see(pose.position + corner);
  if (!(lift > 0)) return {};
  if (lift <= room || !(top > bottom)) return {0, lift, 0};
  const float farther = (lift - room) / (top - bottom);
  return {0, lift + bottom * farther, farther};
}

const MeshData& User::Face() {
  std::vector<float> weights = CurrentWeights();
  if (weights == weights_) return face_;
  face_.vertices = rest_.vertices;
  for (std::size_t shape = 0; shape < weights.size(); ++shape) {
    if (weights[shape] == 0) continue;
    const std::vector<Vec3>& moves = rest_.blendShapes[shape].vertices;
    for (std::size_t i = 0; i < moves.size(); ++i) face_.vertices[i] += moves[i] * weights[shape];
  }
  face_.RecalculateNormals();
  weights_ = std::move(weights);
  ++revision_;
  return face_;
}

std::uint64_t User::Revision() {
  Face();
  // A script may turn or move the head while its expression holds.
  if (const Pose pose = HeadPose(); std::exchange(lookedAt_, pose) != pose) ++revision_;
  return revision_;
}

void User::Load() {
  if (!rest_.vertices.empty()) return;
  const Json file = Json::Parse(Resources::Require<TextAsset>("simulator/tracked_face.json")->Text());
  MeshData mesh{.vertices = ReadVectors<3>(file["vertices"]), .uv = ReadVectors<2>(file["uvs"])};
  for (const Json& index : file["triangles"].AsArray()) {
    mesh.subMeshes[0].push_back(static_cast<std::uint32_t>(index.AsInteger()));
  }
  face_ = mesh;
  for (const auto& [name, moves] : file["expressions"].AsObject()) {
    mesh.blendShapes.push_back({name, ReadVectors<3>(moves)});
  }
  mesh.Validate();
  rest_ = std::move(mesh);
}

std::size_t User::ShapeNamed(const std::string& name) {
  Load();
  const auto found = std::ranges::find(rest_.blendShapes, name, &BlendShape::name);
  if (found == rest_.blendShapes.end()) Fail("device: the face has no expression \"{}\"", name);
  return static_cast<std::size_t>(found - rest_.blendShapes.begin());
}

std::vector<float> User::CurrentWeights() {
  Load();
  const ExpressionKey start{0, settings_.expression};
  const auto [from, to, fraction] = Locate(start, settings_.script, elapsed_, settings_.loop);
  std::vector<float> weights(rest_.blendShapes.size());
  for (const auto& [name, weight] : from.expression) weights[ShapeNamed(name)] += Clamp01(weight) * (1 - fraction);
  for (const auto& [name, weight] : to.expression) weights[ShapeNamed(name)] += Clamp01(weight) * fraction;
  return weights;
}

}  // namespace quorva::simulator
