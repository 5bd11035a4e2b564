// A linked GL program built from one GLSL source pair that serves both desktop GL 3.3
// core and GLES 3.0: the version line (and ES precision) is put in front at build time,
// with optional #defines for variants. Uniform locations are looked up once.
#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class ShaderProgram {
 public:
  // The program, or null with the compiler's or linker's log in `log`.
  static std::unique_ptr<ShaderProgram> build(std::string_view vertex, std::string_view fragment,
                                              std::string_view defines, bool gles,
                                              std::string* log);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void use() const { glUseProgram(id_); }
  GLint location(const std::string& name);

  void set(const std::string& name, int v) { glUniform1i(location(name), v); }
  void set(const std::string& name, float v) { glUniform1f(location(name), v); }
  void set(const std::string& name, const Vec2& v) { glUniform2fv(location(name), 1, &v.x); }
  void set(const std::string& name, const glm::ivec2& v) { glUniform2i(location(name), v.x, v.y); }
  void set(const std::string& name, const Vec3& v) { glUniform3fv(location(name), 1, &v.x); }
  void set(const std::string& name, const Vec4& v) { glUniform4fv(location(name), 1, &v.x); }
  void set(const std::string& name, const glm::mat3& m) {
    glUniformMatrix3fv(location(name), 1, GL_FALSE, &m[0][0]);
  }
  void set(const std::string& name, const Mat4& m) {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, &m[0][0]);
  }
  void setArray(const std::string& name, const Vec4* v, int count) {
    glUniform4fv(location(name), count, &v[0].x);
  }
  // Binds `texture` to `unit` and points the sampler uniform at it.
  void setTexture(const std::string& name, int unit, GLuint texture);

 private:
  explicit ShaderProgram(GLuint id) : id_(id) {}
  GLuint id_;
  std::unordered_map<std::string, GLint> locations_;
};

// The variants of one source pair, one #define per flag bit, each linked on its first
// need. The GL driver keeps about a megabyte for every linked program (its shader
// copies and state), so a variant nothing draws is never built. A variant that fails
// to build stays null and is not tried again; its log is kept.
class ShaderVariants {
 public:
  // `flags[i]` is the define for bit i; at most 16 flags.
  ShaderVariants(std::string vertex, std::string fragment, std::vector<std::string> flags,
                 bool gles);
  ShaderProgram* get(unsigned bits);
  // How many variants are linked now.
  int built() const;
  const std::string& error() const { return error_; }

 private:
  std::string vertex_, fragment_;
  std::vector<std::string> flags_;
  bool gles_;
  std::vector<std::unique_ptr<ShaderProgram>> programs_;  // by bits
  std::vector<bool> tried_;
  std::string error_;
};

}  // namespace engine
