#pragma once

#include <string>
#include <vector>

namespace spruce::assets {

/// SVG units to a world unit.
constexpr double kSvgUnits = 100;

struct ViewBox {
  double x = 0, y = 0, width = 0, height = 0;
};

/// One layer of an art document, cut loose from the others. Lengths are SVG units, y down.
struct Layer {
  std::string id;
  /// A document of its own, with the layer and only what it refers to. It decides all of the fields below.
  std::string svg;
  ViewBox view;
  double pixels_per_unit = 0;
  double pivot_x = 0, pivot_y = 0;
  /// How far its filters carry colour.
  double filter_reach = 0;
};

/// Throws if the document is broken.
std::vector<Layer> SplitIntoLayers(const std::string& svg);

}  // namespace spruce::assets
