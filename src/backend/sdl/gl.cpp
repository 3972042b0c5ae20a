#include "backend/sdl/gl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace spruce::sdl {

Texture::Texture(GLenum format, int width, int height, const void* texels) {
  glGenTextures(1, &id_);
  Bind(0);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, texels);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, id_);
}

void Texture::Update(const Plane& plane, int begin, int end) {
  if (begin >= end) return;
  Bind(0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, plane.width, end - begin, GL_ALPHA, GL_UNSIGNED_BYTE,
                  &plane.texels[begin * plane.width]);
}

Picture::Picture(std::vector<Mosaic> mosaics) {
  for (Mosaic& mosaic : mosaics) levels_.push_back({Texture(mosaic.atlas), std::move(mosaic.strips)});
}

const Picture::Level& Picture::LevelFor(float minification) const {
  // Leans to the sharper level: a pixel spans from 0.85 to 1.7 of its texels.
  const float level = std::log2(minification) + 0.25f;
  return levels_[level > 0 ? static_cast<int>(std::min(level, levels_.size() - 1.f)) : 0];
}

Program::Program(const char* prelude, const char* vertex, const char* fragment) {
  for (const auto& [stage, source] : {std::pair{GL_VERTEX_SHADER, vertex}, {GL_FRAGMENT_SHADER, fragment}}) {
    const GLuint shader = glCreateShader(stage);
    const std::array parts{"#version 120\n", prelude, source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(id_, shader);
    glDeleteShader(shader);
  }
  for (GLuint index = 0; const char* name : {"position", "source", "share"})
    glBindAttribLocation(id_, index++, name);
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("the graphics driver does not support OpenGL 2.1 shaders");
}

}  // namespace spruce::sdl
