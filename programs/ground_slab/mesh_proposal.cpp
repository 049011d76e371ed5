#include "mesh_proposal.h"

#include "number_text.h"
#include "slab_arithmetic.h"
#include "text_files.h"

namespace {

// Steel of one face per square metre, kg/m2: area (cm2/m) x 0.785 kg per
// cm2 and metre, both directions of the mesh (x 2), laps and anchorage
// (x 1.25).
long double face_steel(long double area) { return area * 0.785 * 2 * 1.25; }

// The secondary face: the smallest mesh above its requirement; where none
// is large enough, the largest mesh and a bar set for the rest (none when
// the rest is not above 0, "999" when no bar set suffices).
void propose_secondary_face(slab_mesh_proposal& proposal) {
  proposal.top_mesh_area = smallest_mesh_above(proposal.top_area_required);
  proposal.top_bar_area_required = 0;
  proposal.top_bar_set_text.clear();
  if (proposal.top_mesh_area != stored(no_mesh_fits)) return;
  proposal.top_mesh_area = stored(mesh_area_table[0]);
  proposal.top_bar_area_required =
      stored(static_cast<long double>(proposal.top_area_required) - proposal.top_mesh_area);
  if (proposal.top_bar_area_required > 0)
    proposal.top_bar_set_text = smallest_bar_set_above(proposal.top_bar_area_required);
}

}  // namespace

const double mesh_area_table[6] = {6.36, 5.24, 4.24, 3.35, 2.57, 1.88};

const bar_set_row bar_set_table[18] = {
    {102.63, "o28/6"}, {76.97, "o28/8"},  {61.58, "o28/10"}, {49.09, "o25/10"}, {41.05, "o28/15"},
    {32.72, "o25/15"}, {31.42, "o20/10"}, {20.94, "o20/15"}, {20.11, "o16/10"}, {13.4, "o16/15"},
    {10.26, "o14/15"}, {7.54, "o12/15"},  {5.24, "o10/15"},  {3.93, "o10/20"},  {3.35, "o8/15"},
    {2.51, "o8/20"},   {1.88, "o6/15"},   {1.41, "o6/20"},
};

float smallest_mesh_above(long double required_area) {
  float area = stored(no_mesh_fits);
  for (const double mesh : mesh_area_table) {
    const float mesh_area = stored(mesh);  // the table holds 32-bit values
    if (required_area < mesh_area) area = mesh_area;
  }
  return area;
}

std::string smallest_bar_set_above(long double required_area) {
  std::string text = "999";
  for (const bar_set_row& row : bar_set_table) {
    if (required_area < stored(row.area)) text = row.text;
  }
  return text;
}

void mesh_proposal(const ground_slab_values& slab, section_design_data& section,
                   slab_mesh_proposal& proposal) {
  // Minimum reinforcement of one face: 0.07 % of the section, at least
  // 1 cm2/m.
  proposal.min_slab_area = stored(static_cast<long double>(slab.slab_thickness) * 100 * 0.14 / 100);
  proposal.min_slab_area = stored(static_cast<long double>(proposal.min_slab_area) / 2);
  if (proposal.min_slab_area < 1) proposal.min_slab_area = 1;
  if (section.as2_required < proposal.min_slab_area) section.as2_required = proposal.min_slab_area;

  // The secondary face carries the compression steel, at least a quarter of
  // the main face.
  const long double quarter_main = 0.25 * static_cast<long double>(section.as2_required);
  proposal.top_area_required =
      section.as1_required >= quarter_main ? section.as1_required : stored(quarter_main);
  // Under a wall without fixity the secondary face also carries the
  // overhang moment (type 5; 0 for the other types).
  if (slab.overhang_face_area > proposal.top_area_required)
    proposal.top_area_required = slab.overhang_face_area;
  propose_secondary_face(proposal);
  proposal.bottom_mesh_area = smallest_mesh_above(quarter_main);

  // A mesh covers more than its face needs and is counted whole; where bars
  // complete the largest mesh, the face is counted with the area it needs.
  const long double top_counted = proposal.top_area_required > proposal.top_mesh_area
                                      ? proposal.top_area_required
                                      : proposal.top_mesh_area;
  float steel = stored(face_steel(top_counted));
  steel = stored(steel + face_steel(section.as2_required));
  proposal.steel_per_m2 = stored(static_cast<long double>(steel) * 1.15);

  // The bars add to the main face's mesh what it lacks.
  proposal.bar_area_required =
      proposal.bottom_mesh_area == stored(no_mesh_fits)
          ? section.as2_required
          : stored(static_cast<long double>(section.as2_required) - proposal.bottom_mesh_area);
  proposal.bar_set_text = smallest_bar_set_above(proposal.bar_area_required);
}

void write_mesh_proposal(const ground_slab_values& slab, const slab_mesh_proposal& proposal) {
  const float top_name = stored(100 * static_cast<long double>(proposal.top_mesh_area));
  const float bottom_name = stored(100 * static_cast<long double>(proposal.bottom_mesh_area));
  const bool main_face_at_bottom =
      slab.wall_type == 1 || slab.wall_type == 2 || slab.wall_type == 4;
  const bool main_face_at_top = slab.wall_type == 3 || slab.wall_type == 5;
  if (main_face_at_bottom || main_face_at_top) {
    write_text(result_channel,
               main_face_at_bottom ? "Vorschlag: oben Matte Q" : "Vorschlag: unten Matte Q");
    write_number(result_channel, top_name);
    write_text(result_channel, "A");
    if (!proposal.top_bar_set_text.empty())
      write_text(result_channel, " + " + proposal.top_bar_set_text);
    write_text(result_channel, main_face_at_bottom ? "  unten Matte Q" : "  oben Matte Q");
    write_number(result_channel, bottom_name);
    write_text(result_channel, "A + ");
    write_line(result_channel, proposal.bar_set_text);
  }
  write_text(result_channel,
             using_text("Fuer die Kalkulation ca. #### kg BSt/m2", proposal.steel_per_m2));
  write_line(result_channel,
             using_text(" = #### kg BSt/m3",
                        stored(proposal.steel_per_m2 /
                               (static_cast<long double>(slab.slab_thickness) / 100))));
  write_line(result_channel, "");
}
