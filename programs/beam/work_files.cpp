/*
 * Carries beam values between passes through three text files, one number per line, matched purely
 * by position. For the two record files, one field list serves both writer and reader, so their
 * order cannot drift apart. Those two share a file number, so each function closes its file before
 * returning.
 */
#include "work_files.h"

#include <algorithm>
#include <array>

#include "runtime_error.h"
#include "text_files.h"

namespace {

void write_number_line(int file_number, float value) { write_number(file_number, value, true); }

// One number line into `target`; a read that raised an error (a missing
// file, a short one) leaves `target` as it was.
void read_number_line(int file_number, float& target) {
  // Comparing the count before and after isolates this read: errors raised earlier do not block
  // the assignment.
  const long before = runtime_errors().raised_count;
  const float value = input_number(file_number);
  if (runtime_errors().raised_count == before) target = value;
}

// Callers use a prefix of this order: 5 fields end with formwork_m2_p1, 8 with formwork_m2_p2, 12
// with beam_spans. Inserting a field in the middle shifts what those counts cover.
std::array<float*, record_with_price> pass_record_fields(beam_program& program) {
  beam_values& b = program.beam;
  beam_model& m = program.model;
  return {&b.precast_pieces,    &m.beam_length_total, &b.concrete_m3_p1, &b.rebar_kg_p1,
          &b.formwork_m2_p1,    &b.concrete_m3_p2,    &b.rebar_kg_p2,    &b.formwork_m2_p2,
          &b.concrete_m3_p3,    &b.rebar_kg_p3,       &b.formwork_m2_p3, &m.beam_spans,
          &b.price_insitu_total};
}

// The lines of "TQ-DLT.shw" in file order, of a const program for writing
// and of a program for reading.
template <typename Program>
auto governing_fields(Program& program) {
  // `auto&` takes on the constness of `program`, giving pointers to const for writing and mutable
  // ones for reading. The array's type is deduced, so all fields must have the same type.
  auto& b = program.beam;
  auto& s = b.alt_spans;
  return std::array{&b.m_support_gov,
                    &b.m_span_gov,
                    &b.l_span_gov,
                    &b.v_gov,
                    &program.model.beam_length_total,
                    &s.m_span_largest,
                    &s.m_span_deflection,
                    &s.l_span_deflection,
                    &s.l_span_longest};
}

std::size_t field_count(int fields) {
  // Must precede the cast: -1 would become a huge unsigned number, which the minimum would turn
  // into 13 fields instead of none.
  if (fields < 0) return 0;
  return std::min(static_cast<std::size_t>(fields), static_cast<std::size_t>(record_with_price));
}

}  // namespace

void save_pass_number(const beam_values& beam) {
  open_file(pass_number_file_name, file_mode::writing, pass_number_file);
  write_number_line(pass_number_file, beam.dlt_pass);
  close_file(pass_number_file);
}

void read_pass_number(beam_values& beam) {
  open_file(pass_number_file_name, file_mode::reading, pass_number_file);
  read_number_line(pass_number_file, beam.dlt_pass);
  close_file(pass_number_file);
}

void write_governing_values(const beam_program& program) {
  open_file(governing_values_file_name, file_mode::writing, record_file);
  for (const float* value : governing_fields(program)) write_number_line(record_file, *value);
  close_file(record_file);
}

void read_governing_values(beam_program& program) {
  open_file(governing_values_file_name, file_mode::reading, record_file);
  for (float* value : governing_fields(program)) read_number_line(record_file, *value);
  close_file(record_file);
}

void write_pass_record(beam_program& program, int fields) {
  const auto record = pass_record_fields(program);
  open_file(pass_record_file_name, file_mode::writing, record_file);
  for (std::size_t k = 0; k < field_count(fields); ++k) write_number_line(record_file, *record[k]);
  close_file(record_file);
}

void read_pass_record(beam_program& program, int fields) {
  const auto record = pass_record_fields(program);
  open_file(pass_record_file_name, file_mode::reading, record_file);
  // Fields past the count are not touched, so they keep the values already in `program`.
  for (std::size_t k = 0; k < field_count(fields); ++k) read_number_line(record_file, *record[k]);
  close_file(record_file);
}
