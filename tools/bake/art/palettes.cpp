/*
 * Reads colours and named palettes, turns a swap text into a map from old to new colours, and
 * applies that map to SVG text. The `Palettes` constructor gathers the lists, `ColorsOf` looks
 * them up, and `ReadSwap` folds the stages of a text into one map. `SwapColors` can therefore do
 * with a single pass over the markup.
 */
#include "bake/art/palettes.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "bake/art/element.h"
#include "bake/name_table.h"

namespace bake {
namespace {

using engine::Data;

constexpr std::size_t ColorLength = 7;

std::optional<Color> LeadingColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  Color color = 0;
  const char* end = std::from_chars(text.data() + 1, text.data() + text.size(), color, 16).ptr;
  // Demands exactly six digits, so "#fff" and "#10203040" are no colours here, while other text
  // may follow.
  return end - text.data() == ColorLength ? std::optional(color) : std::nullopt;
}

}  // namespace

Color ReadColor(const Data& text) {
  const std::optional<Color> color = LeadingColor(text.Text());
  if (!color || text.Text().size() != ColorLength) text.Fail("expected #rrggbb, found '" + text.Text() + "'");
  return *color;
}

void SwapColors(const ColorSwap& swap, std::string& markup) {
  if (swap.empty()) return;
  const std::string_view view = markup;
  for (std::size_t at = 0; (at = view.find('#', at)) != std::string_view::npos; ++at) {
    // An id such as "facade" reads like a colour.
    if (view.substr(0, at).ends_with("url(") || view.substr(0, at).ends_with("href=\"")) continue;
    if (const auto color = LeadingColor(view.substr(at)); color && swap.contains(*color)) {
      // The new text is as long as the old, so `view` stays valid, and the search goes on behind
      // the '#', so no colour is swapped twice.
      std::ranges::copy(fmt::format("#{:06x}", swap.at(*color)), &markup[at]);
    }
  }
}

Palettes::Palettes(const Sources& sources, Jobs& jobs) {
  NameTable found("palette");
  for (const std::string_view folder : {"art", "characters"}) {
    for (const Path& file : sources.Find(folder, ".yaml")) {
      if (file.filename() != FileName) continue;
      jobs.Try([&] {
        const Data document = sources.LoadYaml(file);
        for (const Data::Member& palette : document.Members()) {
          jobs.Try([&] {
            found.Add(palette.key, palette.value);
            // The colours are read just for the check, so that a bad one is reported even if no
            // swap uses it.
            std::ranges::for_each(palette.value.Items(), ReadColor);
          });
        }
      });
    }
  }
  palettes = found.ToData();
}

ColorSwap Palettes::ReadSwap(const Data& text) const {
  ColorSwap swap;
  ColorSwap stage;
  // A later stage recolours what the earlier ones made, and the colours that they left alone.
  const auto finishStage = [&] {
    for (auto& [from, to] : swap) {
      // For "green>blue then blue>red" the first stage holds green>blue; here it becomes
      // green>red, and the merge adds blue>red.
      if (const auto next = stage.find(to); next != stage.end()) to = next->second;
    }
    // Colours that `swap` already holds are not overwritten and stay behind in `stage`, hence the
    // clear.
    swap.merge(stage);
    stage.clear();
  };
  for (const std::string& pair : Words(text ? text.Text() : "")) {
    if (pair == "then") {
      finishStage();
      continue;
    }
    const std::size_t arrow = pair.find('>');
    if (arrow == std::string::npos) text.Fail("expected a swap such as green>blue, found '" + pair + "'");
    const std::vector<Color> from = ColorsOf(Data::Scalar(pair.substr(0, arrow), text.Origin()));
    const std::vector<Color> to = ColorsOf(Data::Scalar(pair.substr(arrow + 1), text.Origin()));
    // Colours pair up by position, and those beyond the shorter list are left out. Within a stage
    // the first swap of a colour counts.
    for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i) stage.emplace(from[i], to[i]);
  }
  finishStage();
  return swap;
}

std::vector<Color> Palettes::ColorsOf(const Data& nameOrColor) const {
  const std::string& name = nameOrColor.Text();
  if (name.starts_with('#')) return {ReadColor(nameOrColor)};
  const Data palette = palettes[name];
  if (!palette) nameOrColor.Fail("unknown palette '" + name + "'");
  std::vector<Color> colors;
  for (const Data& color : palette.Items()) colors.push_back(ReadColor(color));
  return colors;
}

}  // namespace bake
