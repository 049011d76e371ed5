#include "profile_search.h"

#include <array>

#include "canopy_arithmetic.h"
#include "number_text.h"
#include "read_section_table.h"
#include "search_requirements.h"
#include "section_table_check.h"

namespace {

// kg/m of steel per cm2 of section area (7865 kg/m3).
constexpr double weight_per_area = 0.78652;

// Which member calls list a series in the proposal text.
enum class listed_for { every_member, purlins_only, beams_only };

// The size factor a series' requirements are multiplied by.
enum class size_factor_of { u, he, hem, ipe };

// A series whose designation the members take (HEA, HEB, IPE): where the
// search puts its name, weight and found flag.
struct named_outputs {
  const char* name_prefix;
  std::string profile_search_values::*name;
  float profile_search_values::*weight;
  bool profile_search_values::*found;
};

struct searched_series {
  section_series series;
  size_factor_of factor;
  int profile_search_values::*found_row;
  const char* proposal_prefix;
  listed_for listed;
  const named_outputs* outputs;  // nullptr: only in the proposal text
};

constexpr named_outputs hea_outputs = {" HEA", &profile_search_values::search_hea_name,
                                       &profile_search_values::search_hea_weight,
                                       &profile_search_values::search_hea_found};
constexpr named_outputs heb_outputs = {" HEB", &profile_search_values::search_heb_name,
                                       &profile_search_values::search_heb_weight,
                                       &profile_search_values::search_heb_found};
constexpr named_outputs ipe_outputs = {" IPE", &profile_search_values::search_ipe_name,
                                       &profile_search_values::search_ipe_weight,
                                       &profile_search_values::search_ipe_found};

// In the order of reading and of the proposal text; "I.dat" is read before
// them and not searched.
constexpr std::array<searched_series, 5> searched_series_table = {{
    {section_series::channel, size_factor_of::u, &profile_search_values::found_row_u, "   U  ",
     listed_for::purlins_only, nullptr},
    {section_series::hea, size_factor_of::he, &profile_search_values::found_row_hea, "   HEA",
     listed_for::every_member, &hea_outputs},
    {section_series::heb, size_factor_of::he, &profile_search_values::found_row_heb, "   HEB",
     listed_for::every_member, &heb_outputs},
    {section_series::hem, size_factor_of::hem, &profile_search_values::found_row_hem, "   HEM",
     listed_for::beams_only, nullptr},
    {section_series::ipe, size_factor_of::ipe, &profile_search_values::found_row_ipe, "   IPE",
     listed_for::every_member, &ipe_outputs},
}};

// The heavy HEM rows get half the enlargement of HEA and HEB.
long double series_factor(size_factor_of factor, const canopy_values& canopy) {
  switch (factor) {
    case size_factor_of::u:
      return canopy.size_factor_u;
    case size_factor_of::he:
      return canopy.size_factor_he;
    case size_factor_of::hem:
      return static_cast<long double>(canopy.size_factor_he) / 2 + 0.5;
    case size_factor_of::ipe:
      return canopy.size_factor_ipe;
  }
  return 1;
}

// A beam in bending and axial compression: (M / W + N / A) against the
// allowable bending stress, the stress enlarged by the series' size factor
// as every other requirement is. Without a normal force the bending
// requirement alone decides.
bool carries_bending_and_compression(const section_table& table, int row,
                                     const profile_search_values& s, long double factor) {
  if (!(s.search_normal_force > 0)) return true;
  const long double stress =
      (static_cast<long double>(s.search_moment) / table.modulus_y(row) +
       static_cast<long double>(s.search_normal_force) / table.section_area(row)) *
      factor;
  return stress <= allowable_bending_stress(s.grade_code);
}

// Equality passes. A row left at 0 by a failed read has a NaN modulus and
// fails.
bool row_is_adequate(const section_table& table, int row, const profile_search_values& s,
                     long double factor) {
  return table.section_area(row) >= s.a_req * factor && table.modulus_y(row) >= s.w_req * factor &&
         table.inertia_y(row) >= s.i_req * factor &&
         carries_bending_and_compression(table, row, s, factor);
}

// The first adequate row of the table, or 111.
int first_adequate_row(const section_table& table, const profile_search_values& s,
                       long double factor) {
  if (s.check_loop_limit_reached) return no_adequate_row;
  for (int row = 1; row <= table.file().record_count; ++row) {
    if (row_is_adequate(table, row, s, factor)) return row;
  }
  return no_adequate_row;
}

bool listed_in_proposal(listed_for listed, float purlin_code) {
  switch (listed) {
    case listed_for::every_member:
      return true;
    case listed_for::purlins_only:
      return purlin_code == purlin_search;
    case listed_for::beams_only:
      return purlin_code != purlin_search;
  }
  return false;
}

std::string grade_text(float grade_code) {
  if (grade_code == 1) return "S235";
  if (grade_code == 2) return "S355";
  return "";
}

std::string deflection_limit_text(float deflection_class) {
  if (deflection_class == deflection_l300) return "L/300";
  if (deflection_class == deflection_l200) return "L/200";
  if (deflection_class == deflection_l150) return "L/150";
  return "";
}

// Proposal entry, and for HEA, HEB and IPE the member's name, weight and
// flag; a series without an adequate row says so rather than keeping the
// section of an earlier call.
void take_series_result(const searched_series& entry, const section_table& table,
                        profile_search_values& s) {
  const int row = s.*entry.found_row;
  const bool found = row != no_adequate_row;
  const std::string designation = found ? number_text(table.designation_number(row)) : "";
  if (found && listed_in_proposal(entry.listed, s.search_purlin_code)) {
    s.search_proposal_text += entry.proposal_prefix + designation;
  }
  if (entry.outputs == nullptr) return;
  const named_outputs& out = *entry.outputs;
  s.*out.found = found;
  s.*out.name = found ? out.name_prefix + designation : no_adequate_section_name;
  s.*out.weight =
      found ? stored(static_cast<long double>(table.section_area(row)) * weight_per_area) : 0;
}

}  // namespace

void profile_search(const canopy_values& canopy, float steel_key, profile_search_values& search) {
  compute_search_requirements(steel_key, search);

  section_table table;
  read_section_table(section_series::narrow_i, table);  // read as the tables are; not searched
  std::array<section_table, searched_series_table.size()> tables;
  for (std::size_t i = 0; i < searched_series_table.size(); ++i) {
    const searched_series& entry = searched_series_table[i];
    search.*entry.found_row = 0;
    read_section_table(entry.series, tables[i]);
    search.*entry.found_row =
        first_adequate_row(tables[i], search, series_factor(entry.factor, canopy));
  }

  search.search_basis_text = std::string("Lastfall ") + "H" + "  Materialguete " +
                             grade_text(search.grade_code) + "  Durchbiegungsgrenze " +
                             deflection_limit_text(search.search_deflection_class);
  search.search_proposal_text = "Profil Vorschlaege";
  for (std::size_t i = 0; i < searched_series_table.size(); ++i) {
    take_series_result(searched_series_table[i], tables[i], search);
  }
  search.search_purlin_code = 0;
  search.search_normal_force = 0;
}

void gather_profile_search_table_faults(input_faults& faults) {
  gather_section_table_faults(
      {section_series::narrow_i, section_series::channel, section_series::hea, section_series::heb,
       section_series::hem, section_series::ipe},
      faults);
}
