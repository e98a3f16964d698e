#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace drive {

/// Brings one screen up, from a program that has not started and an empty data folder, and waits until it has settled.
using Pose = std::function<void()>;

/// Adds pictures to the gallery as the program loads; tools/drive/gallery/ has a file of them for each folder.
class Pictures {
 public:
  Pictures(std::initializer_list<std::pair<std::string, Pose>> pictures);
  /// For a set built in a loop, such as one picture for each island.
  explicit Pictures(const std::vector<std::pair<std::string, Pose>>& pictures);
};

/// A number of two digits, so that the names of a set of pictures sort as they count.
std::string Numbered(int number);

/// Draws each picture whose name holds `filter` into `folder`, each in a process of its own. Returns whether none had
/// a fault.
bool DrawGallery(const std::filesystem::path& folder, const std::string& filter, int jobs);

}  // namespace drive
