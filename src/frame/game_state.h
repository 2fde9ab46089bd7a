#pragma once
// The one record of game-wide fields. Every entity reads and writes these directly; there are
// no accessors and no change notifications.

#include <string>
#include <vector>

namespace lira {

struct GameState {
    // Input and interaction
    int accion = 1;                  // 1 free, 0 locked, 2 an item in hand
    int conversacion = 0;            // 1 while a line, remark, menu or scene holds the screen
    std::string actividad = "hablar";  // current verb: "mirar", "hablar" or "coger"
    std::string actividad_2 = "nada";  // hand key of the item in hand, or "nada"
    int seleccionado = 0;            // 1 while the pointer rests on a named interactable
    // The hovered interactable, as the runtime's entity id; -1 when there is none. An id and
    // not a pointer, so a removed entity cannot leave a dangling reference here.
    int nombre_cabeza = -1;
    int vivo = 0;                    // 1 when the hovered interactable is a character
    int modificador_x = 0;           // hover label offsets from the hovered entity
    int modificador_y = 0;

    // Conversation
    int talk = 1;                    // which line the next line entity shows

    // Story
    double trama = 0;                // plot stage; takes fractional values (0.3, 1.5, ...)
    int bolso = 0;
    int nevera = 0;
    int puerta_lira = 1;             // 0 while the house is left unlocked
    int llaves = 0;
    int foto_hijo = 0;
    int cabina = 0;
    int mendigo = 0;
    int teodor = 0;
    int formulario = 0;              // police report: 0, 1, 3, 4
    int grandote = 0;
    int carcel = 0;
    int operacion = 0;
    int borrachos = 0;

    // Inventory and money
    std::vector<std::string> bolsillos;  // item kinds carried, in the order gained
    int dinero = 100;

    // Rooms. The walk grid of the current room is owned by the room itself, not kept here:
    // it is rebuilt at every room start and only lives as long as the room.
    std::string door = "nivel_logo";
    std::string door_anterior = "camino_anterior";
    int linea = 0;                   // walk line: fallback y of walking in this room
    int bajar_bus = 0;
    int parada = 0;                  // bus stop position, -1 to 6
    int en_marcha = 0;

    // Pacing. Owned by the pacing controller, which outlives a game: a new game leaves them.
    double tempo = 1;
    double vel_obj = 1;
    double vel_alarm = 1;
    double velocidad_animaciones = 0.1;

    // Target street and clues, drawn at every new game
    std::string pista_1_calle;       // "Santo", "Doctor" or "Noble"
    std::string pista_2_calle;       // one letter
    std::string pista_3_calle;       // "izquierda", "centro" or "derecha"
    int street = 0;                  // room number of the target street
};

// Sets every field that has a start value, in the order the title entity does it. Fields
// without one (the locks' details, the walk line, the pacing factors, the clues) are left as
// they are: the first room of the game, the pacing controller or the street draw sets them.
void new_game_reset(GameState& state);

// What the pockets hold (inventory/ adds and takes away).
int bolsillo_buscar(const GameState& st, const std::string& item);  // position, or -1
bool bolsillo_tiene(const GameState& st, const std::string& item);

}  // namespace lira
