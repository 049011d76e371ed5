/*
 * Raises the slab depth centimetre by centimetre until a pass finds no failing check or the limit
 * is reached. Each pass recomputes loads and moments, because the slab's own weight grows with
 * slab_h, then runs bending before punching and stops at the first failure. Results travel through
 * p.slab, p.section and p.punching, so the order of the steps matters.
 */
#include "slab_depth_iteration.h"

#include <cmath>

#include "bending_design.h"
#include "building_arithmetic.h"
#include "floor_slab_fields.h"
#include "punching_check.h"
#include "runtime_error.h"
#include "slab_check_points.h"
#include "slab_design_loads.h"
#include "slab_strip_analysis.h"

namespace {

// Indexed by reason code less 1, so the order must follow the reason constants; the loop in
// slab_depth_reason_text ends at 7, the number of entries.
const char* const reason_texts[] = {
    "Erhoehung der Deckendicke wegen Durchbiegungsbeschraenkung.",
    "Erhoehung der Deckendicke wegen Biegebemessung unten im Feld.",
    "Erhoehung der Deckendicke wegen Biegebemessung oben ueber Auflager",
    "Erhoehung der Deckendicke wegen Biegebemessung Auflagerrandbereich",
    "Erhoehung der Deckendicke wegen Durchstanznachweis Innenstuetzen.",
    "Erhoehung der Deckendicke wegen Durchstanznachweis Randstuetzen.",
    "Erhoehung der Deckendicke wegen Durchstanznachweis Wandscheiben.",
};

// Step 8: the three bending points; the reason of the first that fails.
float bending_reason(building_program& p) {
  slab_working_values& s = p.slab;
  set_slab_section(p, design_point_span, s.m_span_slab);
  compute_bending_reinforcement(p.section, p.working);
  if (slab_bending_failed(p.section)) return reason_span_bending;

  set_slab_section(p, design_point_support, support_point_moment(s));
  compute_bending_reinforcement(p.section, p.working);
  if (slab_bending_failed(p.section)) return reason_support_bending;
  // Saved now because the third design reuses p.section; it is the support's as2_required plus 5
  // %.
  p.punching.punch_as = stored(wide(p.section.as2_required) * 1.05);

  set_slab_section(p, design_point_beside, s.m_support_side);
  compute_bending_reinforcement(p.section, p.working);
  if (slab_bending_failed(p.section)) return reason_beside_bending;
  return 0;
}

bool punching_failed(building_program& p) {
  check_punching(p);
  return p.punching.punch_failed == punching_code_yes;
}

// Step 9: inner columns, edge columns, wall ends; the reason of the first
// that fails.
float punching_reason(building_program& p) {
  slab_working_values& s = p.slab;
  punching_values& c = p.punching;
  const bool inner = has_inner_columns(p.strip);
  // The edge check also runs with this depth, while set_wall_support sets its own.
  c.punch_depth = inner ? stored(wide(s.slab_h) + s.slab_hv) : s.slab_h;
  if (inner) {
    set_inner_column_support(p);
    if (punching_failed(p)) return reason_inner_punching;
  }
  set_edge_column_support(p);
  if (punching_failed(p)) return reason_edge_punching;
  if (walls_are_columns(p.building)) return 0;
  derive_wall_lengths(p);
  set_wall_support(p);
  if (punching_failed(p)) return reason_wall_punching;
  return 0;
}

}  // namespace

const char* slab_depth_reason_text(float reason) {
  for (int code = 1; code <= 7; ++code) {
    if (reason == static_cast<float>(code)) return reason_texts[code - 1];
  }
  return "";
}

float run_slab_depth_pass(building_program& p, building_floor floor) {
  const floor_slab_fields& f = floor_slab_fields_of(floor);
  slab_working_values& s = p.slab;
  set_label(f.label);
  s.slab_load_total = slab_total_load(s, p.building.partition_load, f.with_partition_load);
  p.strip.strip_direction = 0;
  p.strip.strip_print = 0;
  analyse_slab_strips(p, floor);
  derive_design_moments(s, p.strip.strip_m_support, p.strip.strip_m_span);
  // Must come before bending_reason, whose support moment depends on col_load_inner.
  derive_column_loads(p, f);
  const float reason = bending_reason(p);
  if (reason != 0) return reason;
  return punching_reason(p);
}

void size_slab_depth(building_program& p, building_floor floor) {
  const floor_slab_fields& f = floor_slab_fields_of(floor);
  building_values& b = p.building;
  slab_working_values& s = p.slab;
  s.slab_h = stored(wide(b.*f.slab_h_entered) * 100);
  s.slab_hv = stored(wide(b.*f.slab_hv_entered) * 100);
  s.head_bv_min = stored(wide(b.*f.head_bv_min) * 100);
  b.*f.slab_h_corrected = false;
  s.slab_h_bound = 0;
  // An entered depth slightly under the start depth is kept: with a start of 20, 19.1 gives 20.055
  // and stays, while 19 gives 19.95 and becomes 20.
  if (stored(wide(s.slab_h) * 1.05) < b.slab_h_start) {
    s.slab_h = b.slab_h_start;
    b.*f.slab_h_corrected = true;
    s.slab_h_reason = reason_start_depth;
  }
  s.slab_finish = std::fabs(b.*f.finish);
  s.slab_live = std::fabs(b.*f.live);
  for (int increases = 0;; ++increases) {
    const float reason = run_slab_depth_pass(p, floor);
    if (reason == 0) return;
    // Cleared at the limit too, so there slab_h_bound and not punch_failed tells that the slab
    // still fails.
    p.punching.punch_failed = 0;
    // Tested after the pass, so the last raised depth is checked as well: 200 increases mean up to
    // 201 passes.
    if (increases == slab_depth_increase_limit) {
      s.slab_h_bound = slab_depth_raised;
      return;
    }
    s.slab_h = stored(wide(s.slab_h) + 1);
    b.*f.slab_h_corrected = true;
    // Each increase overwrites the reason, so the last one stays. A depth that passes at once
    // leaves it unwritten; read it together with slab_h_corrected.
    s.slab_h_reason = reason;
  }
}
