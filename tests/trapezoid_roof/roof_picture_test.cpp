// The system picture: the fixed name is deleted, then the picture of the
// chosen profile height is copied onto it.
#include "roof_picture.h"

#include <gtest/gtest.h>

#include "roof_test_support.h"

namespace {

// Runs copy_system_picture on real files in a temporary folder. Each of the seven source pictures
// is seeded with a text holding its own name, so reading kv-trape.jpg back shows which source was
// copied. Where deletion or replacement matters, a test first plants an older kv-trape.jpg.
class roof_picture : public in_temporary_folder {
 protected:
  void SetUp() override {
    // The base call comes first because the names written below are relative and must land in the
    // test's own folder.
    in_temporary_folder::SetUp();
    for (const char* name : {"kv-tr050.jpg", "kv-tr085.jpg", "kv-tr100.jpg", "kv-tr106.jpg",
                             "kv-tr135.jpg", "kv-tr150.jpg", "kv-tr160.jpg"}) {
      write_bytes(name, std::string("picture ") + name);
    }
  }
  static roof_values with_height(float profile_height) {
    roof_values roof;
    roof.profile_height = profile_height;
    return roof;
  }
};

TEST_F(roof_picture, copies_the_picture_of_the_profile_height) {
  const std::pair<float, const char*> cases[] = {
      {50, "kv-tr050.jpg"},  {85, "kv-tr085.jpg"},  {100, "kv-tr100.jpg"}, {106, "kv-tr106.jpg"},
      {135, "kv-tr135.jpg"}, {150, "kv-tr150.jpg"}, {160, "kv-tr160.jpg"},
  };
  for (const auto& [height, source] : cases) {
    SCOPED_TRACE(source);
    // This text matches no source picture, so a skipped copy shows in the comparison below.
    write_bytes("kv-trape.jpg", "picture of an earlier run");
    copy_system_picture(with_height(height));
    EXPECT_EQ(read_bytes("kv-trape.jpg"), std::string("picture ") + source);
  }
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(roof_picture, a_first_run_has_nothing_to_delete_and_copies) {
  // Nothing to delete is no error; then the copy as usual.
  copy_system_picture(with_height(106));
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(read_bytes("kv-trape.jpg"), "picture kv-tr106.jpg");
}

TEST_F(roof_picture, another_height_leaves_the_fixed_name_deleted) {
  // Planted so that its absence afterwards proves the deletion; 120 is none of the seven heights,
  // so no copy follows.
  write_bytes("kv-trape.jpg", "picture of an earlier run");
  copy_system_picture(with_height(120));
  EXPECT_FALSE(std::filesystem::exists("kv-trape.jpg"));
  EXPECT_TRUE(recorded_errors().empty());
}

}  // namespace
