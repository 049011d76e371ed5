/*
 * Turns the stored sizing results into the lines of the steel and timber sections, which the
 * caller writes in order. Both builders work alike: a fixed head with the basis text, then either
 * the not-met line or the block of proposals, quantities and price. Only unit conversions and the
 * number of parts are calculated here, so each alternative must be sized before its lines are
 * formed.
 */
#include "alternatives_listing.h"

#include "beam_arithmetic.h"
#include "number_text.h"
#include "price_cells.h"

namespace {

const std::string ruler(66, '-');
const std::string count_cell = "###";

// Parts to deliver and mount: every precast piece as that many girders.
float parts_of(float precast_pieces, float girder_count) {
  // 3 pieces on 2 girders give 6 parts. The sizing multiplies the price per piece by the same
  // product, so the count shown matches the cost only while precast_pieces stays unchanged between
  // the two.
  return stored(static_cast<real>(precast_pieces) * girder_count);
}

// Total, share of the beam as entered, price per metre: columns 42 to 65.
std::string price_cells(float cost_total, const beam_values& b, float beam_length_total) {
  // Both callers pad their label to 41 characters so that these cells line up; a reworded label
  // needs its trailing blanks adjusted.
  return total_share_per_metre(cost_total, b.price_insitu_total, b.formwork_m2_p1,
                               beam_length_total);
}

std::string count_line(float girder_count) {
  return number_item(girder_count) + "Traeger ueberschlaeglich erforderlich ";
}

}  // namespace

std::vector<std::string> steel_part_lines(const beam_values& b, const std::string& steel_name,
                                          float beam_length_total,
                                          const alternative_values& a) {
  std::vector<std::string> lines = {
      "", "", ruler, "KALKULATIONSRICHTWERTE STAHLTRAEGER als Alternative", ruler,
      a.steel.steel_basis_text,
  };
  if (!a.steel_met) {
    lines.push_back(steel_not_met_line);
    return lines;
  }
  // Formed only after the check, because the sizing returns before it sets quantities and price
  // when no girder count suffices. The total is kept in kg: 4200 is shown as 4.2 to.
  const std::vector<std::string> rest = {
      count_line(a.steel_girder_count),
      "Vorschlag" + a.steel.proposal[0],
      "     oder" + a.steel.proposal[1],
      "     oder" + a.steel.proposal[2],
      "",
      "Material Bedarf Profilstahl " + steel_name +
          using_text(" Gesamtmenge ca. ###.# to",
                     stored(static_cast<real>(a.steel_kg_total) / 1000)),
      "entspricht " + using_text(" = ##### kg/lfdm", a.steel_kg_per_m),
      " ",
      "RICHTPREIS STAHLTRAEGER " +
          using_text(count_cell, parts_of(b.precast_pieces, a.steel_girder_count)) +
          "-teilig        Gesamtpreis  %  pro ldfm",
      ruler,
      "Stahlprofile Material + Montage zusammen " +
          price_cells(a.steel_cost_total, b, beam_length_total),
  };
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

std::vector<std::string> timber_part_lines(const beam_values& b, float beam_length_total,
                                           const alternative_values& a) {
  std::vector<std::string> lines = {
      "", "", ruler, "KALKULATIONSRICHTWERTE HOLZTRAEGER als Alternative", ruler,
      a.timber.timber_basis_text,
  };
  if (!a.timber_met) {
    lines.push_back(timber_not_met_line);
    return lines;
  }
  // Unlike the steel values, the timber weights are kept as forces: a total of 25 kN is shown as
  // 2.5 to, and 0.8 kN/m as 80 kg/lfdm.
  const std::vector<std::string> rest = {
      count_line(a.timber_girder_count),
      "Vorschlag " + a.timber.timber_section_text,
      "",
      // kN / 10 = t
      "Material Bedarf Holz " + a.timber.timber_name +
          using_text(" Gesamtmenge ca. ###.# to",
                     stored(static_cast<real>(a.timber_weight_total) / 10)) +
          using_text(" = ##.# m3", a.timber_m3_total),
      // kN/m x 100 = kg/m
      "entspricht " +
          using_text(" = ##### kg/lfdm", stored(static_cast<real>(a.timber_weight_per_m) * 100)) +
          using_text(" = ##.## m3/lfdm", a.timber_m3_per_m),
      " ",
      "RICHTPREIS HOLZTRAEGER " +
          using_text(count_cell, parts_of(b.precast_pieces, a.timber_girder_count)) +
          "-teilig         Gesamtpreis  %  pro ldfm",
      ruler,
      "Holzbalken Material + Montage zusammen   " +
          price_cells(a.timber_cost_total, b, beam_length_total),
  };
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}
