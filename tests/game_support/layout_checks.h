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

}  // namespace test
