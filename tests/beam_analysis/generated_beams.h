// A deterministic generator of stable continuous beams for the property
// tests: its own integer sequence (splitmix64), so the beams are the same on
// every machine and library.
#pragma once

#include <cstdint>

#include "beam_model.h"

class beam_generator {
 public:
  explicit beam_generator(std::uint64_t seed) : state_(seed) {}

  // Uniform in [low, high], rounded to `step` (lengths to 5 cm, loads to 0.5).
  float uniform(double low, double high, double step) {
    const double u = static_cast<double>(next() >> 11) * 0x1.0p-53;
    const double value = low + (high - low) * u;
    return static_cast<float>(static_cast<std::int64_t>(value / step) * step);
  }

  int whole(int low, int high) {
    return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
  }

  // A beam of 1 to 10 spans with end codes 0, 1 or 2 whose supports hold it:
  // at least two restrained deflections or a fixed end. A cantilever end span
  // is kept short, as in practice.
  beam_model beam() {
    beam_model model;
    const int n = whole(1, max_beam_spans);
    model.beam_spans = static_cast<float>(n);
    for (;;) {
      model.beam_support_start = static_cast<float>(whole(0, 2));
      model.beam_support_end = static_cast<float>(whole(0, 2));
      const int deflections = (n - 1) + (model.beam_support_start != support_free_end ? 1 : 0) +
                              (model.beam_support_end != support_free_end ? 1 : 0);
      const bool fixed_end =
          model.beam_support_start == support_fixed || model.beam_support_end == support_fixed;
      if (deflections >= 2 || fixed_end) break;
    }
    for (int i = 1; i <= n; ++i) span(model, i);
    if (model.beam_support_start == support_free_end) model.span_l[1] = uniform(0.5, 3, 0.05);
    if (model.beam_support_end == support_free_end) model.span_l[n] = uniform(0.5, 3, 0.05);
    for (int i = 1; i <= n; ++i) place_point(model, i);
    return model;
  }

  // A beam that is its own mirror image: spans, stiffness, loads and support
  // codes read the same from the right; point loads stand mirrored.
  beam_model symmetric_beam() {
    beam_model model = beam();
    const int n = static_cast<int>(model.beam_spans);
    if (n <= 2 && model.beam_support_start == support_free_end) {
      model.beam_support_start = support_hinged;  // both ends free would be a mechanism
    }
    model.beam_support_end = model.beam_support_start;
    for (int i = 1; i <= n / 2; ++i) {
      const int m = n + 1 - i;
      model.span_l[m] = model.span_l[i];
      model.span_iy[m] = model.span_iy[i];
      model.span_g_total[m] = model.span_g_total[i];
      model.span_q_total[m] = model.span_q_total[i];
      model.span_g_point[m] = model.span_g_point[i];
      model.span_q_point[m] = model.span_q_point[i];
      model.span_x_point[m] = model.span_l[i] - model.span_x_point[i];
    }
    if (n % 2 == 1) {
      // The middle span carries a central point load or none.
      const int middle = (n + 1) / 2;
      model.span_x_point[middle] = model.span_l[middle] / 2;
    }
    return model;
  }

 private:
  void span(beam_model& model, int i) {
    model.span_l[i] = uniform(1, 12, 0.05);
    model.span_iy[i] = uniform(0.002, 0.02, 0.0005);
    model.span_g_total[i] = uniform(0, 40, 0.5);
    model.span_q_total[i] = uniform(0, 30, 0.5);
    if (whole(0, 1) == 1) {
      model.span_g_point[i] = uniform(0, 100, 0.5);
      model.span_q_point[i] = uniform(0, 80, 0.5);
    }
  }

  void place_point(beam_model& model, int i) {
    const double l = model.span_l[i];
    model.span_x_point[i] = uniform(0.05 * l, 0.95 * l, 0.05);
  }

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};
