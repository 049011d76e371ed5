/*
 * Builds the refusal values once, on the first call, and gives each caller a reference to that
 * same constant object.
 */
#include "canopy_refusal.h"

#include "canopy_input.h"
#include "result_files.h"
#include "system_picture.h"
#include "wll_file.h"

const input_refusal_values& canopy_refusal() {
  static const input_refusal_values values{
      canopy_input_name,
      "Das Vordach wird nicht berechnet.",
      {"ergebnis.001", "ergebnis.003", system_picture_name, kp2_max_file_name, kp2_min_file_name,
       kp1_max_file_name},
      {sketch_image_name}};
  return values;
}
