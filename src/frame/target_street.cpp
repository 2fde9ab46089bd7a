#include "frame/target_street.h"

#include <algorithm>

namespace lira {

namespace {

constexpr std::array<TargetStreetRow, 15> kRows = {{
    {"Santo", "calle_2", "P", {"izquierda", "derecha"}, 2, 16},
    {"Santo", "calle_10", "J", {"izquierda", "centro", "derecha"}, 3, 25},
    {"Santo", "calle_4", "R", {"izquierda", "derecha"}, 2, 18},
    {"Santo", "calle_14", "S", {"izquierda", "centro", "derecha"}, 3, 29},
    {"Santo", "calle_6", "B", {"izquierda", "centro", "derecha"}, 3, 21},
    {"Doctor", "calle_8", "N", {"izquierda", "derecha"}, 2, 23},
    {"Doctor", "calle_3", "A", {"izquierda"}, 1, 17},
    {"Doctor", "calle_9", "F", {"izquierda", "centro", "derecha"}, 3, 24},
    {"Doctor", "calle_7", "G", {"izquierda", "centro", "derecha"}, 3, 22},
    {"Doctor", "calle_11", "R", {"izquierda"}, 1, 26},
    {"Noble", "calle_13", "S", {"izquierda", "centro", "derecha"}, 3, 28},
    {"Noble", "calle_5", "M", {"izquierda", "centro", "derecha"}, 3, 20},
    {"Noble", "calle_12", "A", {"izquierda"}, 1, 27},
    {"Noble", "calle_1", "J", {"izquierda", "centro"}, 2, 15},
    {"Noble", "calle_15", "T", {"izquierda", "centro", "derecha"}, 3, 31},
}};

}  // namespace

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

std::span<const TargetStreetRow, 15> target_street_rows() { return kRows; }

void draw_target_street(GameState& state, RandomInts& random) {
    // Clamped so that a faulty source can only skew the draw, never index past the table.
    const int klass = std::clamp(random.irandom(2), 0, 2);
    const int street = std::clamp(random.irandom(4), 0, 4);
    const TargetStreetRow& row = kRows[static_cast<std::size_t>(klass * 5 + street)];
    state.pista_1_calle = row.pista_1_calle;
    state.pista_2_calle = row.pista_2_calle;
    state.street = row.street;
    const int side = std::clamp(random.irandom(row.side_count - 1), 0, row.side_count - 1);
    state.pista_3_calle = row.sides[static_cast<std::size_t>(side)];
}

}  // namespace lira
