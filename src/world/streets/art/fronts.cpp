// The police street and the hospital street, and the fronts of the bar and the corner shop:
// each with a clear door exactly where the place stands its own door hotspot.
#include <cmath>
#include <string>

#include "assets/paint/pixel_font.h"
#include "world/streets/art/kit.h"
#include "world/streets/art/streets_art.h"
#include "world/streets/street_layout.h"

namespace lira::assets {

using namespace street_kit;
namespace S = lira::streets;

namespace {

constexpr int kBottom = 121;  // the doors' threshold row; their step is on the pavement

// Sign letters twice the size of the small font, with a soft glow round them when lit.
void big_text(Canvas& c, int x, int y, std::string_view text, Rgba col, Rgba glow) {
  Canvas t(tiny_text_width(text) + 2, 8);
  tiny_text(t, 1, 2, text, col);
  Canvas big(t.width() * 2, t.height() * 2);
  for (int yy = 0; yy < big.height(); ++yy)
    for (int xx = 0; xx < big.width(); ++xx) big.set(xx, yy, t.at(xx / 2, yy / 2));
  if (glow.a) {
    for (int yy = -2; yy < big.height() + 2; ++yy)
      for (int xx = -2; xx < big.width() + 2; ++xx) {
        bool near = false;
        for (int dy = -2; dy <= 2 && !near; ++dy)
          for (int dx = -2; dx <= 2 && !near; ++dx) near = big.at(xx + dx, yy + dy).a > 0;
        if (near && big.at(xx, yy).a == 0 && bayer4(xx, yy) < 0.5) c.blend(x + xx, y + yy - 4, glow);
      }
  }
  c.blit(big, x, y - 4);
}

// A glass double door under a little canopy: the entrance of a public building.
void glass_doors(Canvas& c, int cx, int w, int h, Rgba frame, Rgba inside) {
  const int l = cx - w / 2, t = kBottom - h + 1;
  c.fill_rect(l - 3, t - 3, w + 6, h + 3, shade(frame, 0.7));
  c.fill_rect(l, t, w, h, inside);
  c.rect(l, t, w, h, frame);
  c.line(cx, t, cx, kBottom, frame);
  c.line(l, t + h / 3, l + w - 1, t + h / 3, frame);
  c.fill_rect(cx - 3, t + h / 2, 2, 6, rgb(200, 200, 210)), c.fill_rect(cx + 2, t + h / 2, 2, 6, rgb(200, 200, 210));
  c.fill_rect(l - 5, kBottom + 1, w + 10, 2, rgb(130, 128, 140));  // the step
  c.fill_rect(l - 5, kBottom + 1, w + 10, 1, rgb(160, 158, 170));
}

}  // namespace

// ---- the police street -------------------------------------------------------------------------

void paint_police_station(Scene& s) {
  Canvas& c = s.bg();
  paint_sky(c, s.width, 100, {rgb(8, 10, 30), rgb(40, 46, 90), 1919, 420, 18, 0.3, 1, 2});
  side_street(c, 0, 36, 40, 191, rgb(60, 66, 90));
  side_street(c, s.width - 36, s.width, 40, 192, rgb(56, 50, 76));
  Building left{36, 220, 24, rgb(64, 68, 96)};
  left.mat = Wall::plaster, left.seed = 193, left.floors = 3, left.balconies = 1, left.lit = 35, left.shutters = 30;
  paint_building(c, left);
  // The station: pale concrete, a row of barred windows, its flat roof with aerials.
  Building st{220, 464, 28, rgb(118, 130, 146)};
  st.mat = Wall::panels, st.win = Win::wide, st.roof = Roof::parapet, st.seed = 194, st.floors = 2, st.lit = 60,
  st.shutters = 0, st.win_w = 16, st.step = 30, st.cold = true;
  paint_building(c, st);
  // Bars over its windows (where the row of windows lies: centred, one every 30 px).
  const int cols = (st.x1 - st.x0 - 8) / st.step, left_x = st.x0 + (st.x1 - st.x0 - ((cols - 1) * st.step + st.win_w)) / 2;
  for (int i = 0; i < cols; ++i)
    for (int y : {st.top + 8, st.top + 8 + st.win_h + 11})
      for (int k = 2; k < st.win_w; k += 3) c.line(left_x + i * st.step + k, y, left_x + i * st.step + k, y + st.win_h - 1, rgb(50, 56, 70));
  paint_pavement(c, s.width, {Paving::slabs, rgb(80, 84, 102), 19});
  s.door(160, DoorStyle::panels, rgb(70, 60, 70));
  // The entrance, its sign and the blue lamp over it.
  const int cx = S::kPoliceDoorX;
  c.fill_rect(cx - 40, 84, 80, 38, rgb(92, 104, 122));
  glass_doors(c, cx, 26, 38, rgb(190, 200, 214), rgb(150, 176, 200));
  s.out.place_doors.push_back(cx);
  box(c, cx - 34, 68, 68, 13, rgb(30, 60, 140), rgb(220, 230, 250));
  const int tw = pixel_text_width("POLICIA");
  draw_pixel_text(c, cx - tw / 2, 71, "POLICIA", rgb(246, 248, 252));
  s.lettering(cx - tw / 2, 69, cx + tw / 2, 78, "POLICÍA");
  c.set(cx - tw / 2 + 6 * 5 + 3, 69, rgb(246, 248, 252));  // the accent on the I
  c.set(cx - tw / 2 + 6 * 5 + 2, 70, rgb(246, 248, 252));
  box(c, cx - 3, 58, 7, 8, rgb(90, 150, 255), rgb(30, 40, 70));  // the blue lamp
  c.fill_rect(cx - 1, 60, 3, 4, rgb(200, 230, 255));
  c.fill_rect(cx, 66, 1, 2, rgb(30, 40, 70));
  pool(c, cx, 62, 16, 12, rgb(90, 150, 255), 70);
  // The notice board by the door.
  box(c, 400, 92, 22, 16, rgb(60, 70, 90), rgb(160, 170, 190));
  for (int y = 95; y < 106; y += 3) c.fill_rect(403, y, 16 - y % 5, 1, rgb(220, 220, 220));
  s.bollards(286, 300, 153, 8);
  s.bollards(384, 398, 153, 8);
  s.lamps({{194, Lamp::cobra}, {470, Lamp::cobra}}, rgb(56, 60, 78), rgb(236, 242, 250));
  // The blue lamp lights the pavement in front of the door too.
  pool(s.out.luces_2, cx, 136, 30, 10, rgb(90, 150, 255), 50);
  pool(s.out.luces, cx, 62, 10, 8, rgb(150, 200, 255), 80);
}

// ---- the hospital street -----------------------------------------------------------------------

void paint_hospital_front(Scene& s) {
  Canvas& c = s.bg();
  paint_sky(c, s.width, 100, {rgb(8, 12, 32), rgb(40, 54, 90), 3030, 90, 18, 0.7, 2, 1});
  side_street(c, 0, 36, 40, 301, rgb(50, 56, 76));
  side_street(c, s.width - 36, s.width, 40, 302, rgb(50, 56, 76));
  Building left{36, 150, 30, rgb(70, 64, 90)};
  left.seed = 303, left.floors = 3, left.lit = 30, left.shutters = 40;
  paint_building(c, left);
  // The hospital: white panels, rows of cold windows, its name and the red cross.
  Building h{150, 444, 8, rgb(170, 182, 190)};
  h.mat = Wall::panels, h.win = Win::modern, h.roof = Roof::parapet, h.seed = 304, h.floors = 4, h.lit = 55, h.shutters = 0,
  h.win_w = 14, h.win_h = 9, h.step = 22, h.ground_band = false, h.cold = true;
  paint_building(c, h);
  box(c, 172, 10, 80, 12, rgb(230, 236, 240), rgb(110, 130, 140));
  draw_pixel_text(c, 212 - pixel_text_width("HOSPITAL") / 2, 12, "HOSPITAL", rgb(190, 40, 50));
  s.lettering(212 - pixel_text_width("HOSPITAL") / 2, 12, 212 + pixel_text_width("HOSPITAL") / 2, 19, "HOSPITAL");
  // The red cross, lit.
  c.fill_rect(193, 32, 22, 22, rgb(240, 244, 246));
  c.rect(193, 32, 22, 22, rgb(110, 130, 140));
  c.fill_rect(201, 35, 6, 16, rgb(230, 40, 50));
  c.fill_rect(196, 40, 16, 6, rgb(230, 40, 50));
  // The entrance: a canopy and the glass doors.
  const int cx = S::kHospitalDoorX;
  c.fill_rect(150, 84, 180, 38, rgb(150, 162, 172));
  for (int x = 156; x < 326; x += 14)
    if (std::abs(x + 5 - cx) > 22) box(c, x, 92, 10, 22, rgb(170, 200, 214), rgb(110, 124, 134));
  glass_doors(c, cx, 28, 36, rgb(200, 210, 220), rgb(190, 220, 226));
  s.out.place_doors.push_back(cx);
  c.fill_rect(cx - 26, 80, 52, 4, rgb(210, 216, 222));
  c.fill_rect(cx - 26, 84, 52, 1, rgb(90, 100, 110));
  c.fill_rect(cx - 24, 84, 2, 38, rgb(170, 176, 186)), c.fill_rect(cx + 22, 84, 2, 38, rgb(170, 176, 186));
  // The ambulance bay: a recess under a red sign, the ambulance parked inside.
  {
    const int l = 334, r = 442;
    c.fill_rect(l, 80, r - l, 42, rgb(40, 46, 60));
    c.fill_rect(l, 80, r - l, 3, rgb(210, 216, 222));
    box(c, l + 24, 70, 60, 9, rgb(200, 40, 50), rgb(250, 200, 200));
    s.label(l + 24 + (60 - tiny_text_width("URGENCIAS")) / 2, 72, "URGENCIAS", rgb(255, 240, 240));
    for (int x = l + 2; x < r - 2; x += 10) c.fill_rect(x, 120, 6, 2, rgb(220, 200, 60));  // the bay's markings
    Canvas a(c.width(), c.height());
    const int ax = l + 14, foot = 120;
    a.fill_rect(ax, foot - 24, 70, 20, rgb(236, 238, 240));
    a.fill_rect(ax + 50, foot - 18, 20, 14, rgb(236, 238, 240));
    a.fill_polygon({{ax + 70.0, foot - 18.0}, {ax + 78.0, foot - 12.0}, {ax + 78.0, foot - 4.0}, {ax + 70.0, foot - 4.0}}, rgb(236, 238, 240));
    a.fill_rect(ax + 71, foot - 16, 5, 4, rgb(60, 80, 110));
    a.fill_rect(ax, foot - 12, 78, 3, rgb(210, 50, 50));
    a.fill_rect(ax + 20, foot - 21, 8, 8, rgb(210, 50, 50)), a.fill_rect(ax + 17, foot - 18, 14, 2, rgb(236, 238, 240));
    a.fill_rect(ax + 22, foot - 20, 4, 6, rgb(236, 238, 240)), a.fill_rect(ax + 19, foot - 18, 10, 2, rgb(210, 50, 50));
    a.fill_rect(ax + 21, foot - 19, 6, 4, rgb(210, 50, 50)), a.fill_rect(ax + 23, foot - 21, 2, 8, rgb(210, 50, 50));
    a.fill_rect(ax + 30, foot - 26, 10, 2, rgb(60, 100, 220));  // the lights on its roof
    a.fill_ellipse(ax + 12, foot - 3, 4, 4, rgb(24, 24, 30)), a.fill_ellipse(ax + 62, foot - 3, 4, 4, rgb(24, 24, 30));
    a.outline(kOut);
    c.blit(a, 0, 0);
  }
  paint_pavement(c, s.width, {Paving::tiles, rgb(86, 92, 106), 30});
  s.door(80, DoorStyle::glazed, rgb(70, 70, 90));
  s.post_box(134, 125);
  s.lamps({{60, Lamp::cobra}, {420, Lamp::cobra}}, rgb(60, 64, 80), rgb(236, 244, 250));
  // The cross and the bay glow: white and red light on the wall and pavement behind her.
  pool(c, 204, 43, 24, 20, rgb(255, 120, 120), 50);
  pool(c, 388, 76, 40, 12, rgb(255, 90, 90), 40);
  pool(c, cx, 136, 34, 10, rgb(210, 240, 250), 60);
}

// ---- the bar and the corner shop -------------------------------------------------------------

void paint_bar_front(Scene& s, int x0, int x1) {
  Canvas& c = s.bg();
  const int w = x1 - x0, cx = S::kBarDoorX;
  // A dark wooden front, two windows of warm light and bottles, the door in the middle.
  c.fill_rect(x0, 66, w, 56, rgb(50, 26, 30));
  c.rect(x0, 66, w, 56, kOut);
  for (int x = x0 + 2; x < x1 - 2; x += 4) c.line(x, 82, x, 120, rgb(60, 32, 36));
  c.fill_rect(x0 + 1, 81, w - 2, 1, rgb(90, 50, 40));
  for (int side : {0, 1}) {
    const int wx = side ? cx + 18 : x0 + 8, ww = side ? x1 - 8 - (cx + 18) : cx - 18 - (x0 + 8);
    c.fill_rect(wx, 90, ww, 22, rgb(30, 16, 20));
    c.vgradient(wx + 1, 91, ww - 2, 20, rgb(240, 170, 90), rgb(170, 80, 50), 3);
    for (int bx = wx + 3; bx < wx + ww - 3; bx += 5) c.fill_rect(bx, 100, 2, 6, bx % 3 ? rgb(70, 40, 30) : rgb(60, 90, 60));
    c.fill_rect(wx + 1, 106, ww - 2, 1, rgb(80, 40, 30));
    for (int k = wx + 2; k < wx + ww - 2; k += 6) c.fill_ellipse(k + 2, 112, 2, 1, rgb(30, 16, 20));  // heads at the counter
    c.rect(wx, 90, ww, 22, rgb(120, 80, 50));
  }
  house_door(c, cx, kBottom, 24, 38, DoorStyle::glazed, rgb(96, 50, 40), 480);
  s.out.place_doors.push_back(cx);
  c.fill_rect(cx - 8, kBottom - 34, 16, 10, rgb(240, 170, 90));  // the light through its glass
  c.line(cx, kBottom - 34, cx, kBottom - 25, rgb(96, 50, 40));
  // The neon name, and the glass of beer beside it.
  const std::string name(S::kBarName);
  const int tw = tiny_text_width(name) * 2;
  big_text(c, cx - tw / 2, 70, name, rgb(255, 120, 150), rgb(255, 77, 96, 110));
  big_text(c, cx - tiny_text_width("BAR"), 54, "BAR", rgb(255, 200, 120), rgb(255, 160, 60, 100));
  s.lettering(cx - tw / 2, 66, cx + tw / 2 + 4, 80, name);
  s.lettering(cx - tiny_text_width("BAR"), 50, cx + tiny_text_width("BAR") + 4, 64, "BAR");
  pool(s.out.luces_2, cx, 80, 60, 22, rgb(255, 77, 96), 50, 121);
  pool(s.out.luces_2, cx, 138, 54, 12, rgb(255, 100, 120), 46);
  pool(s.out.luces, cx, 72, 50, 14, rgb(255, 120, 150), 36);
}

void paint_corner_shop(Scene& s, int x0, int x1) {
  Canvas& c = s.bg();
  const int cx = S::kShopDoorX;
  const std::string name(S::kShopName);
  // A bright window full of tins, fruit outside in crates, the glass door lit.
  c.fill_rect(x0, 76, x1 - x0, 46, rgb(60, 90, 70));
  box(c, x0 + 2, 78, x1 - x0 - 4, 9, rgb(240, 230, 200), kOut);
  s.label(cx - tiny_text_width(name) / 2, 80, name, rgb(40, 90, 60));
  for (int side : {0, 1}) {
    const int wx = side ? cx + 16 : x0 + 6, ww = side ? x1 - 6 - (cx + 16) : cx - 16 - (x0 + 6);
    c.vgradient(wx, 90, ww, 22, rgb(255, 244, 200), rgb(230, 200, 140), 3);
    for (int row = 92; row < 110; row += 6) {
      for (int k = wx + 1; k < wx + ww - 2; k += 3)
        c.fill_rect(k, row, 2, 4, noise(k, row, 12) < 0.3 ? rgb(200, 60, 50) : noise(k, row, 13) < 0.5 ? rgb(60, 110, 170) : rgb(210, 180, 80));
      c.fill_rect(wx, row + 4, ww, 1, rgb(150, 130, 100));
    }
    c.rect(wx - 1, 89, ww + 2, 24, rgb(40, 60, 50));
    c.fill_rect(wx, 113, ww, 9, rgb(44, 70, 54));
    for (int k = wx + 2; k + 10 < wx + ww; k += 14) {  // crates of fruit under the window
      box(c, k, 115, 11, 6, rgb(150, 110, 70), kOut);
      for (int f = 0; f < 3; ++f) c.fill_ellipse(k + 2.5 + f * 3, 114.5, 1.5, 1.3, (k + f) % 2 ? rgb(220, 120, 40) : rgb(180, 40, 40));
    }
  }
  // Its awning, striped green and white.
  for (int y = 68; y < 75; ++y)
    for (int x = x0 - 2; x < x1 + 2; ++x) c.set(x, y, ((x - x0) / 5) % 2 ? rgb(230, 230, 220) : rgb(50, 120, 80));
  for (int x = x0 - 2; x < x1 + 2; x += 5) c.fill_rect(x, 75, 3, 1, rgb(50, 120, 80));
  const int l = cx - 12, t = kBottom - 33;
  c.fill_rect(l - 2, t - 2, 28, 36, rgb(40, 60, 50));
  c.fill_rect(l, t, 24, 34, rgb(250, 236, 190));
  c.rect(l, t, 24, 34, rgb(30, 50, 40));
  c.fill_rect(l + 3, t + 16, 2, 3, rgb(160, 160, 170));
  box(c, l + 5, t + 4, 14, 5, rgb(200, 60, 50), rgb(120, 30, 30));  // the opening hours
  for (int k = 0; k < 3; ++k) c.fill_rect(l + 7, t + 5 + k, 6 + k % 2 * 3, 1, rgb(255, 230, 220));
  c.fill_rect(l - 4, kBottom + 1, 32, 2, rgb(110, 106, 120));
  s.out.place_doors.push_back(cx);
  pool(s.out.luces_2, cx, 137, 64, 12, rgb(255, 240, 190), 60);
  pool(s.out.luces_2, cx, 96, 70, 24, rgb(255, 240, 190), 30, 121);
}

}  // namespace lira::assets
