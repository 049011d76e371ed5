// The listing block "BINDER DURCHBIEGUNG" with the camber table.
#include <array>

#include "deflection.h"
#include "number_text.h"
#include "text_files.h"

namespace {

using real = long double;

float stored(real value) { return static_cast<float>(value); }

// Stations count from 1; entry 0 of the arrays stays 0 and is not printed.
constexpr int station_count = 10;
// As wide as a table row: a head of 15 characters and ten values of 5 make 65. A change of the
// heads, the pattern or the station count needs a new length here.
const std::string camber_ruler(65, '-');

// Camber along the half span: station i at i / 11 of the half span from
// the support, the camber there a polynomial of i times an eighth of the
// midspan camber (cm).
struct camber_table {
  std::array<float, station_count + 1> station_x{};          // m
  std::array<float, station_count + 1> camber_at_station{};  // cm
};

camber_table build_camber_table(const girder_values& g, const deflection_values& d) {
  const float camber_cm = stored(static_cast<real>(d.camber_recommended) / 10);
  const float half_span = stored(static_cast<real>(g.L) / 2);
  const float camber_scale = stored(static_cast<real>(camber_cm) / 8);
  // Eleven steps for ten stations, so midspan itself is not in the table: a span of 22 m gives
  // steps of 1 m and a last station at 10 m.
  const float station_step = stored(static_cast<real>(half_span) / 11);
  camber_table table;
  for (int i = 1; i <= station_count; ++i) {
    const real n = i;
    table.station_x[i] = static_cast<float>(i);
    // The polynomial reaches about 8 near midspan, hence the scale of an eighth. At station 10 it
    // gives 1 - 4.8 - 0.03 + 11.672 - 0.0018 = 7.84; for a camber of 30 mm the scale is 3 / 8 =
    // 0.375, and the station gets 2.94 cm.
    table.camber_at_station[i] = stored(0.0001 * (n * n * n * n) - 0.0048 * (n * n * n) -
                                        0.0003 * (n * n) + 1.1672 * n - 0.0018);
  }
  // Scales in place what the first loop left, station numbers to metres and polynomial values to
  // centimetres, so it may run only once.
  for (int i = 1; i <= station_count; ++i) {
    table.station_x[i] = stored(static_cast<real>(table.station_x[i]) * station_step);
    table.camber_at_station[i] =
        stored(static_cast<real>(table.camber_at_station[i]) * camber_scale);
  }
  return table;
}

std::string table_row(const char* head, const std::array<float, station_count + 1>& values) {
  std::string row = head;
  for (int i = 1; i <= station_count; ++i) row += using_text("###.#", values[i]);
  return row + " ";
}

void write_camber_block(const girder_values& g, const deflection_values& d) {
  write_line(result_channel, " ");
  write_text(result_channel, "Empfohlene UEBERHOEHUNG       =");
  write_number(result_channel, d.camber_recommended);
  write_line(result_channel, "mm");
  const camber_table table = build_camber_table(g, d);
  write_line(result_channel, camber_ruler);
  write_line(result_channel, table_row("Stelle        m", table.station_x));
  write_line(result_channel, table_row("Ueberhoehung cm", table.camber_at_station));
  write_line(result_channel, camber_ruler);
  // The rotation printed here is half of the one in the main block, in both units.
  write_line(result_channel,
             using_text("Rest Auflager Verdrehung      = ##.###",
                        stored(static_cast<real>(d.support_rotation) / 2)) +
                 " rad" +
                 using_text("  = ##.###", stored(static_cast<real>(d.support_rotation_deg) / 2)) +
                 " Grad");
}

}  // namespace

void write_deflection_listing(const girder_program& program) {
  const deflection_values& d = program.deflection;
  write_line(result_channel, " ");
  write_line(result_channel, " ");
  write_line(result_channel, "BINDER DURCHBIEGUNG");
  write_line(result_channel, "===================");
  write_text(result_channel, "Zustand : I / max.II / End.II =");
  // The three deflections were already cut to whole millimetres when they were computed, so they
  // are written without a pattern.
  write_number(result_channel, d.deflection_state_1);
  write_text(result_channel, " /");
  write_number(result_channel, d.deflection_state_2_max);
  write_text(result_channel, " /");
  write_number(result_channel, d.deflection_state_2_final);
  write_line(result_channel, "mm");
  // The degree sign is byte 0xF8 of code page 437.
  write_line(result_channel,
             using_text("Auflager Verdrehung           = ##.###", d.support_rotation) + "rad" +
                 using_text("  = ##.###", d.support_rotation_deg) + " \xF8");
  // Both limits are exclusive: a camber of exactly 10 mm gets no table, however large the
  // deflection.
  if (camber_block_needed(d)) write_camber_block(program.girder, d);
}
