#pragma once

#include <string>
#include <vector>

namespace engine {
class Object;
}

/// Layout rules that hold on every screen, checked on what is visible now.
namespace test {

/// The visible stat cells whose number comes within two units of its icon, or runs out of its cell. Each is named by
/// its path and its text.
std::vector<std::string> CrampedStatCells();

/// How far the object's rectangle reaches past the screen's edges, in pixels; 0 when it lies wholly on the screen.
float OffScreenBy(const engine::Object& object);

/// The objects that reach past the screen's left or right side, and the pairs of them that overlap on the screen by
/// more than half a pixel each way; each is named by its path.
std::vector<std::string> CutOrOverlapping(const std::vector<const engine::Object*>& objects);

/// The visible words under `within`, outside `cover`, whose text lies under the rectangle of `cover` or of a picture on
/// it (a pointer that reaches past it counts). Each is named by its path and its text. What a `menu` opened over them
/// hides of them is out of sight: a word that it hides whole, or the part that it hides along a whole side.
std::vector<std::string> WordsUnder(const engine::Object& cover, const engine::Object& within,
                                    const engine::Object* menu = nullptr);

/// Where a word's ink lies against a tour's turning ring, whose arrows turn between 0.63 and 0.89 of its half width in
/// its own plane: round on the screen, or an oval band where the ring is squeezed flat.
enum class Ringed { Inside, UnderTheArrows, Outside };
Ringed HowTheRingMeets(const engine::Object& ring, const engine::Object& word);

/// The visible words under `within` that the arrows of the tour's `ring` turn over, out of what a `menu` opened over
/// them hides, as above. Each is named by its path and its text.
std::vector<std::string> WordsUnderTheArrows(const engine::Object& ring, const engine::Object& within,
                                             const engine::Object* menu = nullptr);

}  // namespace test
