// Program-wide values of the contact-plate program: welded steel contact
// plates with anchor studs cast into precast concrete. Every value starts
// at 0 (texts empty) and is a 32-bit value; formulas are evaluated in long
// double and rounded once where they are stored.
//
// The stud grid: `studs_per_row` studs side by side across the plate width
// form one row, `stud_rows` rows lie one below the other down the height.
#pragma once

#include <string>

// Input mode of the hand-over passes; 0, the only other mode the input
// file may hold, designs one plate from "kv_konta.inp".
inline constexpr float handover_input_mode = 1;

// Codes of the design cycle.
inline constexpr float automatic_enlargement_on = 111;  // auto_dimensioning_code
inline constexpr float shear_proof_failed = 111;        // stud_proof_code
inline constexpr float tension_proof_failed = 112;      // stud_proof_code, also both failed
inline constexpr float plate_enlargement_due = 222;     // plate_enlargement_code

// Why the automatic enlargement of a pass stopped with a failed stud proof
// (the listing names it); `none` when the proofs hold or it was off.
enum class stud_design_stop {
  none,
  plate_enlargements,        // a 101st plate enlargement was due
  proof_count,               // a 10,001st stud proof was due
  plate_wider_than_section,  // the layout left the plate wider than the section
};

// A typed value that the design of a pass replaced before any automatic
// enlargement or choice of its own (the plate thickness before it is chosen
// from its table, the rest in the first cycle): a negative value taken by its
// magnitude, a plate side below 100 mm, wider than its section or too small
// for two studs, fewer than 2 or more studs than fit, a stud shorter than
// 5 d; with automatic dimensioning off, the plate thickness as chosen. A
// typed 0 is a value left out, whose replacement is its default: no
// correction.
struct input_correction {
  bool made = false;
  float value = 0;        // what the design made of the typed value
  bool negative = false;  // typed below 0: the design never took it as typed
};

// What the design made of a typed value: a correction where the value typed
// was not 0 and the design took another (a stored value is its decimal, so
// the 32-bit values compare as the decimals do).
inline input_correction correction_of(float typed, float designed) {
  return {typed != 0 && typed != designed, designed, typed < 0};
}

struct input_corrections {
  input_correction load_moment, load_shear, load_horizontal, load_eccentricity, load_distance;
  input_correction plate_height, plate_width, plate_thickness;
  input_correction stud_diameter, studs_per_row, stud_rows, stud_length, stud_projection;
};

struct contact_plate_values {
  // --- The run --------------------------------------------------------------
  float input_mode = 0;          // 1: one pass per load hand-over file, 0: one design
  float pass_number = 0;         // 1, 2 or 3 in the hand-over passes, else 0
  std::string wll_title;         // line 1 of the pass's load hand-over file
  float canopy_system_type = 0;  // line 2; read in pass 2 it decides pass 3

  // --- Input values: "kv_konta.inp", in hand-over mode each pass's file ----
  // The design changes several of them in place; a pass file replaces all.
  float section_width = 0;      // mm, precast cross-section carrying the plate
  float section_depth = 0;      // mm, depth into which the studs are anchored
  float load_moment = 0;        // kNm
  float load_shear = 0;         // kN
  float load_horizontal = 0;    // kN
  float load_eccentricity = 0;  // mm, to the axis of symmetry of the plate
  float load_distance = 0;      // mm, point of load application from the outer face
  float plate_height = 0;       // mm
  float plate_width = 0;        // mm
  float plate_thickness = 0;    // mm, given thickness
  float stud_diameter = 0;      // mm, given stud diameter d
  float studs_per_row = 0;      // studs side by side in one row
  float stud_rows = 0;          // rows one below the other
  float stud_length = 0;        // mm, anchorage depth
  float stud_projection = 0;    // mm, projecting length f
  std::string stud_end_type;    // "w" or "W" angled, any other text straight
  float auto_input = 0;         // above 0: automatic enlargement on (the input file holds 0 or 1)

  // --- Material values, set once per run -----------------------------------
  float concrete_class = 0;         // class key of the active standard
  float rebar_strength = 0;         // MN/m2, yield strength of the reinforcing steel
  float concrete_stress_allow = 0;  // kN/cm2, betaR / 2.1
  float proof_beta_r = 0;           // MN/m2, betaR for the stud proofs
  float plate_stress_allow = 0;     // kN/cm2, allowable bending stress of the plate
  float weld_stress_allow = 0;      // kN/cm2, allowable stress of the fillet welds

  // --- Codes of the design cycle, cleared at the start of each pass -------
  float auto_dimensioning_code = 0;  // 111: automatic enlargement acts in this pass
  float plate_enlargement_code = 0;  // 222: the next restart enlarges the plate
  float stud_proof_code = 0;         // 0 met, 111 shear failed, 112 tension failed

  // --- Forces of the stud group, formed at each restart ---------------------
  float lever_coefficient = 0;    // divisor of the lever arm (plate_height - 50) mm
  float tension_from_moment = 0;  // kN
  float moment_from_shear = 0;    // kNm, shear force at the load distance
  float tension_from_shear = 0;   // kN
  float total_tension = 0;        // kN, whole stud group
  float total_moment = 0;         // kNm, moment plus moment of the shear force
  float concrete_stress = 0;      // kN/cm2, mean stress under the plate

  // --- Automatic enlargement -------------------------------------------------
  float saved_stud_diameter = 0;  // mm, entered (absolute value); a plate enlargement restores it
  float saved_studs_per_row = 0;
  float saved_stud_rows = 0;
  stud_design_stop stud_stop = stud_design_stop::none;  // set anew in each pass
  input_corrections corrections;                        // set anew in each pass

  // --- Stud layout ------------------------------------------------------------
  float stud_count = 0;            // stud_rows x studs_per_row
  float stud_area_total = 0;       // cm2, all studs
  float stud_edge_distance = 0;    // mm, outer stud axes from the plate edge
  float plate_side_margin = 0;     // mm, concrete beside the plate on each side
  float stud_to_section_edge = 0;  // mm, outer stud axis from the side face (before the 60 mm rule)
  float stud_axis_distance = 0;    // mm, neighbouring studs, across and down
  float min_plate_size = 0;        // mm, plate side that holds two studs
  float studs_fit_per_row = 0;     // of the last layout, at least 2
  float stud_rows_fit = 0;         // of the last layout, at least 2
  float stud_shear_force = 0;      // kN, one stud ("Max T")
  float stud_tension_force = 0;    // kN, one stud ("Max Z")

  // --- Stud anchorage ----------------------------------------------------------
  float anchorage_depth_straight = 0;  // mm, L1 of a straight stud
  float anchorage_depth_loop = 0;      // mm, with a loop
  float bending_roller_diameter = 0;   // mm, of an angled end
  std::string decided_end_type;        // last decision; lasts for the whole run
  float stud_end_factor = 0;           // "alpha 1": 0.7 angled, 1.0 straight
  std::string stud_end_text;           // "abgewinkelt" or "gerade"
  float studs_per_row_step = 0;        // 2 angled, 1 straight

  // --- Stud proofs (BW+FT-Technik 5/83) ----------------------------------------
  float allowable_bond_stress = 0;   // N/mm2, "tau 1"
  float edge_distance_factor = 0;    // "alpha", 0 to 1
  float allowable_stud_shear = 0;    // kN, "Zul T"
  float effective_bond_length = 0;   // mm, "ef l"
  float allowable_stud_tension = 0;  // kN, "Zul Z"

  // --- Plate thickness ----------------------------------------------------------
  float min_plate_thickness = 0;              // mm, 5
  float handbook_thickness = 0;               // mm, by the table of typed connections
  float thickness_from_tension = 0;           // mm, lower bound from the total tension
  float thickness_from_height = 0;            // mm, elastic, over the plate height
  float thickness_from_width = 0;             // mm, elastic, over the plate width
  float elastic_thickness = 0;                // mm, by the elastic approximation
  float required_thickness = 0;               // mm, the governing one (printed nowhere)
  bool plate_thickness_insufficient = false;  // 80 mm chosen though more is required

  // --- Fillet weld around each stud and weight ------------------------------------
  float weld_step = 0;           // mm added to the start thickness
  float weld_size_max = 0;       // mm, printed upper limit of a
  float weld_size_min = 0;       // mm, printed lower limit of a
  float weld_size = 0;           // a: cm inside a trial, mm after it
  float weld_area = 0;           // cm2, Aw of all ring welds
  float weld_inertia = 0;        // cm4, all rings about their own axes
  float weld_modulus = 0;        // cm3, W of the weld group
  float weld_stress_1 = 0;       // kN/cm2, M/W + N/Aw
  float weld_stress_2 = 0;       // kN/cm2, Q/Aw
  float weld_stress_3 = 0;       // kN/cm2, combined
  bool weld_check_met = false;   // false: the last trial still failed
  float stud_weight_length = 0;  // mm, stud length counted in the weight
  float plate_weight = 0;        // kg, plate with its studs

  // --- CAD hand-over file "kv_konta.aus" --------------------------------------------
  float cad_file_weight = 0;  // kg, unrounded weight of the design the file holds; lasts the run
  float stud_end_code = 0;    // 111 angled, 112 straight
};

// Input mode exactly 1: the passes over the load hand-over files.
inline bool is_handover_run(const contact_plate_values& plate) {
  return plate.input_mode == handover_input_mode;
}

// Whether the listing shows `listed` as a corrected input: the design
// corrected the typed value to it, and the design still holds it (a value
// the automatic enlargement or, with it on, the thickness table changed
// from a positive typed value is a result). A value typed negative is marked whatever the
// design listed for it: no listed value is the one typed. Only what was
// typed into "kv_konta.inp" counts; the hand-over files are the canopy's.
inline bool lists_corrected_input(const contact_plate_values& plate,
                                  const input_correction& correction, float listed) {
  if (is_handover_run(plate)) return false;
  return correction.negative || (correction.made && listed == correction.value);
}
