// The fuzz targets over their seeds and a fixed set of mutations of each: the regression run of
// the normal build (the long run drives the same targets with libFuzzer).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace {

namespace fs = std::filesystem;

// Reads each entry of the folder whole, in binary so that no byte is translated. Directory order
// is unspecified, so the contents are sorted: run_all draws from one generator across its seeds,
// and another order would give other mutants.
std::vector<std::string> files_in(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    out.push_back(ss.str());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Byte flips, tokens that broke readers before, cuts and copies.
std::string mutate(std::string s, std::mt19937& rng) {
  // The NUL token needs the counted constructor, as a plain "\0" literal would become an empty
  // string.
  static const std::vector<std::string> tokens = {
      "\n", "#", " ", "\t", "\r\n", "-1", "0", "4294967296", "99999999999999999999", "3000000000", "1e400", "nan",
      "-0", "\xff\xfe", std::string(1, '\0'), "\xc3", "choose ", "spawn ", "wait ", "goto b", "set trama ",
      "sprite ", "sound ", "font ", "f.bin", "sub", "2147483647", "65536", "RIFF", "WAVE", "fmt ", "data"};
  const int edits = 1 + static_cast<int>(rng() % 4);
  for (int i = 0; i < edits; ++i) {
    // The position may equal the size, so "abc" gives 0 to 3 and an edit can also land at the end.
    // Only the bit flip needs an existing byte, hence its clamp and its check for empty.
    const std::size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
    switch (rng() % 6) {
      case 0:
        if (!s.empty()) s[std::min(at, s.size() - 1)] ^= static_cast<char>(1u << (rng() % 8));
        break;
      case 1: s.insert(at, tokens[rng() % tokens.size()]); break;
      case 2: s.erase(at, rng() % 16); break;
      // Doubles up to 63 bytes in place; substr stops at the end of the string.
      case 3: s.insert(at, s.substr(at, rng() % 64)); break;
      case 4: s.resize(at); break;
      default: s.insert(at, 1, static_cast<char>(rng() % 256)); break;
    }
  }
  return s;
}

// A minimal PCM file: mono, 8000 Hz, 16 bits, so 16000 bytes a second and 2 per frame. Its 64 data
// bytes are 32 silent samples, and the RIFF size comes to 100.
std::string wav_bytes() {
  auto le = [](std::uint32_t v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                       static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
  };
  std::string body = "WAVEfmt " + le(16) + std::string("\x01\x00\x01\x00", 4) + le(8000) + le(16000) +
                     std::string("\x02\x00\x10\x00", 4) + "data" + le(64) + std::string(64, '\0');
  return "RIFF" + le(static_cast<std::uint32_t>(body.size())) + body;
}

// Goes through a temporary file, removed afterwards. A failed save gives an empty string, which
// the manifest test checks for.
std::string png_bytes() {
  const std::string path = ::testing::TempDir() + "lira_fuzz_seed.png";
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  fs::remove(path);
  return ss.str();
}

void run_all(int (*target)(const std::uint8_t*, std::size_t), const std::vector<std::string>& seeds, int mutants) {
  // The fixed seed makes a failing run repeatable. Each mutant starts from the untouched seed, so
  // edits never pile up beyond four.
  std::mt19937 rng(20240611);
  for (const std::string& seed : seeds) {
    target(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
    for (int i = 0; i < mutants; ++i) {
      const std::string m = mutate(seed, rng);
      target(reinterpret_cast<const std::uint8_t*>(m.data()), m.size());
    }
  }
}

TEST(Fuzz, ScriptsAnswerEveryMutation) {
  auto seeds = files_in(std::string(LIRA_TEST_DIR) + "/fuzz/corpus/script");
  for (const auto& s : files_in(std::string(LIRA_TEST_DIR) + "/scenarios")) seeds.push_back(s);
  ASSERT_GT(seeds.size(), 3u);
  run_all(fuzz::script, seeds, 300);
  // The target does refuse what it must.
  const std::string bad = "wait 3000000000\n";
  // Run last, since last_error keeps the latest refusal.
  fuzz::script(reinterpret_cast<const std::uint8_t*>(bad.data()), bad.size());
  EXPECT_EQ(fuzz::last_error(), "fuzz.txt:1: '3000000000' is not a frame count (0 to 1000000)");
}

TEST(Fuzz, ManifestsAnswerEveryMutation) {
  std::vector<std::string> seeds;
  const std::string wav = wav_bytes(), png = png_bytes();
  ASSERT_FALSE(png.empty());
  for (const auto& text : files_in(std::string(LIRA_TEST_DIR) + "/fuzz/corpus/manifest")) {
    seeds.push_back(text);
    seeds.push_back(text + std::string(1, '\0') + wav);
    seeds.push_back(text + std::string(1, '\0') + png);
  }
  // Each manifest text gives three seeds, so this asks for at least two texts.
  ASSERT_GT(seeds.size(), 3u);
  run_all(fuzz::manifest, seeds, 150);
  // The first 40 bytes end just after "data", so the four 0xff bytes stand as its length:
  // 4294967295 bytes claimed, none present.
  const std::string claim = "sound s f.bin\n" + std::string(1, '\0') + wav.substr(0, 40) + "\xff\xff\xff\xff";
  fuzz::manifest(reinterpret_cast<const std::uint8_t*>(claim.data()), claim.size());
  EXPECT_NE(fuzz::last_error().find("f.bin is truncated or corrupt"), std::string::npos) << fuzz::last_error();
}

}  // namespace
