// The pointer, the buttons, the inventory panel, the item icons and the text bands.
#include <cmath>
#include <functional>

#include "assets/paint/palette.h"
#include "assets/paint/pictures.h"

namespace lira::assets {
namespace {

using namespace colors;

// Wraps one canvas as a one-frame sprite whose origin the caller gives in canvas pixels. The
// canvas comes in by value, so a caller's copy is left untouched by the move.
Sprite single(const std::string& name, Canvas c, int xo, int yo) {
    Sprite s;
    s.name = name;
    s.frames.push_back(std::move(c));
    s.xorig = xo;
    s.yorig = yo;
    return s;
}

// Builds an animated sprite whose origin is the middle of its first frame, halved in whole
// numbers: 14 x 14 gives (7, 7) and 9 x 9 gives (4, 4). The list must hold at least one frame,
// because frames[0] is read without a check.
Sprite centred(const std::string& name, std::vector<Canvas> frames) {
    Sprite s;
    s.name = name;
    s.xorig = frames[0].width() / 2;
    s.yorig = frames[0].height() / 2;
    // The move comes after the origin is computed, since frames[0] is gone once the list has been
    // moved out.
    s.frames = std::move(frames);
    return s;
}

// --- the verb symbols, drawn into a square of size n at (x, y) -------------------------------

void eye(Canvas& c, double cx, double cy, double w, double look) {
    Canvas l(c.width(), c.height());
    l.fill_polygon({{cx - w, cy}, {cx - w * 0.4, cy - w * 0.55}, {cx + w * 0.4, cy - w * 0.55}, {cx + w, cy},
                    {cx + w * 0.4, cy + w * 0.55}, {cx - w * 0.4, cy + w * 0.55}}, kColdWhite);
    // The radius of 0.42 w stays inside the white's half height of 0.55 w: for the cursor's w of
    // 5.8 that is about 2.4 against 3.2.
    l.fill_ellipse(cx + look, cy, w * 0.42, w * 0.42, rgb(60, 120, 200));
    l.fill_ellipse(cx + look, cy, w * 0.2, w * 0.2, kNight1);
    // The casts cut to a whole pixel. With the cursor's centre (7, 7), w 5.8 and look 0, the glint
    // lands on (7, 5); look 1 moves it to (8, 5).
    l.set(int(cx + look + w * 0.15), int(cy - w * 0.2), kWhite);
    l.outline(kOutline);
    c.blit(l, 0, 0);
}

// open runs from 0 to 1 and changes only the lips; the bubble and its tail keep their shape, so
// the frames of the cursor stay steady around the moving mouth.
void mouth(Canvas& c, double cx, double cy, double w, double open) {
    Canvas l(c.width(), c.height());
    // A speech bubble around parted lips.
    l.fill_ellipse(cx, cy - w * 0.1, w, w * 0.75, kColdWhite);
    l.fill_polygon({{cx - w * 0.5, cy + w * 0.45}, {cx - w * 0.85, cy + w * 1.0}, {cx - w * 0.05, cy + w * 0.55}}, kColdWhite);
    // Half the height of the lips. The fixed 0.8 keeps a thin line of lip at open 0; with w 5.5,
    // open 0.2 gives about 1.15 and open 1 gives 2.56.
    const double h = 0.8 + open * w * 0.32;
    l.fill_ellipse(cx, cy - w * 0.1, w * 0.62, h, kNeonDeep);
    // The dark inside shows only above 0.3, so a nearly shut mouth, such as the cursor's first
    // frame at 0.2, is lips alone.
    if (open > 0.3) l.fill_ellipse(cx, cy - w * 0.1, w * 0.42, h * 0.55, rgb(70, 16, 30));
    l.outline(kOutline);
    c.blit(l, 0, 0);
}

// Smooth hand for the large verb button; the small cursor uses hand_cursor instead. A higher grip
// shortens the fingers and draws the tip of the thumb inwards.
void hand(Canvas& c, double cx, double cy, double w, double grip) {
    Canvas l(c.width(), c.height());
    const Rgba skin = rgb(240, 204, 170), dark = rgb(196, 150, 120);
    l.fill_ellipse(cx, cy + w * 0.25, w * 0.62, w * 0.55, skin);                // palm
    for (int i = 0; i < 4; ++i) {                                                 // fingers, curling when gripping
        const double fx = cx - w * 0.48 + i * w * 0.32;
        // The two outer fingers are shorter by 0.12 w. At the button's w 8 and grip 0.2 the inner
        // pair is 5.44 long and the outer pair 4.48.
        const double len = w * (0.75 - grip * 0.35) - (i == 0 || i == 3 ? w * 0.12 : 0);
        // Fingers stand 0.32 w apart but are 0.26 w thick, which leaves a narrow gap between them.
        // The floor of 1.6 takes over when w drops below about 6.2 and narrows that gap.
        l.thick_line({fx, cy}, {fx, cy - len}, std::max(1.6, w * 0.26), skin);
    }
    l.thick_line({cx + w * 0.5, cy + w * 0.3}, {cx + w * 0.95 - grip * w * 0.3, cy - w * 0.05}, std::max(1.6, w * 0.26), skin);
    l.line(int(cx - w * 0.3), int(cy + w * 0.45), int(cx + w * 0.2), int(cy + w * 0.45), dark);
    l.outline(kOutline);
    c.blit(l, 0, 0);
}

// Small symbols are placed pixel by pixel: shapes this size blur into blobs when painted.
// '.' stays clear; the clear gaps between fingers become dark lines once outlined.
void pixel_map(Canvas& c, int x, int y, std::initializer_list<const char*> rows) {
    const Rgba skin = rgb(240, 204, 170), dark = rgb(200, 152, 122), cuff = rgb(96, 116, 180);
    Canvas l(c.width(), c.height());
    int row = 0;
    for (const char* r : rows) {
        // The loop ends at the string's closing zero, so rows may differ in length; a short row
        // leaves the rest of its line clear.
        for (int col = 0; r[col]; ++col) {
            const char k = r[col];
            const Rgba v = k == 's' ? skin : k == 'd' ? dark : k == 'c' ? cuff : k == 'w' ? kColdWhite
                         : k == 'b' ? rgb(60, 120, 200) : k == 'k' ? kNight1 : k == 'r' ? kNeonDeep : kClear;
            if (v.a) l.set(x + col, y + row, v);
        }
        ++row;
    }
    // The outline waits until all rows are in place, because it has to follow the finished shape
    // and not a half-placed one.
    l.outline(kOutline);
    c.blit(l, 0, 0);
}

// The "coger" cursor: open hand, fingers closing, fist (grip 0, 1, 2).
void hand_cursor(Canvas& c, int grip) {
    if (grip == 0)
        pixel_map(c, 0, 0, {"..............", "....ss.ss.....", ".ss.ss.ss.....", ".ss.ss.ss.....", ".ss.ss.ss.....",
                            ".ss.ss.ss..ss.", ".sssssssss.ss.", ".ssssssssssss.", ".dsssssssssd..", "..dssssssss...",
                            "..ddssssss....", "...cccccc.....", "...cccccc....."});
    else if (grip == 1)
        pixel_map(c, 0, 0, {"..............", "..............", "....ss.ss.....", ".ss.ss.ss.....", ".ss.ss.ss..ss.",
                            ".sssssssss.ss.", ".ssssssssssss.", ".dsssssssssd..", "..dssssssss...", "..ddssssss....",
                            "...cccccc.....", "...cccccc....."});
    else
        pixel_map(c, 0, 0, {"..............", "..............", "..............", "..............", ".ss.ss.ss.....",
                            ".sssssssss.ss.", ".sdssdssdssss.", ".ssssssssssd..", ".dddddddssss..", "..dssssssss...",
                            "..ddssssss....", "...cccccc.....", "...cccccc....."});
}

// The verb marks on the inventory button, 7 px across.
void verb_mark(Canvas& c, int x, int y, int verb) {
    if (verb == 0) pixel_map(c, x, y, {"..www..", ".wbbbw.", "wwbkbww", ".wbbbw.", "..www.."});
    if (verb == 1) pixel_map(c, x, y, {".wwwww.", "wwwwwww", "wrrrrrw", "wwwwwww", ".wwwww.", "ww.....", "w......"});
    if (verb == 2) pixel_map(c, x, y, {"s.s.s..", "s.s.s..", "s.s.s.s", "sssss.s", "ssssss.", "dssss..", ".cccc.."});
}

// Calls paint once for each frame with a fresh 14 x 14 canvas and the frame's index. The painters
// below use that index in four-entry tables, so n must not exceed the table's length.
std::vector<Canvas> cursor_frames(int n, const std::function<void(Canvas&, int)>& paint) {
    std::vector<Canvas> out;
    for (int i = 0; i < n; ++i) {
        Canvas c(14, 14);
        paint(c, i);
        out.push_back(std::move(c));
    }
    return out;
}

void bag_icon(Canvas& c, int x, int y, int w, int h) {
    Canvas l(c.width(), c.height());
    // The added 1.0 and 0.0 turn the whole-number sums into doubles, since braces do not allow a
    // variable int to narrow into a double coordinate. With x 1, y 2, w 12 and h 12 the top runs
    // from 2 to 12 and the bottom from 1 to 13.
    l.fill_polygon({{x + 1.0, y + 4.0}, {x + w - 1.0, y + 4.0}, {x + w + 0.0, y + h + 0.0}, {x + 0.0, y + h + 0.0}}, rgb(128, 44, 56));
    l.fill_rect(x + 1, y + 4, w - 2, 2, rgb(150, 56, 68));
    // The two strokes of the handle meet above the middle of the bag, at (7, 2.5) for the button's
    // bag.
    l.thick_line({x + 2.5, y + 4.5}, {x + w / 2.0, y + 0.5}, 1.3, rgb(80, 26, 36));
    l.thick_line({x + w / 2.0, y + 0.5}, {x + w - 2.5, y + 4.5}, 1.3, rgb(80, 26, 36));
    l.fill_rect(x + w / 2 - 1, y + 6, 2, 2, kSodium);
    l.outline(kOutline);
    c.blit(l, 0, 0);
}

// --- item icons --------------------------------------------------------------------------

Canvas icon_photo() {
    Canvas c(16, 16);
    c.fill_rect(2, 1, 12, 14, rgb(240, 236, 224));
    c.fill_rect(3, 2, 10, 9, rgb(60, 80, 120));
    c.vgradient(3, 2, 10, 9, rgb(90, 130, 180), rgb(50, 60, 100), 3);
    c.fill_ellipse(8, 6, 2.6, 2.8, rgb(240, 200, 170));   // the boy's face
    c.fill_ellipse(8, 4.3, 2.8, 1.5, rgb(110, 70, 40));   // his hair
    c.fill_rect(5, 9, 6, 2, rgb(200, 70, 60));             // red jumper
    c.set(7, 6, kOutline);
    c.set(9, 6, kOutline);
    c.fill_rect(4, 12, 7, 1, rgb(150, 150, 160));
    c.outline(kOutline);
    return c;
}

// Both versions share the sheet, the heading and four ruled lines at y 6, 8, 10 and 12; filled
// adds ink on top, so the two icons line up exactly.
Canvas icon_form(bool filled) {
    Canvas c(16, 16);
    c.fill_polygon({{3, 1}, {11, 1}, {14, 4}, {14, 15}, {3, 15}}, rgb(236, 234, 226));
    c.fill_polygon({{11, 1}, {11, 4}, {14, 4}}, rgb(190, 188, 180));
    c.fill_rect(5, 3, 4, 1, rgb(60, 70, 110));  // heading
    for (int y = 6; y <= 12; y += 2) c.fill_rect(5, y, 7, 1, rgb(170, 170, 180));
    if (filled) {
        // Ink goes one row above the first three rules, at y 5, 7 and 9. The remainder test leaves
        // fixed gaps that read as spaces between words: in the first row x 6 and 11 stay empty, in
        // the second only x 8.
        for (int y = 6; y <= 10; y += 2)
            for (int x = 5; x < 12; ++x)
                if ((x * 7 + y * 3) % 5 != 0) c.set(x, y - 1, rgb(40, 60, 170));
        c.line(7, 13, 12, 12, rgb(40, 60, 170));  // signature
        c.line(8, 12, 9, 14, rgb(40, 60, 170));
    }
    c.outline(kOutline);
    return c;
}

Canvas icon_keys() {
    Canvas c(16, 16);
    c.ellipse(5, 5, 3, 3, rgb(200, 200, 210));
    // A second ellipse just inside the first thickens the ring.
    c.ellipse(5, 5, 2.2, 2.2, rgb(200, 200, 210));
    c.thick_line({6.5, 7}, {13.5, 13.5}, 1.6, rgb(222, 190, 90));   // brass key
    c.fill_rect(11, 13, 2, 2, rgb(222, 190, 90));
    c.fill_rect(9, 11, 2, 2, rgb(222, 190, 90));
    c.thick_line({7, 6}, {14, 8}, 1.6, rgb(190, 196, 210));          // steel key
    c.fill_rect(12, 8, 1, 2, rgb(190, 196, 210));
    c.fill_ellipse(4, 4, 0.8, 0.8, kWhite);
    c.outline(kOutline);
    return c;
}

Canvas icon_bottle() {
    Canvas c(16, 16);
    c.fill_rect(6, 0, 4, 2, rgb(40, 30, 30));                       // cap
    c.fill_rect(6, 2, 4, 3, rgb(150, 90, 30));                      // neck
    c.fill_polygon({{6, 5}, {10, 5}, {12, 7}, {12, 15}, {4, 15}, {4, 7}}, rgb(170, 96, 26));
    c.fill_rect(5, 9, 6, 4, rgb(236, 224, 190));                    // label
    c.fill_rect(6, 10, 4, 1, rgb(160, 40, 40));
    // Painted after the label, so the shine also runs down the label's left column at x 5.
    c.fill_rect(5, 6, 1, 8, rgb(230, 170, 90));                     // shine
    c.outline(kOutline);
    return c;
}

Canvas icon_tobacco() {
    Canvas c(16, 16);
    c.fill_rect(3, 4, 10, 11, rgb(230, 226, 214));
    c.fill_rect(3, 4, 10, 4, rgb(170, 40, 44));
    c.fill_rect(3, 11, 10, 2, rgb(170, 40, 44));
    for (int x = 5; x <= 10; x += 2) c.fill_rect(x, 1, 2, 3, rgb(240, 236, 228));  // cigarettes
    // The three cigarettes touch, covering x 5 to 10 without a gap. Tipping only the first and the
    // last leaves the middle one pale, which is what tells them apart.
    c.fill_rect(5, 1, 2, 1, rgb(210, 150, 80));
    c.fill_rect(9, 1, 2, 1, rgb(210, 150, 80));
    c.outline(kOutline);
    return c;
}

Canvas icon_spray() {
    Canvas c(16, 16);
    c.fill_rect(5, 5, 6, 10, rgb(200, 46, 40));
    c.fill_rect(6, 5, 1, 9, rgb(240, 110, 90));
    // The band goes over the highlight painted just before it, which therefore breaks off at rows
    // 8 to 10.
    c.fill_rect(5, 8, 6, 3, rgb(246, 210, 60));                     // hazard band
    c.fill_rect(6, 2, 4, 3, rgb(210, 214, 220));
    c.fill_rect(10, 3, 3, 1, rgb(60, 60, 70));                      // nozzle
    c.outline(kOutline);
    return c;
}

Canvas icon_knife() {
    Canvas c(16, 16);
    c.fill_polygon({{6, 9}, {14, 1}, {15, 2}, {8, 11}}, rgb(214, 222, 232));
    c.line(7, 9, 14, 2, kWhite);
    // The handle comes after the blade so that it covers the blade's lower end.
    c.thick_line({2, 14}, {6.5, 9.5}, 2.6, rgb(70, 40, 30));
    c.set(4, 12, rgb(200, 180, 120));
    c.outline(kOutline);
    return c;
}

Canvas icon_revolver() {
    Canvas c(16, 16);
    c.fill_rect(4, 4, 11, 3, rgb(90, 94, 106));                     // barrel
    c.fill_rect(13, 3, 1, 1, rgb(90, 94, 106));                     // sight
    c.fill_ellipse(6.5, 7.5, 2.6, 2.2, rgb(70, 72, 84));            // cylinder
    c.fill_polygon({{2, 6}, {6, 7}, {5, 14}, {1, 14}}, rgb(110, 66, 40));  // grip
    c.line(5, 9, 8, 11, rgb(60, 60, 70));                           // trigger guard
    c.line(8, 9, 8, 11, rgb(60, 60, 70));
    // The barrel's highlight comes last because the cylinder reaches up to about y 5.3 and could
    // otherwise cover part of it.
    c.fill_rect(5, 5, 9, 1, rgb(150, 156, 170));
    c.outline(kOutline);
    return c;
}

Canvas icon_money() {
    Canvas c(16, 16);
    c.fill_rect(1, 4, 12, 7, rgb(110, 170, 110));
    // The front note repeats the back one, shifted 2 right and 2 up, so only a strip of the back
    // note shows at the left and the bottom.
    c.fill_rect(3, 2, 12, 7, rgb(130, 196, 130));
    c.rect(4, 3, 10, 5, rgb(80, 140, 90));
    c.fill_ellipse(9, 5.5, 1.6, 1.6, rgb(80, 140, 90));
    c.fill_ellipse(5.5, 12, 3, 3, rgb(240, 196, 70));               // coin
    c.fill_ellipse(5.5, 12, 1.5, 1.5, rgb(200, 150, 40));
    c.outline(kOutline);
    return c;
}

Canvas one_pixel(Rgba c) { return Canvas(1, 1, c); }

}  // namespace

// Each block paints its canvases and adds finished sprites to out. The order of frames inside a
// sprite carries meaning, as with the verb and sound buttons, so frames cannot be swapped freely.
std::vector<Sprite> paint_interface() {
    std::vector<Sprite> out;

    // Plain arrow: the hot spot is the tip at (0, 0).
    {
        Canvas c(10, 13);
        c.fill_polygon({{0.5, 0.5}, {0.5, 10.5}, {3, 8.2}, {5, 12.3}, {6.8, 11.4}, {4.9, 7.6}, {8.2, 7.6}}, kColdWhite);
        c.line(1, 2, 1, 8, rgb(170, 180, 210));
        c.outline(kOutline);
        Canvas framed(11, 14);
        // The shift by (1, 1) and the origin (1, 1) below belong together: the tip moves one pixel
        // in and the hot spot moves with it. Change one and the other must follow.
        framed.blit(c, 1, 1);
        out.push_back(single("spr_raton_base", framed, 1, 1));
    }
    // Verb cursors, hot spot at the centre; they animate at 0.2 frames per frame.
    out.push_back(centred("spr_raton_mirar", cursor_frames(4, [](Canvas& c, int i) {
        // The look goes right, back to the middle, left and back again, so the last frame leads
        // into the first without a jump.
        static const double look[] = {0, 1, 0, -1};
        eye(c, 7, 7, 5.8, look[i]);
    })));
    out.push_back(centred("spr_raton_hablar", cursor_frames(4, [](Canvas& c, int i) {
        static const double open[] = {0.2, 0.7, 1.0, 0.5};
        mouth(c, 7, 6.5, 5.5, open[i]);
    })));
    out.push_back(centred("spr_raton_coger", cursor_frames(4, [](Canvas& c, int i) {
        // The half-closed hand appears twice, so the fist opens through the same step by which it
        // closed.
        static const int grip[] = {0, 1, 2, 1};
        hand_cursor(c, grip[i]);
    })));

    // The verb button (drawn at 0.6) and the inventory button (at 1.5): frame 0 mirar, 1 hablar, 2 coger.
    {
        std::vector<Canvas> verb, inv;
        // Both buttons are painted in the same pass, so a given frame number stands for the same
        // verb in each.
        for (int v = 0; v < 3; ++v) {
            Canvas b(30, 24);
            b.fill_rect(1, 1, 28, 22, rgb(24, 20, 56, 230));
            b.vgradient(2, 2, 26, 20, rgb(52, 40, 100, 230), rgb(20, 16, 48, 230), 3);
            b.rect(1, 1, 28, 22, kNeonGlow);
            b.rect(0, 0, 30, 24, kOutline);
            if (v == 0) eye(b, 15, 12, 10, 0);
            if (v == 1) mouth(b, 15, 11, 9, 0.8);
            if (v == 2) hand(b, 15, 12, 8, 0.2);
            verb.push_back(std::move(b));

            Canvas i(16, 16);
            bag_icon(i, 1, 2, 12, 12);
            Canvas mark(16, 16);
            // At (8, 8) the 7 px mark ends at column 14, leaving column 15 for its outline. It is
            // laid over the bag's lower right corner.
            verb_mark(mark, 8, 8, v);
            i.blit(mark, 0, 0);
            inv.push_back(std::move(i));
        }
        out.push_back(centred("spr_accion_activa", std::move(verb)));
        out.push_back(centred("spr_inventario", std::move(inv)));
    }

    // The inventory panel: eight slots, four by two, at +-25 and +-72 across and +-27 down from its centre.
    {
        // The origin that centred computes for this canvas is (102, 55), the same point as cx and
        // cy here, so the slot offsets count from the sprite's origin.
        const int w = 204, h = 110, cx = w / 2, cy = h / 2;
        Canvas p(w, h);
        p.fill_rect(2, 2, w - 4, h - 4, rgb(16, 12, 38, 225));
        p.vgradient(3, 3, w - 6, h - 6, rgb(44, 30, 86, 225), rgb(14, 10, 34, 225), 5);
        p.rect(1, 1, w - 2, h - 2, kNeon);
        p.rect(2, 2, w - 4, h - 4, kNeonDeep);
        p.rect(0, 0, w, h, kOutline);
        for (int r : {-27, 27})
            for (int col : {-72, -25, 25, 72}) {
                // Subtracting 20 turns a slot's centre into the corner of its 40 px square. The
                // columns start at x 10, 57, 107 and 154 and the rows at y 8 and 62, which leaves
                // equal margins of 10 at the sides and 8 above and below.
                const int x = cx + col - 20, y = cy + r - 20;
                p.fill_rect(x, y, 40, 40, rgb(8, 6, 22, 200));
                p.rect(x, y, 40, 40, rgb(96, 70, 140));
                // Repaints the slot's bottom border in a lighter tone, so it has to come after the
                // border.
                p.line(x + 1, y + 39, x + 39, y + 39, rgb(150, 120, 190));
            }
        // The far studs sit at w - 7 and h - 7 because the last pixel is w - 1 or h - 1; each 3 x
        // 3 stud then lies 5 px from both of its edges.
        for (int x : {6, w - 7})
            for (int y : {6, h - 7}) p.fill_rect(x - 1, y - 1, 3, 3, kSodium);
        out.push_back(centred("spr_inventario_general", {p}));
    }

    // The money picture beside the button, and the items (drawn at the pointer when in hand).
    {
        Canvas m(12, 10);
        m.fill_rect(1, 2, 8, 5, rgb(120, 186, 120));
        m.rect(2, 3, 6, 3, rgb(80, 140, 90));
        m.fill_ellipse(8, 6.5, 2.8, 2.8, rgb(240, 196, 70));
        m.fill_ellipse(8, 6.5, 1.3, 1.3, rgb(200, 150, 40));
        m.outline(kOutline);
        out.push_back(centred("spr_dinero_ui", {m}));
    }
    // These icons are single 16 x 16 frames, so their origin is (8, 8). The blank and the filled
    // form are two sprites, not two frames of one.
    out.push_back(centred("spr_foto_hijo", {icon_photo()}));
    out.push_back(centred("spr_formulario", {icon_form(false)}));
    out.push_back(centred("spr_formulario_2", {icon_form(true)}));
    out.push_back(centred("spr_llaves", {icon_keys()}));
    out.push_back(centred("spr_botella", {icon_bottle()}));
    out.push_back(centred("spr_tabaco", {icon_tobacco()}));
    out.push_back(centred("spr_bote_gas", {icon_spray()}));
    out.push_back(centred("spr_cuchillo", {icon_knife()}));
    out.push_back(centred("spr_pistola", {icon_revolver()}));
    out.push_back(centred("spr_dinero", {icon_money()}));

    // One-pixel pictures stretched by the game: the line band, the option band, the black of the fades.
    out.push_back(single("spr_banda_dialogo", one_pixel(rgb(10, 8, 30, 200)), 0, 0));
    out.push_back(single("spr_banda_opcion", one_pixel(rgb(22, 16, 50, 255)), 0, 0));
    out.push_back(single("spr_negro", one_pixel(kBlack), 0, 0));

    // The "next" mark at the end of a line: a small neon arrow that nods forward.
    {
        std::vector<Canvas> f;
        for (int i = 0; i < 4; ++i) {
            Canvas c(9, 9);
            // The arrow moves out by 1 and 1.5 px and returns through 0.5, so the loop closes
            // smoothly.
            const double dx = i == 1 ? 1 : i == 2 ? 1.5 : i == 3 ? 0.5 : 0;
            c.fill_polygon({{1.5 + dx, 1.5}, {7 + dx, 4.5}, {1.5 + dx, 7.5}}, kNeonGlow);
            // The cast drops the half pixels: the bright edge sits at x 2, 3, 3 and 2 while the
            // arrow itself moves in finer steps.
            c.line(int(2 + dx), 3, int(2 + dx), 6, kNeon);
            c.outline(kOutline);
            f.push_back(std::move(c));
        }
        out.push_back(centred("spr_pasar_texto", std::move(f)));
    }

    // The sound button: frame 0 sound on, frame 1 muted.
    {
        std::vector<Canvas> f;
        for (int v = 0; v < 2; ++v) {
            Canvas c(16, 14);
            // The speaker is the same in both frames; only the marks to its right change, so it
            // does not jump when the sound is switched.
            c.fill_polygon({{2, 5}, {5, 5}, {9, 1.5}, {9, 12.5}, {5, 9}, {2, 9}}, kColdWhite);
            if (v == 0) {
                c.line(11, 5, 11, 8, kSodium);
                c.line(13, 3, 13, 10, kSodium);
                c.set(12, 4, kSodium);
                c.set(12, 9, kSodium);
            } else {
                c.thick_line({10.5, 4.5}, {14.5, 9.5}, 1.4, kNeon);
                c.thick_line({14.5, 4.5}, {10.5, 9.5}, 1.4, kNeon);
            }
            c.outline(kOutline);
            f.push_back(std::move(c));
        }
        out.push_back(centred("spr_volumen", std::move(f)));
    }
    return out;
}

}  // namespace lira::assets
