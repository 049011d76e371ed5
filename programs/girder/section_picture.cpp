/*
 * Classifies the cross-section by its three widths and derives from that shape both the picture to
 * copy and the wall-plate route. Three functions without side effects do the mapping, and
 * choose_section_picture applies them to the shared program state. The shape has to be stored
 * first, since the command and the route both start from it.
 */
#include "section_picture.h"

#include "picture_copy.h"
#include "run_command.h"
#include "text_files.h"

namespace {

// Both flags are compared for equality, so false demands that the flange is absent; it does not
// mean "any".
struct shape_test {
  bool top_flange;     // Bo > B
  bool bottom_flange;  // Bu > B, or Bu >= B for the inverted T
  bool wide_bottom;    // test Bu >= B instead of Bu > B
  float shape;
};

// The four tests in their order; each that holds overrides the earlier.
constexpr shape_test shape_tests[] = {
    {true, true, false, shape_i_section},
    {true, false, false, shape_t_section},
    {false, false, false, shape_rectangle},
    {false, true, true, shape_inverted_t},
};

const char* const picture_commands[] = {
    "cmd /c copy kv-kipp1.jpg kv-kipps.jpg",
    "cmd /c copy kv-kipp2.jpg kv-kipps.jpg",
    "cmd /c copy kv-kipp3.jpg kv-kipps.jpg",
    "cmd /c copy kv-kipp4.jpg kv-kipps.jpg",
};

}  // namespace

float section_shape(float top_flange_width, float web_width, float bottom_flange_width) {
  float shape = shape_i_section;
  const bool top = top_flange_width > web_width;
  for (const shape_test& test : shape_tests) {
    // With all three widths at 20 the third test sets the rectangle, then the fourth, using >=,
    // replaces it by the inverted T.
    const bool bottom =
        test.wide_bottom ? bottom_flange_width >= web_width : bottom_flange_width > web_width;
    if (top == test.top_flange && bottom == test.bottom_flange) shape = test.shape;
  }
  return shape;
}

std::string section_picture_command(float shape_type) {
  for (int shape = 1; shape <= 4; ++shape) {
    if (shape_type == static_cast<float>(shape)) return picture_commands[shape - 1];
  }
  return "";
}

float wall_plate_route(float shape_type, float length_width_ratio) {
  float code = wall_plate_none;
  if (shape_type == shape_rectangle) {
    if (length_width_ratio <= 45) code = wall_plate_up_to_45;
    if (length_width_ratio > 45 && length_width_ratio <= 49.5) code = wall_plate_up_to_49_5;
  }
  return code;
}

void choose_section_picture(girder_program& program) {
  const section_design_data& section = program.section;
  girder_values& girder = program.girder;
  // sec_bu holds the web width and sec_b_override the bottom flange width, so this order matches
  // the parameters.
  girder.shape_type = section_shape(section.sec_bo, section.sec_bu, section.sec_b_override);
  // Deleting first: a picture left behind belongs to this run.
  delete_previous_picture(girder_picture_name);
  run_command(section_picture_command(girder.shape_type));
  // Width goes from cm to m: 9 m over 20 cm gives 45, still the first route.
  girder.length_width_ratio = static_cast<float>(
      static_cast<long double>(girder.L) / (static_cast<long double>(girder.top_width) / 100));
  girder.wall_plate_code = wall_plate_route(girder.shape_type, girder.length_width_ratio);
}
