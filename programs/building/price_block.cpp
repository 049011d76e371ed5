#include "price_block.h"

#include "building_arithmetic.h"
#include "number_text.h"
#include "text_files.h"

void write_price_block(const std::string& price_db_title, const price_block_texts& texts,
                       const price_work_values& w, float steel_kg, float price,
                       float position_count) {
  // Every number is the mean of one member position.
  const auto per_position = [&](float value) { return stored(wide(value) / position_count); };
  const auto line = [](const std::string& text) { write_line(result_channel, text); };
  line(" ");
  line("RICHTPREIS ORTBETON Preisdatenbank " + price_db_title.substr(0, 29));
  line(std::string(66, '-'));
  line(texts.heading);
  line(std::string(66, '-'));
  line(texts.quantity_label + using_text("######.## m2", per_position(w.price_qty_formwork)) +
       using_text("######.## m3", per_position(w.price_qty_concrete)) +
       using_text("######.## kg", per_position(steel_kg)));
  line(texts.price_label + using_text("######.##   ", per_position(w.price_part_formwork)) +
       using_text("######.##   ", per_position(w.price_part_concrete)) +
       using_text("######.##   ", per_position(w.price_part_steel)) +
       using_text("#######.## Euro", per_position(price)));
  line(" ");
}
