/*
 * Instantiates the KitSampler template without starting the game, then steps once for the picture.
 */
#include "drive/gallery.h"
#include "driver/driver.h"
#include "engine/scene/template.h"

namespace {

const drive::Pictures pictures{
    {"kit",
     [] {
       engine::Templates::Get("KitSampler").Instantiate();
       driver::Step();
     }},
};

}  // namespace
