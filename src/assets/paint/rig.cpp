/*
 * Turns a pose and a look into pixels. build() places the joints, render() paints body, clothes
 * and face on one layer and held things on another, and draw_figure() blits both with one vertical
 * shift. tween() makes in-between poses through blend(), and figure_sprite() draws a list of poses
 * into a cropped sprite. The hand, mouth and reach queries run the same render() on scratch
 * canvases, because the shift of a grounded figure is known only from painted pixels. Body space
 * has y up and canvas space y down; Painter::to() crosses between them.
 */
#include "assets/paint/rig.h"

#include <algorithm>
#include <cmath>

namespace lira::assets {
namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }

// Smoothstep: the speed is zero at both ends, so movement settles into each key pose. 0.25 gives
// 0.0625 * 2.5 = 0.156, while 0, 0.5 and 1 map to themselves.
double ease(double t) { return t * t * (3 - 2 * t); }
double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Body-space skeleton: x forward, y up, feet centre at (0, 0) before grounding.
struct Skeleton {
    Point hip, shoulder, neck, head;
    Point n_elbow, n_hand, f_elbow, f_hand;
    Point n_knee, n_ankle, n_toe, f_knee, f_ankle, f_toe;
    double head_r = 3.5;
    double torso_angle = 0;  // radians, absolute (includes rot)
    double n_fore = 0, f_fore = 0;  // forearm directions, radians from straight down
};

Point rotate(Point p, Point c, double a) {
    // Positive angle turns forward (clockwise in y-up space: the top moves to +x).
    const double s = std::sin(a), co = std::cos(a);
    const double x = p.x - c.x, y = p.y - c.y;
    return {c.x + x * co + y * s, c.y - x * s + y * co};
}

// An angle of 0 hangs straight down and positive angles swing forward: at 90 degrees the end lies
// level with the start, len ahead of it.
Point along(Point from, double len, double angle_from_down) {
    return {from.x + len * std::sin(angle_from_down), from.y - len * std::cos(angle_from_down)};
}

// Bone lengths are fractions of the height, so the same angles fit figures of different sizes.
// Joints are chained outward from the hip, then turned by rot, then grounded. Grounding has to
// follow the turn, because a tipped body has another lowest point.
Skeleton build(const Look& look, const Pose& p) {
    const double H = look.height;
    const double thigh = 0.245 * H, shin = 0.235 * H, torso = 0.29 * H;
    const double upper = 0.19 * H, fore = 0.17 * H;
    Skeleton s;
    s.head_r = 0.078 * H;
    // At height 50 the thigh is 12.25 and the shin 11.75, so the hip sits at 25; straight legs
    // then put the ankles at 1 and the toes at 0.
    s.hip = {p.hip_dx, thigh + shin + 1 + p.hip_dy};
    const double lean = rad(p.lean);
    s.torso_angle = lean;
    s.shoulder = {s.hip.x + torso * std::sin(lean), s.hip.y + torso * std::cos(lean)};
    // The tilt is spread over neck and head: a head value of 20 degrees bends the neck by 12 and
    // sets the head at the full 20, both on top of the lean.
    const double ha = lean + rad(p.head) * 0.6;
    s.neck = {s.shoulder.x + 1.2 * std::sin(ha), s.shoulder.y + 1.2 * std::cos(ha)};
    s.head = {s.neck.x + (s.head_r + 0.3) * std::sin(ha + rad(p.head) * 0.4),
              s.neck.y + (s.head_r + 0.3) * std::cos(ha + rad(p.head) * 0.4)};

    auto arm = [&](const Arm& a, Point& elbow, Point& hand, double& fore_dir, double off) {
        const Point sh{s.shoulder.x + off, s.shoulder.y - 1.0};
        // The upper arm takes on half of the lean, and reach() subtracts the same half, so the two
        // must change together. The elbow angle counts from the upper arm: shoulder 30 and elbow
        // 40 without lean point the forearm 70 degrees away from straight down.
        const double ua = rad(a.shoulder) + lean * 0.5;
        elbow = along(sh, upper, ua);
        fore_dir = ua + rad(a.elbow);
        hand = along(elbow, fore, fore_dir);
    };
    arm(p.near_arm, s.n_elbow, s.n_hand, s.n_fore, 0.3);
    arm(p.far_arm, s.f_elbow, s.f_hand, s.f_fore, -0.8);

    auto leg = [&](const Leg& l, Point& knee, Point& ankle, Point& toe, double off) {
        const Point h{s.hip.x + off, s.hip.y};
        const double ta = rad(l.hip);
        knee = along(h, thigh, ta);
        // The knee value adds to the hip angle, so a negative one folds the shin back. Legs ignore
        // the lean, which lets the torso tip while the feet stay where they are.
        const double sa = ta + rad(l.knee);
        ankle = along(knee, shin, sa);
        // The foot stays near level; a leg swung back lifts its heel.
        const double foot = std::clamp(sa * 0.6, -0.9, 0.9);
        toe = {ankle.x + 3.2 * std::cos(foot), ankle.y - 1.0 + 3.2 * std::sin(-foot) * 0.4};
    };
    leg(p.near_leg, s.n_knee, s.n_ankle, s.n_toe, 0.4);
    leg(p.far_leg, s.f_knee, s.f_ankle, s.f_toe, -0.6);

    // Each joint of the skeleton has to be listed here. One left out would stay behind when the
    // others are turned, grounded or moved by dx and dy.
    Point* all[] = {&s.hip, &s.shoulder, &s.neck, &s.head, &s.n_elbow, &s.n_hand, &s.f_elbow, &s.f_hand,
                    &s.n_knee, &s.n_ankle, &s.n_toe, &s.f_knee, &s.f_ankle, &s.f_toe};
    if (p.rot != 0) {
        const double r = rad(p.rot);
        // The turn is about the ground midway between the ankles, so the figure tips over its feet
        // and does not spin about its middle.
        const Point pivot{(s.n_ankle.x + s.f_ankle.x) / 2, 0};
        for (Point* q : all) *q = rotate(*q, pivot, r);
        s.torso_angle += r;
        s.n_fore += r;
        s.f_fore += r;
    }
    // Puts the lowest joint, or the underside of the head if that is lower, at 1.5. This is a
    // first placing that keeps the body near the origin's row; render() works out the exact shift
    // from pixels and brings in dy there, so adding dy here too would count it twice.
    if (p.ground) {
        double low = 1e9;
        for (Point* q : all) low = std::min(low, q->y);
        low = std::min(low, s.head.y - s.head_r);
        for (Point* q : all) q->y -= low - 1.5;
    }
    // Grounded figures get their vertical shift after painting, from their lowest pixel.
    for (Point* q : all) { q->x += p.dx; q->y += p.ground ? 0 : p.dy; }
    return s;
}

// Convex hull by Andrew's monotone chain: points sorted by x, then one pass for the lower side and
// one for the upper. The <= 0 test also drops repeated points and points along a straight edge.
// Fewer than three points come back sorted but otherwise unchanged.
std::vector<Point> hull(std::vector<Point> pts) {
    std::sort(pts.begin(), pts.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return pts;
    auto cross = [](Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Point> h(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // Walks back along the upper side. The bound t stops this pass from popping points of the
    // finished lower side.
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
        h[k++] = pts[i - 1];
    }
    // The walk ends on the point it started from, so the last entry is a repeat and is cut.
    h.resize(k - 1);
    return h;
}

struct Painter {
    Canvas& c;
    int ox, oy;
    // The half pixel aims at pixel centres: with the origin at 60, 80, body point (0, 10) becomes
    // (60.5, 70.5), the middle of pixel 60, 70.
    Point to(Point p) const { return {ox + 0.5 + p.x, oy + 0.5 - p.y}; }
    void limb(Point a, Point b, double w, Rgba col) { c.thick_line(to(a), to(b), w, col); }
    void poly(const std::vector<Point>& pts, Rgba col) {
        std::vector<Point> q;
        for (auto& p : pts) q.push_back(to(p));
        c.fill_polygon(q, col);
    }
    void disc(Point p, double r, Rgba col) { const Point q = to(p); c.fill_ellipse(q.x, q.y, r, r, col); }
    // floor and not a plain cast, because a cast rounds towards zero and would fold -0.5 onto
    // column 0.
    void dot(Point p, Rgba col) { const Point q = to(p); c.set(int(std::floor(q.x)), int(std::floor(q.y)), col); }
};

Point offset(Point p, double angle, double fwd, double up) {
    // fwd along the body's forward normal, up along its axis.
    return {p.x + fwd * std::cos(angle) + up * std::sin(angle), p.y - fwd * std::sin(angle) + up * std::cos(angle)};
}

// Degrees from straight ahead, positive upwards, unlike the pose angles, which count from straight
// down. A hanging forearm gives -90, so a prop_angle of 90 levels what it holds.
double limb_angle(Point from, Point to) { return std::atan2(to.y - from.y, to.x - from.x) * 180.0 / kPi; }

}  // namespace

Pose blend(const Pose& a, const Pose& b, double t) {
    const double e = ease(std::clamp(t, 0.0, 1.0));
    // Whatever is not mixed below, such as the held props, ground, bag and far_in_front, is taken
    // whole from the nearer key and switches at the halfway point. A new numeric field in Pose
    // needs its own line here, or it will jump instead of gliding.
    Pose r = t < 0.5 ? a : b;
    auto L = [e](double x, double y) { return lerp(x, y, e); };
    r.lean = L(a.lean, b.lean);
    r.head = L(a.head, b.head);
    r.hip_dx = L(a.hip_dx, b.hip_dx);
    r.hip_dy = L(a.hip_dy, b.hip_dy);
    r.rot = L(a.rot, b.rot);
    r.dx = L(a.dx, b.dx);
    r.dy = L(a.dy, b.dy);
    r.mouth = L(a.mouth, b.mouth);
    r.eyes = L(a.eyes, b.eyes);
    r.prop_angle = L(a.prop_angle, b.prop_angle);
    auto arm = [&](const Arm& x, const Arm& y) { return Arm{L(x.shoulder, y.shoulder), L(x.elbow, y.elbow)}; };
    auto leg = [&](const Leg& x, const Leg& y) { return Leg{L(x.hip, y.hip), L(x.knee, y.knee)}; };
    r.near_arm = arm(a.near_arm, b.near_arm);
    r.far_arm = arm(a.far_arm, b.far_arm);
    r.near_leg = leg(a.near_leg, b.near_leg);
    r.far_leg = leg(a.far_leg, b.far_leg);
    return r;
}

std::vector<Pose> tween(const std::vector<Pose>& keys, int frames, bool loop) {
    std::vector<Pose> out;
    if (keys.empty() || frames <= 0) return out;
    if (keys.size() == 1) return std::vector<Pose>(std::size_t(frames), keys[0]);
    // A loop has one more segment, from the last key back to the first.
    const int segs = int(keys.size()) - (loop ? 0 : 1);
    for (int i = 0; i < frames; ++i) {
        // Three keys looped over six frames give t = 0, 0.5, 1, 1.5, 2, 2.5: the first key is not
        // repeated at the end, so the cycle does not stall. Without a loop, five frames give 0,
        // 0.5, 1, 1.5, 2 and finish on the last key. A single frame is handled apart to avoid
        // dividing by zero.
        const double t = loop ? double(i) * segs / frames : (frames == 1 ? 0 : double(i) * segs / (frames - 1));
        // Without a loop the last frame has t equal to segs, which would start a segment past the
        // end. The cap keeps it in the last segment with f = 1, which is exactly the last key.
        const int k = std::min(int(t), segs - (loop ? 1 : 1));
        const double f = t - k;
        out.push_back(blend(keys[k], keys[(k + 1) % keys.size()], std::min(f, 1.0)));
    }
    return out;
}

void draw_prop(Canvas& c, Prop prop, Point at, double angle, const Rgba& outline) {
    const double a = angle * kPi / 180.0;
    const double ux = std::cos(a), uy = -std::sin(a);  // canvas space, y down
    // f runs along the prop and s across it. At angle 0, f points forward and positive s points
    // down the canvas, so the sign's pole at s = -12 rises from the hand.
    auto P = [&](double f, double s) { return Point{at.x + ux * f - uy * s, at.y + uy * f + ux * s}; };
    // The prop gets a layer of its own so that its outline follows its own shape and does not
    // depend on what is already on the canvas.
    Canvas layer(c.width(), c.height());
    switch (prop) {
        case Prop::None: return;
        case Prop::Bag:
            layer.fill_polygon({P(-1, -1), P(-1, 5), P(4, 6), P(5, -1)}, rgb(110, 40, 50));
            layer.thick_line(P(-0.5, -1), P(2, -4), 1, rgb(70, 24, 34));
            layer.thick_line(P(2, -4), P(4.5, -1), 1, rgb(70, 24, 34));
            layer.set(int(P(2, 1).x), int(P(2, 1).y), rgb(220, 190, 90));
            break;
        case Prop::Bottle:
            layer.thick_line(P(-2, 0), P(4, 0), 3, rgb(60, 120, 70));
            layer.thick_line(P(4, 0), P(7, 0), 1.4, rgb(60, 120, 70));
            layer.thick_line(P(0, 0), P(2.5, 0), 2.2, rgb(230, 200, 120));
            break;
        case Prop::Milk:
            layer.thick_line(P(-2, 0), P(4, 0), 3.2, rgb(240, 244, 250));
            layer.thick_line(P(4, 0), P(6, 0), 1.6, rgb(240, 244, 250));
            layer.thick_line(P(0.5, 0), P(2.5, 0), 2.8, rgb(90, 140, 210));
            break;
        case Prop::Phone:
            layer.thick_line(P(-1, 0), P(3, 0), 2, rgb(30, 30, 40));
            layer.set(int(P(1, 0).x), int(P(1, 0).y), rgb(140, 220, 255));
            break;
        case Prop::Handset:
            layer.thick_line(P(-3, 0), P(3, 0), 1.6, rgb(40, 40, 48));
            layer.fill_ellipse(P(-3, 0).x, P(-3, 0).y, 1.6, 1.6, rgb(40, 40, 48));
            layer.fill_ellipse(P(3, 0).x, P(3, 0).y, 1.6, 1.6, rgb(40, 40, 48));
            break;
        case Prop::Glass:
            // The glass ignores the angle and stays upright however the forearm is turned. It is
            // also the one prop that gets no outline.
            layer.fill_rect(int(at.x) - 1, int(at.y) - 3, 3, 4, rgb(200, 220, 230, 200));
            layer.fill_rect(int(at.x) - 1, int(at.y) - 1, 3, 2, rgb(200, 130, 40));
            break;
        case Prop::Revolver:
            layer.thick_line(P(0, 0), P(6, 0), 1.5, rgb(70, 70, 80));
            layer.thick_line(P(0, 0), P(-1, 2.5), 1.8, rgb(90, 60, 40));
            layer.fill_ellipse(P(1.5, 0.2).x, P(1.5, 0.2).y, 1.3, 1.3, rgb(50, 50, 60));
            break;
        case Prop::Knife:
            layer.thick_line(P(-1, 0), P(1.5, 0), 1.6, rgb(40, 28, 24));
            layer.thick_line(P(1.5, 0), P(6, 0), 1.2, rgb(210, 220, 230));
            break;
        case Prop::Spray:
            layer.thick_line(P(0, -2), P(0, 3), 2.8, rgb(200, 50, 40));
            layer.thick_line(P(0, -3), P(0, -4), 1.4, rgb(230, 230, 230));
            break;
        case Prop::Pen:
            layer.thick_line(P(0, 0), P(4, 0), 1, rgb(40, 60, 160));
            break;
        case Prop::Coin:
            layer.fill_ellipse(at.x, at.y, 1.2, 1.2, rgb(240, 200, 80));
            break;
        case Prop::Bell:
            layer.fill_polygon({P(0, -1), P(0, 1), P(4, 2.5), P(4, -2.5)}, rgb(230, 190, 60));
            break;
        case Prop::Sign:
            layer.thick_line(P(0, 0), P(0, -12), 1, rgb(110, 80, 50));
            layer.fill_rect(int(P(0, -12).x) - 5, int(P(0, -12).y) - 4, 11, 7, rgb(230, 220, 190));
            break;
        case Prop::Paper:
            layer.fill_polygon({P(-1, -2), P(-1, 2), P(3, 2), P(3, -2)}, rgb(236, 232, 220));
            break;
    }
    if (prop != Prop::Glass) layer.outline(outline);
    c.blit(layer, 0, 0);
}

namespace {

// Where a render put the near hand and the lips, before the vertical shift.
struct Marks {
    Point near_hand, mouth;
};

// Paints the figure (outlined) and its held things on two layers; returns the vertical shift
// that puts the lowest pixel of a grounded figure on the origin's row.
int render(Canvas& layer, Canvas& props, int ox, int oy, const Look& look, const Pose& p, Marks* marks);

double forearm_angle(const Skeleton& s, bool near) {
    return near ? limb_angle(s.n_elbow, s.n_hand) : limb_angle(s.f_elbow, s.f_hand);
}

}  // namespace

Point hand_position(int ox, int oy, const Look& look, const Pose& pose, bool near) {
    // Scratch canvases, painted only to learn the shift. The answer matches draw_figure() as long
    // as the figure fits on both canvases, since a clipped figure could have another lowest pixel.
    Canvas a(ox * 2 + 1, oy + 40), b(ox * 2 + 1, oy + 40);
    Marks m;
    const int shift = render(a, b, ox, oy, look, pose, &m);
    Point n = m.near_hand;
    if (!near) {
        const Skeleton s = build(look, pose);
        // Marks carries the near hand alone, so the far one is rebuilt from the skeleton with the
        // same mapping as Painter::to().
        n = {ox + 0.5 + s.f_hand.x, oy + 0.5 - s.f_hand.y};
    }
    return {n.x, n.y + shift};
}

Point mouth_position(int ox, int oy, const Look& look, const Pose& pose) {
    Canvas a(ox * 2 + 1, oy + 40), b(ox * 2 + 1, oy + 40);
    Marks m;
    const int shift = render(a, b, ox, oy, look, pose, &m);
    return {m.mouth.x, m.mouth.y + shift};
}

// Needs no render, because a vertical shift does not change an angle. It is the same sum render()
// uses to draw the held props.
double held_angle(const Look& look, const Pose& pose, bool near) {
    return forearm_angle(build(look, pose), near) + pose.prop_angle;
}

Arm reach(int ox, int oy, const Look& look, const Pose& pose, Point target, bool near) {
    // The shoulder found back from the elbow; then the two-bone triangle by the law of cosines.
    const double H = look.height, upper = 0.19 * H, fore = 0.17 * H;
    Canvas a(ox * 2 + 1, oy + 40), b(ox * 2 + 1, oy + 40);
    const int shift = render(a, b, ox, oy, look, pose, nullptr);
    const Skeleton s = build(look, pose);
    const Arm& arm = near ? pose.near_arm : pose.far_arm;
    const Point elbow = near ? s.n_elbow : s.f_elbow;
    const double turn = rad(pose.lean) * 0.5 + rad(pose.rot);
    const double ua0 = rad(arm.shoulder) + turn;
    const Point sh{elbow.x - upper * std::sin(ua0), elbow.y + upper * std::cos(ua0)};
    // Undoes Painter::to() and the shift, bringing the canvas target into body space. The shift
    // belongs to the pose as passed in, so it holds while the new arm does not become the lowest
    // part of the figure.
    const Point t{target.x - ox - 0.5, oy + 0.5 + shift - target.y};
    const double dx = t.x - sh.x, dy = t.y - sh.y;
    // Keeps the triangle solvable. At height 50 the bones are 9.5 and 8.5, so the distance stays
    // within 1.01 and 17.99; for a target farther away the hand stops short on the line towards
    // it.
    const double dist = std::clamp(std::hypot(dx, dy), std::abs(upper - fore) + 0.01, upper + fore - 0.01);
    const double phi = std::atan2(dx, -dy);
    const double alpha = std::acos(std::clamp((upper * upper + dist * dist - fore * fore) / (2 * upper * dist), -1.0, 1.0));
    // Of the two possible elbows this picks the one that bends the forearm forward. With bones 9.5
    // and 8.5 and a target 10 straight ahead, phi is 90 and alpha 51.6 degrees, so the upper arm
    // stands at 38.4 and the elbow bends by 112.8.
    const double ua = phi - alpha;
    const Point el = along(sh, upper, ua);
    const Point aim{sh.x + dist * std::sin(phi), sh.y - dist * std::cos(phi)};
    const double fa = std::atan2(aim.x - el.x, -(aim.y - el.y));
    return {(ua - turn) * 180.0 / kPi, (fa - ua) * 180.0 / kPi};
}

void draw_figure(Canvas& canvas, int ox, int oy, const Look& look, const Pose& p) {
    Canvas layer(canvas.width(), canvas.height()), props(canvas.width(), canvas.height());
    const int shift = render(layer, props, ox, oy, look, p, nullptr);
    // Both layers take the same shift, or held things would come away from the hands. Props go on
    // last and so cover the body.
    canvas.blit(layer, 0, shift);
    canvas.blit(props, 0, shift);
}

namespace {

// Paints from back to front, so the order of the steps decides what covers what. The face must be
// measured before the near arm is painted, because the near hand has the same skin colour the
// measuring looks for. Returns the shift without applying it; marks may be null.
int render(Canvas& layer, Canvas& props, int ox, int oy, const Look& look, const Pose& p, Marks* marks) {
    const Skeleton s = build(look, p);
    Painter pt{layer, ox, oy};
    const double W = look.build;
    const Rgba far_skin = shade(look.skin, 0.78);
    const bool trousers = look.garment == Garment::Trousers || look.garment == Garment::Uniform;
    const Rgba leg_col = trousers ? look.bottom : shade(look.bottom, 1.0);
    const double ta = s.torso_angle;

    auto draw_leg = [&](Point knee, Point ankle, Point toe, Rgba col, Rgba shoe) {
        pt.limb(s.hip, knee, 3.6 * W, col);
        pt.limb(knee, ankle, 2.8 * W, col);
        pt.limb(ankle, toe, 2.0, shoe);
    };
    auto draw_arm = [&](Point elbow, Point hand, Rgba sleeve, Rgba skin, bool near) {
        // The same shoulder offsets as in build(), here turned with the torso. Changing them in
        // one place only would pull the sleeve off the joint.
        const Point sh = offset(s.shoulder, ta, near ? 0.3 : -0.8, -1.0);
        pt.limb(sh, elbow, 2.6 * W, sleeve);
        // Forearm: sleeve most of the way, the hand in skin.
        const Point wrist{elbow.x + (hand.x - elbow.x) * 0.8, elbow.y + (hand.y - elbow.y) * 0.8};
        pt.limb(elbow, wrist, 2.3 * W, sleeve);
        pt.disc(hand, 1.25, skin);
    };

    // Far side first, a little darker.
    const Rgba far_top = shade(look.top, 0.72);
    if (!p.far_in_front) draw_arm(s.f_elbow, s.f_hand, far_top, far_skin, false);
    draw_leg(s.f_knee, s.f_ankle, s.f_toe, shade(leg_col, 0.75), shade(look.shoes, 0.8));

    // Long hair falls behind the shoulders.
    if (look.hair_style == Hair::Long || look.hair_style == Hair::Ponytail) {
        const Point back_top = offset(s.head, ta, -s.head_r * 0.9, 0.5);
        const Point back_low = offset(s.shoulder, ta, -2.6, look.hair_style == Hair::Long ? -4.5 : -1.5);
        const Point front_low = offset(s.shoulder, ta, 0.0, 1.5);
        pt.poly({back_top, offset(s.head, ta, -s.head_r * 0.2, s.head_r), back_low, front_low}, shade(look.hair, 0.85));
    }

    draw_leg(s.n_knee, s.n_ankle, s.n_toe, leg_col, look.shoes);

    // Torso: hips, waist, chest, shoulders.
    const Point waist = {(s.hip.x + s.shoulder.x) / 2, (s.hip.y + s.shoulder.y) / 2};
    std::vector<Point> torso = {
        offset(s.hip, ta, -3.3 * W, 0), offset(waist, ta, -2.6 * W, 0), offset(s.shoulder, ta, -2.8 * W, 0.4),
        offset(s.shoulder, ta, 2.0 * W, 0.6), offset(s.shoulder, ta, 3.1 * W, -3.0), offset(waist, ta, 2.5 * W, 0),
        offset(s.hip, ta, 3.0 * W, 0)};

    // Skirts and coats hang from the waist and follow the knees; the hem length depends on the garment.
    double hem = 0;  // 0 none, else fraction of the shin covered
    Rgba cloth = look.top;
    switch (look.garment) {
        case Garment::Skirt: hem = 0.15; cloth = look.bottom; break;
        case Garment::Dress: hem = 0.25; break;
        case Garment::Coat: hem = 0.35; break;
        case Garment::Robe: hem = 0.92; break;
        default: break;
    }
    if (hem > 0) {
        std::vector<Point> pts = {offset(s.hip, ta, -3.6 * W, 0), offset(s.hip, ta, 3.2 * W, 0), offset(waist, ta, -2.7 * W, 0),
                                  offset(waist, ta, 2.6 * W, 0)};
        for (auto [knee, ankle] : {std::pair{s.n_knee, s.n_ankle}, std::pair{s.f_knee, s.f_ankle}}) {
            // The hem point slides from knee to ankle: 0.25 of a shin of 11.75 lies about 2.9
            // below the knee. Taking both legs into one hull makes the cloth span a stride instead
            // of splitting.
            const Point h{knee.x + (ankle.x - knee.x) * hem, knee.y + (ankle.y - knee.y) * hem};
            pts.push_back({h.x + 2.4 * W, h.y});
            pts.push_back({h.x - 2.6 * W, h.y});
        }
        // A top is tucked under its skirt, so it is painted first. The other garments paint the
        // torso after the hem, in the same cloth colour.
        if (look.garment == Garment::Skirt) pt.poly(torso, look.top);
        pt.poly(hull(pts), cloth);
        if (look.garment != Garment::Skirt) {
            pt.poly(torso, cloth);
            // A front seam and buttons tell a coat from a dress.
            if (look.garment == Garment::Coat || look.garment == Garment::Robe)
                for (double f = 0.15; f < 0.9; f += 0.3) pt.dot(offset({lerp(s.hip.x, s.shoulder.x, f), lerp(s.hip.y, s.shoulder.y, f)}, ta, 2.1 * W, 0), shade(cloth, 0.6));
        }
    } else {
        pt.poly(torso, look.top);
        pt.limb(offset(s.hip, ta, -3.0 * W, 0.6), offset(s.hip, ta, 2.7 * W, 0.6), 1.5, shade(look.bottom, 0.9));
        if (look.garment == Garment::Uniform)
            pt.limb(offset(s.hip, ta, -3.0 * W, 1.6), offset(s.hip, ta, 2.7 * W, 1.6), 1, look.accent);
    }
    if (look.scarf) pt.limb(offset(s.shoulder, ta, -2.0, 0.4), offset(s.shoulder, ta, 2.2, 0.0), 2.2, look.accent);

    // Handbag on the shoulder: strap across, bag at the hip behind.
    if (look.shoulder_bag && p.bag) {
        const Point bag = offset(s.hip, ta, -3.6 * W, 1.5);
        pt.limb(offset(s.shoulder, ta, 1.0, 0.5), bag, 1, rgb(70, 24, 34));
        pt.poly({offset(bag, ta, -2.2, 1.0), offset(bag, ta, 2.0, 1.0), offset(bag, ta, 2.4, -3.5), offset(bag, ta, -2.6, -3.5)},
                rgb(128, 44, 56));
        pt.dot(offset(bag, ta, 0, -1.0), rgb(220, 190, 90));
    }

    // Head.
    const Point hc = s.head;
    const double r = s.head_r;
    const double hx = std::cos(ta + rad(p.head) * 0.5), hy = -std::sin(ta + rad(p.head) * 0.5);  // forward in body space
    auto H = [&](double f, double u) { return Point{hc.x + f * hx - u * hy, hc.y + f * hy + u * hx}; };
    pt.limb(offset(s.shoulder, ta, 0.3, 0), s.neck, 2.2, look.skin);
    if (look.hair_style != Hair::Bald) {
        const Point c0 = pt.to(H(-0.7, 0.5));
        layer.fill_ellipse(c0.x, c0.y, r * 1.02, r * 1.0, look.hair);
    }
    {
        const Point c1 = pt.to(H(0.45, -0.35));
        // The skin ellipse sits forward of and below the hair ellipse and is a little smaller,
        // which leaves hair showing at the crown and the back.
        layer.fill_ellipse(c1.x, c1.y, r * 0.86, r * 0.92, look.skin);
    }
    if (look.hair_style != Hair::Bald) {
        // Fringe over the forehead.
        pt.limb(H(-0.6, r * 0.75), H(r * 0.55, r * 0.55), 1.6, look.hair);
        if (look.hair_style == Hair::Bun) pt.disc(H(-r * 0.9, r * 0.8), 1.6, look.hair);
        if (look.hair_style == Hair::Ponytail) pt.limb(H(-r * 0.9, r * 0.4), H(-r * 1.6, -r * 0.6), 1.8, look.hair);
        pt.dot(H(-0.2, r * 0.95), shade(look.hair, 1.35));  // shine
    }
    if (look.cap) {
        pt.limb(H(-r * 0.9, r * 0.65), H(r * 0.7, r * 0.65), 2.4, look.top);
        pt.limb(H(r * 0.4, r * 0.35), H(r * 1.3, r * 0.3), 1, shade(look.top, 0.6));
        pt.dot(H(0, r * 0.6), look.accent);
    }
    // Face. Features are placed from the profile's real edge on each row, so the eye is always
    // on skin, one pixel behind the brow, whatever the tilt rounds to.
    auto is_skin = [&](Point q) { const Point c = pt.to(q); return layer.at(int(std::floor(c.x)), int(std::floor(c.y))) == look.skin; };
    auto edge = [&](double u) {  // how far forward the skin reaches at height u
        // Steps outward by quarter pixels and keeps the farthest skin hit, so hair lying across
        // the row does not end the search early. Gives 0 when the row has no skin.
        double f = 0, last = 0;
        for (; f < r * 2; f += 0.25)
            if (is_skin(H(f, u))) last = f;
        return last;
    };
    const Rgba pupil = rgb(44, 28, 40), lid = shade(look.skin, 0.72), profile = shade(look.skin, 0.58);
    const double eye_u = 0.3, nose_u = -0.8, mouth_u = -r * 0.58;
    // All three rows are measured before the nose is painted, since it is skin-coloured and could
    // push the edge outwards.
    const double eye_edge = edge(eye_u), nose_edge = edge(nose_u), mouth_edge = edge(mouth_u);
    // The beard goes on after the profile is measured, so the lips land on its front, not the cheek.
    if (look.beard) pt.limb(H(0.2, -r * 0.75), H(r * 0.8, -r * 0.55), 1.6, look.hair);
    pt.dot(H(nose_edge + 0.9, nose_u), look.skin);  // a small nose, one pixel out of the profile
    const Point eye = H(eye_edge - 1.6, eye_u);
    if (p.eyes > 0.5) {
        pt.dot(eye, pupil);
        const Point brow = H(eye_edge - 1.6, eye_u + 1.0), under = H(eye_edge - 1.6, eye_u - 1.0);
        if (is_skin(brow)) pt.dot(brow, lid);  // the brow keeps the eye soft
        if (look.tired && is_skin(under)) pt.dot(under, shade(look.skin, 0.86));
    } else {
        pt.dot(eye, lid);
    }
    const Point mouth = H(mouth_edge - 1.0, mouth_u);
    // Three mouth shapes: lips up to 0.35, one dark pixel above that, and two above 0.7. A blended
    // value of 0.5 therefore shows the half-open mouth.
    if (p.mouth > 0.35) {
        pt.dot(mouth, rgb(80, 24, 34));
        if (p.mouth > 0.7) pt.dot(H(mouth_edge - 1.0, mouth_u - 1.0), rgb(80, 24, 34));
    } else {
        pt.dot(mouth, look.lips);
    }
    const Point face_centre = pt.to(hc);
    const double face_fx = hx, face_fy = -hy;  // forward, in canvas space

    // Near arm over everything, then the things held.
    if (p.far_in_front) draw_arm(s.f_elbow, s.f_hand, far_top, far_skin, false);
    draw_arm(s.n_elbow, s.n_hand, look.top, look.skin, true);

    layer.outline(look.outline);
    // The profile of the face is lined in a deep skin tone instead of the outline: the nose and
    // lips read as a soft edge, not a black bump.
    for (int y = int(face_centre.y - r * 1.6); y <= int(face_centre.y + r * 1.6); ++y)
        for (int x = int(face_centre.x - r * 1.6); x <= int(face_centre.x + r * 2.2); ++x) {
            if (!(layer.at(x, y) == look.outline)) continue;
            const double dx = x + 0.5 - face_centre.x, dy = y + 0.5 - face_centre.y;
            // Keeps to the front of the face: the pixel's distance along the facing direction must
            // reach 0.35 of the head radius.
            if (dx * face_fx + dy * face_fy < r * 0.35) continue;
            int skin = 0, other = 0;
            for (auto [ax, ay] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const Rgba n = layer.at(x + ax, y + ay);
                // Pixels already recoloured are left out of both counts; otherwise each change
                // would block its neighbours. Outline that touches hair, cap or clothes keeps its
                // colour.
                if (n == look.skin) ++skin;
                else if (n.a && !(n == look.outline) && !(n == profile)) ++other;
            }
            if (skin > 0 && other == 0) layer.set(x, y, profile);
        }

    const double fa_n = forearm_angle(s, true) + p.prop_angle, fa_f = forearm_angle(s, false) + p.prop_angle;
    if (p.far_hand != Prop::None) draw_prop(props, p.far_hand, pt.to(s.f_hand), fa_f, look.outline);
    // The near prop comes second, so it covers the far one where they cross.
    if (p.near_hand != Prop::None) draw_prop(props, p.near_hand, pt.to(s.n_hand), fa_n, look.outline);
    if (marks) *marks = {pt.to(s.n_hand), pt.to(mouth)};
    if (!p.ground) return 0;
    // Searches the body layer alone, outline included, so a low-hanging prop does not lift the
    // figure off the ground.
    int lowest = -1;
    for (int y = layer.height() - 1; y >= 0 && lowest < 0; --y)
        for (int x = 0; x < layer.width(); ++x)
            if (layer.at(x, y).a) { lowest = y; break; }
    // With oy 80, a lowest row of 78 and dy 0 the shift is 2, downwards; dy 3 makes it -1, so
    // positive dy raises the figure. An empty layer gives 0.
    return lowest < 0 ? 0 : int(oy - std::lround(p.dy)) - lowest;
}

}  // namespace

Sprite figure_sprite(const std::string& name, const Look& look, const std::vector<Pose>& frames, const FrameExtra* extra) {
    Sprite s;
    s.name = name;
    // Every frame uses the same canvas size and origin, so one origin serves the whole sprite.
    // Sixteen rows, 80 to 95, are left from the origin's row down.
    const int W = 120, Hh = 96, ox = 60, oy = 80;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Canvas c(W, Hh);
        // The extras get the uncropped canvas and the same origin as the figure, before and after
        // it is drawn. extra may be null.
        if (extra) extra->behind(c, ox, oy, int(i));
        draw_figure(c, ox, oy, look, frames[i]);
        if (extra) extra->front(c, ox, oy, int(i));
        s.frames.push_back(std::move(c));
    }
    s.xorig = ox;
    s.yorig = oy;
    crop_to_content(s, 1);
    return s;
}

// Accepts the plain hair colour and the shine pixel, but not the darker shade of long hair behind
// the shoulders. Must follow any change to the shine factor in render().
bool is_hair(const Look& look, Rgba p) { return p == look.hair || p == shade(look.hair, 1.35); }

// Finds the topmost row with hair by colour alone, not by body part; the beard is painted in the
// same colour. Returns -1 when no pixel matches, so callers must check before using it as a row.
int crown_row(const Canvas& canvas, const Look& look) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (is_hair(look, canvas.at(x, y))) return y;
    return -1;
}

}  // namespace lira::assets
