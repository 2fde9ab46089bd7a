#pragma once
// The character rig: one jointed figure for every person of the game. A figure is a Look
// (proportions, colours, clothes) and a Pose (joint angles); animations are keyframes whose
// in-between frames are interpolated. Figures face right; the feet stand on the origin.
#include <string>
#include <vector>

#include "assets/paint/canvas.h"
#include "assets/paint/sprite.h"

namespace lira::assets {

enum class Garment { Trousers, Skirt, Coat, Dress, Uniform, Robe };
enum class Hair { Short, Long, Bun, Bald, Ponytail };
enum class Prop {
    None, Bag, Bottle, Milk, Phone, Handset, Glass, Revolver, Knife, Spray, Pen, Coin, Bell, Sign, Paper,
};

struct Look {
    int height = 48;            // 44..52 for adults
    double build = 1.0;         // width of the body
    Rgba skin = rgb(232, 190, 160);
    Rgba hair = rgb(60, 40, 30);
    Rgba top = rgb(120, 120, 140);      // jacket, shirt, coat
    Rgba bottom = rgb(60, 60, 80);      // trousers, skirt, stockings
    Rgba shoes = rgb(40, 30, 30);
    Rgba accent = rgb(200, 63, 77);     // scarf, tie, buttons, cap band
    Rgba lips = rgb(150, 70, 80);
    Rgba outline = rgb(18, 12, 28);
    Garment garment = Garment::Trousers;
    Hair hair_style = Hair::Short;
    bool cap = false;                   // uniform cap
    bool scarf = false;
    bool tired = false;                 // shadows under the eyes
    bool beard = false;
    bool shoulder_bag = false;          // a handbag hangs from the shoulder
};

struct Arm {
    double shoulder = 0;  // degrees from hanging down; positive swings forward (to the right)
    double elbow = 0;     // bend of the forearm relative to the upper arm, positive forward/up
};
struct Leg {
    double hip = 0;       // thigh, degrees from straight down, positive forward
    double knee = 0;      // shin relative to the thigh, negative bends the knee backwards
};

struct Pose {
    double lean = 0;      // torso, degrees from upright, positive forward
    double head = 0;      // head tilt relative to the torso, positive nods forward
    double hip_dx = 0, hip_dy = 0;   // pelvis offset (sitting, crouching)
    double rot = 0;       // whole body rotated around its lowest point, positive falls forward
    double dx = 0, dy = 0;           // final shift in pixels (dy up)
    double mouth = 0;     // 0 closed .. 1 open
    double eyes = 1;      // 1 open, 0 closed
    Arm near_arm, far_arm;
    Leg near_leg, far_leg;
    Prop near_hand = Prop::None, far_hand = Prop::None;  // not interpolated
    double prop_angle = 0;   // extra turn of the held things (pouring, aiming)
    bool bag = true;         // the shoulder bag is shown (when the look has one)
    bool far_in_front = false;  // the far arm crosses in front of the face (wiping, covering it); not interpolated
    bool ground = true;      // lowest point of the body rests on the origin's row
};

// Pose between a and b, t in [0, 1]; angles and offsets ease in and out; held things switch
// at the middle.
Pose blend(const Pose& a, const Pose& b, double t);

// `frames` frames spread evenly over the keys. A loop returns to the first key after the last; a one-shot ends exactly on the last key.
std::vector<Pose> tween(const std::vector<Pose>& keys, int frames, bool loop);

// Paints the figure with its feet at (ox, oy) and a one-pixel dark outline.
void draw_figure(Canvas& canvas, int ox, int oy, const Look& look, const Pose& pose);

// Where the hand of a pose ends up, in canvas coordinates (for things drawn around it).
Point hand_position(int ox, int oy, const Look& look, const Pose& pose, bool near);

// Whether a painted pixel is the look's hair: its colour or the shine the rig puts on it.
bool is_hair(const Look& look, Rgba p);
// The topmost row of a painted figure that has hair on it (the crown), or -1 when none has.
int crown_row(const Canvas& canvas, const Look& look);

// Where the lips of a pose are, in canvas coordinates.
Point mouth_position(int ox, int oy, const Look& look, const Pose& pose);

// The direction a held thing is drawn along, degrees (0 = forward, 90 = up): the forearm's
// direction plus the pose's prop_angle.
double held_angle(const Look& look, const Pose& pose, bool near);

// The arm angles that put a hand on `target` (canvas coordinates, feet at (ox, oy)), with the
// elbow bent below the line from shoulder to hand; out of reach, the arm points at the target.
Arm reach(int ox, int oy, const Look& look, const Pose& pose, Point target, bool near);

// Draws a held thing at a point, pointing along `angle` degrees (0 = forward, 90 = up).
void draw_prop(Canvas& canvas, Prop prop, Point at, double angle, const Rgba& outline);

// One sprite from poses: each frame is painted on a scratch canvas by `paint` around the
// origin, then the sprite is cropped. `extra` may add things behind or in front per frame.
struct FrameExtra {
    virtual ~FrameExtra() = default;
    virtual void behind(Canvas&, int /*ox*/, int /*oy*/, int /*frame*/) const {}
    virtual void front(Canvas&, int /*ox*/, int /*oy*/, int /*frame*/) const {}
};
Sprite figure_sprite(const std::string& name, const Look& look, const std::vector<Pose>& frames,
                     const FrameExtra* extra = nullptr);

}  // namespace lira::assets
