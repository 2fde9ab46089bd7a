// Pictures: an Image is one RGBA frame; a Sprite is a named list of frames with an origin,
// a bounding box and optional per-frame precise masks. A sprite read from a file (Assets) may
// have its pixels out of memory: its size, origin, box and frame count are always there, and its
// frames are decoded again when something needs them.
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

class Sprite;

// Decodes the pixels of a sprite read from a file (the asset store that read its entry).
class PixelSource {
 public:
  virtual ~PixelSource() = default;
  // Fills s.frames (and its masks); `on_demand` when a drawing asked for pixels that no picture
  // set in use had brought in.
  virtual void decode(const Sprite& s, bool on_demand) const = 0;
};

class Sprite {
 public:
  std::string name;
  int width = 0, height = 0;
  int xorigin = 0, yorigin = 0;
  // Bounding box in sprite pixels, inclusive on all four sides.
  int bbox_left = 0, bbox_top = 0, bbox_right = -1, bbox_bottom = -1;
  bool precise = false;
  // Empty while the pixels of a sprite read from a file are out of memory (need_pixels).
  mutable std::vector<std::shared_ptr<const Image>> frames;
  mutable std::vector<std::vector<bool>> masks;  // per frame when precise (alpha > 0)
  // A sprite read from a file: the file and its decoder; none for one made in code.
  std::string file;
  int declared_frames = 0;  // the frame count of the file's entry
  const PixelSource* source = nullptr;

  int frame_count() const { return source ? declared_frames : static_cast<int>(frames.size()); }
  bool in_memory() const { return !source || !frames.empty(); }
  // Decodes the frames of a sprite read from a file when they are out of memory.
  void need_pixels() const {
    if (source && frames.empty()) source->decode(*this, true);
  }
  // Lets the pixels of a sprite read from a file go (those made in code stay).
  void let_go() const;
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
  void build_masks() const;
};

}  // namespace rt
