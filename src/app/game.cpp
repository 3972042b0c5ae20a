/*
 * Sets up one launch: the engine is built first, then the services, and only when both exist is
 * the first scene requested, either the ads test or scene 0.
 */
#include "app/game.h"

#include "app/catalogue.h"

namespace spruce {

Game::Game(Backend& backend, const GameOptions& options)
    : engine(backend, GameCatalogue(),
             {.content_dir = SPRUCE_CONTENT_DIR,
              .asset_dir = SPRUCE_ASSET_DIR,
              .data_dir = options.data_dir,
              .seed = options.seed}),
      services(
          {.content_dir = SPRUCE_CONTENT_DIR, .data_dir = options.data_dir, .threaded = options.threaded}) {
  if (options.ads_test) {
    engine.world.Load("AdsTest");
  } else {
    engine.world.Load(0);
  }
}

}  // namespace spruce
