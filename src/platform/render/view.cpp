#include "platform/render/view.h"

#include <GLES3/gl3.h>

#include "platform/base/clock.h"
#include "platform/render/footprint.h"
#include "platform/render/graphics.h"
#include "platform/render/render_system.h"
#include "platform/render/texture_2d.h"

namespace quorva {
namespace {

int64_t drawCount = 0;
std::string lastLitDefines;  ///< The `#define` lines of the last view that drew a lit pass.

/// Finds the values of one draw's uniforms. The call's own come first; then, for a property, the material's, and for
/// any other name the view's and the global ones before it; last, the shader's default. The placing matrices are the
/// call's and the view's own.
class Binder final {
 public:
  Binder(const DrawCall& call, const ShaderValues& view, const Mat4& viewProjection)
      : call_(call), view_(view), viewProjection_(viewProjection), source_(call.material->shader->Source()) {}

  /// The `#define` lines by which the shader leaves out the work that this draw does not need.
  std::string Defines(const RenderState& state) const {
    std::string defines = state.blend == BlendMode::Opaque ? "#define OPAQUE true\n" : "#define OPAQUE false\n";
    for (const std::string& keyword : call_.material->keywords) defines += "#define " + keyword + "\n";
    for (const ShaderSource::Property& property : source_.properties) {
      if (property.tested && IsSet(property)) defines += "#define HAS" + property.name + "\n";
    }
    return defines;
  }

  AssetRef<Texture> MainTexture() const { return FindTexture("_MainTex"); }

  /// Asked of a covering plain copy only, in place of all that binding it would look up.
  bool PlacesMainTextureAsIs() const {
    const std::span<const float> placement = FindNumbers("_MainTex_ST");
    return placement.size() < 4 || Vec4(placement[0], placement[1], placement[2], placement[3]) == Vec4(1, 1, 0, 0);
  }

  void Bind(const gl::Program& program) const {
    glUseProgram(program.handle.Name());
    GLint unit = 0;
    for (const gl::Program::Uniform& uniform : program.uniforms) {
      if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_CUBE) {
        BindTexture(uniform, unit++);
      } else if (uniform.name == "uObjectToWorld") {
        glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &call_.toWorld[0].x);
      } else if (uniform.name == "uViewProjection") {
        glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &viewProjection_[0].x);
      } else if (uniform.name == "uNormalToWorld") {
        const Mat3 matrix = NormalMatrix(Mat3(call_.toWorld));
        glUniformMatrix3fv(uniform.location, 1, GL_FALSE, &matrix[0].x);
      } else {
        BindNumbers(uniform);
      }
    }
  }

 private:
  /// The inverse transpose but for its size, which is defined for a flattened object too.
  static Mat3 NormalMatrix(const Mat3& m) {
    return Mat3(Cross(m[1], m[2]), Cross(m[2], m[0]), Cross(m[0], m[1])) * Sign(glm::determinant(m));
  }

  std::array<const ShaderValues*, 4> SourcesOf(std::string_view name) const {
    const ShaderValues* const material = &*call_.material;
    if (call_.material->HasProperty(name)) return {call_.overrides.get(), material};
    return {call_.overrides.get(), material, &view_, &Shader::Globals()};
  }

  AssetRef<Texture> FindTexture(std::string_view name) const {
    if (call_.mainTexture && name == "_MainTex") return call_.mainTexture;
    for (const ShaderValues* const values : SourcesOf(name)) {
      if (AssetRef<Texture> texture = values ? values->GetTexture(name) : nullptr) return texture;
    }
    return nullptr;
  }

  std::span<const float> FindNumbers(std::string_view name) const {
    for (const ShaderValues* const values : SourcesOf(name)) {
      if (const auto numbers = values ? values->FindNumbers(name) : std::span<const float>(); !numbers.empty())
        return numbers;
    }
    const ShaderSource::Property* const property = source_.Find(name);
    return property ? std::span(&property->fallback.x, 4) : std::span<const float>();
  }

  bool IsSet(const ShaderSource::Property& property) const {
    if (property.type == ShaderSource::Type::Texture) return bool(FindTexture(property.name));
    const std::span<const float> numbers = FindNumbers(property.name);
    return !std::equal(numbers.begin(), numbers.begin() + std::min<size_t>(numbers.size(), 4), &property.fallback.x);
  }

  void BindTexture(const gl::Program::Uniform& uniform, GLint unit) const {
    AssetRef<Texture> texture = FindTexture(uniform.name);
    if (!texture) {
      const ShaderSource::Property* const property = source_.Find(uniform.name);
      texture = property && property->fallback.x > 0 ? Texture2D::White() : Texture2D::Black();
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    texture->Bind();
    glUniform1i(uniform.location, unit);
  }

  /// What is missing is sent as zero, lest the uniform keep the value of an earlier draw.
  void BindNumbers(const gl::Program::Uniform& uniform) const {
    std::span<const float> numbers = FindNumbers(uniform.name);
    std::vector<float> padded;
    const auto take = [&](size_t perElement) {
      if (numbers.size() >= perElement * uniform.count) return numbers.data();
      padded.assign(numbers.begin(), numbers.end());
      padded.resize(perElement * uniform.count);
      return std::as_const(padded).data();
    };
    switch (uniform.type) {
      case GL_FLOAT:
        return glUniform1fv(uniform.location, uniform.count, take(1));
      case GL_FLOAT_VEC2:
        return glUniform2fv(uniform.location, uniform.count, take(2));
      case GL_FLOAT_VEC3:
        return glUniform3fv(uniform.location, uniform.count, take(3));
      case GL_FLOAT_VEC4:
        return glUniform4fv(uniform.location, uniform.count, take(4));
      case GL_FLOAT_MAT4:
        return glUniformMatrix4fv(uniform.location, uniform.count, GL_FALSE, take(16));
    }
  }

  const DrawCall& call_;
  const ShaderValues& view_;
  const Mat4& viewProjection_;
  const ShaderSource& source_;
};

/// Against a clear depth every fragment passes "less or equal", since the clip space ends at the far plane.
bool PassesAnyDepth(DepthTest test, const gl::Surface& surface) {
  return test == DepthTest::Always || (test == DepthTest::LessEqual && surface.DepthIsClear());
}

/// The renderer's own copy, which writes each texel as it is.
bool IsPlainCopy(const Shader& shader) { return RenderSystem::Get().CopyShader() == &shader; }

size_t PassCount(const DrawCall& call) {
  if (!call.mesh || !call.material || !call.material->shader) return 0;
  const auto& subMeshes = call.mesh->Data().subMeshes;
  if (call.subMesh >= subMeshes.size() || subMeshes[call.subMesh].empty()) return 0;
  return call.material->shader->Source().passes.size();
}

/// Copies the main texture in place of a pass that would only repeat its texels where they are. Drawing a render
/// texture over the whole of another of its size is how a picture is passed on, and a software renderer then copies
/// memory rather than shading every pixel.
bool CopiesInPlace(RenderTexture& target, const Shader& shader, const RenderState& state, const Footprint& footprint,
                   const Binder& binder) {
  if (!footprint.readsInPlace || !IsPlainCopy(shader) || !binder.PlacesMainTextureAsIs()) return false;
  if (state.blend != BlendMode::Opaque || !state.colorWrite || state.depthWrite) return false;
  const AssetRef<RenderTexture> source = binder.MainTexture().As<RenderTexture>();
  if (!source || &*source == &target || source->Size() != target.Size() || source->Format() != target.Format())
    return false;
  target.Surface().CopyColorFrom(source->Surface());
  ++drawCount;
  return true;
}

}  // namespace

View::View(AssetRef<RenderTexture> target, const Mat4& worldToCamera, const Mat4& projection)
    : target_(std::move(target)), viewProjection_(projection * worldToCamera) {
  values_.SetVector("uCameraPosition", glm::inverse(worldToCamera)[3]);
  values_.SetVector("uTargetSize", Vec4(target_->Size(), 0, 0));
  values_.SetFloat("uTime", static_cast<float>(Time::Now()));
}

void View::Define(std::string_view name, int value) { defines_ += fmt::format("#define {} {}\n", name, value); }

void View::Draw(const DrawCall& call) {
  const size_t count = PassCount(call);
  const bool opaque = count > 0 && call.material->WritesOpaque(call.overrides.get());
  for (size_t pass = 0; pass < count; ++pass) DrawPass(call, pass, false, opaque);
}

void View::Cover(const DrawCall& call, std::optional<size_t> pass) {
  const size_t count = PassCount(call);
  if (count > 0 && pass >= count) Fail("the shader \"{}\" has no pass {}", call.material->shader->Name(), *pass);
  const bool opaque = count > 0 && call.material->WritesOpaque(call.overrides.get());
  for (size_t index = 0; index < count; ++index) {
    if (index == pass.value_or(index)) DrawPass(call, index, true, opaque);
  }
}

int64_t View::DrawCount() { return drawCount; }

void View::Prepare(const DrawCall& call) {
  if (!call.material || !call.material->shader || !GlWorker::Running()) return;
  Shader& shader = *call.material->shader;
  const ShaderValues none;
  const Mat4 unplaced(1);
  const Binder binder(call, none, unplaced);
  const bool opaque = call.material->WritesOpaque(call.overrides.get());
  for (size_t pass = 0; pass < shader.Source().passes.size(); ++pass) {
    RenderState state = call.material->StateOf(shader.Source().passes[pass]);
    if (opaque) state.blend = BlendMode::Opaque;
    shader.Prepare(pass, binder.Defines(state) + (shader.Source().lit ? lastLitDefines : std::string()));
  }
}

void View::DrawPass(const DrawCall& call, size_t pass, bool covers, bool writesOpaque) {
  Shader& shader = *call.material->shader;
  const ShaderSource::Pass& source = shader.Source().passes[pass];
  RenderState state = call.material->StateOf(source);
  if (covers) state = {state.blend, CullMode::Off, DepthTest::Always, false, state.colorWrite};
  // Blending opaque fragments writes what they are.
  if (writesOpaque) state.blend = BlendMode::Opaque;
  const Binder binder(call, values_, viewProjection_);
  const bool mirrored = (glm::determinant(Mat3(call.toWorld)) < 0) != call.insideOut;
  const bool flipFaces = mirrored != Graphics::InvertCulling();

  // A small mesh drawn as placed is measured; a cover spans the target whatever its measure.
  Footprint footprint;
  const Mat4 toClip = viewProjection_ * call.toWorld;
  if (source.standardVertex) footprint = Footprint::Of(call.mesh->Data(), call.subMesh, toClip, state.cull, !flipFaces);
  // The renderer's bounds took in the whole mesh; a part of it that lies outside (a roof above the view) would still
  // have each of its vertices placed and each of its triangles set up, on the drawing thread.
  if (source.placesAsDrawn && !covers && !footprint.outside && call.mesh->Data().subMeshes.size() > 1) {
    const Bounds* const part = call.mesh->SettledSubMeshBounds(call.subMesh);
    footprint.outside = part && Footprint::Outside(*part, toClip);
  }
  if (covers) {
    footprint.covers = true;
  } else if (footprint.outside) {
    return;
  }
  // Where nothing in the depth can stop a fragment, a covering pass writes every pixel.
  const bool reachesAll =
      footprint.covers && !shader.Source().discards && (covers || PassesAnyDepth(state.depthTest, target_->Surface()));
  if (reachesAll && CopiesInPlace(*target_, shader, state, footprint, binder)) return;

  if (shader.Source().lit && lastLitDefines != defines_) lastLitDefines = defines_;
  const gl::Program* const program =
      shader.Variant(pass, binder.Defines(state) + (shader.Source().lit ? defines_ : std::string()));
  if (!program) return;
  binder.Bind(*program);

  target_->Surface().BeginDraw(state, flipFaces, reachesAll);
  call.mesh->Draw(call.subMesh);
  ++drawCount;
}

}  // namespace quorva
