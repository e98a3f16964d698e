/*
 * Draws the sprites and skeletons of given files onto one labelled page, for looking at them
 * together. AddCells turns the files into cells, which are rendered at the wanted scale; LayOut
 * then gives them their places and Paint draws them there. Layout needs the finished bitmaps,
 * since their sizes decide the rows. Faults are gathered in Jobs and returned.
 */
#include "bake/art/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "bake/art/canvas.h"
#include "bake/art/sheet.h"
#include "bake/art/skeleton.h"

namespace bake {
namespace {

using engine::Data;

// In pixels
constexpr int MaxCellSide = 4096;
constexpr int MinRowWidth = 1000;
constexpr int Gap = 12;
constexpr int FontSize = 12;
constexpr int LabelHeight = 16;

struct Cell {
  std::string label;
  Drawing drawing;
  Bitmap bitmap{0, 0};
  /// Of the picture and its label together.
  TexelRect rect;
};

/// The content folder that `file` lies in, or for a loose file the one in the working folder.
Path FindContentFolder(const Path& file) {
  // The innermost match wins: /game/content/art/props/tree.svg gives /game/content. The root has
  // no relative path, which ends the climb.
  for (Path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (folder.filename() == "art" || folder.filename() == "characters") return folder.parent_path();
  }
  return std::filesystem::is_directory("content") ? "content" : file.parent_path();
}

void AddCells(const Path& file, const Sources& sources, const Palettes& palettes, Jobs& jobs,
              std::vector<Cell>& cells) {
  // Any other extension is read as a character file.
  if (file.extension() == ".svg") {
    for (const Sprite& sprite : LoadSheet(file, sources, palettes, jobs))
      cells.push_back({sprite.name, sprite.drawing});
    return;
  }
  const Data document = sources.LoadYaml(file);
  for (const Data::Member& entry : document["skeletons"].Members()) {
    jobs.Try([&] {
      const Skeleton skeleton = Skeleton::Load(entry, file, sources, palettes);
      cells.push_back({skeleton.name, skeleton.atRest});
      for (const Sprite& picture : skeleton.pictures) cells.push_back({picture.name, picture.drawing});
    });
  }
}

// Shared by LayOut and Paint, so that labels are painted in the size they were measured in.
void SetLabelFont(cairo_t* pen) {
  cairo_select_font_face(pen, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(pen, FontSize);
}

/// Places the cells in rows that make a page somewhat wider than high, and returns that page.
Bitmap LayOut(std::vector<Cell>& cells) {
  // Measuring text takes a Cairo context, so a bitmap of one texel stands in for the page whose
  // size is not yet known.
  Bitmap scratch(1, 1);
  const Canvas ruler(scratch);
  SetLabelFont(ruler.Pen());
  double area = 0;
  for (Cell& cell : cells) {
    cairo_text_extents_t label;
    cairo_text_extents(ruler.Pen(), cell.label.c_str(), &label);
    cell.rect.width = std::max(cell.bitmap.Width(), static_cast<int>(label.x_advance));
    cell.rect.height = cell.bitmap.Height() + LabelHeight;
    area += (cell.rect.width + Gap) * (cell.rect.height + Gap);
  }

  // Gives a page about 1.8 times as wide as high: an area of 2,000,000 makes rows of about 1897
  // pixels, and some 1054 of height. The minimum applies below an area of about 555,556.
  const double rowWidth = std::max<double>(MinRowWidth, std::sqrt(area * 1.8));
  int x = Gap, y = Gap, right = 0, bottom = 0;
  for (Cell& cell : cells) {
    // The first cell of a row is placed however wide it is, so an overlong one does not leave an
    // empty row before it.
    if (x > Gap && x + cell.rect.width > rowWidth) {
      x = Gap;
      y = bottom;
    }
    cell.rect.x = x;
    cell.rect.y = y;
    x += cell.rect.width + Gap;
    // Both x and bottom already include a gap, which becomes the margin at the page's right and
    // lower edges.
    right = std::max(right, x);
    bottom = std::max(bottom, y + cell.rect.height + Gap);
  }
  return {right, bottom};
}

void Paint(std::vector<Cell>& cells, Bitmap& page) {
  const Canvas canvas(page);
  cairo_t* pen = canvas.Pen();
  SetLabelFont(pen);
  // Middle tones, on which dark outlines and white glows both show; the lighter one marks a sprite's rectangle.
  cairo_set_source_rgb(pen, 0.33, 0.36, 0.45);
  cairo_paint(pen);
  for (auto& [label, drawing, bitmap, rect] : cells) {
    cairo_set_source_rgb(pen, 0.39, 0.42, 0.52);
    cairo_rectangle(pen, rect.x, rect.y, bitmap.Width(), bitmap.Height());
    cairo_fill(pen);
    // The temporary canvas may go at once, since the pen keeps its own reference to the surface;
    // the bitmap itself stays alive in the cell.
    cairo_set_source_surface(pen, Canvas(bitmap).Surface(), rect.x, rect.y);
    cairo_paint(pen);
    cairo_set_source_rgb(pen, 1, 1, 1);
    // Text is placed by its baseline, which leaves 4 of the label's 16 pixels for letters that
    // reach below it.
    cairo_move_to(pen, rect.x, rect.y + bitmap.Height() + FontSize);
    cairo_show_text(pen, label.c_str());
  }
}

}  // namespace

std::vector<std::string> DrawContactSheet(const std::vector<Path>& files, const Path& output, double scale) {
  Jobs jobs;
  // The first file decides the content folder for the whole list. An empty list or a missing first
  // file throws to the caller here, while a later missing file becomes a fault.
  const Sources sources(FindContentFolder(std::filesystem::canonical(files.at(0))), jobs);
  const Palettes palettes(sources, jobs);
  std::vector<Cell> cells;
  for (const Path& file : files) {
    jobs.Try([&] { AddCells(std::filesystem::canonical(file), sources, palettes, jobs, cells); });
  }
  jobs.ForEach(cells.size(), [&](std::size_t i) {
    // Replaces the density the drawing was loaded with, so that cells share one scale.
    cells[i].drawing.density = scale;
    cells[i].bitmap = cells[i].drawing.Render(MaxCellSide).bitmap;
  });
  jobs.Try([&] {
    if (cells.empty()) throw std::runtime_error("there is no sprite or skeleton to draw");
    Bitmap page = LayOut(cells);
    Paint(cells, page);
    WriteFile(output, page.EncodePng());
  });
  return jobs.Faults();
}

}  // namespace bake
