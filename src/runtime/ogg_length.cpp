// What the game needs to know of an Ogg Vorbis file without decoding it: that every page is
// there and sound, the sample rate from the identification header, the loop from the
// LOOPSTART / LOOPEND comments, and the length from the granule position of the last page.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/assets.h"

namespace rt {
namespace {

std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24; }

// The Ogg page checksum: CRC-32 with the polynomial 0x04c11db7, unreflected, from 0.
std::uint32_t ogg_crc(std::uint32_t crc, const unsigned char* p, std::size_t n) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t r = i << 24;
      for (int k = 0; k < 8; ++k) r = r & 0x80000000u ? (r << 1) ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  for (std::size_t i = 0; i < n; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ p[i]) & 0xFF];
  return crc;
}

struct Page {
  std::size_t body = 0, end = 0;  // offsets in the file
  unsigned char flags = 0;
  std::uint64_t granule = 0;
};

// The page that starts at `at`, its checksum checked; false with `why` when there is none.
bool read_page(const std::vector<unsigned char>& b, std::size_t at, Page& page, std::string& why) {
  if (at + 27 > b.size() || std::memcmp(&b[at], "OggS", 4) != 0 || b[at + 4] != 0) {
    why = at + 27 > b.size() ? "it ends inside a page: it is cut short" : "a page is not where one should begin";
    return false;
  }
  const std::size_t segments = b[at + 26];
  if (at + 27 + segments > b.size()) {
    why = "it ends inside a page: it is cut short";
    return false;
  }
  std::size_t len = 0;
  for (std::size_t i = 0; i < segments; ++i) len += b[at + 27 + i];
  page.body = at + 27 + segments;
  page.end = page.body + len;
  if (page.end > b.size()) {
    why = "it ends inside a page: it is cut short";
    return false;
  }
  // Over the whole page, its own checksum field read as zeros.
  static constexpr unsigned char kZeros[4] = {};
  std::uint32_t crc = ogg_crc(0, &b[at], 22);
  crc = ogg_crc(crc, kZeros, 4);
  crc = ogg_crc(crc, &b[at + 26], page.end - at - 26);
  if (crc != le32(&b[at + 22])) {
    why = "a page is damaged (its checksum does not match)";
    return false;
  }
  page.flags = b[at + 5];
  page.granule = 0;
  for (int i = 7; i >= 0; --i) page.granule = page.granule << 8 | b[at + 6 + i];
  return true;
}

}  // namespace

bool read_ogg_sound(const std::string& path, Sound& sound, std::string& why) {
  // Read to its end once: every page whole and unbroken, in sequence, the last one closing the
  // stream. A file cut short or damaged is refused here rather than falling silent mid-game.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    why = "it cannot be opened";
    return false;
  }
  const std::streamoff size = in.tellg();
  if (size < 0 || size > kMaxOggBytes) {
    why = "it is larger than " + std::to_string(kMaxOggBytes >> 20) + " MiB";
    return false;
  }
  std::vector<unsigned char> b(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(b.data()), size)) {
    why = "it cannot be read";
    return false;
  }
  std::vector<Page> pages;
  for (std::size_t at = 0; at < b.size();) {
    Page p;
    if (!read_page(b, at, p, why)) return false;
    const std::uint32_t seq = le32(&b[at + 18]);
    if (seq != pages.size() || (!pages.empty() && le32(&b[at + 14]) != le32(&b[14]))) {
      why = "a page is missing or out of place";
      return false;
    }
    pages.push_back(p);
    at = p.end;
    if (p.flags & 0x04) {
      if (at != b.size()) {
        why = "there is more after the end of its stream";
        return false;
      }
      break;
    }
  }
  if (pages.empty() || !(pages.back().flags & 0x04)) {
    why = "its stream has no end: it is cut short";
    return false;
  }
  // The headers come first: the identification packet alone on the first page, then the
  // comments at the start of the second.
  const unsigned char* id = &b[pages[0].body];
  if (pages[0].end - pages[0].body < 16 || id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0 || le32(id + 12) == 0) {
    why = "it is not Ogg Vorbis";
    return false;
  }
  const std::uint32_t rate = le32(id + 12);
  sound.loop_start = sound.loop_end = 0;
  if (pages.size() > 1) {
    const unsigned char* c = &b[pages[1].body];
    const unsigned char* end = &b[0] + pages[1].end;
    if (end - c >= 7 && c[0] == 3 && std::memcmp(c + 1, "vorbis", 6) == 0) {
      const unsigned char* p = c + 7;
      auto fits = [&](std::size_t n) { return n <= static_cast<std::size_t>(end - p); };
      if (fits(4)) {
        const std::uint32_t vendor = le32(p);
        p += 4;
        if (fits(vendor)) {
          p += vendor;
          for (std::uint32_t n = fits(4) ? le32(p) : 0, i = 0; p += 4, i < n && fits(4); ++i) {
            const std::uint32_t len = le32(p);
            if (!fits(4 + std::size_t{len})) break;
            const std::string kv(reinterpret_cast<const char*>(p + 4), len);
            if (kv.rfind("LOOPSTART=", 0) == 0) sound.loop_start = std::atof(kv.c_str() + 10) / rate;
            if (kv.rfind("LOOPEND=", 0) == 0) sound.loop_end = std::atof(kv.c_str() + 8) / rate;
            p += len;  // the loop steps over the next length
          }
        }
      }
    }
  }
  if (sound.loop_end <= sound.loop_start) sound.loop_start = sound.loop_end = 0;
  // The length: the granule of the last page where a packet ends (a page where none ends has -1).
  for (auto it = pages.rbegin(); it != pages.rend(); ++it)
    if (it->granule != ~std::uint64_t{0}) {
      sound.length_frames = static_cast<int>(std::ceil(static_cast<double>(it->granule) * 60.0 / rate));
      return true;
    }
  why = "no page gives its length";
  return false;
}

bool read_ogg_sound(const std::string& path, Sound& sound) {
  std::string ignored;
  return read_ogg_sound(path, sound, ignored);
}

}  // namespace rt
