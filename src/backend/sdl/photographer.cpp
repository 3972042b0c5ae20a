/*
 * Renders frames off screen at a fixed scale, into a texture that serves as the framebuffer's
 * colour. Draw runs the painter and waits for the result; Shoot reads it back as a bitmap, and
 * Coverage counts the pixels drawn.
 */
#include "backend/sdl/photographer.h"

#include <glm/common.hpp>

namespace spruce {
namespace {

std::vector<Sprite> SpritesOf(const DrawList& frame) {
  std::vector<Sprite> sprites;
  for (const Drawing& drawing : frame.drawings) {
    const Quad* quad = std::get_if<Quad>(&drawing.shape);
    if (quad && quad->sprite) sprites.push_back(quad->sprite);
  }
  return sprites;
}

}  // namespace

Photographer::Photographer(float scale)
    : fit_(glm::round(kScreenSize * scale)), film_(Bitmap(fit_.size.x, fit_.size.y)) {
  // They stay bound for the life of the context, and end with it.
  GLuint framebuffer, depth;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, film_.id(), 0);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  // The painter's solid pass relies on this depth buffer, so it has the same size as the film.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, fit_.size.x, fit_.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void Photographer::Draw(const DrawList& frame) {
  painter_.Draw(frame, fit_);
  glFinish();
}

Bitmap Photographer::Shoot(const DrawList& frame) {
  sprites().Keep(SpritesOf(frame));
  Draw(frame);
  Bitmap shot(fit_.size.x, fit_.size.y);
  // OpenGL returns the bottom row first. At four bytes a pixel, rows meet the default pack
  // alignment of 4 without padding.
  glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
  return shot;
}

float Photographer::Coverage(const DrawList& frame) {
  GLuint query, pixels;
  glGenQueries(1, &query);
  glBeginQuery(GL_SAMPLES_PASSED, query);
  Draw(frame);
  glEndQuery(GL_SAMPLES_PASSED);
  glGetQueryObjectuiv(query, GL_QUERY_RESULT, &pixels);
  glDeleteQueries(1, &query);
  // Counts what passed the depth test, layer upon layer, as a share of the surface. A solid
  // full-screen picture under a sheer one over a quarter gives 1.25; clearing adds nothing.
  return pixels / (fit_.size.x * fit_.size.y);
}

}  // namespace spruce
