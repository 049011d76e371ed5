// Support for the tests of the beam report's blocks: a pass state built by
// hand (model prepared, envelopes set by the test) and the text a block
// writes on result_channel.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "beam_model_preparation.h"
#include "beam_program.h"
#include "beam_set_up.h"
#include "beam_test_support.h"
#include "text_files.h"

// A line of items each starting at its column, blanks between them.
inline std::string placed(const std::vector<std::pair<int, std::string>>& items) {
  std::string line;
  for (const auto& [column, text] : items) {
    const std::size_t at = static_cast<std::size_t>(column - 1);
    if (line.size() < at) line.append(at - line.size(), ' ');
    line += text;
  }
  return line;
}

class beam_report_block : public beam_in_temporary_folder {
 protected:
  // The bytes that `block` writes on result_channel.
  static std::string written(const std::function<void()>& block) {
    open_file("block.txt", file_mode::writing, result_channel);
    block();
    close_file(result_channel);
    return read_bytes("block.txt");
  }
  static std::vector<std::string> written_lines(const std::function<void()>& block) {
    return split_crlf_lines(written(block));
  }

  // Spans of the given lengths, each web b x h (m), hinged ends, set up and
  // prepared as a pass does (no transverse load).
  void prepare(const std::vector<float>& lengths, float b = 0.3f, float h = 0.6f) {
    set_up_beam_pass(p_);
    beam_model& m = p_.model;
    m.beam_spans = static_cast<float>(lengths.size());
    m.beam_support_start = support_hinged;
    m.beam_support_end = support_hinged;
    for (std::size_t k = 0; k < lengths.size(); ++k) {
      m.span_l[k + 1] = lengths[k];
      m.span_b[k + 1] = b;
      m.span_h[k + 1] = h;
    }
    prepare_beam_model(m);
    p_.result.beam_supports = m.beam_spans + 1;
  }

  // DIN 1045-88, B25 with BSt 500 (betaR 17.5, betaS 500 MN/m2, E 30 000 000
  // kN/m2), or DIN 1045-1 with the same strengths.
  void materials(float norm_code = 111) {
    p_.materials.norm_code = norm_code;
    p_.working.beta_r = 17.5f;
    p_.working.beta_s = 500;
    p_.working.e_modulus = 30000000;
  }

  beam_program p_;
};
