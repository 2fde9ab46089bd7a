// The generator's output as the game's loader sees it, and the painter underneath.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "assets/common/generate.h"
#include "assets/common/png.h"
#include "assets/paint/canvas.h"
#include "assets/paint/required.h"
#include "assets/paint/rig.h"
#include "assets/paint/sprite.h"

namespace fs = std::filesystem;
using namespace lira::assets;

namespace {

// One sprite row of the manifest, its fields in the order they are read: strip file, frame count,
// frame size, origin, then the box. The box edges are inclusive.
struct SpriteLine {
    std::string file;
    int frames, w, h, xo, yo, l, t, r, b, precise;
};

struct Generated {
    fs::path dir;
    std::map<std::string, SpriteLine> sprites;
    // The text after the name is kept unparsed, so it begins with the space that separated the
    // two.
    std::map<std::string, std::string> fonts;  // name -> "FILE SIZE"
};

// The process id keeps test processes running at the same time out of each other's directories;
// the tag separates two runs within one process. Leftovers are removed so that old files cannot be
// counted as new output.
fs::path fresh_dir(const std::string& tag) {
    const fs::path d = fs::temp_directory_path() / ("lira_assets_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(d);
    return d;
}

// Runs the whole generator into a fresh directory and reads its manifest back. Rows that are
// neither sprites nor fonts are passed over.
Generated run_generator(const std::string& tag) {
    Generated g{fresh_dir(tag), {}, {}};
    generate({g.dir, LIRA_FONT_1, LIRA_FONT_CALLES, true});
    std::ifstream in(g.dir / "manifest.txt");
    for (std::string line; std::getline(in, line);) {
        std::istringstream ls(line);
        std::string kind, name;
        ls >> kind >> name;
        if (kind == "sprite") {
            SpriteLine s;
            ls >> s.file >> s.frames >> s.w >> s.h >> s.xo >> s.yo >> s.l >> s.t >> s.r >> s.b >> s.precise;
            // The stream fails if a number is missing or unreadable, so a short row is reported
            // with its text.
            EXPECT_TRUE(ls) << "malformed: " << line;
            EXPECT_FALSE(g.sprites.count(name)) << "twice: " << name;
            g.sprites[name] = s;
        } else if (kind == "font") {
            std::string rest;
            std::getline(ls, rest);
            g.fonts[name] = rest;
        }
    }
    return g;
}

class GeneratedAssets : public ::testing::Test {
protected:
    // The generator runs once for the whole suite and the tests share the result. They should
    // treat it as read-only, or the outcome would depend on their order.
    static void SetUpTestSuite() { set = new Generated(run_generator("a")); }
    static void TearDownTestSuite() {
        fs::remove_all(set->dir);
        delete set;
    }
    static Generated* set;

    static RgbaImage strip(const std::string& name) {
        auto img = read_png(set->dir / set->sprites.at(name).file);
        EXPECT_TRUE(img.has_value()) << name;
        return img.value_or(RgbaImage{});
    }
    // Alpha of pixel (x, y) of frame f.
    static int alpha(const RgbaImage& img, const SpriteLine& s, int f, int x, int y) {
        // Frames lie side by side in one strip, four bytes to a pixel with alpha last. In a strip
        // 80 wide with frames 20 wide, pixel (3, 1) of frame 2 is at (80 + 40 + 3) * 4 + 3 = 495.
        return img.rgba[(std::size_t(y) * img.width + f * s.w + x) * 4 + 3];
    }
    // Compares all four channels, so a change of colour within the same outline counts as a
    // difference.
    static bool frames_equal(const RgbaImage& img, const SpriteLine& s, int a, int b) {
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                for (int c = 0; c < 4; ++c)
                    if (img.rgba[(std::size_t(y) * img.width + a * s.w + x) * 4 + c] != img.rgba[(std::size_t(y) * img.width + b * s.w + x) * 4 + c])
                        return false;
        return true;
    }
};
Generated* GeneratedAssets::set = nullptr;

TEST_F(GeneratedAssets, EveryRequiredPictureHasTheFramesTheGameReads) {
    for (const auto& r : required_pictures()) {
        auto it = set->sprites.find(std::string(r.name));
        ASSERT_NE(it, set->sprites.end()) << r.name << " missing from the manifest";
        // More frames than required are allowed; fewer would leave the game asking for a frame
        // that is not there.
        EXPECT_GE(it->second.frames, r.min_frames) << r.name;
    }
}

TEST_F(GeneratedAssets, StripsOriginsAndBoxesAgreeWithThePixels) {
    for (const auto& [name, s] : set->sprites) {
        SCOPED_TRACE(name);
        const RgbaImage img = strip(name);
        ASSERT_EQ(img.width, s.w * s.frames);
        ASSERT_EQ(img.height, s.h);
        EXPECT_TRUE(s.xo >= 0 && s.xo < s.w && s.yo >= 0 && s.yo < s.h) << "origin outside";
        EXPECT_TRUE(0 <= s.l && s.l <= s.r && s.r < s.w && 0 <= s.t && s.t <= s.b && s.b < s.h) << "box outside";
        // The box starts inside out, so the first visible pixel sets all four edges. If there is
        // none, r stays at -1 and the blank picture is caught below.
        int l = s.w, t = s.h, r = -1, b = -1;
        for (int f = 0; f < s.frames; ++f)
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    if (alpha(img, s, f, x, y)) { l = std::min(l, x); t = std::min(t, y); r = std::max(r, x); b = std::max(b, y); }
        ASSERT_GE(r, 0) << "picture is blank";
        // One box serves all the frames: it has to be the tightest one around their visible pixels
        // taken together, not just those of the first frame.
        EXPECT_EQ(std::vector({l, t, r, b}), std::vector({s.l, s.t, s.r, s.b}));
    }
}

TEST_F(GeneratedAssets, TheProtagonistsPosesMoveAndTheNamedFramesShowTheirMoment) {
    for (const auto& r : required_pictures()) {
        // Only her own pictures with two or more required frames are checked; a single frame
        // cannot move.
        if (r.group != "lira" || r.min_frames < 2) continue;
        const SpriteLine& s = set->sprites.at(std::string(r.name));
        const RgbaImage img = strip(std::string(r.name));
        bool moves = false;
        for (int f = 1; f < s.frames && !moves; ++f) moves = !frames_equal(img, s, 0, f);
        EXPECT_TRUE(moves) << r.name << " is a still picture";
    }
    // Fridge: the door is held open on frame 8, not on the first frame. Telephone: the talk
    // loop 4..10 moves, and the listening frame 11 is not a talking frame.
    const RgbaImage fridge = strip("spr_abrir_nevera");
    EXPECT_FALSE(frames_equal(fridge, set->sprites.at("spr_abrir_nevera"), 0, 8));
    const SpriteLine& cab = set->sprites.at("spr_mujer_hablar_cabina");
    const RgbaImage phone = strip("spr_mujer_hablar_cabina");
    int distinct = 0;
    // Each of the six frames after the first is compared with frame 4, and at least three have to
    // differ from it.
    for (int f = 5; f <= 10; ++f) distinct += !frames_equal(phone, cab, 4, f);
    EXPECT_GE(distinct, 3);
    for (int f = 4; f <= 10; ++f) EXPECT_FALSE(frames_equal(phone, cab, 11, f)) << "frame " << f;
}

TEST_F(GeneratedAssets, StandingPeopleHaveTheirFeetOnTheOrigin) {
    for (const char* name : {"spr_mujer_quieta_normal", "spr_mujer_andar_normal", "spr_mujer_andar_bolso", "spr_mujer_quieta_bolso",
                             "spr_mujer_andar_leche", "spr_mujer_andar_inicio", "spr_final_quieta", "spr_manos_arriba"}) {
        SCOPED_TRACE(name);
        const SpriteLine& s = set->sprites.at(name);
        const RgbaImage img = strip(name);
        for (int f = 0; f < s.frames; ++f) {
            // 1000 stands for no distance found yet; it only has to be larger than a real one.
            int lowest = -1, near_x = 1000;
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    if (alpha(img, s, f, x, y)) {
                        // Rows are scanned downwards, so a visible pixel further down starts a new
                        // lowest row and the distances from the row above are dropped. With the
                        // origin in column 20 and pixels at 14 and 29 on the last row, near_x ends
                        // as 6.
                        if (y > lowest) { lowest = y; near_x = 1000; }
                        if (y == lowest) near_x = std::min(near_x, std::abs(x - s.xo));
                    }
            // Equality works both ways: a figure floating above its origin fails, and so does one
            // sunk below it.
            EXPECT_EQ(lowest, s.yo) << "frame " << f;
            EXPECT_LE(near_x, 12) << "frame " << f;  // half a stride at most
        }
    }
}

TEST_F(GeneratedAssets, SeatedIdlesBreatheWithTheFeetOnTheFloor) {
    // Still seated poses are loops the player watches for long: they must move, and the feet
    // stay on the origin's row (the chair and the stool sit on it or below).
    for (const char* name : {"spr_mujer_sentada", "spr_sentada_int", "spr_lira_silla_h_quieta", "spr_bar_quieta"}) {
        SCOPED_TRACE(name);
        const SpriteLine& s = set->sprites.at(name);
        const RgbaImage img = strip(name);
        int changed = 0;
        for (int f = 1; f < s.frames; ++f) changed += !frames_equal(img, s, 0, f);
        // Frame 0 is compared with the s.frames - 1 others, so at most one of them may look the
        // same. Of 8 frames, 7 are compared and 6 must differ.
        EXPECT_GE(changed, s.frames - 2);
        for (int f = 0; f < s.frames; ++f) {
            bool feet = false;
            // The search runs from the origin column to the right only, so a chair leg to the left
            // of it cannot pass for a foot.
            for (int x = s.xo; x < s.w && !feet; ++x) feet = alpha(img, s, f, x, s.yo) != 0;
            EXPECT_TRUE(feet) << "frame " << f;
        }
    }
}

TEST_F(GeneratedAssets, LirasEyeShowsOnEveryOpenEyedFrameAndHandsUpShowsBothHands) {
    // The pupil is one pixel: a tilt that rounds it onto the hair or off the face loses it.
    for (const char* name : {"spr_mujer_quieta_normal", "spr_mujer_hablar_normal", "spr_mujer_andar_normal", "spr_mujer_quieta_bolso",
                             "spr_mujer_andar_bolso", "spr_mujer_hablar_bolso", "spr_final_quieta"}) {
        const SpriteLine& s = set->sprites.at(name);
        const RgbaImage img = strip(name);
        for (int f = 0; f < s.frames; ++f) {
            bool pupil = false;
            // Only the top 14 rows, where the head is, are searched, so the same colour lower down
            // on the figure does not count. The match is exact and fully opaque: a blended pupil
            // fails.
            for (int y = 0; y < 14 && !pupil; ++y)
                for (int x = 0; x < s.w && !pupil; ++x) {
                    const auto* p = &img.rgba[(std::size_t(y) * img.width + f * s.w + x) * 4];
                    pupil = p[0] == 44 && p[1] == 28 && p[2] == 40 && p[3] == 255;
                }
            EXPECT_TRUE(pupil) << name << " frame " << f;
        }
    }
    // Both arms raised: some row above the head holds two separate hands.
    const SpriteLine& s = set->sprites.at("spr_manos_arriba");
    const RgbaImage img = strip("spr_manos_arriba");
    for (int f = 0; f < s.frames; ++f) {
        int most = 0;
        // s.t is the top of the box shared by all frames, so the same six rows are examined in
        // each frame.
        for (int y = s.t; y < s.t + 6; ++y) {
            int runs = 0;
            // Counts separate runs of visible pixels: one begins where a pixel is visible and its
            // left neighbour is not. A row like ..##..## gives 2. The test for x == 0 comes first
            // so that column -1 is not read.
            for (int x = 0; x < s.w; ++x) runs += alpha(img, s, f, x, y) && (x == 0 || !alpha(img, s, f, x - 1, y));
            most = std::max(most, runs);
        }
        EXPECT_GE(most, 2) << "frame " << f;
    }
}

TEST_F(GeneratedAssets, FontsIconAndDesktopEntryAreWritten) {
    // These stop the test when a font is missing; the indexing further down would otherwise
    // quietly add an empty entry.
    ASSERT_EQ(set->fonts.count("fuente_1"), 1u);
    ASSERT_EQ(set->fonts.count("fuente_calles"), 1u);
    EXPECT_EQ(set->fonts["fuente_1"], " fuente_1.ttf 40");
    // The fonts are expected to be copied byte for byte.
    EXPECT_EQ(read_file(set->dir / "fuente_1.ttf"), read_file(LIRA_FONT_1));
    EXPECT_EQ(read_file(set->dir / "fuente_calles.ttf"), read_file(LIRA_FONT_CALLES));
    auto icon = read_png(set->dir / "lira.png");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 64);
    EXPECT_EQ(icon->height, 64);
    std::ifstream d(set->dir / "lira.desktop");
    std::string text((std::istreambuf_iterator<char>(d)), {});
    EXPECT_NE(text.find("Exec=lira"), std::string::npos);
    EXPECT_NE(text.find("Icon=lira"), std::string::npos);
}

TEST_F(GeneratedAssets, TwoRunsWriteTheSameBytes) {
    // A second full run into another directory. Anything that varies between runs, such as a time
    // stamp or an unordered listing, would show up as differing bytes.
    const Generated other = run_generator("b");
    std::size_t files = 0;
    for (const auto& e : fs::directory_iterator(set->dir)) {
        const fs::path twin = other.dir / e.path().filename();
        ASSERT_TRUE(fs::exists(twin)) << twin;
        EXPECT_EQ(read_file(e.path()), read_file(twin)) << e.path().filename();
        ++files;
    }
    // The loop only finds files missing from the second run; comparing the counts also catches
    // extra ones there.
    EXPECT_EQ(files, std::size_t(std::distance(fs::directory_iterator(other.dir), fs::directory_iterator())));
    fs::remove_all(other.dir);
}

TEST(Fonts, SpanishCoverageIsCheckedAgainstTheCharacterMap) {
    EXPECT_TRUE(missing_code_points(LIRA_FONT_1, spanish_characters()).empty());
    EXPECT_TRUE(missing_code_points(LIRA_FONT_CALLES, spanish_characters()).empty());
    // A private-use code point no Debian text face maps.
    EXPECT_EQ(missing_code_points(LIRA_FONT_1, U"ñ\uE000"), std::vector<char32_t>{U'\uE000'});
}

TEST(Painter, OutlineRingsTheShapeAndPngKeepsEveryPixel) {
    Canvas c(5, 5);
    c.set(2, 2, rgb(255, 0, 0));
    c.outline(rgb(0, 0, 0));
    int ring = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) ring += c.at(x, y) == rgb(0, 0, 0);
    // Only the four direct neighbours of the pixel are outlined. The diagonal at (1, 1) stays
    // clear.
    EXPECT_EQ(ring, 4);
    EXPECT_EQ(c.at(2, 1), rgb(0, 0, 0));
    EXPECT_EQ(c.at(1, 1).a, 0);

    // Six pixels of four bytes, most of them partly transparent, so an encoder that altered
    // colours according to their alpha would be noticed.
    RgbaImage img{3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 255}};
    auto back = decode_png(encode_png(img));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, img.rgba);
    // Three bytes are shorter than the eight-byte PNG signature; such input has to give an empty
    // result rather than an image.
    EXPECT_FALSE(decode_png({1, 2, 3}).has_value());
}

TEST(Painter, ShapesCoverThePixelsTheySay) {
    Canvas c(10, 10);
    c.fill_polygon({{2, 2}, {6, 2}, {6, 5}, {2, 5}}, rgb(9, 9, 9));
    int n = 0;
    for (auto p : c.pixels()) n += p.a != 0;
    EXPECT_EQ(n, 12);  // 4 x 3 pixel centres inside
    Canvas m = c.mirrored();
    // In a canvas 10 wide, column 2 becomes column 7. The shape covered columns 2 to 5 and now
    // covers 4 to 7, which leaves column 2 clear.
    EXPECT_EQ(m.at(10 - 1 - 2, 2), rgb(9, 9, 9));
    EXPECT_EQ(m.at(2, 2).a, 0);
    // Dithering halfway puts half the pixels of a 4x4 tile in each colour.
    Canvas d(4, 4);
    d.dither_rect(0, 0, 4, 4, rgb(0, 0, 0), rgb(255, 255, 255), 0.5);
    int white = 0;
    for (auto p : d.pixels()) white += p.r == 255;
    EXPECT_EQ(white, 8);
}

TEST(Painter, CroppingKeepsTheOriginOnItsPixel) {
    // The origin is (20, 30). One pixel lies 5 to its right, the other 20 above it, and both
    // distances have to survive the crop although the coordinates change.
    Sprite s{"t", {Canvas(40, 40)}, 20, 30, false};
    s.frames[0].set(25, 30, rgb(1, 2, 3));
    s.frames[0].set(20, 10, rgb(4, 5, 6));
    crop_to_content(s, 1);
    EXPECT_EQ(s.frames[0].at(s.xorig + 5, s.yorig), rgb(1, 2, 3));
    EXPECT_EQ(s.frames[0].at(s.xorig, s.yorig - 20), rgb(4, 5, 6));
    // The crop keeps equal room on both sides of the origin, even though the content reaches out
    // to the right only. With the origin in column 6 the width is 13.
    EXPECT_EQ(s.width(), 2 * s.xorig + 1);
}

TEST(Rig, ReachPutsTheHandOnItsTargetAndHeldThingsTurnWithTheForearm) {
    Look look;
    Pose base;
    base.lean = 5;
    base.head = -10;
    const Point mouth = mouth_position(60, 80, look, base);
    struct Case { double dx, dy; bool near; };
    // Targets are given relative to the mouth and tried with both arms, in front of it, behind it,
    // above and below.
    for (const Case& c : {Case{6, -3, true}, Case{4, -6, true}, Case{10, 4, true}, Case{2, 2, false}, Case{7, 8, false}}) {
        const Point target{mouth.x + c.dx, mouth.y + c.dy};
        // Each case starts from the untouched base, so one arm's solution does not leak into the
        // next.
        Pose p = base;
        (c.near ? p.near_arm : p.far_arm) = reach(60, 80, look, base, target, c.near);
        // The angles that reach returns are fed back through the forward calculation, which has to
        // land within a twentieth of a pixel of the target.
        const Point got = hand_position(60, 80, look, p, c.near);
        EXPECT_NEAR(got.x, target.x, 0.05) << c.dx << "," << c.dy;
        EXPECT_NEAR(got.y, target.y, 0.05) << c.dx << "," << c.dy;
    }
    Pose p = base;
    p.near_arm = {90, 0};  // arm held forward, turned up by half the lean
    p.prop_angle = 120;
    // With a lean of 5 the expected angle is 120 + 2.5 = 122.5.
    EXPECT_NEAR(held_angle(look, p, true), 120 + base.lean * 0.5, 0.01);
}

TEST(Rig, ABeardLeavesTheLipsOnTheFrontOfTheFace) {
    Look shaven, bearded;
    bearded.beard = true;
    // Both directions of tilt are tried, since an offset added by the beard would turn with the
    // head.
    for (double head : {10.0, -20.0}) {
        Pose p;
        p.head = head;
        const Point a = mouth_position(60, 80, shaven, p), b = mouth_position(60, 80, bearded, p);
        EXPECT_NEAR(a.x, b.x, 0.01) << head;
        EXPECT_NEAR(a.y, b.y, 0.01) << head;
    }
}

TEST(Rig, TweenEndsOnItsKeysAndLoopsBack) {
    Pose a, b;
    a.lean = 0;
    b.lean = 30;
    // Without looping, the first and last of the five frames fall exactly on the two keys.
    auto once = tween({a, b}, 5, false);
    ASSERT_EQ(once.size(), 5u);
    EXPECT_DOUBLE_EQ(once.front().lean, 0);
    EXPECT_DOUBLE_EQ(once.back().lean, 30);
    // With looping, the four frames are shared between the way there and the way back: the second
    // key is at frame 2, and frame 3 is already returning. The first key is not repeated at the
    // end, so the loop does not pause on it.
    auto loop = tween({a, b}, 4, true);
    EXPECT_DOUBLE_EQ(loop[0].lean, 0);
    EXPECT_DOUBLE_EQ(loop[2].lean, 30);
    EXPECT_GT(loop[3].lean, 0);
    EXPECT_LT(loop[3].lean, 30);
}

}  // namespace
