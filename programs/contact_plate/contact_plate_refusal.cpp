/*
 * Supplies the fixed texts and file names used when the contact plate refuses its input.
 */
#include "contact_plate_refusal.h"

#include "cad_handover_file.h"
#include "plate_input.h"
#include "result_files.h"

const input_refusal_values& contact_plate_refusal() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const input_refusal_values values{contact_plate_input_name,
                                           "Die Kontaktplatte wird nicht berechnet.",
                                           {"ergebnis.001", "ergebnis.003", cad_handover_file_name},
                                           {sketch_image_name}};
  return values;
}
