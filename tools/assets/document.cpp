/*
 * Splits an SVG document into layers that can each be drawn alone. Parsing cuts the document into
 * pieces and notes which piece holds each id; every `<g>` directly below the root then becomes a
 * layer. From a layer the references are followed from piece to piece, and the pieces reached are
 * copied into a new document. A layer's text therefore changes only when something it draws on
 * does, which lets the build redraw just the layers concerned.
 */
#include "assets/document.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace spruce::assets {
namespace {

using Node = pugi::xml_node;

constexpr double kDefaultPixelsPerUnit = 100;
/// A Gaussian blur is spent after this many standard deviations.
constexpr double kBlurReach = 3;

bool Is(Node node, std::string_view name) { return node.name() == name; }

template <class Visit>
void ForEachElement(Node node, const Visit& visit) {
  if (node.type() != pugi::node_element) return;
  visit(node);
  for (Node child : node) ForEachElement(child, visit);
}

// Takes exactly as many numbers as there are arguments, parted by spaces or commas. For two
// numbers "110 -50" passes, "4" fails for want of a second, and "4 5 6" fails because text is left
// over.
template <class... Numbers>
bool ReadNumbers(std::string text, Numbers&... numbers) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  return (stream >> ... >> numbers) && (stream >> std::ws).eof();
}

/// The ids that an element names, in `href` or as `url(#id)`.
std::vector<std::string> References(Node element) {
  std::vector<std::string> ids;
  const auto add_urls = [&](std::string_view text) {
    for (auto at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
      // Skips quotes and the hash, so `url('#dot')` gives "dot". The limit keeps `substr` within
      // range when nothing follows the bracket.
      const auto begin = std::min(text.find_first_not_of(" '\"#", at + 4), text.size());
      ids.emplace_back(text.substr(begin, text.find_first_of(" '\")", begin) - begin));
    }
  };
  for (pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view value = attribute.value();
    // Matches `xlink:href` as well as `href`. The comparison counts as 1 or 0, so it drops a
    // leading hash and leaves other values whole.
    if (std::string_view(attribute.name()).ends_with("href"))
      ids.emplace_back(value.substr(value.starts_with('#')));
    add_urls(value);
  }
  if (Is(element, "style")) add_urls(element.text().get());
  return ids;
}

// A blur with a deviation of 20 reaches 3 * 20 = 60 units. Only the direct children of a
// `<filter>` count.
double FilterReach(Node element) {
  const auto length = [&](const char* name) { return std::abs(element.attribute(name).as_double()); };
  if (!Is(element.parent(), "filter")) return 0;
  return kBlurReach * length("stdDeviation") + length("radius") + std::max(length("dx"), length("dy"));
}

/// A parsed art document. Its pieces are the children of its root and of its `<defs>`.
class Document {
 public:
  // `text_` only views the string, which therefore has to outlive the document.
  explicit Document(const std::string& svg) : text_(svg) {
    const pugi::xml_parse_result parsed = xml_.load_buffer(svg.data(), svg.size());
    if (!parsed)
      throw std::runtime_error(fmt::format("line {}: {}", LineAt(parsed.offset), parsed.description()));
    root_ = xml_.document_element();
    if (!ReadNumbers(root_.attribute("viewBox").value(), view_.x, view_.y, view_.width, view_.height) ||
        view_.width <= 0 || view_.height <= 0)
      Fail(root_, "the root needs a viewBox");
    for (Node child : root_) {
      if (!Is(child, "defs")) {
        AddPiece(child);
        continue;
      }
      for (Node definition : child) AddPiece(definition);
    }
  }

  std::vector<Layer> Layers() const {
    std::vector<Layer> layers;
    for (Node group : root_.children("g")) layers.push_back(Cut(group));
    return layers;
  }

 private:
  // Every id inside the piece leads to the piece as a whole, so a reference to a nested element
  // brings along everything around it. An id has to be unique in the whole document, or a
  // reference could mean two pieces.
  void AddPiece(Node piece) {
    pieces_.push_back(piece);
    ForEachElement(piece, [&](Node element) {
      const std::string id = element.attribute("id").value();
      if (!id.empty() && !piece_with_id_.emplace(id, piece).second)
        Fail(element, fmt::format("the id '{}' is used twice", id));
    });
  }

  Layer Cut(Node group) const {
    Layer layer{.id = group.attribute("id").value(), .view = view_};
    // The id becomes a file name in the output, where a slash would make a folder.
    if (layer.id.empty() || layer.id.find('/') != layer.id.npos) Fail(group, "a layer needs a plain id");
    // The layer's own value comes first, then the root's, then the default.
    layer.pixels_per_unit =
        group.attribute("data-ppu").as_double(root_.attribute("data-ppu").as_double(kDefaultPixelsPerUnit));
    if (layer.pixels_per_unit <= 0) Fail(group, "data-ppu has to be a positive number");
    if (!ReadNumbers(group.attribute("data-pivot").as_string("0 0"), layer.pivot_x, layer.pivot_y))
      Fail(group, "data-pivot has to be two numbers");

    const std::set<Node> needed = PiecesFor(group);
    for (Node piece : needed)
      ForEachElement(piece, [&](Node element) {
        layer.filter_reach = std::max(layer.filter_reach, FilterReach(element));
      });
    layer.svg = Assemble(group, needed);
    return layer;
  }

  /// The layer, the style sheets, and all that they refer to at any remove.
  std::set<Node> PiecesFor(Node layer) const {
    std::vector<Node> open{layer};
    std::ranges::copy_if(pieces_, std::back_inserter(open), [](Node piece) { return Is(piece, "style"); });
    std::set<Node> needed;
    while (!open.empty()) {
      const Node piece = open.back();
      open.pop_back();
      // A piece is opened only once, so references that form a circle still come to an end.
      if (!needed.insert(piece).second) continue;
      ForEachElement(piece, [&](Node element) {
        for (const std::string& id : References(element)) {
          // The layer is passed on because the faulty element may sit in a shared definition, from
          // which `Fail` could not tell whose it is.
          if (!piece_with_id_.contains(id)) Fail(element, fmt::format("nothing has the id '{}'", id), layer);
          open.push_back(piece_with_id_.at(id));
        }
      });
    }
    return needed;
  }

  std::string Assemble(Node layer, const std::set<Node>& needed) const {
    pugi::xml_document alone;
    Node root = alone.append_child("svg");
    for (pugi::xml_attribute attribute : root_.attributes()) root.append_copy(attribute);
    Node definitions = root.append_child("defs");
    // Going through `pieces_` keeps the order of the document; the set is ordered by node handles,
    // which could change the text, and so its hash, between runs. Other layers that are needed go
    // into the definitions, where they are drawn only through a reference.
    for (Node piece : pieces_)
      if (needed.contains(piece)) (piece == layer ? root : definitions).append_copy(piece);
    std::ostringstream text;
    alone.save(text, "", pugi::format_raw);
    return std::move(text).str();
  }

  // Counts the line breaks ahead of the offset, so the first line is 1.
  long LineAt(std::ptrdiff_t offset) const {
    return 1 + std::ranges::count(text_.substr(0, static_cast<std::size_t>(offset)), '\n');
  }

  // Without a given layer, climbs from the element to the top-level `<g>` around it. An element
  // under `<defs>` has none, and its message gives only the line.
  [[noreturn]] void Fail(Node element, std::string_view problem, Node layer = {}) const {
    for (Node above = element; above && !layer; above = above.parent())
      if (above.parent() == root_ && Is(above, "g")) layer = above;
    const std::string where = layer ? fmt::format("layer '{}', ", layer.attribute("id").value()) : "";
    throw std::runtime_error(fmt::format("{}line {}: {}", where, LineAt(element.offset_debug()), problem));
  }

  std::string_view text_;
  pugi::xml_document xml_;
  Node root_;
  ViewBox view_;
  std::vector<Node> pieces_;
  std::map<std::string, Node> piece_with_id_;
};

}  // namespace

std::vector<Layer> SplitIntoLayers(const std::string& svg) { return Document(svg).Layers(); }

}  // namespace spruce::assets
