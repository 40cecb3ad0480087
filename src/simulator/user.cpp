#include "simulator/user.h"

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

void User::Watch(const Lens& screen, int coveredBottom) {
  FaceAndNeck();
  screen_ = screen;
  clearAbove_ = static_cast<float>(coveredBottom) - screen.Center().y;
}

const Bounds& User::FaceAndNeck() {
  if (!faceAndNeck_) {
    std::vector<Piece> pieces = LoadPieces("simulator/head.json");
    std::ranges::move(LoadPieces("simulator/body.json", "neck"), std::back_inserter(pieces));
    Bounds box = pieces.at(0).Box();
    for (const Piece& piece : pieces) {
      box.Encapsulate(piece.Box().Min());
      box.Encapsulate(piece.Box().Max());
    }
    faceAndNeck_ = box;
  }
  return *faceAndNeck_;
}

Vec3 User::Hold(const Pose& pose) const {
  if (!screen_ || !faceAndNeck_) return {};
  // A point y metres up at depth z lies y / z * focal pixels above the screen's centre. Lowering the phone raises the
  // face; when the face and neck would not fit between the covered bottom and the screen's top, the user also holds
  // the phone farther away. Depths are those of the box's nearest face, which errs on the side of more room.
  const Bounds box = faceAndNeck_->Transformed(pose.ToMatrix());
  const float depth = box.Min().z;
  if (!(depth > 0)) return {};
  const float focal = screen_->focalLength;
  const float bottom = clearAbove_ / focal;  // The tangents of the lowest and highest that can be seen.
  const float top = screen_->Center().y / focal;
  const float low = box.Min().y - pose.position.y;
  const float high = box.Max().y - pose.position.y;
  const float lift = bottom * depth - box.Min().y;
  if (!(lift > 0)) return {};
  if (pose.position.y + lift + high <= top * depth || !(top > bottom)) return {0, lift, 0};
  const float farther = (high - low) / (top - bottom);
  return {0, bottom * farther - low - pose.position.y, farther - depth};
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
