/*
 * Builds the roof's refusal data once, on the first call, and hands out the same read-only object
 * for the rest of the run.
 */
#include "roof_refusal.h"

#include "result_files.h"
#include "roof_input.h"
#include "roof_picture.h"

const input_refusal_values& roof_refusal() {
  static const input_refusal_values values{roof_input_file_name,
                                           "Das Trapezblechdach wird nicht berechnet.",
                                           {"ergebnis.001", "ergebnis.003", roof_picture_name},
                                           {sketch_image_name}};
  return values;
}
