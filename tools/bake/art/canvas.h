/*
 * Wraps a bitmap's own memory in a Cairo surface and a context, so drawing changes the texels
 * directly without a copy. Four bytes to a texel make the rows follow one another without padding,
 * as Bitmap stores them.
 */
#pragma once

#include <memory>

#include <cairo.h>

#include "bake/art/bitmap.h"

namespace bake {

/// Lets Cairo draw on, or from, a bitmap that outlives the canvas.
class Canvas {
 public:
  explicit Canvas(Bitmap& bitmap)
      : surface(cairo_image_surface_create_for_data(bitmap.Bytes(), CAIRO_FORMAT_ARGB32, bitmap.Width(),
                                                    bitmap.Height(), bitmap.Width() * 4),
                cairo_surface_destroy),
        pen(cairo_create(surface.get()), cairo_destroy) {}

  cairo_surface_t* Surface() const { return surface.get(); }
  cairo_t* Pen() const { return pen.get(); }

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
  // Declared after the surface it is created from, and therefore released before it.
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen;
};

}  // namespace bake
