/*
 * Shapes text into glyphs with HarfBuzz and renders glyphs into coverage bitmaps with FreeType,
 * both reading the same bytes held in `Native`. Shaping works in font units and divides by
 * `unitsPerEm`, while rasterizing works in pixels. Though `Shape` and `Rasterize` are const, they
 * change shared state (the kept ink boxes, the face's pixel size, the stroker's settings), so
 * calls on one font must not overlap across threads.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/assets/content.h"

namespace engine {
namespace {

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Held = std::unique_ptr<T, Releaser<Release>>;
using HeldGlyph = Held<FT_GlyphRec, FT_Done_Glyph>;

void Check(FT_Error error) {
  if (error) throw std::runtime_error("the font cannot be read (FreeType error " + std::to_string(error) + ")");
}

/// Effects move characters one by one, so no two may share a glyph.
constexpr hb_feature_t NoLigatures[] = {
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

Font::Bitmap Render(FT_Glyph outline) {
  // With `false` for its last argument, FreeType leaves the caller's glyph alone and points
  // `outline` at a new one, which is released here.
  Check(FT_Glyph_To_Bitmap(&outline, FT_RENDER_MODE_NORMAL, nullptr, false));
  const HeldGlyph held(outline);
  const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(held.get());
  Font::Bitmap bitmap{rendered.left, rendered.top, static_cast<int>(rendered.bitmap.width),
                      static_cast<int>(rendered.bitmap.rows)};
  for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
    // The pitch is the distance between rows in bytes and may exceed the width, so rows are copied
    // one at a time without their padding.
    const std::uint8_t* row = rendered.bitmap.buffer + y * rendered.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

// Both bitmaps are placed from the same origin. If `whole` has left -2 and top 10, and `part` has
// left 0 and top 8, the first texel of `part` lands in column 2, row 2. Texels outside `whole` are
// dropped, since it does not grow.
void Unite(Font::Bitmap& whole, const Font::Bitmap& part) {
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) {
      const int column = x + part.left - whole.left;
      const int row = y + whole.top - part.top;
      if (column < 0 || column >= whole.width || row < 0 || row >= whole.height) continue;
      std::uint8_t& texel = whole.coverage[row * whole.width + column];
      // The larger value, not the sum, which could overflow a byte where the two overlap.
      texel = std::max(texel, part.coverage[y * part.width + x]);
    }
  }
}

}  // namespace

struct Font::Native {
  /// Measuring runs the glyph's drawing program, so the answers are kept.
  const Box& Ink(unsigned glyph) {
    // A glyph without extents keeps its default box and is not asked about again. References into
    // the map outlast later insertions.
    const auto [entry, isNew] = inks.try_emplace(glyph);
    if (hb_glyph_extents_t extents; isNew && hb_font_get_glyph_extents(shaper.get(), glyph, &extents)) {
      // HarfBuzz measures height downwards from the top, so it is negative: a bearing of 700 and a
      // height of -710 put the bottom at -10.
      entry->second = {Vec2(extents.x_bearing, extents.y_bearing + extents.height) / unitsPerEm,
                       Vec2(extents.x_bearing + extents.width, extents.y_bearing) / unitsPerEm};
    }
    return entry->second;
  }

  // The order matters, as members are destroyed from the last to the first. Neither library copies
  // the bytes, so `file` must outlive the handles, and the face and stroker must go before the
  // FreeType library that made them.
  std::string file;
  Held<FT_LibraryRec_, FT_Done_FreeType> library;
  Held<FT_FaceRec, FT_Done_Face> face;
  Held<FT_StrokerRec_, FT_Stroker_Done> stroker;
  Held<hb_font_t, hb_font_destroy> shaper;
  float unitsPerEm = 1;
  std::unordered_map<unsigned, Box> inks;
};

const Font& Font::Main() {
  static const Font font(Content::ReadFile("fonts/main.otf"));
  return font;
}

Font::Font(std::string file) : native(std::make_unique<Native>(std::move(file))) {
  const std::string& bytes = native->file;
  FT_Library library = nullptr;
  Check(FT_Init_FreeType(&library));
  // Each handle goes to its holder at once, so that a later `Check` that throws still releases it.
  native->library.reset(library);
  FT_Face face = nullptr;
  Check(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face));
  native->face.reset(face);
  FT_Stroker stroker = nullptr;
  Check(FT_Stroker_New(library, &stroker));
  native->stroker.reset(stroker);

  // The shaper keeps its own references to the face, and the face to the blob, so these holders
  // may let go at the end of the constructor.
  const Held<hb_blob_t, hb_blob_destroy> blob(
      hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Held<hb_face_t, hb_face_destroy> shaperFace(hb_face_create(blob.get(), 0));
  native->shaper.reset(hb_font_create(shaperFace.get()));
  // Must precede `Shape`, which divides by it and keeps the ink box of the H.
  native->unitsPerEm = face->units_per_EM;
  capHeight = Shape(U"H").front().ink.max.y;
}

Font::~Font() = default;

std::vector<Font::Glyph> Font::Shape(std::u32string_view text) const {
  const Held<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  const int length = static_cast<int>(text.size());
  // Keeps a mark in a cluster apart from its letter's where it can. Cluster values start as
  // indices into `text`, which is what lets them index `glyphs` below.
  hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  hb_shape(native->shaper.get(), buffer.get(), NoLigatures, std::size(NoLigatures));

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // A character left without a glyph of its own keeps the default, with id 0 and no advance. The
  // advance is how `IsMissing` tells it from one that the font lacks.
  std::vector<Glyph> glyphs(text.size());
  // Backwards, so that a character that became a letter and its marks keeps the letter.
  for (unsigned i = count; i-- > 0;) {
    // If glyphs 3 and 4 both belong to character 3, glyph 4 is written first and glyph 3 then
    // replaces it.
    glyphs[infos[i].cluster] = {infos[i].codepoint, static_cast<float>(places[i].x_advance) / native->unitsPerEm,
                                Vec2(places[i].x_offset, places[i].y_offset) / native->unitsPerEm,
                                native->Ink(infos[i].codepoint)};
  }
  return glyphs;
}

Font::Bitmap Font::Rasterize(unsigned glyph, int size, float growth) const {
  FT_Face face = native->face.get();
  Check(FT_Set_Pixel_Sizes(face, 0, size));
  // Unhinted outlines stay true to scale, and refusing embedded bitmaps leaves an outline for the
  // stroker to work on.
  Check(FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
  FT_Glyph outline = nullptr;
  Check(FT_Get_Glyph(face->glyph, &outline));
  const HeldGlyph body(outline);
  if (growth <= 0) return Render(body.get());

  // The radius is in 64ths of a pixel: a growth of 0.05 at size 48 is 2.4 pixels, passed as 154.
  FT_Stroker_Set(native->stroker.get(), RoundToInt(growth * static_cast<float>(size) * 64), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  // `outline` now points at a new glyph, while `body` still holds the unstroked one.
  Check(FT_Glyph_Stroke(&outline, native->stroker.get(), false));
  const HeldGlyph stroke(outline);
  Bitmap grown = Render(stroke.get());
  // The stroke is a band along the outline and may leave the middle of a thick glyph hollow, which
  // the body fills.
  Unite(grown, Render(body.get()));
  return grown;
}

}  // namespace engine
