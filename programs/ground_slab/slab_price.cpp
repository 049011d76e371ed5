/*
 * Works out what one square metre of slab needs in edge formwork, concrete and steel, prices each
 * quantity, and prints the result as a small table. The data goes through slab_price:
 * compute_slab_price fills it, including the ruler string, and write_slab_price only reads it, so
 * the computation must come first. Each intermediate result passes through stored() before it is
 * used again, so merging steps could change the last printed digits.
 */
#include "slab_price.h"

#include "number_text.h"
#include "slab_arithmetic.h"
#include "text_files.h"

void compute_slab_price(const ground_slab_values& slab, const slab_mesh_proposal& proposal,
                        const section_design_data& section, const unit_prices& prices,
                        slab_price& price) {
  price.price_ruler = std::string(66, '-');
  // Thickness arrives in cm. A 20 cm slab gives 0.20 m3 of concrete and 0.21 m2 of formwork per
  // m2.
  const long double d_m = static_cast<long double>(slab.slab_thickness) / 100;
  price.formwork_area = stored(d_m * 1.05);  // edge formwork, m2 per m2 of slab
  price.concrete_volume = stored(d_m);
  price.steel_mass = proposal.steel_per_m2;
  if (section.slab_shear_state > slab_shear_not_needed)
    price.steel_mass = stored(1.4 * static_cast<long double>(price.steel_mass));
  // The surcharges multiply rather than add: 10 kg of proposed steel becomes 12.1 kg, or 10 x 1.4
  // x 1.21 = 16.94 kg when the shear state asks for reinforcement.
  price.steel_mass = stored(static_cast<long double>(price.steel_mass) * 1.1 * 1.1);
  price.formwork_price =
      stored(static_cast<long double>(prices.price_formwork_m2) * price.formwork_area);
  price.concrete_price =
      stored(static_cast<long double>(prices.price_concrete_m3) * price.concrete_volume);
  // The steel price is per tonne and the mass is in kg, hence the division by 1000.
  price.steel_price =
      stored(static_cast<long double>(prices.price_rebar_t) * price.steel_mass / 1000);
  price.price_total = stored(static_cast<long double>(price.formwork_price) + price.concrete_price +
                             price.steel_price);
}

void write_slab_price(const unit_prices& prices, const slab_price& price) {
  write_line(result_channel, " ");
  write_text(result_channel, "RICHTPREIS ORTBETON Preisdatenbank ");
  // The heading before the title takes 35 characters, so cutting the title at 29 keeps the line at
  // 64, inside the 66-character ruler. A shorter or empty title is printed whole.
  write_line(result_channel, prices.price_db_title.substr(0, 29));
  write_line(result_channel, price.price_ruler);
  write_line(result_channel, "Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis pro m2 ");
  write_line(result_channel, price.price_ruler);
  // The templates of this row and the price row are matched: with both labels 14 characters wide,
  // the numbers end in columns 23, 32 and 42 in each row. Changing one template shifts its column
  // against the other row.
  write_line(result_channel, "      Material" + using_text("######.## m2", price.formwork_area) +
                                 using_text("###.## m3", price.concrete_volume) +
                                 using_text("####.## kg", price.steel_mass));
  write_line(result_channel, "1.00 m2 Platte" + using_text("######.##", price.formwork_price) +
                                 using_text("######.##", price.concrete_price) +
                                 using_text("#######.##", price.steel_price) +
                                 using_text("#######.##", price.price_total));
}

void slab_price_estimate(const ground_slab_values& slab, const slab_mesh_proposal& proposal,
                         const section_design_data& section, const unit_prices& prices,
                         slab_price& price) {
  compute_slab_price(slab, proposal, section, prices, price);
  write_slab_price(prices, price);
}
