#include "beam_model_preparation.h"

#include "beam_arithmetic.h"

void reset_beam_model(beam_model& model, beam_result& result) {
  for (span_array* values :
       {&model.span_l, &model.span_b_og, &model.span_h_og, &model.span_b, &model.span_h,
        &model.span_g_add, &model.span_q_add, &model.span_g_point, &model.span_q_point,
        &model.span_x_point, &model.span_iy, &model.span_area, &model.span_self_weight,
        &model.span_g_total, &model.span_q_total}) {
    values->fill(0);
  }
  result = beam_result{};
}

void prepare_beam_model(beam_model& model) {
  // Line loads that the transverse system hands to the beam: axis distance
  // times continuity factor times the area loads.
  const real transfer = static_cast<real>(model.trans_a) * model.trans_f;
  model.beam_g_trans = stored(transfer * (static_cast<real>(model.trans_g1) + model.trans_g2));
  model.beam_q_trans = stored(transfer * (static_cast<real>(model.trans_q1) + model.trans_q2));

  // A count above the array bound prepares the spans that exist; the
  // analysis refuses such a beam.
  for (int i = 1; i <= max_beam_spans && static_cast<float>(i) <= model.beam_spans; ++i) {
    const real l = model.span_l[i];
    const real b = model.span_b[i];
    const real h = model.span_h[i];
    model.beam_length_total = stored(model.beam_length_total + l);
    model.span_iy[i] = stored(b * (h * h * h) / 12.0);
    model.span_area[i] = stored(b * h);
    model.span_self_weight[i] =
        stored(static_cast<real>(model.span_area[i]) * concrete_unit_weight);
    model.beam_concrete_m3 = stored(model.beam_concrete_m3 + l * model.span_area[i]);
    model.beam_formwork_m2 = stored(model.beam_formwork_m2 + (2.0 * h + b) * l);
    model.span_g_total[i] = stored(model.span_self_weight[i] +
                                   (static_cast<real>(model.span_g_add[i]) + model.beam_g_trans));
    model.span_q_total[i] = stored(static_cast<real>(model.span_q_add[i]) + model.beam_q_trans);
  }
}
