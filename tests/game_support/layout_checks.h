#pragma once

#include <string>
#include <vector>

namespace engine {
class Label;
class Object;
}  // namespace engine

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

/// The smallest size that text is set at, in canvas units, once it has shrunk to fit and with every scale above it.
constexpr float SmallestType = 12;

/// The size a label's text is drawn at, in units of its canvas: its fitted size, scaled as its object is.
float DrawnSize(const engine::Label& label);

/// The visible labels with text whose drawn size is under `SmallestType`; each is named by its path, its text and the
/// size.
std::vector<std::string> TooSmallLabels();

}  // namespace test
