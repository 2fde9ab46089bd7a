// Small builders for the hospital's conversation and option tables.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "frame/game.h"

namespace lira::hospital {

using Efecto = std::function<void(obj_conversacion_base& line, rt::Entity* successor)>;

inline CierreConv siguiente(int talk, int next, Efecto efecto = nullptr) {
  CierreConv c;
  c.talk = talk;
  c.siguiente = next;
  c.efecto = std::move(efecto);
  return c;
}
inline CierreConv menu(int talk, std::vector<std::string> opciones) {
  CierreConv c;
  c.talk = talk;
  c.tipo = Cierre::menu;
  c.opciones = std::move(opciones);
  return c;
}
// The line's own close: `efecto`, then the line is removed. Nothing is given back: the input
// stays locked unless `efecto` frees it.
inline CierreConv propio(int talk, Efecto efecto) {
  CierreConv c;
  c.talk = talk;
  c.tipo = Cierre::propio;
  c.efecto = [efecto](obj_conversacion_base& line, rt::Entity* s) {
    efecto(line, s);
    line.world().destroy(line);
  };
  return c;
}
// Consecutive lines: talk -> talk + 1 for every value of the range [from, to).
inline void seguidas(ConversacionDef& d, int from, int to) {
  for (int t = from; t < to; ++t) d.cierres.push_back(siguiente(t, t + 1));
}

inline OpcionDef opcion(const char* clave, int slot, int talk, const char* siguiente_kind,
                        const char* jefe) {
  OpcionDef o;
  o.clave = clave;
  o.slot = slot;
  o.talk = talk;
  o.siguiente = siguiente_kind;
  o.jefe = jefe;
  return o;
}

inline bool libre(const GameState& st) { return st.conversacion == 0 && st.accion == 1; }
inline void bloquear(GameState& st) {
  st.accion = 0;
  st.conversacion = 1;
}

}  // namespace lira::hospital
