#include "platform/render/shader_source.h"

#include <algorithm>
#include <sstream>

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace quorva {
namespace {

using Type = ShaderSource::Type;

template <class T>
T Required(std::optional<T> value, std::string_view text) {
  if (!value) Fail("\"{}\" is not understood", text);
  return *value;
}

bool ParseSwitch(std::string_view text) {
  if (text != "true" && text != "false") Fail("\"{}\" is neither true nor false", text);
  return text == "true";
}

RenderState ParseState(std::istream& words) {
  RenderState state;
  for (std::string word; words >> word;) {
    const std::vector<std::string> pair = Split(word, "=");
    const std::string& key = pair.front();
    const std::string& value = pair.back();
    if (key == "blend") {
      state.blend = Required(ParseEnum<BlendMode>(value), word);
    } else if (key == "cull") {
      state.cull = Required(ParseEnum<CullMode>(value), word);
    } else if (key == "depthTest") {
      state.depthTest = Required(ParseEnum<DepthTest>(value), word);
    } else if (key == "depthWrite") {
      state.depthWrite = ParseSwitch(value);
    } else if (key == "colorWrite") {
      state.colorWrite = ParseSwitch(value);
    } else {
      Fail("a pass has no setting \"{}\"", key);
    }
  }
  return state;
}

Type ParseType(std::string_view word) {
  if (word == "float") return Type::Float;
  if (word == "color" || word == "vector") return Type::Vector;
  if (word == "texture") return Type::Texture;
  Fail("\"{}\" is not understood", word);
}

std::string NextWord(std::istream& words) {
  std::string word;
  if (!(words >> word)) Fail("the line ends too early");
  return word;
}

ShaderSource::Property ParseProperty(Type type, std::istream& words, bool global) {
  ShaderSource::Property property{NextWord(words), type, Vec4(type == Type::Texture ? 1 : 0), global};
  std::string word;
  for (int i = 0; i < 4 && words >> word; ++i) property.fallback[i] = Required(ParseNumber<float>(word), word);
  return property;
}

std::string Declaration(const ShaderSource::Property& property) {
  if (property.type == Type::Texture) return fmt::format("uniform highp sampler2D {};\n", property.name);
  return fmt::format("uniform highp {} {};\n", property.type == Type::Float ? "float" : "vec4", property.name);
}

class Parser final {
 public:
  explicit Parser(const std::function<std::string(std::string_view)>& readInclude) : readInclude_(readInclude) {}

  void Read(const std::string& line, int number) {
    if (!line.starts_with('@')) {
      *section_ += line + '\n';
      return;
    }
    std::istringstream words(line.substr(1));
    ReadDirective(NextWord(words), words);
    // The compiler's messages then count the file's own lines.
    *section_ += fmt::format("#line {}\n", number + 1);
  }

  ShaderSource Finish() {
    if (source_.passes.empty()) Fail("there is no pass");
    // A stage places each vertex where it is drawn when it calls a function that a piece declares to place it so, and
    // neither the stage nor the shader's own shared text nor its includes write the position themselves.
    const bool sharedPlaces = Contains(source_.shared, "gl_Position");
    std::string code = source_.shared.insert(0, Piece("common"));
    for (ShaderSource::Pass& pass : source_.passes) {
      if (pass.fragment.empty()) Fail("a pass has no fragment stage");
      pass.standardVertex = pass.vertex.empty();
      if (pass.standardVertex) pass.vertex = "void main() { StandardVertex(); }\n";
      pass.placesAsDrawn = pass.standardVertex || (!sharedPlaces && !Contains(pass.vertex, "gl_Position") &&
                                                   std::ranges::any_of(placing_, [&](const std::string& function) {
                                                     return Contains(pass.vertex, function + "();");
                                                   }));
      code += pass.vertex + pass.fragment;
    }
    source_.discards = Contains(code, "discard");
    if (!source_.opaqueAt.empty()) CheckOpaqueAt();

    // The common piece uses the main texture, whether or not the shader names it.
    std::string declarations = source_.Find("_MainTex") ? "" : "const highp vec4 _MainTex_ST = vec4(1, 1, 0, 0);\n";
    for (ShaderSource::Property& property : source_.properties) {
      property.tested = Contains(code, "HAS" + property.name);
      declarations += Declaration(property);
    }
    source_.shared.insert(0, declarations);
    return std::move(source_);
  }

 private:
  void ReadDirective(const std::string& directive, std::istream& words) {
    if (directive == "queue") {
      const std::string word = NextWord(words);
      source_.queue = Required(ParseNumber<int>(word), word);
    } else if (directive == "opaqueAt") {
      source_.opaqueAt = NextWord(words);
    } else if (directive == "include") {
      const std::string name = NextWord(words);
      source_.lit |= name == "lighting";
      *section_ += Piece(name);
    } else if (directive == "pass") {
      source_.passes.push_back({ParseState(words)});
      section_ = &source_.shared;
    } else if (directive == "vertex" || directive == "fragment") {
      if (source_.passes.empty()) Fail("a stage must follow a pass");
      section_ = directive == "vertex" ? &source_.passes.back().vertex : &source_.passes.back().fragment;
    } else {
      const bool global = directive == "global";
      Declare(ParseProperty(ParseType(global ? NextWord(words) : directive), words, global));
    }
  }

  /// Drawn with the opaque calls, the passes must write the depth that hides what lies behind them, and blend by the
  /// alpha that the property gives.
  void CheckOpaqueAt() const {
    const ShaderSource::Property* const property = source_.Find(source_.opaqueAt);
    if (!property || property->type != Type::Float || property->global) {
      Fail("@opaqueAt names no float property of the shader: \"{}\"", source_.opaqueAt);
    }
    for (const ShaderSource::Pass& pass : source_.passes) {
      if (pass.state.blend != BlendMode::Alpha || !pass.state.depthWrite || !pass.state.colorWrite) {
        Fail("@opaqueAt needs passes that blend by alpha and write the depth");
      }
    }
  }

  /// A shared piece's GLSL, each of its own directives left as an empty line. `@placesAsDrawn` *function*: a vertex
  /// stage that calls the function places each vertex as `StandardVertex()` does. The piece must define it, so that a
  /// function renamed without its declaration fails here rather than turning the culling that relies on it off.
  std::string Piece(std::string_view name) {
    std::string text = readInclude_(name);
    std::vector<std::string> declared;
    for (size_t start = 0; start < text.size();) {
      size_t end = std::min(text.find('\n', start), text.size());
      if (text[start] == '@') {
        std::istringstream words(text.substr(start + 1, end - start - 1));
        const std::string directive = NextWord(words);
        if (directive != "placesAsDrawn") Fail("the piece \"{}\" has no directive \"{}\"", name, directive);
        declared.push_back(NextWord(words));
        text.erase(start, end - start);
        end = start;
      }
      start = end + 1;
    }
    for (const std::string& function : declared) {
      if (!Contains(text, fmt::format("void {}()", function))) {
        Fail("the piece \"{}\" declares {}, which it does not define", name, function);
      }
    }
    placing_.insert(placing_.end(), declared.begin(), declared.end());
    return text;
  }

  void Declare(const ShaderSource::Property& property) {
    source_.properties.push_back(property);
    if (property.type == Type::Texture) {
      source_.properties.push_back({property.name + "_ST", Type::Vector, {1, 1, 0, 0}, property.global});
    }
  }

  const std::function<std::string(std::string_view)>& readInclude_;
  ShaderSource source_;
  std::string* section_ = &source_.shared;
  std::vector<std::string> placing_;  ///< The functions that the pieces declare to place each vertex as drawn.
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text,
                                 const std::function<std::string(std::string_view)>& readInclude) {
  Parser parser(readInclude);
  int number = 0;
  for (const std::string& line : Split(WithoutByteOrderMark(text), "\n")) {
    try {
      parser.Read(line, ++number);
    } catch (const Error& error) {
      Fail("line {}: {}", number, error.what());
    }
  }
  return parser.Finish();
}

const ShaderSource::Property* ShaderSource::Find(std::string_view name) const {
  const auto found = std::ranges::find(properties, name, &Property::name);
  return found == properties.end() ? nullptr : &*found;
}

}  // namespace quorva
