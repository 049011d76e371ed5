#include "load_cases.h"

#include <array>
#include <cmath>

#include "ground_pressure.h"
#include "strip_bending.h"
#include "wall_arithmetic.h"

namespace {

constexpr double concrete_unit_weight = 25;  // kN/m3
constexpr double axial_steel_factor = 17.5;  // cm2 per kN and MN/m2: 1.75 x 10 / betaS

// The stem with and without the live line load; the surcharge in front
// does not reach it.
constexpr std::array<live_arrangement, 2> stem_arrangements = {live_arrangements[0],
                                                               live_arrangements[2]};

// Line load of a kind and component, widened.
long double line_load(const wall_values& w, int kind, int component) {
  return w.line_loads[kind][component];
}

// Records a not-met check of the last pass; true when the pass ends here
// (a restart, or a base slab that cannot grow).
bool ends_pass(check_outcome outcome, bool& failure) {
  if (outcome == check_outcome::not_met) failure = true;
  return outcome == check_outcome::restart || outcome == check_outcome::wall_height_reached;
}

// Designs one section with the effective depth h = thickness - edge
// distance for `moment` shifted to the tension steel, `moment` +
// `shift_force` x (h - thickness / 2), and stores its steel plus
// N x 17.5 / betaS.
check_outcome design_section(wall_values& w, pass_kind pass, int section, float thickness,
                             long double moment, float axial_force, long double shift_force) {
  w.strip_effective_depth = stored(wide(thickness) - w.rebar_edge_distance);
  w.design_moment =
      stored(moment + shift_force * (wide(w.strip_effective_depth) - wide(thickness) / 2));
  const check_outcome outcome = design_strip_bending(w, pass);
  if (outcome == check_outcome::go_on || outcome == check_outcome::not_met) {
    w.section_steel[section] =
        stored(wide(w.strip_steel_area) + wide(axial_force) * axial_steel_factor / w.beta_s);
  }
  return outcome;
}

// A section's forces in one arrangement as its bending design takes them:
// the moment before the shift to the tension steel, the axial force whose
// steel is added, and the force that shifts the moment.
struct section_forces {
  long double moment;
  float axial_force;
  long double shift_force;
};

// Designs a section for each of `count` arrangements, whose forces
// `set_forces(i)` computes, and keeps the one that needs the most steel
// (ties keep the earlier one); a restart ends at once, and in the last pass
// an arrangement the section cannot carry governs. The governing one is
// designed last, so that the section's values are all its own.
template <typename SetForces>
check_outcome design_for_most_steel(wall_values& w, pass_kind pass, int section, float thickness,
                                    int count, SetForces set_forces) {
  int governing = -1;
  float most_steel = 0;
  for (int i = 0; i < count; ++i) {
    const section_forces f = set_forces(i);
    const check_outcome outcome =
        design_section(w, pass, section, thickness, f.moment, f.axial_force, f.shift_force);
    if (outcome == check_outcome::restart || outcome == check_outcome::wall_height_reached) {
      return outcome;
    }
    if (outcome == check_outcome::not_met) {
      governing = i;
      break;
    }
    if (governing < 0 || w.section_steel[section] > most_steel) {
      governing = i;
      most_steel = w.section_steel[section];
    }
  }
  const section_forces f = set_forces(governing);
  return design_section(w, pass, section, thickness, f.moment, f.axial_force, f.shift_force);
}

// The pressures of an arrangement as the current ones, for its sections.
void use_pressures(wall_values& w, const arrangement_pressure& pressure) {
  w.pressure_max_current = pressure.pressure_max;
  w.pressure_min_current = pressure.pressure_min;
  w.resultant_edge_distance = pressure.edge_distance;
}

// Whether arrangement a is more unfavourable for the eccentricity than b:
// a resultant that does not press on the base is the most unfavourable.
bool more_eccentric(const arrangement_pressure& a, const arrangement_pressure& b) {
  if (!has_downward_resultant(b)) return false;
  if (!has_downward_resultant(a)) return true;
  return a.eccentricity > b.eccentricity;
}

// Load case 1 or 3: one arrangement, recorded and checked.
check_outcome check_load_case(wall_values& w, pass_kind pass, int n) {
  form_load_case(w, n);
  w.arrangement_pressures[n][0] =
      arrangement_ground_pressure(w.load_case_n, w.load_case_m, w.total_length_l);
  w.listed_arrangement[n] = 0;
  return compute_ground_pressure(w, pass);
}

// Load case 2 or 4: every arrangement recorded; the one with the largest
// eccentricity (the same limit holds on both sides) is formed again as the
// current load case, checked and listed.
check_outcome check_live_load_case(wall_values& w, pass_kind pass, int n) {
  auto& records = w.arrangement_pressures[n];
  int listed = 0;
  for (int k = 0; k < arrangement_count; ++k) {
    form_load_case(w, n, live_arrangements[k]);
    records[k] = arrangement_ground_pressure(w.load_case_n, w.load_case_m, w.total_length_l);
    if (more_eccentric(records[k], records[listed])) listed = k;
  }
  w.listed_arrangement[n] = listed;
  form_load_case(w, n, live_arrangements[listed]);
  return compute_ground_pressure(w, pass);
}

}  // namespace

void form_load_case(wall_values& w, int n, const live_arrangement& arrangement) {
  const auto& V = w.vertical_loads;
  const auto& a = w.vertical_load_levers;
  const auto& E = w.earth_pressure_forces;
  const auto& z = w.earth_pressure_levers;
  const long double vg = line_load(w, permanent_load, vertical_component);
  const long double hg = line_load(w, permanent_load, horizontal_component);
  const long double mg = line_load(w, permanent_load, moment_component);
  const long double h = w.height_h;
  switch (n) {
    case 1:
      w.load_case_n = stored(wide(V[1]) + w.sliding_vertical_sum[1]);
      w.load_case_m =
          stored(wide(a[4]) * V[4] - mg - wide(z[4]) * E[4] - wide(z[3]) * E[3] -
                 wide(z[2]) * E[2] - wide(a[2]) * (vg + V[2]) - wide(a[1]) * V[1] - hg * h);
      break;
    case 3:
      w.load_case_n = stored(wide(V[1]) + V[2] + V[3] + V[4] + V[5]);
      w.load_case_m = stored(wide(a[5]) * V[5] + wide(a[4]) * V[4] - wide(a[1]) * V[1] -
                             wide(a[2]) * V[2] - wide(z[1]) * E[1] - wide(z[2]) * E[2] -
                             wide(z[3]) * E[3] - wide(z[4]) * E[4] - wide(z[5]) * E[5]);
      break;
    default: {
      // Load case 2 without, load case 4 with the surcharge's weight V5.
      const bool with_v5 = n == 4;
      const bool with_v6 = arrangement.front_surcharge;
      const bool with_q = arrangement.line_load;
      const long double v5 = with_v5 ? V[5] : 0;
      const long double v6 = with_v6 ? V[6] : 0;
      const long double vq = with_q ? line_load(w, live_load, vertical_component) : 0;
      const long double hq = with_q ? line_load(w, live_load, horizontal_component) : 0;
      const long double mq = with_q ? line_load(w, live_load, moment_component) : 0;
      w.load_case_n = stored(wide(V[1]) + w.sliding_vertical_sum[1] + v6 + vq + v5);
      w.live_case_moment_part =
          stored(-wide(a[1]) * V[1] - wide(a[2]) * V[2] - wide(a[6]) * v6 - wide(z[1]) * E[1] -
                 wide(z[2]) * E[2] - wide(z[3]) * E[3] - wide(z[4]) * E[4] - wide(z[5]) * E[5] -
                 wide(a[2]) * vg - hg * h - mg);
      w.load_case_m = stored(wide(a[5]) * v5 + wide(a[4]) * V[4] + w.live_case_moment_part -
                             wide(a[2]) * vq - hq * h - mq);
      break;
    }
  }
  w.load_case = static_cast<float>(n);
}

void compute_toe_moment(wall_values& w, const live_arrangement& arrangement) {
  const long double l1 = w.toe_length_l1;
  const long double p_max = w.pressure_max_current;
  const long double p_min = w.pressure_min_current;
  const long double c = w.resultant_edge_distance;
  const long double v6 = arrangement.front_surcharge ? w.vertical_loads[6] : 0;
  const long double toe_load =
      v6 + w.vertical_loads[1] + l1 * w.foot_height_h1 * concrete_unit_weight;
  if (w.resultant_edge_distance == 0) {
    w.section_pressure = stored(
        p_min + (p_max - p_min) * (wide(w.wall_thickness_d) + w.heel_length_l2) / w.total_length_l);
  }
  if (w.resultant_edge_distance > 0) {
    if (l1 > 3 * c) {
      // The whole pressure triangle lies under the toe: its resultant
      // p_max x 3c / 2 (= N) acts at c from the toe edge, L1 - c from the
      // stem face; under the stem face the pressure is 0.
      w.section_pressure = 0;
      w.section_moment[toe_section] = stored(p_max * 3 * c / 2 * (l1 - c) - toe_load * l1 / 2);
      return;
    }
    w.section_pressure = stored(p_max * (1 - (l1 / 3) / c));
  }
  w.section_moment[toe_section] =
      stored((2 * p_max + w.section_pressure) * l1 * l1 / 6 - toe_load * l1 / 2);
}

void compute_heel_forces(wall_values& w, int load_case, const live_arrangement& arrangement) {
  const long double l2 = w.heel_length_l2;
  const long double p_max = w.pressure_max_current;
  const long double p_min = w.pressure_min_current;
  const long double c = w.resultant_edge_distance;
  const long double stem_back_face = wide(w.toe_length_l1) + w.wall_thickness_d;
  if (w.resultant_edge_distance == 0) {
    w.section_pressure = stored(p_min + (p_max - p_min) * l2 / w.total_length_l);
    w.heel_pressure_moment = stored((2 * p_min + w.section_pressure) * l2 * l2 / 6);
  }
  if (w.resultant_edge_distance > 0) {
    if (3 * c <= stem_back_face) {
      // The compressed length ends before the heel: nothing presses under it.
      w.section_pressure = 0;
      w.heel_pressure_moment = 0;
    } else {
      w.section_pressure = stored(p_max * (1 - (stem_back_face / 3) / c));
      const long double pressed = 3 * c - stem_back_face;
      w.heel_pressure_moment = stored(wide(w.section_pressure) * pressed * pressed / 6);
    }
  }
  const long double v5 = load_case == 4 ? w.vertical_loads[5] : 0;
  w.section_moment[heel_section] =
      stored(wide(w.heel_pressure_moment) -
             (v5 + w.vertical_loads[4] + l2 * concrete_unit_weight * w.foot_height_h1) * l2 / 2);
  const auto& E = w.earth_pressure_forces;
  const long double hq = arrangement.line_load ? line_load(w, live_load, horizontal_component) : 0;
  w.heel_axial_force = stored(
      (line_load(w, permanent_load, horizontal_component) + E[5] + E[4] + E[3] + E[2] + E[1] + hq) *
      l2 / w.total_length_l);
}

void compute_stem_forces(wall_values& w, const live_arrangement& arrangement) {
  const long double hw = w.stem_height;
  const auto& E = w.earth_pressure_forces;
  const bool with_q = arrangement.line_load;
  const long double vq = with_q ? line_load(w, live_load, vertical_component) : 0;
  const long double hq = with_q ? line_load(w, live_load, horizontal_component) : 0;
  const long double mq = with_q ? line_load(w, live_load, moment_component) : 0;
  w.section_moment[stem_section] =
      stored(mq + line_load(w, permanent_load, moment_component) +
             (hq + line_load(w, permanent_load, horizontal_component)) * hw + wide(E[2]) * hw / 3 +
             wide(E[1]) * hw / 2);
  w.wall_axial_force =
      stored(-wide(w.vertical_loads[2]) - line_load(w, permanent_load, vertical_component) - vq);
}

check_outcome compute_load_cases_and_sections(wall_values& w, pass_kind pass,
                                              statics_failures& failures) {
  const check_outcome lc_1 = check_load_case(w, pass, 1);
  if (ends_pass(lc_1, failures.eccentricity[1])) return lc_1;
  const check_outcome lc_2 = check_live_load_case(w, pass, 2);
  if (ends_pass(lc_2, failures.eccentricity[2])) return lc_2;

  // Toe: each arrangement of LC 2 with its own ground pressure and V6.
  const check_outcome toe =
      design_for_most_steel(w, pass, toe_section, w.foot_height_h1, arrangement_count, [&w](int k) {
        use_pressures(w, w.arrangement_pressures[2][k]);
        compute_toe_moment(w, live_arrangements[k]);
        return section_forces{w.section_moment[toe_section], 0, 0};
      });
  if (ends_pass(toe, failures.bending[toe_section])) return toe;

  const check_outcome lc_3 = check_load_case(w, pass, 3);
  if (ends_pass(lc_3, failures.eccentricity[3])) return lc_3;
  const check_outcome lc_4 = check_live_load_case(w, pass, 4);
  if (ends_pass(lc_4, failures.eccentricity[4])) return lc_4;

  // Heel: each arrangement of LC 4 (today's first), then of LC 2, with its
  // own ground pressure and horizontal loads. The heel's moment is mostly
  // negative (tension on top) and its axial force a tension: M + N zs
  // lowers the moment's size about the top steel.
  const check_outcome heel = design_for_most_steel(
      w, pass, heel_section, w.foot_height_h1, 2 * arrangement_count, [&w](int i) {
        const int load_case = i < arrangement_count ? 4 : 2;
        const int k = i % arrangement_count;
        use_pressures(w, w.arrangement_pressures[load_case][k]);
        compute_heel_forces(w, load_case, live_arrangements[k]);
        return section_forces{w.section_moment[heel_section], w.heel_axial_force,
                              w.heel_axial_force};
      });
  if (ends_pass(heel, failures.bending[heel_section])) return heel;

  // Stem: with and without the live line load. Its moment pulls the earth
  // side when positive, the front face when a line moment against the
  // earth pressure makes it negative. Either face is designed for the
  // moment's size about its own steel, |M| - N zs: the axial compression
  // (negative) raises it on both sides.
  const check_outcome stem =
      design_for_most_steel(w, pass, stem_section, w.wall_thickness_d, 2, [&w](int i) {
        compute_stem_forces(w, stem_arrangements[i]);
        return section_forces{std::fabs(wide(w.section_moment[stem_section])), w.wall_axial_force,
                              -wide(w.wall_axial_force)};
      });
  if (ends_pass(stem, failures.bending[stem_section])) return stem;
  return check_outcome::go_on;
}
