/*
 * Compiles and links GLSL into programs, and builds flag-selected variants of one source pair on
 * demand. A build puts the version line and defines before both stages, compiles each, links them,
 * and hands back an owning pointer or null with the log. Variants go through the same build the
 * first time their bits are asked for, and the outcome, good or bad, is remembered. All of it
 * needs a current GL context.
 */
#include "engine/render/gl/shader_program.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// The version line has to come before any other code, so the sources carry none. GLES gives
// fragment shaders no default float precision and samplers a low one, hence the extra lines.
std::string header(bool gles, std::string_view defines) {
  std::string h = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                         "precision highp sampler2D;\n"
                       : "#version 330 core\n";
  h += defines;
  h += "\n";
  return h;
}

GLuint compile(GLenum stage, const std::string& source, std::string* log) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // One spare byte keeps the text terminated even when the driver reports a log length of zero.
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    if (log)
      *log = std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + text.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::build(std::string_view vertex,
                                                    std::string_view fragment,
                                                    std::string_view defines, bool gles,
                                                    std::string* log) {
  const std::string top = header(gles, defines);
  const GLuint vs = compile(GL_VERTEX_SHADER, top + std::string(vertex), log);
  if (!vs) return nullptr;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, top + std::string(fragment), log);
  if (!fs) {
    glDeleteShader(vs);
    return nullptr;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    glGetProgramInfoLog(program, length, nullptr, text.data());
    if (log) *log = std::string("link: ") + text.data();
    glDeleteProgram(program);
    return nullptr;
  }
  // The constructor is private, which rules out std::make_unique.
  return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() {
  glDeleteProgram(id_);
}

// A name the linked program does not use gives -1, which is cached as well. GL ignores writes to
// -1, so callers can set uniforms that a variant has compiled out.
GLint ShaderProgram::location(const std::string& name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const GLint loc = glGetUniformLocation(id_, name.c_str());
  locations_.emplace(name, loc);
  return loc;
}

// The program must be in use, as glUniform1i writes to the current one. `unit` stays the active
// texture unit afterwards.
void ShaderProgram::setTexture(const std::string& name, int unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform1i(location(name), unit);
}

// One slot per flag combination, so 4 flags make 16. `flags_` is declared before `programs_` and
// thus already filled when its size is read here.
ShaderVariants::ShaderVariants(std::string vertex, std::string fragment,
                               std::vector<std::string> flags, bool gles)
    : vertex_(std::move(vertex)),
      fragment_(std::move(fragment)),
      flags_(std::move(flags)),
      gles_(gles),
      programs_(std::size_t(1) << std::min<std::size_t>(flags_.size(), 16)),
      tried_(programs_.size(), false) {}

// Bits 5 with the flags LIT, GLOSSY, CAUSTICS, TEXTURED define LIT and CAUSTICS. The attempt is
// marked before building, so a failed variant costs one compile and then returns null at once. The
// pointer stays owned by this object, and `error_` holds the latest failure.
ShaderProgram* ShaderVariants::get(unsigned bits) {
  if (bits >= programs_.size()) return nullptr;
  if (!tried_[bits]) {
    tried_[bits] = true;
    std::string defines;
    for (std::size_t i = 0; i < flags_.size(); ++i)
      if (bits & (1u << i)) defines += "#define " + flags_[i] + " 1\n";
    std::string log;
    programs_[bits] = ShaderProgram::build(vertex_, fragment_, defines, gles_, &log);
    if (!programs_[bits]) error_ = log;
  }
  return programs_[bits].get();
}

int ShaderVariants::built() const {
  return int(std::count_if(programs_.begin(), programs_.end(),
                           [](const auto& p) { return p != nullptr; }));
}

}  // namespace engine
