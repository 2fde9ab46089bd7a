/*
 * Puts the story fields of the game-state record back to their start values and answers what the
 * pockets hold.
 */
#include "frame/game_state.h"

#include "runtime/util.h"

namespace lira {

void new_game_reset(GameState& s) {
    s.actividad = "hablar";
    s.puerta_lira = 1;
    s.dinero = 100;
    s.accion = 1;
    s.trama = 0;
    s.bolso = 0;
    s.talk = 1;
    // This one pacing value does go back to its start; tempo, vel_obj and vel_alarm are not
    // touched.
    s.velocidad_animaciones = 0.1;
    s.bolsillos = std::vector<std::string>{};  // a new empty list replaces the old one
    s.parada = 0;
    s.door = "nivel_logo";
    s.door_anterior = "camino_anterior";
    s.nevera = 0;
    s.cabina = 0;
    s.mendigo = 0;
    s.bajar_bus = 0;
    s.llaves = 0;
    s.foto_hijo = 0;
    s.teodor = 0;
    s.grandote = 0;
    s.formulario = 0;
    s.carcel = 0;
    s.operacion = 0;
    s.borrachos = 0;
}

int bolsillo_buscar(const GameState& st, const std::string& item) {
    return rt::index_of(st.bolsillos, item);
}
// An item at position 0 is held too, hence >= 0 and not > 0.
bool bolsillo_tiene(const GameState& st, const std::string& item) {
    return bolsillo_buscar(st, item) >= 0;
}

}  // namespace lira
