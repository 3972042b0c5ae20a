/*
 * Turns YAML text into a tree of Data nodes that carry their own file and line, so later stages
 * can report an error without the parser. Parse loads the text, then one Converter copies the
 * nodes depth first and charges a budget as it goes. Syntax errors from yaml-cpp are rethrown
 * through Fail as ContentError, the same type that a repeated key raises.
 */
#include "engine/content/data.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <utility>

#include "engine/content/budget.h"

namespace spruce {
namespace {

/// Copies a YAML tree, within a budget.
class Converter {
 public:
  explicit Converter(std::string file) : file_(std::make_shared<std::string>(std::move(file))) {}

  // yaml-cpp counts lines from 0 and gives -1 for a null mark, so 4 becomes 5 and -1 becomes 1.
  Data At(const YAML::Mark& mark) const { return {.file = file_, .line = std::max(mark.line, 0) + 1}; }

  Data Convert(const YAML::Node& node, int depth = 0) {
    Data data = At(node.Mark());
    // Charged before the text is copied. An alias is walked again at each use, so its repeats are
    // charged too.
    budget_.Spend(data, sizeof(Data) + node.Scalar().size(), depth);
    if (node.IsScalar()) {
      data.kind = Data::Kind::kText;
      data.text = node.Scalar();
    } else if (node.IsSequence()) {
      data.kind = Data::Kind::kList;
      for (const YAML::Node& item : node) data.items.push_back(Convert(item, depth + 1));
    } else if (node.IsMap()) {
      data.kind = Data::Kind::kMap;
      for (const auto& pair : node) {
        Data entry = Convert(pair.second, depth + 1);
        entry.key = pair.first.Scalar();
        // The key's line, since a nested value may start on a later one.
        entry.line = At(pair.first.Mark()).line;
        budget_.Spend(entry, entry.key.size());
        if (data.Find(entry.key)) entry.Fail("", "'" + entry.key + "' is given twice");
        data.items.push_back(std::move(entry));
      }
    }
    return data;
  }

 private:
  std::shared_ptr<const std::string> file_;
  Budget budget_;
};

}  // namespace

Data Data::Parse(const std::string& yaml, std::string file) {
  Converter converter(std::move(file));
  try {
    return converter.Convert(YAML::Load(yaml));
  } catch (const YAML::Exception& error) {
    converter.At(error.mark).Fail("", error.msg);
  }
}

const Data* Data::Find(std::string_view name) const {
  // The result points into `items`, so adding or removing entries invalidates it.
  const auto found = std::ranges::find(items, name, &Data::key);
  return kind == Kind::kMap && found != items.end() ? &*found : nullptr;
}

Data* Data::Find(std::string_view name) { return const_cast<Data*>(std::as_const(*this).Find(name)); }

void Data::Fail(std::string_view object, std::string_view problem) const {
  throw ContentError(fmt::format("{}:{}: {}{}{}", *file, line, object, object.empty() ? "" : ": ", problem));
}

}  // namespace spruce
