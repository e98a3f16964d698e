#include "engine/assets/content.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ContentFiles, ReadWholeOrNotAtAll) {
  const std::filesystem::path atlas = "atlases/ui-0.png";
  const std::string bytes = Content::ReadFile(atlas);
  EXPECT_EQ(bytes.size(), std::filesystem::file_size(Content::Folder() / atlas));
  EXPECT_TRUE(bytes.starts_with("\x89PNG"));
  EXPECT_EQ(bytes.back(), Content::ReadFile(atlas).back());

  EXPECT_THROW(Content::ReadFile("atlases/nonesuch.png"), ContentError);
  // A folder opens as a file on some systems, but has no bytes to give.
  EXPECT_THROW(Content::ReadFile("atlases"), ContentError);
}

}  // namespace
}  // namespace engine
