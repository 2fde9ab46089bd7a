// Pictures: an Image is one RGBA frame; a Sprite is a named list of frames with an origin,
// a bounding box and optional per-frame precise masks.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace rt {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, row-major, straight alpha
  std::string label;               // "sprite_name:frame", kept by recording renderers
  std::uint8_t alpha_at(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

class Sprite {
 public:
  std::string name;
  int width = 0, height = 0;
  int xorigin = 0, yorigin = 0;
  // Bounding box in sprite pixels, inclusive on all four sides.
  int bbox_left = 0, bbox_top = 0, bbox_right = -1, bbox_bottom = -1;
  bool precise = false;
  std::vector<std::shared_ptr<const Image>> frames;
  std::vector<std::vector<bool>> masks;  // per frame when precise (alpha > 0)

  int frame_count() const { return static_cast<int>(frames.size()); }
  // Frame shown for an image_index: floor(index) mod count.
  int frame_for(double image_index) const;
  // Whether sprite pixel (px, py) of the frame is solid for collisions (the bbox when not precise).
  bool solid_at(int frame, int px, int py) const;

  // From a horizontal strip of `frames` frames, each w x h (rgba is (w*frames) x h).
  // The bounding box is the opaque area of all frames (the whole frame if fully clear).
  static std::shared_ptr<Sprite> from_strip(const std::string& name, int w, int h, int frames,
                                            const std::vector<std::uint8_t>& rgba, int xorigin,
                                            int yorigin, bool precise);
  // One-frame solid rectangle (hotspots, placeholders, fades).
  static std::shared_ptr<Sprite> rectangle(const std::string& name, int w, int h, Color color,
                                           std::uint8_t alpha = 255, int xorigin = 0, int yorigin = 0);
  // Sets the bounding box explicitly (inclusive sprite pixels) and rebuilds masks if precise.
  void set_bbox(int left, int top, int right, int bottom);
  void build_masks();
};

}  // namespace rt
