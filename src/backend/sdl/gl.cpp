/*
 * Wraps OpenGL textures and shader programs, and keeps the levels of a picture as textures. Expect
 * may start a level's mosaic on a thread; LevelFor collects it, or makes it on the spot, and
 * uploads it on the calling thread, where the context is current. Each level is then kept for the
 * life of its Picture.
 */
#include "backend/sdl/gl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/log.h"

namespace spruce::sdl {

Texture::Texture(GLenum format, int width, int height, const void* texels) {
  glGenTextures(1, &id_);
  Bind(0);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  // Alpha rows are packed without padding. With OpenGL's default alignment of 4, a plane whose
  // width is not a multiple of 4 would be read askew.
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

Picture::Picture(int width, int height, std::function<Mosaic(int)> make)
    : texels_(width, height), last_level_(CountLevels(width, height) - 1), make_(std::move(make)) {}

// `bind_front` stores its own copy of the bitmap, so levels can be made after the caller's is
// gone.
Picture::Picture(const Bitmap& premultiplied)
    : Picture(premultiplied.width, premultiplied.height, std::bind_front(MakeMosaic, premultiplied)) {}

int Picture::IndexFor(Vec2 span) const {
  // Leans to the sharper level: a pixel spans from 0.85 to 1.7 of its texels.
  const float ideal = std::log2(std::max(texels_.x / span.x, texels_.y / span.y)) + 0.25f;
  // A picture 800 texels wide on 200 pixels gives log2(4) + 0.25 = 2.25, so level 2, if there are
  // that many. An enlarged picture goes below zero and gets level 0.
  return ideal > 0 ? static_cast<int>(std::min<float>(ideal, last_level_)) : 0;
}

void Picture::Expect(Vec2 span) {
  constexpr float kWorthAThread = 200 * 200;
  const int level = IndexFor(span);
  // Small spans are left to LevelFor: 100 by 300 is 30000 pixels, less than the 40000 that pay for
  // a thread.
  if (span.x * span.y < kWorthAThread || levels_.contains(level) || expected_.contains(level)) return;
  // Several levels may be in the making at once, so `make_` must bear concurrent calls. Destroying
  // a future from `std::async` waits for its thread.
  expected_.emplace(level, std::async(std::launch::async, make_, level));
}

const Picture::Level& Picture::LevelFor(Vec2 span) {
  const int level = IndexFor(span);
  if (const auto found = levels_.find(level); found != levels_.end()) return found->second;
  // A picture that cannot be made is logged once, and stays blank.
  Mosaic mosaic;
  // Taken out of the map because a future can be read only once. Its `get` waits for the thread
  // and rethrows what was thrown there.
  auto expected = expected_.extract(level);
  Guarded({}, [&] { mosaic = expected ? expected.mapped().get() : make_(level); });
  Level made{Texture(mosaic.atlas), std::move(mosaic.solid), std::move(mosaic.sheer)};
  return levels_.emplace(level, std::move(made)).first->second;
}

Program::Program(const char* prelude, const char* vertex, const char* fragment) {
  for (const auto& [stage, source] : {std::pair{GL_VERTEX_SHADER, vertex}, {GL_FRAGMENT_SHADER, fragment}}) {
    const GLuint shader = glCreateShader(stage);
    const std::array parts{"#version 120\n", prelude, source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(id_, shader);
    // Only marks the shader: OpenGL keeps it until the program it is attached to is gone.
    glDeleteShader(shader);
  }
  // Attribute indices take effect at linking, so they are bound before it. Submit relies on the
  // order 0, 1, 2.
  for (GLuint index = 0; const char* name : {"position", "source", "share"})
    glBindAttribLocation(id_, index++, name);
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("the graphics driver does not support OpenGL 2.1 shaders");
}

}  // namespace spruce::sdl
