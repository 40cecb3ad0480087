/*
 * Compiles two stages into a GL program, links it and lists its active uniforms, throwing the
 * first line of the driver's log when a step fails. Both entry points share this path; they differ
 * in who made the program.
 */
#include "platform/render/gl/program.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "platform/base/error.h"

namespace quorva::gl {
namespace {

std::string InfoLog(GLuint object, decltype(glGetShaderInfoLog) read) {
  std::string log(1024, '\0');
  GLsizei length = 0;
  read(object, log.size(), &length, log.data());
  log.resize(length);
  // Without a newline, find gives npos and the whole log is kept.
  return log.substr(0, log.find('\n'));
}

void AttachStage(GLuint program, GLenum type, const std::string& source) {
  const GLuint stage = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  glAttachShader(program, stage);
  glDeleteShader(stage);  // Takes effect when the program goes.

  GLint compiled = GL_FALSE;
  // Still valid after the deletion above, since the attachment keeps the stage alive; a throw here
  // therefore leaves it to go with the program.
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  if (!compiled) Fail("{}", InfoLog(stage, glGetShaderInfoLog));
}

std::vector<Program::Uniform> ListUniforms(GLuint program) {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  std::vector<Program::Uniform> uniforms(count);
  for (GLint i = 0; i < count; ++i) {
    char name[128] = {};
    glGetActiveUniform(program, i, sizeof name, nullptr, &uniforms[i].count, &uniforms[i].type, name);
    uniforms[i].location = glGetUniformLocation(program, name);
    // GL reports an array as "lights[0]", which is kept as "lights" with its length in count.
    uniforms[i].name.assign(name, std::strcspn(name, "["));
  }
  return uniforms;
}

}  // namespace

Program Program::Link(const std::string& vertex, const std::string& fragment) {
  // Owned before anything can throw, so a failed link frees the program.
  Handle handle(Kind::Program);
  std::vector<Uniform> uniforms = LinkInto(handle.Name(), vertex, fragment);
  return {std::move(handle), std::move(uniforms)};
}

std::vector<Program::Uniform> Program::LinkInto(unsigned name, const std::string& vertex, const std::string& fragment) {
  AttachStage(name, GL_VERTEX_SHADER, vertex);
  AttachStage(name, GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(name);

  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) Fail("{}", InfoLog(name, glGetProgramInfoLog));
  return ListUniforms(name);
}

}  // namespace quorva::gl
