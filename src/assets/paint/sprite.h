#pragma once
// A named picture: frames of equal size side by side in one PNG strip, an origin and a box.
#include <filesystem>
#include <string>
#include <vector>

#include "assets/common/manifest.h"
#include "assets/paint/canvas.h"

namespace lira::assets {

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
    bool empty() const { return right < left || bottom < top; }
};

struct Sprite {
    std::string name;
    std::vector<Canvas> frames;  // all the same size
    int xorig = 0, yorig = 0;
    bool precise = false;

    int width() const { return frames.empty() ? 0 : frames[0].width(); }
    int height() const { return frames.empty() ? 0 : frames[0].height(); }
};

// Union over frames of the pixels that are not fully clear.
Box opaque_box(const Sprite& s);

// Crops every frame to the union of the opaque pixels plus `margin`, widened so the origin's
// column stays in the middle (mirroring around the origin then keeps the picture in place).
void crop_to_content(Sprite& s, int margin = 1);

// Writes NAME.png into `dir` and the sprite line into the manifest.
void write_sprite(const std::filesystem::path& dir, const Sprite& s, Manifest& manifest);
// Writes the sprites and names them as one picture set of the manifest (Manifest::add_set).
void write_set(const std::filesystem::path& dir, const std::string& set, const std::vector<Sprite>& sprites,
               Manifest& manifest);
// The names of the sprites, in order.
std::vector<std::string> names_of(const std::vector<Sprite>& sprites);

}  // namespace lira::assets
