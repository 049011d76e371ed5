// The basis line that the steel and the timber girder sizing both write:
// the load case and the deflection limit by their codes.
#pragma once

#include <array>
#include <cstddef>
#include <string>

// Deflection limits L/n of the codes 1 to 4.
inline constexpr std::array<const char*, 4> deflection_limit_texts = {"L/300", "L/200", "L/150",
                                                                      "L/500"};

// "H" for load case 1, "HZ" for 2, nothing for any other code.
inline std::string load_case_text(float load_case) {
  if (load_case == 1) return "H";
  if (load_case == 2) return "HZ";
  return "";
}

// The limit of code 1 to 4, nothing for any other code.
inline std::string deflection_limit_text(float deflection_code) {
  for (std::size_t code = 1; code <= deflection_limit_texts.size(); ++code) {
    if (deflection_code == static_cast<float>(code)) return deflection_limit_texts[code - 1];
  }
  return "";
}
