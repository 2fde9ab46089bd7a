// Writes every picture, sound and font of the game into a folder:
//   lira_generator --out DIR --font-1 TTF --font-calles TTF [--no-sounds]
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "assets/common/generate.h"
#include "world/church/art/church_art.h"
#include "world/bar/art/bar_art.h"
#include "world/bus/art/bus_art.h"
#include "world/home/art/home_art.h"
#include "world/hospital/art/hospital_art.h"
#include "world/police/art/police_art.h"
#include "world/streets/art/streets_art.h"
#include "world/shops/art/shops_art.h"

// Exits with 2 when the command line is wrong, 1 when generate throws, and 0 when everything was
// written. A repeated option keeps its last value.
int main(int argc, char** argv) {
    lira::assets::GenerateOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Captures `i` by reference, so taking a value also moves the loop past it: with `--out
        // build` at positions 1 and 2, the loop goes on at 3. It ends the program itself when the
        // value is missing.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "lira_generator: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--out") o.out_dir = value();
        else if (a == "--font-1") o.font_1 = value();
        else if (a == "--font-calles") o.font_calles = value();
        else if (a == "--no-sounds") o.sounds = false;
        else {
            std::cerr << "lira_generator: unknown option " << a
                      << "\nusage: lira_generator --out DIR --font-1 TTF --font-calles TTF [--no-sounds]\n";
            return 2;
        }
    }
    // Tested after the whole line is read, so options may come in any order; an empty value counts
    // as not given.
    if (o.out_dir.empty() || o.font_1.empty() || o.font_calles.empty()) {
        std::cerr << "usage: lira_generator --out DIR --font-1 TTF --font-calles TTF [--no-sounds]\n";
        return 2;
    }
    // Every location that paints its own rooms and people.
    o.places = {lira::assets::paint_home, lira::assets::paint_hospital, lira::assets::paint_church, lira::assets::paint_police, lira::assets::paint_streets, lira::assets::paint_bar, lira::assets::paint_shops, lira::assets::paint_bus};
    // Font, picture and file errors arrive here as exceptions and become one line on stderr.
    try {
        lira::assets::generate(o);
    } catch (const std::exception& e) {
        std::cerr << "lira_generator: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
