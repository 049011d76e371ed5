/*
 * Lists the strut-and-tie results in the order of the hand calculation: tie force, strut angle,
 * strut force, node depth, then the stress check and the steel areas. The values come ready from
 * the statics and the section and are not changed. The one decision made here is whether the strut
 * stress passes, which picks the comparison sign and the enlargement message.
 */
#include "strut_tie_block.h"

#include "number_text.h"
#include "text_files.h"

void write_strut_tie_result(const corbel_statics_values& st, const rect_section& section,
                            float haunch_height_h2) {
  write_line(result_channel, " ");
  write_line(result_channel, " ");
  // A corbel without a haunch gets one more empty line.
  if (haunch_height_h2 == 0) write_line(result_channel, "");
  write_line(result_channel, " ");
  write_line(result_channel, "    Konsol - Bemessung   mit 1-fachen Lasten");
  write_line(result_channel, "    ==================");
  write_line(result_channel,
             "    Zo = F * a / z       =" + using_text(" ##### KN", st.tie_force_zo));
  write_line(result_channel, "");
  write_line(result_channel, "    tan alpha = z / a    =" + using_text("###.###", st.tan_alpha));
  write_line(result_channel, "          ->  alpha      =" + using_text("###.###", st.strut_angle));
  write_line(result_channel, "          ->  cos alpha  =" + using_text("###.###", st.cos_alpha));
  write_line(result_channel, " ");
  write_line(result_channel,
             "    D = Zo / cos alpha   =" + using_text(" #####  KN", st.strut_force_d));
  write_line(result_channel,
             "    c = ca. 0.25 * h,    =" + using_text(" #####  cm", st.node_depth_c));
  // Written without a line end, because the verdict below completes the same line.
  write_text(result_channel,
             "    vorh. Sb = D / b / c =" + using_text("###### ", st.strut_stress) + " KN/m2  ");
  // 5 % tolerance on the allowed strut stress (the product as a 32-bit value).
  const float limit = static_cast<float>(static_cast<long double>(st.strut_stress_allowed) * 1.05);
  // Strict comparison with the raised limit: for 8000 allowed the limit is 8400, so 8200 passes
  // and prints "<" before the unraised 8000, while 8400 fails.
  const bool passes = st.strut_stress < limit;
  write_line(result_channel, std::string(passes ? "< zul. Sb =" : "> zul. Sb =") +
                                 using_text("######", st.strut_stress_allowed) + " KN/m2");
  if (!passes) {
    write_line(result_channel, "");
    write_line(result_channel, "    ***  Konsole muss vergroessert werden !!  ***");
  }
  write_line(result_channel, " ");
  write_line(result_channel, "    Zuschlag fuer Horizontal Last aus Dorn ist beruecksichtigt !");
  // The bending steel stands beside the tie steel because tie_loop_search takes the larger of the
  // two for the top loops.
  write_line(result_channel,
             "    Vergleich Biegebew.   As =" + using_text("####.## cm2", section.rect_as_tension));
  write_line(result_channel,
             "    erf. As = Zo / Bs / 1.75 =" + using_text("####.## cm2", st.tie_steel_required));
  write_line(result_channel, "    =====================================");
}
