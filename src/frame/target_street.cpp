/*
 * Finds rooms and door sides by name, builds the names shown on street signs and labels, and draws
 * the target street of a new game. The lookups scan a fixed table and give the index of the match,
 * or -1 when there is none. The draw turns two random integers into a table row, copies that row's
 * clues into the game state, then draws the door side from the row's own list.
 */
#include "frame/target_street.h"

#include <algorithm>

namespace lira {

int room_number(std::string_view name) {
    for (std::size_t i = 0; i < kRoomNames.size(); ++i) {
        if (kRoomNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string_view room_name(int number) {
    if (number < 0 || number >= static_cast<int>(kRoomNames.size())) return {};
    return kRoomNames[static_cast<std::size_t>(number)];
}

int side_index(std::string_view side) {
    for (std::size_t i = 0; i < kSides.size(); ++i)
        if (kSides[i] == side) return static_cast<int>(i);
    return -1;
}

std::string upper_case(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // Latin-1 letters: the lower-case ones sit 0x20 above their capitals (0xF7 is ÷).
            const auto n = static_cast<unsigned char>(out[i + 1]);
            // For example é is C3 A9, and A9 less 20 gives C3 89, which is É.
            if (n >= 0xA0 && n <= 0xBE && n != 0xB7) out[i + 1] = static_cast<char>(n - 0x20);
            ++i;
        }
    }
    return out;
}

std::string street_sign_name(const TargetStreetRow& row) {
    return std::string(row.sign_title) + upper_case(row.given_name) + " " + upper_case(row.surname);
}

std::string street_label_name(const TargetStreetRow& row) {
    return std::string(row.label_title) + std::string(row.given_name) + " " + std::string(row.surname);
}

void draw_target_street(GameState& state, RandomInts& random) {
    // Clamped so that a faulty source can only skew the draw, never index past the table.
    const int klass = std::clamp(random.irandom(2), 0, 2);
    const int street = std::clamp(random.irandom(4), 0, 4);
    // Rows are grouped five to a class, so class 2 and street 3 give row 13, calle_1; reordering
    // the table changes the draw.
    const TargetStreetRow& row = kTargetStreetRows[static_cast<std::size_t>(klass * 5 + street)];
    state.pista_1_calle = row.pista_1_calle;
    state.pista_2_calle = row.pista_2_calle;
    state.street = row.street;
    // Only the first side_count entries of sides are filled; a row with one side can only yield
    // index 0.
    const int side = std::clamp(random.irandom(row.side_count - 1), 0, row.side_count - 1);
    state.pista_3_calle = row.sides[static_cast<std::size_t>(side)];
}

}  // namespace lira
