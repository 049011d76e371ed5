/*
 * Computes area, centroid, second moments and self weight of the cross-section by walking once
 * round its outline, and prints them. The web height is derived first because the corner heights
 * build on it; the corners are then scaled to metres, summed edge by edge, and the sums shifted to
 * the centroid and turned to the principal axis. Results stay in the program state, where the load
 * loop and the printing function find them.
 */
#include "section_values.h"

#include <array>
#include <cmath>

#include "number_text.h"
#include "text_files.h"

namespace {

using real = long double;

// Arithmetic runs in long double and is cut to 32 bits here; dropping or merging such calls
// changes the last digits of the results.
float stored(real value) { return static_cast<float>(value); }

constexpr int corner_count = 12;
constexpr real degrees_per_radian = 57.29578;  // not 180 / pi in full
constexpr real unit_weight = 25;               // kN/m3, reinforced concrete

// Corners 1 to 12 counter-clockwise from the left end of the underside;
// index 13 closes the polygon with corner 1, index 0 stays 0.
struct polygon_corners {
  // Two extra slots allow counting from 1 and let edge 12 read corner 13 without a wrap-around.
  std::array<float, corner_count + 2> x{};
  std::array<float, corner_count + 2> z{};
};

// The fields do not match the symbols: sec_bu is the web width B and sec_b_override the bottom
// width Bu. With Bo 40, B 20 and Bu 30 the web runs from x = 5 to 25 and the top flange from -5 to
// 35, so x may be negative.
polygon_corners corners_in_cm(const section_design_data& s, const girder_values& g) {
  const real Bo = s.sec_bo;
  const real HVo = s.sec_do_haunch;
  const real B = s.sec_bu;
  const real Bu = s.sec_b_override;
  const real H = s.sec_d;  // the top flange depth enters through web_height and H
  polygon_corners c;
  auto& x = c.x;
  auto& z = c.z;
  x[1] = 0;
  x[2] = stored(x[1] + Bu);
  x[3] = x[2];
  x[12] = x[1];
  x[4] = stored(x[3] - (Bu - B) / 2);
  x[5] = x[4];
  x[11] = stored(x[4] - B);
  x[10] = x[11];
  x[6] = stored(x[5] + (Bo - B) / 2);
  x[7] = x[6];
  x[9] = stored(x[10] - (Bo - B) / 2);
  x[8] = x[9];
  z[1] = 0;
  z[2] = z[1];
  z[3] = stored(z[1] + static_cast<real>(g.Hu));
  z[12] = z[3];
  z[4] = stored(z[3] + static_cast<real>(g.HVu));
  z[11] = z[4];
  z[5] = stored(z[4] + static_cast<real>(g.web_height));
  z[10] = z[5];
  z[6] = stored(z[5] + HVo);
  z[9] = z[6];
  // Measured from the underside, not from z[6]; the top flange depth is what web_height left over,
  // apart from rounding.
  z[7] = stored(z[1] + H);
  z[8] = z[7];
  x[13] = x[1];
  z[13] = z[1];
  return c;
}

// The six edge sums of Green's theorem over the closed polygon (m):
// 1 twice the area, 2 and 3 twelve times the second moments about the
// axes through corner 1, 4 and 5 six times the first moments, 6 twelve
// times the product of inertia.
std::array<float, 7> edge_sums(const polygon_corners& c) {
  std::array<float, 7> sums{};
  for (int i = 1; i <= corner_count; ++i) {
    const int j = i + 1;
    std::array<float, 22> t{};  // slots 3 to 21 of one edge
    const real xi = c.x[i], zi = c.z[i], xj = c.x[j], zj = c.z[j];
    t[3] = stored(xi * zj);
    t[4] = stored(xj * zi);
    // Cross product of the two corners, positive for this counter-clockwise order. Coinciding
    // corners give 0, so a missing flange adds nothing. For 0.2 x 0.5 m two edges give 0.1 each,
    // sum 0.2, area 0.1 m2.
    t[5] = stored(static_cast<real>(t[3]) - t[4]);  // a
    const real a = t[5];
    t[6] = stored(zj + zi);
    t[7] = stored(static_cast<real>(t[6]) * t[6]);
    t[8] = stored(zj * zi);
    // (zi + zj)^2 - zi zj equals zi^2 + zi zj + zj^2, the factor of the second moment.
    t[9] = stored(static_cast<real>(t[7]) - t[8]);
    t[10] = stored(t[9] * a);
    t[11] = stored(xj + xi);
    t[12] = stored(static_cast<real>(t[11]) * t[11]);
    t[13] = stored(xj * xi);
    t[14] = stored(static_cast<real>(t[12]) - t[13]);
    t[15] = stored(t[14] * a);
    t[16] = stored(t[6] * a);
    t[17] = stored(t[11] * a);
    t[18] = stored(static_cast<real>(t[4]) + t[3]);
    t[19] = stored(static_cast<real>(t[11]) * t[6]);
    t[20] = stored(t[19] - static_cast<real>(t[18]) * 0.5);
    t[21] = stored(t[20] * a);
    sums[1] = stored(sums[1] + a);
    sums[2] = stored(static_cast<real>(sums[2]) + t[10]);
    sums[3] = stored(static_cast<real>(sums[3]) + t[15]);
    sums[4] = stored(static_cast<real>(sums[4]) + t[16]);
    sums[5] = stored(static_cast<real>(sums[5]) + t[17]);
    sums[6] = stored(static_cast<real>(sums[6]) + t[21]);
  }
  return sums;
}

void write_value_line(const char* text, float value, const char* unit) {
  write_line(result_channel, text + using_text("####.#####", value) + unit);
}

}  // namespace

void section_values_polygon(girder_program& program) {
  section_design_data& s = program.section;
  girder_values& g = program.girder;
  const float deg_to_rad = stored(0.017453292);
  g.web_height =
      stored(static_cast<real>(s.sec_d) - s.sec_do_flange - s.sec_do_haunch - g.Hu - g.HVu);
  polygon_corners c = corners_in_cm(s, g);
  // Corner 13 is left out: it repeats corner 1 at 0, 0, which scaling would not change.
  for (int i = 1; i <= corner_count; ++i) {  // to metres, z before x
    c.z[i] = stored(static_cast<real>(c.z[i]) / 100);
    c.x[i] = stored(static_cast<real>(c.x[i]) / 100);
  }
  const std::array<float, 7> sums = edge_sums(c);

  s.sec_ac = stored(static_cast<real>(sums[1]) / 2);
  const float inertia_x_origin = stored(static_cast<real>(sums[2]) / 12);
  const float inertia_z_origin = stored(static_cast<real>(sums[3]) / 12);
  const float static_moment_x = stored(static_cast<real>(sums[4]) / 6);
  const float static_moment_z = stored(static_cast<real>(sums[5]) / 6);
  const real area = s.sec_ac;
  // The area must not be zero from here on, as both centroid coordinates divide by it.
  g.centroid_z = stored(static_moment_x / area);
  g.centroid_x = stored(static_moment_z / area);
  const float product_inertia_origin = stored(static_cast<real>(sums[6]) / 12);
  const real cx = g.centroid_x;
  const real cz = g.centroid_z;
  // Shift from the axis through corner 1 to the centroid: for 0.2 x 0.5 m, 0.008333 - 0.25^2 x 0.1
  // = 0.002083 m4.
  g.inertia_x = stored(inertia_x_origin - cz * cz * area);
  g.inertia_z = stored(inertia_z_origin - cx * cx * area);
  const float product_inertia = stored(product_inertia_origin - cx * cz * area);

  // Principal axes: the section is symmetric, so the angle is tiny and the
  // principal value changes inertia_x at most in its last digits.
  if (g.inertia_x != g.inertia_z) {
    // The double angle has the tangent 2 Ixz / (Iz - Ix); it is halved and kept in degrees, then
    // turned back to radians below.
    g.principal_angle = stored(std::atan(2 * static_cast<real>(product_inertia) /
                                         (static_cast<real>(g.inertia_z) - g.inertia_x)) *
                               0.5 * degrees_per_radian);
  } else if (product_inertia != 0) {
    // With equal moments and no product neither branch writes, and the old angle remains. The
    // rotation then gives inertia_x again for any angle, apart from rounding.
    g.principal_angle = 45;
  }
  const real angle = static_cast<real>(g.principal_angle) * deg_to_rad;
  const float c_angle = stored(std::cos(angle));
  const float s_angle = stored(std::sin(angle));
  const float s2_angle = stored(std::sin(2 * angle));
  const float principal_inertia_1 = stored(static_cast<real>(g.inertia_x) * c_angle * c_angle +
                                           static_cast<real>(g.inertia_z) * s_angle * s_angle -
                                           static_cast<real>(s2_angle) * product_inertia);
  // Only a smaller magnitude is taken over, so the rotation can lower inertia_x but not raise it;
  // inertia_z stays unrotated.
  if (std::fabs(g.inertia_x) > std::fabs(principal_inertia_1)) g.inertia_x = principal_inertia_1;

  // m2 times kN/m3 gives kN per metre of girder: 0.1 m2 weighs 2.5 kN/m.
  g.Eg = stored(area * unit_weight);
}

// Prints stored values only, so section_values_polygon must have run on this program before.
void print_section_values(const girder_program& program) {
  const girder_values& g = program.girder;
  write_line(result_channel, " ");
  write_line(result_channel, "Querschnittswerte");
  write_line(result_channel, "-----------------");
  write_value_line("Gesamtflaeche                      A     =  ", program.section.sec_ac, " m2");
  write_value_line("Eigengewicht                       Eg    =  ", g.Eg, " kN/m");
  write_value_line("Schwerpunktkoordinate              x,s   =  ", g.centroid_x, " m");
  write_value_line("                                   z,s   =  ", g.centroid_z, " m");
  write_value_line("Traegheitsmoment durch Schwerpunkt Ix,s  =  ", g.inertia_x, " m4");
  write_value_line("                                   Iz,s  =  ", g.inertia_z, " m4");
  write_line(result_channel, " ");
}
