#pragma once
// The target street: the one street where the church door opens, drawn at every new game, and
// the room numbers it is stored as.

#include <array>
#include <span>
#include <string_view>

#include "frame/game_state.h"

namespace lira {

// Uniform integers for the draw. Declared here so that the game layer can hand in the world's
// seedable random source through a thin adapter.
class RandomInts {
public:
    virtual ~RandomInts() = default;
    // A uniform integer from 0 to n, both included.
    virtual int irandom(int n) = 0;
};

// The rooms in the game's room order; a room's number is its index.
inline constexpr std::array<std::string_view, 32> kRoomNames = {
    "nivel_logo", "casa_lira", "lv_autobus", "comisaria", "sala_interrogatorios", "celda",
    "bar", "tienda", "hospital", "consulta", "trepanaciones", "iglesia", "confesionario",
    "despacho", "calle_lira", "calle_1", "calle_2", "calle_3", "calle_4", "calle_comisaria",
    "calle_5", "calle_6", "calle_7", "calle_8", "calle_9", "calle_10", "calle_11", "calle_12",
    "calle_13", "calle_14", "calle_hospital", "calle_15",
};

// -1 for a name that is not a room.
int room_number(std::string_view name);
// Empty for a number that is not a room.
std::string_view room_name(int number);

struct TargetStreetRow {
    std::string_view pista_1_calle;  // class of the street's namesake
    std::string_view room;
    std::string_view pista_2_calle;  // first letter of the namesake's name
    std::array<std::string_view, 3> sides;  // where the church door may stand
    int side_count;
    int street;
};

// Five streets for each of the three classes, in the order the draw indexes them.
std::span<const TargetStreetRow, 15> target_street_rows();

// Draws the class, then one of its five streets, then the door's side from that street's list.
void draw_target_street(GameState& state, RandomInts& random);

}  // namespace lira
