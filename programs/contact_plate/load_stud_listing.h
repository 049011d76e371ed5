// The first half of a pass's listing block: title and, in input mode 1,
// the hand-over source and load case; then the precast section, the
// grades, the loads with their design values, the eccentricities, the
// plate with its concrete stress, the studs and the forces of one stud.
#pragma once

#include <string>

#include "block_lines.h"
#include "contact_plate_program.h"

// Safety factor of the design loads.
inline constexpr double design_load_factor = 1.4;

inline constexpr char concrete_stress_advice[] =
    "Beton-Spannung zu gross, Plattengroesse NEU waehlen !";

// `line`, which prints `listed`, with "(korrigierte Eingabe)" after `blanks`
// blanks where the design corrected the typed value to it
// (lists_corrected_input). A line that ends in number_item's closing blank
// takes the mark right after it.
std::string with_input_mark(const std::string& line, const contact_plate_values& plate,
                            const input_correction& correction, float listed, int blanks = 0);

// 1.4 x the 1-fold load, stored as a 32-bit value (it is printed only).
float design_load(float one_fold_load);

// Title block and, in input mode 1, the hand-over block (60 characters of
// the title, the plate and load case of the pass, two empty lines).
block_lines pass_head_lines(const contact_plate_values& plate);

// "Beton <concrete>  Bolzenstahl <stud steel>  Profilstahl <steel>", the
// names of the active standard.
std::string material_grade_line(const material_selection& materials);

// The concrete stress beside its allowable value, " < zul. = " while it
// stays below; otherwise " > zul. = " and the advice to choose the plate
// anew (the design is not changed).
block_lines concrete_stress_lines(const contact_plate_values& plate);

// "Gewaehlt wurden <n> Bolzen  d=<d> mm  =<area> cm2".
std::string stud_choice_line(const contact_plate_values& plate);

// From the cross-section to the forces of one stud.
block_lines section_to_stud_force_lines(const contact_plate_values& plate,
                                        const material_selection& materials);

// Writes the pass head, has the CAD hand-over file written (it decides by
// itself whether this pass rewrites it), then writes the rest.
void write_load_and_stud_listing(contact_plate_program& program);
