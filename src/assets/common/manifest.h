#pragma once
// The list of every generated picture, sound and font, one line each, written next to the files
// as manifest.txt; the game's loader reads it.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace lira::assets {

class Manifest {
public:
    void add_line(std::string line) { lines_.push_back(std::move(line)); }

    // `sound NAME FILE`: FILE is the file name inside the asset folder (e.g. "bso_casa.wav").
    void add_sound(const std::string& name, const std::string& file) { add_line("sound " + name + " " + file); }

    // `sprite NAME FILE FRAMES W H XORIG YORIG BBOX_L BBOX_T BBOX_R BBOX_B PRECISE`; W and H are
    // one frame's size, the box is inclusive and in frame coordinates.
    void add_sprite(const std::string& name, const std::string& file, int frames, int w, int h, int xorig,
                    int yorig, int left, int top, int right, int bottom, bool precise) {
        std::string l = "sprite " + name + " " + file;
        for (int v : {frames, w, h, xorig, yorig, left, top, right, bottom, precise ? 1 : 0}) l += " " + std::to_string(v);
        add_line(std::move(l));
    }

    // `font NAME FILE PIXEL_SIZE`
    void add_font(const std::string& name, const std::string& file, int pixel_size) {
        add_line("font " + name + " " + file + " " + std::to_string(pixel_size));
    }

    // `set NAME SPRITE...`: pictures the game decodes together, a room's own (named after the
    // room) or those of a kind that rooms create later (named after the kind). Long sets go on
    // several lines of the same name, which add up.
    void add_set(const std::string& name, const std::vector<std::string>& sprites) {
        std::string l;
        for (const auto& s : sprites) {
            if (l.size() + s.size() > 1000) {
                add_line(std::move(l));
                l.clear();
            }
            if (l.empty()) l = "set " + name;
            l += " " + s;
        }
        if (!l.empty()) add_line(std::move(l));
    }

    const std::vector<std::string>& lines() const { return lines_; }

    void write(const std::filesystem::path& path) const {
        std::ofstream out(path, std::ios::binary);
        if (!out) throw std::runtime_error("cannot write " + path.string());
        for (const auto& l : lines_) out << l << '\n';
    }

private:
    std::vector<std::string> lines_;
};

}  // namespace lira::assets
