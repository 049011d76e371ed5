/*
 * Supplies the fixed refusal texts and file names, built once on the first call and shared by
 * every later one.
 */
#include "skeleton_refusal.h"

#include "result_files.h"

const input_refusal_values& skeleton_refusal() {
  static const input_refusal_values values{skeleton_input_name,
                                           "Es wird keine Liste geschrieben.",
                                           {"ergebnis.001", "ergebnis.003"},
                                           {sketch_image_name}};
  return values;
}
