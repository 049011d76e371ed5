// Build-time tool: turns 8 x 16 PC screen fonts (PSF 1 or 2, gzip-compressed
// or plain) into the C++ table of console_font.h for the 256 bytes of code
// page 437. Each byte's glyph is looked up through the fonts' Unicode tables
// in the order the fonts are given; a few symbols the fonts only have in a
// near form use that form. A byte found in no font stays blank and is named
// on standard error.
//
// usage: psf_font_converter OUTPUT.cpp FONT.psf.gz...

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "cp437_unicode.h"

namespace {

struct psf_font {
  std::string path;
  std::vector<std::vector<unsigned char>> glyphs;  // 16 rows each
  std::map<char32_t, std::size_t> glyph_of;        // first glyph per character
};

// Near forms for symbols that the VGA fonts of the package lack.
struct alias_row {
  char32_t wanted;
  char32_t near_form;
};
constexpr alias_row aliases[] = {
    {0x25BA, 0x25B6},  // black right-pointing pointer -> triangle
    {0x25C4, 0x25C0},  // black left-pointing pointer -> triangle
};

std::vector<unsigned char> read_whole(const std::string& path) {
  std::vector<unsigned char> data;
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return data;
  unsigned char buffer[65536];
  int got = 0;
  while ((got = gzread(file, buffer, sizeof buffer)) > 0) {
    data.insert(data.end(), buffer, buffer + got);
  }
  gzclose(file);
  return data;
}

std::uint32_t le32(const std::vector<unsigned char>& d, std::size_t at) {
  return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
         static_cast<std::uint32_t>(d[at + 2]) << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

// Decodes one UTF-8 sequence at `at`; returns its length (0 on a broken one).
std::size_t decode_utf8(const std::vector<unsigned char>& d, std::size_t at, char32_t& out) {
  const unsigned char b = d[at];
  std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  if (at + length > d.size()) return 0;
  char32_t value = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (d[at + i] & 0x3F);
  out = value;
  return length;
}

bool load_font(const std::string& path, psf_font& font) {
  const std::vector<unsigned char> d = read_whole(path);
  font.path = path;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {  // PSF 1
    const std::size_t count = (d[2] & 1) ? 512 : 256;
    const std::size_t height = d[3];
    if (height != 16 || d.size() < 4 + count * height) return false;
    for (std::size_t g = 0; g < count; ++g) {
      font.glyphs.emplace_back(d.begin() + static_cast<long>(4 + g * height),
                               d.begin() + static_cast<long>(4 + (g + 1) * height));
    }
    if ((d[2] & 2) == 0) return true;  // no Unicode table
    std::size_t at = 4 + count * height;
    std::size_t glyph = 0;
    while (glyph < count && at + 1 < d.size()) {
      const char32_t u = static_cast<char32_t>(d[at] | d[at + 1] << 8);
      at += 2;
      if (u == 0xFFFF) {
        ++glyph;
      } else if (u != 0xFFFE) {
        font.glyph_of.emplace(u, glyph);
      }
    }
    return true;
  }
  if (d.size() >= 32 && le32(d, 0) == 0x864AB572u) {  // PSF 2
    const std::size_t header = le32(d, 8);
    const std::uint32_t flags = le32(d, 12);
    const std::size_t count = le32(d, 16);
    const std::size_t bytes = le32(d, 20);
    const std::uint32_t height = le32(d, 24);
    const std::uint32_t width = le32(d, 28);
    if (width != 8 || height != 16 || bytes != 16 || d.size() < header + count * bytes) return false;
    for (std::size_t g = 0; g < count; ++g) {
      font.glyphs.emplace_back(d.begin() + static_cast<long>(header + g * bytes),
                               d.begin() + static_cast<long>(header + (g + 1) * bytes));
    }
    if ((flags & 1) == 0) return true;
    std::size_t at = header + count * bytes;
    std::size_t glyph = 0;
    while (glyph < count && at < d.size()) {
      if (d[at] == 0xFF) {
        ++glyph;
        ++at;
      } else if (d[at] == 0xFE) {
        ++at;
      } else {
        char32_t u = 0;
        const std::size_t length = decode_utf8(d, at, u);
        if (length == 0) break;
        font.glyph_of.emplace(u, glyph);
        at += length;
      }
    }
    return true;
  }
  return false;
}

const std::vector<unsigned char>* find_glyph(const std::vector<psf_font>& fonts, char32_t u) {
  for (const psf_font& font : fonts) {
    const auto found = font.glyph_of.find(u);
    if (found != font.glyph_of.end()) return &font.glyphs[found->second];
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: psf_font_converter OUTPUT.cpp FONT.psf.gz...\n");
    return 2;
  }
  std::vector<psf_font> fonts;
  std::string sources;
  for (int i = 2; i < argc; ++i) {
    psf_font font;
    if (load_font(argv[i], font)) {
      fonts.push_back(std::move(font));
      sources += std::string("//   ") + argv[i] + "\n";
    } else {
      std::fprintf(stderr, "psf_font_converter: %s is not an 8x16 PSF font\n", argv[i]);
    }
  }

  std::string out =
      "// Generated at build time by psf_font_converter from the console fonts\n"
      "// of the Debian package console-setup-linux:\n" +
      sources + "// Do not edit.\n#include \"console_font.h\"\n\n" +
      "const unsigned char console_font_glyphs[256][glyph_height] = {\n";
  const std::vector<unsigned char> blank(16, 0);
  for (int byte = 0; byte < 256; ++byte) {
    const std::vector<unsigned char>* glyph = &blank;
    if (byte != 0 && byte != 0x20 && byte != 0xFF) {  // blanks of the code page
      const char32_t u = cp437_to_unicode[byte];
      glyph = find_glyph(fonts, u);
      for (const alias_row& alias : aliases) {
        if (glyph == nullptr && alias.wanted == u) glyph = find_glyph(fonts, alias.near_form);
      }
      if (glyph == nullptr) {
        std::fprintf(stderr, "psf_font_converter: no glyph for byte 0x%02X\n", byte);
        glyph = &blank;
      }
    }
    out += "    {";
    for (int row = 0; row < 16; ++row) {
      char number[8];
      std::snprintf(number, sizeof number, "0x%02X", (*glyph)[static_cast<std::size_t>(row)]);
      out += number;
      out += row < 15 ? ", " : "";
    }
    char comment[16];
    std::snprintf(comment, sizeof comment, "},  // 0x%02X\n", byte);
    out += comment;
  }
  out += "};\n";

  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) return 1;
  const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
