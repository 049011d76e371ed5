#include "material_grade_tables.h"

// DIN 1045-88 concrete grades. B15 to B55: betaR and the shear stress limits
// of DIN 1045 (1988), 17.5.3, Tab. 13, with the moduli of Tab. 11. B65 to
// B115 (high-strength concrete after the DAfStb guideline) carry a shear
// factor k; their limits follow from betaR x k. The moduli of B85 and B95
// are taken between their neighbours (B75 45 000 000, B105 55 000 000).
const concrete_grade_b_row concrete_grade_table_b[11] = {
    // key  name    betaR  k      t012  t02  t03  t011a t011b t02s  E           G
    {15, "B15", 10.5, 0, 0.5, 1.2, 2.0, 0.25, 0.35, 1.2, 26000000, 7200000},
    {25, "B25", 17.5, 0, 0.75, 1.8, 3.0, 0.35, 0.5, 1.8, 30000000, 7800000},
    {35, "B35", 23.0, 0, 1.0, 2.4, 4.0, 0.4, 0.6, 2.4, 34000000, 8400000},
    {45, "B45", 27.0, 0, 1.1, 2.7, 4.5, 0.5, 0.7, 2.7, 37000000, 9000000},
    {55, "B55", 30.0, 0, 1.25, 3.0, 5.0, 0.55, 0.8, 3.0, 39000000, 9600000},
    {65, "B65", 34.0, 0.035, 0, 0, 0, 0, 0, 0, 42000000, 10000000},
    {75, "B75", 38.0, 0.034, 0, 0, 0, 0, 0, 0, 45000000, 10500000},
    {85, "B85", 44.0, 0.033, 0, 0, 0, 0, 0, 0, 51000000, 11000000},
    {95, "B95", 47.0, 0.032, 0, 0, 0, 0, 0, 0, 52000000, 11500000},
    {105, "B105", 52.0, 0.031, 0, 0, 0, 0, 0, 0, 55000000, 12000000},
    {115, "B115", 57.0, 0.030, 0, 0, 0, 0, 0, 0, 57000000, 12500000},
};
const concrete_grade_b_row& concrete_default_row_b = concrete_grade_table_b[4];
const key_bounds concrete_bounds_b = {15, 115, 55};

// DIN 488 reinforcing steels of DIN 1045 (1988), Tab. 6.
const rebar_grade_b_row rebar_grade_table_b[3] = {
    {220, "BSt 220/340"},
    {420, "BSt 420/500"},
    {500, "BSt 500/550"},
};
const rebar_grade_b_row& rebar_default_row_b = rebar_grade_table_b[2];
const key_bounds rebar_bounds_b = {220, 500, 500};

// DIN 1045-1 (2001), Tab. 9: fcm = fck + 8, Ecm; the second modulus is the
// one the programs use in their torsional stiffness terms.
const concrete_grade_c_row concrete_default_row_c = {45, "C 45/55", 53, 0.04, 36000000, 8800000};
const concrete_grade_c_row concrete_grade_table_c[15] = {
    {12, "C 12/15", 20, 0.04, 27000000, 6400000},
    {16, "C 16/20", 24, 0.04, 29000000, 6800000},
    {20, "C 20/25", 28, 0.04, 30000000, 7100000},
    {25, "C 25/30", 33, 0.04, 31000000, 7500000},
    {30, "C 30/37", 38, 0.04, 33000000, 7900000},
    {35, "C 35/45", 43, 0.04, 34000000, 8200000},
    {40, "C 40/50", 48, 0.04, 35000000, 8500000},
    {45, "C 45/55", 53, 0.04, 36000000, 8800000},
    {50, "C 50/60", 58, 0.036, 37000000, 9100000},
    {55, "C 55/67", 63, 0.035, 38000000, 9300000},
    {60, "C 60/75", 68, 0.034, 39000000, 9600000},
    {70, "C 70/85", 78, 0.033, 41000000, 10000000},
    {80, "C 80/95", 88, 0.032, 42000000, 10500000},
    {90, "C 90/105", 98, 0.031, 44000000, 10800000},
    {100, "C 100/115", 108, 0.03, 45000000, 11000000},
};
const key_bounds concrete_bounds_c = {12, 100, 45};

// Reinforcing steels of DIN 488 and DIN 1045-1, 9.2 (ductility classes A,
// B, E); the key encodes strength and class.
const rebar_grade_c_row rebar_default_row_c = {503, "BSt 500S(B)", 500};
const rebar_grade_c_row rebar_grade_table_c[8] = {
    {420, "BSt 420S(A)", 420}, {501, "BSt 500S(A)", 500}, {502, "BSt 500M(A)", 500},
    {503, "BSt 500S(B)", 500}, {504, "BSt 500M(B)", 500}, {450, "BSt 450S(E)", 450},
    {550, "BSt 550 M/S", 550}, {600, "BSt 600 M/S", 600},
};
const key_bounds rebar_bounds_c = {420, 600, 503};

// Structural steels of DIN EN 10025.
const named_grade_row steel_default_row = {355, "S 355"};
const named_grade_row steel_grade_table[2] = {{235, "S 235"}, {355, "S 355"}};
const key_bounds steel_bounds = {235, 355, 355};

// Timber: sawn softwood (DIN 4074 / EN 338), machine-graded softwood,
// glued laminated timber (EN 1194) and hardwood (EN 338).
const named_grade_row timber_default_row = {113, "NH S13 C30"};
const named_grade_row timber_grade_table[19] = {
    {107, "NH S7  C16"}, {110, "NH S10 C24"}, {113, "NH S13 C30"}, {114, "NH C35"},
    {115, "NH C40"},     {207, "NH MS 7"},    {210, "NH MS 10"},   {213, "NH MS 13"},
    {217, "NH MS 17"},   {311, "BS11 GL24"},  {314, "BS14 GL28"},  {316, "BS16 GL32"},
    {318, "BS18 GL36"},  {414, "BS 14e"},     {416, "BS 16e"},     {418, "BS 18e"},
    {501, "LH A D30"},   {502, "LH B D40"},   {503, "LH C D60"},
};
const key_bounds timber_bounds = {107, 503, 113};

float clamp_key(float key, const key_bounds& bounds) {
  if (key < bounds.lower || key > bounds.upper) return bounds.replacement;
  return key;
}
