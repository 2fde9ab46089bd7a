// What the preacher's pictures and his entity share: where his placard stands. The placard is a
// picture of its own, drawn at the top of his pole and never mirrored, so that its word reads
// the right way whichever way he faces.
#pragma once
#include <cmath>

namespace lira::assets::paseantes_layout {

inline constexpr const char* kCartel = "spr_predicador_cartel";
inline constexpr int kCartelW = 25, kCartelH = 13;
// Where the pole's top meets the placard, from the placard picture's top-left corner.
inline constexpr int kCartelXorig = 12, kCartelYorig = 4;

inline constexpr int kFramesQuieto = 12, kFramesHablar = 10;
// The pole: its foot on the ground this far ahead of his feet, this long.
inline constexpr double kPaloPie = 9, kPaloLargo = 66;

// The pole's lean forward in degrees, by frame: swaying slowly while he stands, shaken as he
// preaches.
inline double inclinacion(bool hablando, int frame) {
  constexpr double kTau = 6.283185307179586;
  return hablando ? 4 + 2 * std::sin(kTau * frame / kFramesHablar) : 2 + 3 * std::sin(kTau * frame / kFramesQuieto);
}

struct Punto {
  double x, y;  // from his feet: forward, and down (so negative is up)
};
// The top of the pole in a frame, unrounded.
inline Punto punta_palo(bool hablando, int frame) {
  const double a = inclinacion(hablando, frame) * 3.14159265358979323846 / 180;
  return {kPaloPie + kPaloLargo * std::sin(a), -kPaloLargo * std::cos(a)};
}

}  // namespace lira::assets::paseantes_layout
