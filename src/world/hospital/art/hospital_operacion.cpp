// The operation, as one scene: Lira on the table under the great lamp, the drill on its arm
// above her head. Before, she lies waiting and breathing; then the arm comes down and the
// lamp's glare swallows the moment it reaches her. Nothing more is shown.
#include <algorithm>
#include <cmath>

#include "assets/paint/palette.h"
#include "assets/paint/pictures.h"
#include "assets/paint/rig.h"
#include "world/hospital/art/hospital_art.h"
#include "world/hospital/art/hospital_paint.h"

namespace lira::assets {

using namespace hospital_paint;

namespace {

constexpr int kW = 200, kH = 150, kOx = 100;  // the scene's canvas; its origin at the bottom centre
constexpr int kTable = 112;                   // the table top
constexpr int kFeetX = 124;                   // her feet, at the table's far end
constexpr int kTableL = 62, kTableR = 134;    // the table, a little longer than she is
constexpr int kHeadX = 66;                    // about where her head lies, under the drill

struct Moment {
    double breath = 0;     // her chest
    double eyes = 1;
    double arm = 0;        // 0 the drill parked up, 1 down at her head
    double spin = 0;       // the bit's turn, frames
    double glare = 0;      // the lamp's white over the head
    double fingers = 0;    // her hand on the sheet: 0 open, 1 clenched
    int beat = 0;          // where the monitor's trace is
    bool racing = false;   // the trace jumps
};

// Her in a hospital gown, lying on her back, head to the left.
Look patient_look() {
    Look l = lira_look(false);
    l.top = rgb(150, 196, 184);
    l.bottom = rgb(150, 196, 184);
    l.garment = Garment::Dress;
    l.scarf = false;
    return l;
}

void paint_moment(Canvas& c, const Moment& m) {
    const Rgba steel = rgb(180, 190, 198), steel_dark = rgb(110, 122, 132);
    // The lamp on its arm from the ceiling, and its light cone.
    const int lamp_x = kHeadX + 24;
    c.fill_rect(lamp_x - 1, 0, 3, 14, steel_dark);
    outlined(c, [&](Canvas& k) {
        k.fill_ellipse(lamp_x, 18, 20, 6, steel);
        k.fill_ellipse(lamp_x, 20, 16, 3, rgb(250, 254, 250));
    });
    for (int y = 22; y < kTable; ++y)
        for (int x = lamp_x - 50; x < lamp_x + 50; ++x) {
            const double spread = 14 + (y - 22) * 0.45;
            const double t = 1 - std::abs(x - lamp_x) / spread;
            if (t > 0 && bayer4(x, y) < t * 0.35) c.blend(x, y, rgb(240, 255, 250, 34));
        }
    // The table: pad, steel frame, pillar and foot.
    outlined(c, [&](Canvas& k) {
        k.fill_rect(kTableL, kTable, kTableR - kTableL, 5, rgb(90, 140, 126));
        k.fill_rect(kTableL, kTable + 5, kTableR - kTableL, 3, steel);
        k.fill_rect(kTableL + 18, kTable + 8, 12, kH - kTable - 12, steel_dark);
        k.fill_rect(kTableL + 6, kH - 4, 36, 4, steel_dark);
        k.fill_rect(kTableR - 8, kTable + 8, 3, 10, steel_dark);  // the crank at the foot
    });
    const Look look = patient_look();
    Pose p;
    p.rot = -90;
    p.head = -6 - 2 * m.breath;
    p.lean = -2 + 1.5 * m.breath;
    p.near_arm = {8 + 4 * m.fingers, 6};  // along her sides, under the sheet
    p.far_arm = {6, 4};
    p.near_leg = {2, -2};
    p.far_leg = {-2, -2};
    p.eyes = m.eyes;
    p.bag = false;
    // The pillow under her head, then her, then the green sheet up to her chin.
    const Point face = mouth_position(kFeetX, kTable, look, p);
    outlined(c, [&](Canvas& k) { k.fill_ellipse(face.x - 3, kTable - 2, 9, 2.5, rgb(226, 236, 232)); });
    Canvas fig(c.width(), c.height());
    draw_figure(fig, kFeetX, kTable, look, p);
    c.blit(fig, 0, 0);
    const double neck = face.x + 5;
    outlined(c, [&](Canvas& k) {
        k.fill_polygon({{neck, kTable - 8.0 - m.breath}, {neck + 20, kTable - 10.0 - m.breath}, {kFeetX - 12.0, kTable - 9.0},
                        {kFeetX - 2.0, kTable - 11.0}, {kTableR - 1.0, kTable - 7.0}, {kTableR + 1.0, kTable + 1.0}, {neck - 2, kTable + 1.0}},
                       rgb(70, 130, 110));
    });
    c.line(int(neck) + 6, kTable - 4, kTableR - 4, kTable - 3, rgb(90, 150, 128));  // a fold in the sheet
    // Her hand out on the sheet, open or closing.
    const int hx = int(neck) + 26, hy = kTable - 9;
    c.fill_rect(hx, hy, 3, 2, look.skin);
    if (m.fingers < 0.5) c.fill_rect(hx + 3, hy, 2, 1, look.skin);
    else c.set(hx + 3, hy + 1, shade(look.skin, 0.8));
    // The drill on its jointed arm, from the ceiling to over her head.
    const double drop = 30 * m.arm;
    const Point pivot{face.x - 22.0, 0}, elbow{face.x - 30.0 + 6 * m.arm, 34 + drop * 0.5};
    const Point head{face.x - 1, 60 + drop};
    c.thick_line(pivot, elbow, 3, steel_dark);
    c.thick_line(elbow, head, 2.4, steel);
    outlined(c, [&](Canvas& k) {
        k.fill_rect(int(head.x) - 4, int(head.y), 9, 8, steel);             // the motor
        k.fill_rect(int(head.x) - 3, int(head.y) + 1, 2, 6, rgb(230, 236, 240));
        k.fill_rect(int(head.x), int(head.y) + 8, 2, 6, steel_dark);         // the bit
    });
    if (m.arm > 0.05) {  // the bit turning: a glint that runs round it
        const int gy = int(head.y) + 9 + int(m.spin) % 4;
        c.set(int(head.x) + (int(m.spin) % 2), gy, rgb(255, 255, 255));
        c.blend(int(head.x) - 2, gy, rgb(255, 255, 255, 90));
        c.blend(int(head.x) + 3, gy + 1, rgb(255, 255, 255, 90));
    }
    // The glare: the lamp's white blooms over her head and hides what happens there.
    if (m.glare > 0)
        for (int y = 40; y < kTable + 6; ++y)
            for (int x = int(face.x) - 40; x < int(face.x) + 40; ++x) {
                const double d = std::hypot((x - face.x) / 26.0, (y - (kTable - 12)) / 22.0);
                if (d >= 1) continue;
                const double t = (1 - d) * m.glare;
                c.blend(x, y, rgb(250, 255, 252, int(std::min(255.0, 300 * t))));
            }
    // The monitor on its stand at the foot of the table, its trace and its light.
    outlined(c, [&](Canvas& k) {
        k.fill_rect(170, 50, 26, 20, rgb(50, 56, 62));
        k.fill_rect(182, 70, 2, kH - 74, steel_dark);
        k.fill_rect(174, kH - 4, 18, 4, steel_dark);
    });
    c.fill_rect(172, 52, 22, 16, rgb(10, 26, 22));
    for (int x = 0; x < 20; ++x) {
        int y = 60;
        const int phase = (x - m.beat + 40) % 10;
        if (phase == 0) y = m.racing ? 53 : 55;
        else if (phase == 1) y = m.racing ? 66 : 64;
        c.set(173 + x, y, x == (m.beat % 20) ? rgb(200, 255, 210) : rgb(60, 210, 120));
    }
}

Sprite scene(const std::string& name, const std::vector<Moment>& ms) {
    Sprite s;
    s.name = name;
    for (const Moment& m : ms) {
        Canvas c(kW, kH);
        paint_moment(c, m);
        s.frames.push_back(std::move(c));
    }
    s.xorig = kOx;
    s.yorig = kH;
    return s;
}

}  // namespace

std::vector<Sprite> paint_hospital_operation() {
    // Before: she lies awake, breathing; she blinks; the monitor beats slowly.
    std::vector<Moment> antes;
    for (int i = 0; i < 10; ++i) {
        Moment m;
        m.breath = 0.5 + 0.5 * std::sin(kTau * i / 10);
        m.eyes = (i == 6) ? 0 : 1;
        m.fingers = i >= 3 && i <= 5 ? 0.6 : 0;
        m.beat = i * 2;
        antes.push_back(m);
    }
    // The operation: the drill spins up and comes down; her eyes close; at the last moment the
    // glare takes everything. The last six frames loop: the bit turning in the white, her hand
    // clenching on the sheet, the trace racing.
    std::vector<Moment> durante;
    for (int i = 0; i < 10; ++i) {
        Moment m;
        const double t = i / 9.0;
        m.arm = t * t * (3 - 2 * t);
        m.spin = i;
        m.breath = 0.6 + 0.4 * std::sin(i * 1.7);
        m.eyes = i < 4 ? 1 : 0;
        m.fingers = std::min(1.0, i / 6.0);
        m.glare = i < 7 ? 0 : (i - 6) / 3.0 * 0.8;
        m.beat = i * 3;
        m.racing = i >= 5;
        durante.push_back(m);
    }
    for (int i = 0; i < 6; ++i) {
        Moment m;
        m.arm = 1;
        m.spin = i;
        m.breath = 0.5;
        m.eyes = 0;
        m.fingers = (i % 3 == 0) ? 0.6 : 1;
        m.glare = 0.85 + 0.1 * std::sin(kTau * i / 6);
        m.beat = 30 + i * 3;
        m.racing = true;
        durante.push_back(m);
    }
    return {scene("spr_lobotomia_0", antes), scene("spr_lobotomia_1", durante)};
}

}  // namespace lira::assets
