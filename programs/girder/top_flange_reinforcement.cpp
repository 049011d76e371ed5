#include "top_flange_reinforcement.h"

#include "bending_design.h"
#include "girder_arithmetic.h"
#include "material_selection.h"
#include "number_text.h"
#include "text_files.h"

namespace {

constexpr char top_flange_own_design[] =
    "Bitte Obergurtbewehrung gesondert nachweisen - ggf verstaerken.";

// Bars for each side of the top flange; rows tested in order, each that
// holds replaces the text. A span limit of 0 means no span condition.
struct top_flange_bar_row {
  double as_below;    // cm2
  double span_below;  // m, 0: any span
  const char* text;
};
constexpr top_flange_bar_row top_flange_bar_rows[] = {
    {49, 0, "Vorschlag Obergurtbewehrung gew. re. & li. je 8o28."},
    {43, 0, "Vorschlag Obergurtbewehrung gew. re. & li. je 7o28."},
    {37, 0, "Vorschlag Obergurtbewehrung gew. re. & li. je 6o28."},
    {30, 0, "Vorschlag Obergurtbewehrung gew. re. & li. je 5o28."},
    {24, 0, "Vorschlag Obergurtbewehrung gew. re. & li. je 4o28."},
    {18, 0, "Vorschlag Obergurtbewehrung gew. re. & li. je 3o28."},
    {12, 0, "Vorschlag Obergurtbewehrung gew. re. & li. je 2o28."},
    {10, 0, "Vorschlag Obergurtbewehrung gew. re. & li. je 2o25."},
    {6, 0, "Vorschlag Obergurtbewehrung gew. re. & li. je 2o20."},
    {4, 20, "Vorschlag Obergurtbewehrung gew. re. & li. je 2o16."},
    {3, 15, "Vorschlag Obergurtbewehrung gew. re. & li. je 2o14."},
    {2, 10, "Vorschlag Obergurtbewehrung gew. re. & li. je 2o12."},
};

// Design value of the substitute moment under DIN 1045-1, printed only.
constexpr double moment_design_factor = 1.42;

// From this girder depth (m) on the lever arm of the fork couple stays 1 m.
constexpr double full_lever_depth = 1.1;

// The larger of Mk / 20 x fork_factor and the moment of the lateral load
// 2 T / (a L) that the fork torsion moment puts on the top flange.
void substitute_moment(girder_program& program) {
  const girder_values& g = program.girder;
  const deflection_values& d = program.deflection;
  top_flange_values& t = program.top_flange;
  section_design_data& section = program.section;
  section.m_design = stored(static_cast<real>(g.Mk) / 20 * program.buckling.fork_factor);
  const float lever = d.girder_depth_m < full_lever_depth
                          ? stored(static_cast<real>(d.girder_depth_m) - 0.1)
                          : 1.0F;
  t.top_flange_line_load =
      stored(2 * static_cast<real>(program.buckling.torsion_moment_t) / lever / g.L);
  t.top_flange_lateral_moment = stored(static_cast<real>(t.top_flange_line_load) * g.L * g.L / 8);
  if (t.top_flange_lateral_moment > section.m_design) {
    section.m_design = t.top_flange_lateral_moment;
  }
}

// A flange no wider than the edge distance of its steel leaves the member
// lying on its side no effective depth: nothing can be designed for it.
std::string top_flange_too_narrow_line(float top_width) {
  return "*** Obergurtbemessung nicht erfuellt: Breite" + number_item(top_width) +
         "cm zu schmal ***";
}

void write_top_flange_block(const girder_program& program, bool designed) {
  const top_flange_values& t = program.top_flange;
  const float moment = program.section.m_design;
  write_line(result_channel, "Obergurtbewehrung");
  write_line(result_channel, std::string(17, '-'));
  const float norm_code = program.materials.norm_code;
  if (norm_code == norm_din_1045_88) {
    write_line(result_channel,
               using_text("Das Ersatzmoment M Obergurt #####.## kNm ergibt:", moment));
  }
  if (norm_code == norm_din_1045_1) {
    write_line(result_channel,
               using_text("Das Ersatzmoment Md Obergurt#####.## kNm ergibt:",
                          stored(moment_design_factor * static_cast<real>(moment))));
  }
  if (designed) {
    write_line(result_channel, using_text("die erf. Obergurtbewehrung   ####.## cm2 je Seite.",
                                          t.top_flange_as_required));
    write_line(result_channel, t.top_flange_bar_text);
  } else {
    write_line(result_channel, top_flange_too_narrow_line(program.girder.top_width));
  }
  write_line(result_channel, "");
}

}  // namespace

std::string top_flange_bar_proposal(float as_required, float span) {
  std::string text = top_flange_own_design;
  for (const top_flange_bar_row& row : top_flange_bar_rows) {
    const bool span_holds = row.span_below == 0 || span < row.span_below;
    if (as_required < row.as_below && span_holds) text = row.text;
  }
  return text;
}

void top_flange_reinforcement_proposal(girder_program& program) {
  section_design_data& section = program.section;
  girder_values& g = program.girder;
  top_flange_values& t = program.top_flange;
  const float bottom_flange_width = section.sec_b_override;  // the girder's Bu
  const float web_width = section.sec_bu;                    // the girder's B
  const float total_depth = section.sec_d;                   // the girder's H
  g.axial_force = 0;
  // The member lies on its side: as wide as the flange is deep (the whole
  // girder without top flange) and as deep as the flange is wide.
  const float member_width =
      section.sec_do_flange > 0 ? section.sec_do_flange : program.deflection.girder_depth;
  section.sec_b_override = member_width;
  section.sec_bu = member_width;
  section.sec_d = g.top_width;
  substitute_moment(program);
  section.n_design = g.axial_force;
  compute_bending_reinforcement(section, program.working);
  t.top_flange_as_required = section.as2_required;
  const bool designed = section.h_effective > 0;
  t.top_flange_bar_text = designed ? top_flange_bar_proposal(t.top_flange_as_required, g.L) : "";
  write_top_flange_block(program, designed);
  section.sec_b_override = bottom_flange_width;
  section.sec_bu = web_width;
  section.sec_d = total_depth;
}
