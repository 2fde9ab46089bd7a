// The asset loader against broken asset folders: each is refused at start-up with one line that
// names the file, before anything the file claims is allocated.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/renderer.h"

namespace {

namespace fs = std::filesystem;

// Shifts rather than copying memory, so the order is the same on any machine: 8000 is 0x1F40 and
// gives 40 1F 00 00. RIFF stores its numbers this way, lowest byte first.
std::string bytes_le(std::uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
          static_cast<char>(v >> 24)};
}
// The mirror of bytes_le, for PNG, which stores its numbers highest byte first: 100000 is
// 0x000186A0 and gives 00 01 86 A0.
std::string bytes_be(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 8) & 0xFF),
          static_cast<char>(v & 0xFF)};
}

// A PCM WAV: 8 kHz mono 16 bit, `samples` long; the chunk sizes may lie.
std::string wav(std::uint32_t samples, std::uint32_t data_claim = 0, std::uint32_t fmt_claim = 16) {
  // The literals hold zero bytes, so their length is passed; without it each string would stop at
  // its first zero. The byte rate, 16000, is 8000 samples of 2 bytes.
  std::string fmt = bytes_le(fmt_claim) + std::string("\x01\x00\x01\x00", 4) + bytes_le(8000) + bytes_le(16000) +
                    std::string("\x02\x00\x10\x00", 4);
  std::string data(samples * 2, '\0');
  // A data_claim of 0 means the true size. For 800 samples that is 1600 bytes, and the whole file
  // is a 44-byte header plus those.
  std::string body = "WAVEfmt " + fmt + "data" + bytes_le(data_claim ? data_claim : samples * 2) + data;
  // The outer size is measured from the body, so it stays true even when a chunk inside claims 4
  // GiB.
  return "RIFF" + bytes_le(static_cast<std::uint32_t>(body.size())) + body;
}

// Gives each test a folder of its own holding one real picture and one real sound, which the tests
// then reuse, damage or list in a manifest.
struct Folder : ::testing::Test {
  // Process id and test name together keep tests that run at the same time out of each other's
  // folders. The test name can be read here because the fixture is built while its test is already
  // current.
  std::string dir = ::testing::TempDir() + "lira_assets_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::string png;  // a real 8 x 4 picture

  void SetUp() override {
    // A run that was killed never reached TearDown, and its folder would otherwise mix with this
    // one if the process id came round again.
    fs::remove_all(dir);
    fs::create_directories(dir);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0xFF00FF00);
    // A fatal failure here also keeps the test body from running, so no test works from an empty
    // png string.
    ASSERT_EQ(IMG_SavePNG(s, (dir + "/ok.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    std::ifstream in(dir + "/ok.png", std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
    put("ok.wav", wav(800));
  }
  void TearDown() override { fs::remove_all(dir); }
  void put(const std::string& name, const std::string& content) {
    // Written by length and in binary, so zero bytes and line ends arrive unchanged. The temporary
    // stream closes at the end of the statement, so the content is on disk before the loader opens
    // it.
    std::ofstream(dir + "/" + name, std::ios::binary) << content;
  }
};

TEST_F(Folder, BrokenFilesAreRefusedWithOneLineNamingThem) {
  // A PNG header that claims a picture of 100000 x 100000 pixels, and nothing after it.
  const std::string huge_png = png.substr(0, 16) + bytes_be(100000) + bytes_be(100000) + png.substr(24, 9);
  // The area overflows here: multiplied in 32 bits, 4294967295 x 4294967295 comes out as 1 and
  // would look like a tiny picture. Bytes 16 to 23 of a PNG are width and height; the 9 after them
  // finish the header chunk, with the real picture's checksum.
  const std::string widest_png = png.substr(0, 16) + bytes_be(0xFFFFFFFFu) + bytes_be(0xFFFFFFFFu) + png.substr(24, 9);
  struct Case {
    const char* what;
    std::string manifest;                                      // "" : no manifest at all
    std::vector<std::pair<std::string, std::string>> files;  // written beside it
    std::string names;                                         // the error names this
    std::string says;                                          // ... and says this
  };
  const Case cases[] = {
      {"no manifest", "", {}, "manifest.txt", "no such file"},
      {"a manifest that is binary", "sprite a ok.png 1 8 4 0 0 0 0 8 4 0\n" + std::string("\x7f" "ELF\0\0", 6), {},
       "manifest.txt:2", "not UTF-8 text"},
      {"a truncated entry", "sprite spr_a ok.png 1 8 4 0 0\n", {}, "manifest.txt:1", "a field is missing"},
      {"junk after an entry", "sound s ok.wav 12\n", {}, "manifest.txt:1", "unexpected '12'"},
      {"an unknown entry", "picture p ok.png\n", {}, "manifest.txt:1", "unknown entry 'picture'"},
      {"a frame count too long", "sprite spr_a ok.png 99999999999 8 4 0 0 0 0 8 4 0\n", {}, "manifest.txt:1",
       "the frame count '99999999999' is not a whole number from 1 to 1024"},
      {"frames x width past the int range", "sprite spr_a ok.png 1024 8192 4 0 0 0 0 8 4 0\n", {}, "ok.png",
       "is smaller than 1024 frames of 8192x4"},
      {"a negative size", "sprite spr_a ok.png 1 -8 4 0 0 0 0 8 4 0\n", {}, "manifest.txt:1", "the frame width"},
      {"a missing picture", "sprite spr_a gone.png 1 8 4 0 0 0 0 8 4 0\n", {}, "gone.png", "no such file"},
      {"a picture that is a folder", "sprite spr_a sub 1 8 4 0 0 0 0 8 4 0\n", {}, "sub", "is not a regular file"},
      {"a picture that is not a PNG", "sprite spr_a bad.png 1 8 4 0 0 0 0 8 4 0\n", {{"bad.png", "GIF89a....."}},
       "bad.png", "is not a PNG file"},
      {"a truncated PNG", "sprite spr_a cut.png 1 8 4 0 0 0 0 8 4 0\n", {{"cut.png", png.substr(0, 40)}}, "cut.png", "cannot read"},
      {"a PNG claiming gigapixels", "sprite spr_a huge.png 1 8 4 0 0 0 0 8 4 0\n", {{"huge.png", huge_png}},
       "huge.png", "is too large (100000x100000)"},
      {"a PNG whose area overflows", "sprite spr_a wide.png 1 8 4 0 0 0 0 8 4 0\n", {{"wide.png", widest_png}},
       "wide.png", "is too large (4294967295x4294967295)"},
      {"a missing sound", "sound s gone.wav\n", {}, "gone.wav", "no such file"},
      {"a sound that is not a WAV", "sound s bad.wav\n", {{"bad.wav", "OggS and more"}}, "bad.wav",
       "is not a WAV file"},
      {"a WAV whose data claims 4 GiB", "sound s big.wav\n", {{"big.wav", wav(800, 0xFFFFFFF0u)}}, "big.wav",
       "is truncated or corrupt: a chunk of 4294967280 bytes"},
      {"a WAV whose format claims 4 GiB", "sound s fmt.wav\n", {{"fmt.wav", wav(800, 0, 0xFFFFFFFFu)}}, "fmt.wav",
       "is truncated or corrupt: a chunk of 4294967295 bytes"},
      {"a WAV cut after its header", "sound s short.wav\n", {{"short.wav", wav(800).substr(0, 30)}}, "short.wav",
       "is truncated or corrupt"},
      {"a font size out of range", "font f ok.png 0\n", {}, "manifest.txt:1", "the font size '0'"},
      {"a corrupt font", "font f bad.ttf 20\n", {{"bad.ttf", "not a font at all"}}, "bad.ttf", ""},
      {"a set naming no sprite", "sprite spr_a ok.png 1 8 4 0 0 0 0 8 4 0\nset sala spr_a spr_b\n", {}, "manifest.txt:2",
       "spr_b"},
  };
  for (const Case& c : cases) {
    // The folder is shared by all the cases, so the manifest of the one before must go. Side files
    // may stay, since each case that writes one uses its own name, and no case writes the "gone"
    // files.
    fs::remove(dir + "/manifest.txt");
    fs::create_directories(dir + "/sub");
    if (!c.manifest.empty()) put("manifest.txt", c.manifest);
    for (const auto& [name, content] : c.files) put(name, content);
    rt::Assets assets;
    std::string error;
    // Expectations, not assertions: one case that fails still lets the rest run, and the case's
    // description tells which it was.
    EXPECT_FALSE(assets.load_manifest(dir, error)) << c.what;
    EXPECT_NE(error.find(c.names), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    // Not even a closing line break is allowed in the message.
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
    EXPECT_LT(error.size(), 400u) << c.what;
  }
}

TEST_F(Folder, AGoodFolderLoads) {
  put("manifest.txt", "# two frames of 4 x 4 in an 8 x 4 strip\nsprite spr_a ok.png 2 4 4 2 3 0 0 4 4 1\nsound s ok.wav\n");
  rt::Assets assets;
  std::string error;
  ASSERT_TRUE(assets.load_manifest(dir, error)) << error;
  // spr_a is in no set, so its frames are already decoded after loading: the 8-pixel strip cut
  // into 2 of 4.
  EXPECT_EQ(assets.sprite("spr_a").frames.size(), 2u);
  // Counted in sixtieths of a second, not in audio samples: 800 samples at 8000 a second last 0.1
  // s, which is 6.
  EXPECT_EQ(assets.sound("s").length_frames, 6);  // 0.1 s
}

// Pictures come into memory with the sets in use and go with them; one in two sets stays while
// either is in use; one in no set, or in a resident set, is always there; one drawn while out of
// memory is decoded there and then.
TEST_F(Folder, PicturesComeAndGoWithTheSetsInUse) {
  auto picture = [&](const std::string& name, std::uint32_t argb) {
    // A packed format, so the colour constant reads as alpha, red, green, blue whatever the
    // machine's byte order.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    IMG_SavePNG(s, (dir + "/" + name).c_str());
    SDL_FreeSurface(s);
  };
  picture("red.png", 0xFFFF0000);
  picture("blue.png", 0xFF0000FF);
  // Five sprites share two files, so a picture's presence is followed by sprite and not by file.
  // The two "set dos" lines add up to one set of b and c, and b is also in uno.
  put("manifest.txt",
      "sprite a red.png 2 4 4 0 0 0 0 3 3 0\nsprite b blue.png 1 8 4 0 0 0 0 7 3 0\nsprite c red.png 1 8 4 0 0 0 0 7 3 0\n"
      "sprite d blue.png 1 8 4 0 0 0 0 7 3 0\nsprite e blue.png 1 8 4 0 0 0 0 7 3 0\n"
      "set uno a b\nset dos b\nset dos c\nset siempre e\n");
  rt::Assets assets;
  std::string error;
  ASSERT_TRUE(assets.load_manifest(dir, error)) << error;
  auto in = [&](const char* n) { return assets.sprite(n).in_memory(); };
  // Nothing of a set is decoded before it is used, but its size and frames are known.
  EXPECT_FALSE(in("a") || in("b") || in("c") || in("e"));
  EXPECT_TRUE(in("d"));  // in no set
  EXPECT_EQ(assets.sprite("a").frame_count(), 2);
  EXPECT_EQ(assets.set_pictures("dos"), (std::vector<std::string>{"b", "c"}));
  // Decodes at once, with no call to use_sets needed, and e then outlasts every later change of
  // sets.
  assets.add_resident("siempre");
  EXPECT_TRUE(in("e"));

  assets.use_sets({"uno"});
  EXPECT_TRUE(in("a") && in("b") && !in("c"));
  // Kept only to compare addresses after the change of sets.
  const rt::Image* b_pixels = assets.sprite("b").frames[0].get();
  // The new list replaces the old one instead of adding to it, so a goes. A name that matches no
  // set is passed over without disturbing the others.
  assets.use_sets({"dos", "no such set"});
  EXPECT_FALSE(in("a"));
  EXPECT_TRUE(in("c") && in("d") && in("e"));
  EXPECT_EQ(assets.sprite("b").frames[0].get(), b_pixels);  // kept, not decoded again
  // Four sprites of 8 x 4 pixels at 4 bytes each, 512 in all. b, d and e come from the same file
  // yet each counts in full.
  EXPECT_EQ(assets.pixel_bytes(), std::size_t{8 * 4 * 4 * 4});  // b, c, d and e

  // Drawn while out of memory: decoded, its own frames and colours.
  rt::RecordingRenderer rec;
  rt::Draw d(assets);
  d.set_renderer(&rec);
  // a went out with uno, so this draw has to bring it back. Frame 1 is asked for, the right half
  // of the strip, to show that the whole sprite is decoded and cut again.
  d.sprite("a", 1, 0, 0);
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0].what, "a:1");
  EXPECT_EQ(assets.loaded_on_demand(), std::vector<std::string>{"a"});
  const rt::Image& f = *assets.sprite("a").frames[1];
  EXPECT_EQ(f.width, 4);
  EXPECT_EQ((std::vector<int>{f.rgba[0], f.rgba[1], f.rgba[2], f.rgba[3]}), (std::vector<int>{255, 0, 0, 255}));
  // A picture decoded on demand gets no lasting place: with no set in use a goes again, while d
  // and e stay. f points into a's frames, so it is read before this call.
  assets.use_sets({});
  EXPECT_FALSE(in("a") || in("b") || in("c"));
  EXPECT_TRUE(in("d") && in("e"));
}

}  // namespace
