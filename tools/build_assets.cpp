/*
 * Runs the asset build on three paths from the command line and turns its report into messages and
 * an exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "assets/build.h"

int main(int argc, char** argv) try {
  // The program's own name counts too, so three paths make 4.
  if (argc != 4) {
    fmt::print(stderr, "usage: build-assets CONTENT OUTPUT CACHE\n");
    return EXIT_FAILURE;
  }
  const auto report = spruce::assets::Build({.content = argv[1], .output = argv[2], .cache = argv[3]});
  for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
  if (report.made > 0) fmt::print("New sprites and sounds: {}\n", report.made);
  // One reported error fails the run, even if new files were made.
  return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return EXIT_FAILURE;
}
