#pragma once

#include <SDL_opengl.h>

#include <cstdint>
#include <functional>
#include <future>
#include <map>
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

/// A picture that can be drawn at any size. Each of its levels is made when it is first wanted.
class Picture {
 public:
  struct Level {
    Texture atlas;
    std::vector<Mosaic::Strip> solid, sheer;
  };

  Picture(int width, int height, std::function<Mosaic(int level)> make);
  explicit Picture(const Bitmap& premultiplied);

  /// The level that looks best when the whole picture spans this many pixels.
  const Level& LevelFor(Vec2 span);
  /// Starts making that level on a thread, if it is missing, so that a frame's new pictures are made side by
  /// side.
  void Expect(Vec2 span);

 private:
  int IndexFor(Vec2 span) const;

  Vec2 texels_;
  int last_level_;
  std::function<Mosaic(int level)> make_;
  std::map<int, Level> levels_;
  std::map<int, std::future<Mosaic>> expected_;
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
