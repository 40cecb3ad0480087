#include <tiny_gltf.h>

#include <sstream>

#include "samples/models/model.h"

namespace quorva::samples {
namespace {

/// glTF is right-handed, and counts v from the top.
Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }
Vec2 Flipped(Vec2 uv) { return {uv.x, 1 - uv.y}; }

/// Node i is bone i, and the mesh's node comes last.
class GlbWriter final {
 public:
  explicit GlbWriter(const Model& model) : model_(model), bones_(model.skeleton.Bones()) {
    file_.asset.version = "2.0";
    file_.asset.generator = "Quorva";
    file_.buffers.emplace_back();
    file_.scenes.emplace_back();
    file_.defaultScene = 0;
  }

  Bytes Write() {
    if (!bones_.empty()) AddSkeleton();
    AddMesh();
    for (const ModelClip& clip : model_.clips) AddClip(clip);

    std::ostringstream stream;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file_, stream, false, true)) Fail("cannot write the model");
    const std::string bytes = stream.str();
    return {bytes.begin(), bytes.end()};
  }

 private:
  template <class T>
  static int Push(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
  }

  int AddView(std::span<const std::byte> bytes) {
    std::vector<unsigned char>& data = file_.buffers[0].data;
    data.resize((data.size() + 3) / 4 * 4);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = bytes.size();
    for (const std::byte byte : bytes) data.push_back(static_cast<unsigned char>(byte));
    return Push(file_.bufferViews, view);
  }

  template <class T>
  int AddAccessor(const std::vector<T>& items, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    const auto bytes = std::as_bytes(std::span(items));
    tinygltf::Accessor accessor;
    accessor.bufferView = AddView(bytes);
    accessor.type = type;
    accessor.componentType = componentType;
    accessor.count =
        bytes.size() / tinygltf::GetNumComponentsInType(type) / tinygltf::GetComponentSizeInBytes(componentType);
    return Push(file_.accessors, accessor);
  }

  int AddPoints(const std::vector<Vec3>& points) {
    Vec3 min = points.front();
    Vec3 max = min;
    for (const Vec3& point : points) {
      min = glm::min(min, point);
      max = glm::max(max, point);
    }
    const int index = AddAccessor(points, TINYGLTF_TYPE_VEC3);
    file_.accessors[index].minValues = {min.x, min.y, min.z};
    file_.accessors[index].maxValues = {max.x, max.y, max.z};
    return index;
  }

  int AddTimes(const std::vector<float>& times) {
    const int index = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
    file_.accessors[index].minValues = {times.front()};
    file_.accessors[index].maxValues = {times.back()};
    return index;
  }

  void AddSkeleton() {
    tinygltf::Skin skin;
    std::vector<Mat4> bindPoses;
    for (const Bone& bone : bones_) {
      const int index = Push(file_.nodes, {});
      const Vec3 offset = Mirrored(model_.skeleton.LocalPosition(index));
      file_.nodes[index].name = bone.name;
      file_.nodes[index].translation = {offset.x, offset.y, offset.z};
      (bone.parent < 0 ? file_.scenes[0].nodes : file_.nodes[bone.parent].children).push_back(index);
      skin.joints.push_back(index);
      bindPoses.push_back(ComposeMatrix(-Mirrored(bone.position), {}));
    }
    skin.skeleton = 0;
    skin.inverseBindMatrices = AddAccessor(bindPoses, TINYGLTF_TYPE_MAT4);
    file_.skins.push_back(skin);
  }

  void AddMesh() {
    tinygltf::Mesh mesh;
    mesh.name = model_.meshName;
    for (const Model::Piece& piece : model_.pieces) mesh.primitives.push_back(PrimitiveOf(piece));
    if (!model_.blendShapes.empty()) {
      const tinygltf::Value::Array names(model_.blendShapes.begin(), model_.blendShapes.end());
      mesh.extras = tinygltf::Value(tinygltf::Value::Object{{"targetNames", tinygltf::Value(names)}});
    }

    tinygltf::Node node;
    node.name = model_.meshName;
    node.mesh = Push(file_.meshes, mesh);
    if (!bones_.empty()) node.skin = 0;
    file_.scenes[0].nodes.push_back(Push(file_.nodes, node));
  }

  tinygltf::Primitive PrimitiveOf(const Model::Piece& piece) {
    const auto each = [&](auto read) {
      std::vector<decltype(read(Vertex()))> values;
      for (const Vertex& vertex : piece.surface.vertices) values.push_back(read(vertex));
      return values;
    };
    tinygltf::Primitive primitive;
    auto& attributes = primitive.attributes;
    attributes["POSITION"] = AddPoints(each([](const Vertex& v) { return Mirrored(v.position); }));
    attributes["NORMAL"] = AddPoints(each([](const Vertex& v) { return Mirrored(v.normal); }));
    attributes["TEXCOORD_0"] = AddAccessor(each([](const Vertex& v) { return Flipped(v.uv); }), TINYGLTF_TYPE_VEC2);
    if (!bones_.empty()) {
      attributes["WEIGHTS_0"] = AddAccessor(each([](const Vertex& v) { return v.skin.weights; }), TINYGLTF_TYPE_VEC4);
      attributes["JOINTS_0"] = AddAccessor(each([](const Vertex& v) { return v.skin.bones; }), TINYGLTF_TYPE_VEC4,
                                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    }
    for (const std::string& shape : model_.blendShapes) {
      const auto shift = [&](const Vertex& v) {
        return v.shifts.Contains(shape) ? Mirrored(v.shifts.At(shape)) : Vec3();
      };
      primitive.targets.push_back({{"POSITION", AddPoints(each(shift))}});
    }

    std::vector<Triangle> triangles = piece.surface.triangles;
    for (Triangle& triangle : triangles) std::swap(triangle.y, triangle.z);
    primitive.indices = AddAccessor(triangles, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = AddMaterial(piece.finish);
    return primitive;
  }

  int AddMaterial(const Finish& finish) {
    constexpr const char* kUnlit = "KHR_materials_unlit";
    const Color color = finish.color.ToLinear();
    tinygltf::Material material;
    material.name = finish.name;
    material.pbrMetallicRoughness.baseColorFactor = {color.r, color.g, color.b, color.a};
    material.pbrMetallicRoughness.metallicFactor = 0;
    material.pbrMetallicRoughness.roughnessFactor = finish.roughness;
    if (!finish.png.empty()) material.pbrMetallicRoughness.baseColorTexture.index = AddTexture(finish);
    if (finish.unlit) {
      material.extensions[kUnlit] = tinygltf::Value(tinygltf::Value::Object());
      file_.extensionsUsed = {kUnlit};
    }
    return Push(file_.materials, material);
  }

  int AddTexture(const Finish& finish) {
    tinygltf::Image image;
    image.mimeType = "image/png";
    image.bufferView = AddView(std::as_bytes(std::span(finish.png)));
    tinygltf::Sampler sampler;
    sampler.wrapS = sampler.wrapT = TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    sampler.minFilter = sampler.magFilter = TINYGLTF_TEXTURE_FILTER_LINEAR;
    tinygltf::Texture texture;
    texture.name = finish.name + "Texture";
    texture.source = Push(file_.images, image);
    texture.sampler = Push(file_.samplers, sampler);
    return Push(file_.textures, texture);
  }

  void AddClip(const ModelClip& clip) {
    tinygltf::Animation animation;
    animation.name = clip.name;
    std::vector<const ModelChannel*> shapes;
    for (const ModelChannel& channel : clip.channels) {
      if (channel.property == ModelChannel::Property::BlendShape) {
        shapes.push_back(&channel);
      } else {
        AddBoneChannel(animation, channel);
      }
    }
    if (!shapes.empty()) AddShapeChannel(animation, shapes);
    file_.animations.push_back(animation);
  }

  void AddBoneChannel(tinygltf::Animation& animation, const ModelChannel& channel) {
    const bool turns = channel.property == ModelChannel::Property::Rotation;
    const bool moves = channel.property == ModelChannel::Property::Position;
    const Vec4 mirror = turns ? Vec4(1, -1, -1, 1) : Vec4(moves ? -1 : 1, 1, 1, 1);
    std::vector<float> values = channel.values;
    for (int i = 0; i < std::ssize(values); ++i) values[i] *= mirror[i % (turns ? 4 : 3)];
    const int bone = model_.skeleton.IndexOf(channel.path.substr(channel.path.rfind('/') + 1));
    const int output = AddAccessor(values, turns ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
    AddChannel(animation, bone, turns ? "rotation" : moves ? "translation" : "scale", channel.times, output);
  }

  /// glTF keys all the shapes of a mesh together, from 0 to 1.
  void AddShapeChannel(tinygltf::Animation& animation, const std::vector<const ModelChannel*>& shapes) {
    const std::vector<float>& times = shapes.front()->times;
    std::vector<float> weights;
    for (std::size_t key = 0; key < times.size(); ++key) {
      for (const ModelChannel* shape : shapes) weights.push_back(shape->values[key] / 100);
    }
    AddChannel(animation, std::ssize(bones_), "weights", times, AddAccessor(weights, TINYGLTF_TYPE_SCALAR));
  }

  void AddChannel(tinygltf::Animation& animation, int node, const char* property, const std::vector<float>& times,
                  int output) {
    tinygltf::AnimationSampler sampler;
    sampler.input = AddTimes(times);
    sampler.output = output;
    tinygltf::AnimationChannel channel;
    channel.sampler = Push(animation.samplers, sampler);
    channel.target_node = node;
    channel.target_path = property;
    animation.channels.push_back(channel);
  }

  const Model& model_;
  const std::vector<Bone>& bones_;
  tinygltf::Model file_;
};

}  // namespace

Bytes WriteGlb(const Model& model) { return GlbWriter(model).Write(); }

}  // namespace quorva::samples
