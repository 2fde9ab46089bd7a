/*
 * Builds two reusable closing steps for conversation lines: one opens a menu of options, the other
 * settles a purchase. Each returns a step bound to a talk number, which reads and changes the
 * shared game state when that line closes.
 */
#include "world/shops/shops.h"

#include "frame/game.h"
#include "frame/sound.h"
#include "inventory/inventario.h"
#include "runtime/world.h"

namespace lira {

CierreConv menu_si(int talk, std::vector<OpcionSi> opciones,
                   std::function<void(obj_conversacion_base&)> despues) {
  return propio(talk, [opciones = std::move(opciones), despues = std::move(despues)](obj_conversacion_base& line,
                                                                                     rt::Entity*) {
    rt::World& w = line.world();
    const GameState& st = gs(line);
    bool alguna = false;
    // The create call stands left of || so that it runs for each eligible option; with alguna
    // first, the menu would stop growing after one. A null condition means the option is offered
    // regardless.
    for (const OpcionSi& o : opciones)
      if (!o.si || o.si(st)) alguna = w.create(o.kind, line.x, line.y) != nullptr || alguna;
    if (!alguna) {
      // A menu with nothing to pick would hold the input for good.
      aviso(std::string(line.kind().name) + ": no option to show after talk " + std::to_string(st.talk) +
            "; the conversation ends");
      line.terminar();
      return;
    }
    if (despues) despues(line);
  });
}

CierreConv compra(int talk, Articulo a, int si, int no) {
  return propio(talk, [a, si, no](obj_conversacion_base& line, rt::Entity*) {
    GameState& st = gs(line);
    // The price itself is enough: money never goes on credit.
    if (st.dinero >= a.precio) {
      st.dinero -= a.precio;
      bolsillo_agregar(st, a.item);
      fx(line.world(), "snd_moneda");
      if (a.pose_entrega) line.pose_personaje(a.pose_entrega, st.velocidad_animaciones);
      seguir(line, si);
    } else {
      seguir(line, no);
    }
  });
}

}  // namespace lira
