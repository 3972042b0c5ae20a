#pragma once

#include <SDL_opengl.h>

#include <cstdint>
#include <utility>

#include "backend/image/mosaic.h"

namespace spruce::sdl {

/// A smoothly filtered texture in the current OpenGL context.
class Texture {
 public:
  explicit Texture(const Bitmap& bitmap)
      : Texture(GL_RGBA, bitmap.width, bitmap.height, bitmap.pixels.data()) {}
  explicit Texture(const Plane& plane) : Texture(GL_ALPHA, plane.width, plane.height, plane.texels.data()) {}
  Texture(Texture&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  ~Texture() { glDeleteTextures(1, &id_); }

  GLuint id() const { return id_; }
  void Bind(int unit) const;
  /// Sends the rows from `begin` up to `end` again.
  void Update(const Plane& plane, int begin, int end);

 private:
  Texture(GLenum format, int width, int height, const void* texels);

  GLuint id_ = 0;
};

/// A picture that is ready to be drawn at any size.
class Picture {
 public:
  struct Level {
    Texture atlas;
    std::vector<Mosaic::Strip> strips;
  };

  explicit Picture(std::vector<Mosaic> mosaics);

  /// The resolution that looks best when a pixel of the screen spans this many of the full picture's.
  const Level& LevelFor(float minification) const;

 private:
  std::vector<Level> levels_;
};

/// A linked pair of shaders, whose attributes are `position`, `source` and `share`, in that order.
class Program {
 public:
  /// `prelude` goes before both sources.
  Program(const char* prelude, const char* vertex, const char* fragment);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(id_); }

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = glCreateProgram();
};

}  // namespace spruce::sdl
