// What the game needs to know of an Ogg Vorbis file without decoding it: the sample rate from
// the identification header, the loop from the LOOPSTART / LOOPEND comments, and the length
// from the granule position of the last page.
#include <algorithm>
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

// The body of the page that starts at `at`, or nullptr past the end.
const unsigned char* page_body(const std::vector<unsigned char>& b, std::size_t at, std::size_t& next) {
  if (at + 27 > b.size() || std::memcmp(&b[at], "OggS", 4) != 0 || at + 27 + b[at + 26] > b.size()) return nullptr;
  std::size_t body = at + 27 + b[at + 26], len = 0;
  for (int i = 0; i < b[at + 26]; ++i) len += b[at + 27 + i];
  if (body + len > b.size()) return nullptr;
  next = body + len;
  return &b[body];
}

}  // namespace

bool read_ogg_sound(const std::string& path, Sound& sound) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  auto read = [&](std::streamoff from, std::streamoff n, std::vector<unsigned char>& out) {
    out.resize(static_cast<std::size_t>(n));
    in.seekg(from);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), n));
  };
  // The headers come first: the identification packet alone on the first page, then the
  // comments at the start of the second.
  std::vector<unsigned char> head, tail;
  if (!read(0, std::min<std::streamoff>(size, 65536), head)) return false;
  std::size_t second = 0, third = 0;
  const unsigned char* id = page_body(head, 0, second);
  if (!id || id + 16 > head.data() + second || id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return false;
  const std::uint32_t rate = le32(id + 12);
  if (rate == 0) return false;
  sound.loop_start = sound.loop_end = 0;
  if (const unsigned char* c = page_body(head, second, third); c && c[0] == 3 && std::memcmp(c + 1, "vorbis", 6) == 0) {
    const unsigned char* end = head.data() + third;
    const unsigned char* p = c + 7;
    auto fits = [&](std::size_t n) { return p + n <= end; };
    if (fits(4)) {
      p += 4 + le32(p);  // the vendor
      for (std::uint32_t n = fits(4) ? le32(p) : 0, i = 0; p += 4, i < n && fits(4); ++i) {
        const std::uint32_t len = le32(p);
        if (!fits(4 + len)) break;
        const std::string kv(reinterpret_cast<const char*>(p + 4), len);
        if (kv.rfind("LOOPSTART=", 0) == 0) sound.loop_start = std::atof(kv.c_str() + 10) / rate;
        if (kv.rfind("LOOPEND=", 0) == 0) sound.loop_end = std::atof(kv.c_str() + 8) / rate;
        p += len;
      }
    }
  }
  if (sound.loop_end <= sound.loop_start) sound.loop_start = sound.loop_end = 0;
  // The last page begins within a page's greatest size of the end.
  const std::streamoff n = std::min<std::streamoff>(size, 65307);
  if (!read(size - n, n, tail) || tail.size() < 27) return false;
  for (std::size_t i = tail.size() - 27;; --i) {
    if (std::memcmp(&tail[i], "OggS", 4) == 0) {
      std::uint64_t granule = 0;
      for (int b = 7; b >= 0; --b) granule = granule << 8 | tail[i + 6 + b];
      if (granule != ~std::uint64_t{0}) {  // a page where no packet ends has none
        sound.length_frames = static_cast<int>(std::ceil(static_cast<double>(granule) * 60.0 / rate));
        return true;
      }
    }
    if (i == 0) return false;
  }
}

}  // namespace rt
