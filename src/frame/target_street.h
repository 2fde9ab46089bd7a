#pragma once
// The fifteen ordinary streets: their namesakes, signs, labels, décor sets and the house doors
// that may hide the church, and the target street drawn among them at every new game. The one
// table both the draw and the streets (their signs, labels, church doors and pictures) read.

#include <array>
#include <span>
#include <string>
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

// The three places a church door may stand, in the order of its three door kinds.
inline constexpr std::array<std::string_view, 3> kSides = {"izquierda", "centro", "derecha"};
// 0, 1 or 2 for a side; -1 for anything else.
int side_index(std::string_view side);

struct TargetStreetRow {
    std::string_view pista_1_calle;  // class of the street's namesake
    std::string_view room;
    std::string_view pista_2_calle;  // first letter of the namesake's given name
    std::array<std::string_view, 3> sides;  // where the church door may stand
    int side_count;
    int street;
    std::string_view sign_title;   // before the name on the sign, blank included when it has one
    std::string_view label_title;  // before the name in the passage labels, never a blank after
    std::string_view given_name;   // the namesake, spelled as on the sign
    std::string_view surname;
    int decor_set;                 // K of spr_calle_K_luces, _luces_2 and _farolas
    // Centre x of the house door that hides the church, by side (izquierda, centro, derecha);
    // 0 for a side the row does not allow. Its threshold is at kChurchDoorY.
    std::array<int, 3> door_x;
};

inline constexpr int kChurchDoorY = 122;

// Five streets for each of the three classes, in the order the draw indexes them.
inline constexpr std::array<TargetStreetRow, 15> kTargetStreetRows = {{
    {"Santo", "calle_2", "P", {"izquierda", "derecha"}, 2, 16, "SAN ", "St.", "Plácido", "Valdeolmos", 2, {270, 0, 700}},
    {"Santo", "calle_10", "J", {"izquierda", "centro", "derecha"}, 3, 25, "SAN ", "St.", "Jacinto", "Albarrán", 10, {160, 520, 760}},
    {"Santo", "calle_4", "R", {"izquierda", "derecha"}, 2, 18, "SAN ", "St.", "Rufino", "Escalada", 12, {300, 0, 760}},
    {"Santo", "calle_14", "S", {"izquierda", "centro", "derecha"}, 3, 29, "SAN ", "St.", "Severino", "Lucena", 14, {190, 510, 790}},
    {"Santo", "calle_6", "B", {"izquierda", "centro", "derecha"}, 3, 21, "SAN ", "St.", "Baltasar", "Moreda", 6, {250, 500, 790}},
    {"Doctor", "calle_8", "N", {"izquierda", "derecha"}, 2, 23, "", "Dr.", "Néstor", "Galindo", 5, {240, 0, 740}},
    {"Doctor", "calle_3", "A", {"izquierda"}, 1, 17, "DOCTOR ", "Dr.", "Amancio", "Ferrán", 7, {228, 0, 0}},
    {"Doctor", "calle_9", "F", {"izquierda", "centro", "derecha"}, 3, 24, "", "Dr.", "Fermín", "Azcona", 9, {210, 440, 780}},
    {"Doctor", "calle_7", "G", {"izquierda", "centro", "derecha"}, 3, 22, "DOCTOR ", "Dr.", "Gonzalo", "Ibarra", 3, {180, 430, 700}},
    {"Doctor", "calle_11", "R", {"izquierda"}, 1, 26, "DOCTOR ", "Dr.", "Rogelio", "Montalbán", 11, {330, 0, 0}},
    {"Noble", "calle_13", "S", {"izquierda", "centro", "derecha"}, 3, 28, "MR.", "Mr.", "Sebastián", "Oyarzun", 13, {230, 420, 760}},
    {"Noble", "calle_5", "M", {"izquierda", "centro", "derecha"}, 3, 20, "MR ", "Mr.", "Matías", "Villalba", 8, {200, 470, 740}},
    {"Noble", "calle_12", "A", {"izquierda"}, 1, 27, "MRS.", "Mrs.", "Amparo", "de Riofrío", 4, {200, 0, 0}},
    {"Noble", "calle_1", "J", {"izquierda", "centro"}, 2, 15, "MR. ", "Mr.", "Joaquín", "Lasarte", 1, {236, 452, 0}},
    {"Noble", "calle_15", "T", {"izquierda", "centro", "derecha"}, 3, 31, "MISTER ", "Mr.", "Tomás", "Echagüe", 15, {220, 470, 700}},
}};

inline constexpr std::span<const TargetStreetRow, 15> target_street_rows() { return kTargetStreetRows; }

// The row of an ordinary street's room; nullptr for any other room.
constexpr const TargetStreetRow* street_row(std::string_view room) {
    for (const TargetStreetRow& r : kTargetStreetRows)
        if (r.room == room) return &r;
    return nullptr;
}

// Upper case of the letters the names use (ASCII and the Spanish accented ones).
std::string upper_case(std::string_view text);
// The sign title and the namesake in capitals: "SAN PLÁCIDO VALDEOLMOS" (the sign shows it
// under the word for street).
std::string street_sign_name(const TargetStreetRow& row);
// The label title directly followed by the namesake: "St.Plácido Valdeolmos".
std::string street_label_name(const TargetStreetRow& row);

// Draws the class, then one of its five streets, then the door's side from that street's list.
void draw_target_street(GameState& state, RandomInts& random);

}  // namespace lira
