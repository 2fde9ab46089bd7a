// The hotspots: while the Space bar or the middle button is held, the name of every
// interactable and passage in view shows at once, each where its hover label would stand,
// moved up or down where two would overlap. Not while a line, remark or menu is up, nor while
// the input is locked or an item is in hand (when the hover label does not show either).
#pragma once
#include <string>
#include <vector>

#include "runtime/entity.h"
#include "runtime/types.h"
#include "runtime/world.h"

namespace lira {

// Lives for the whole run, beside the pacing controller.
struct obj_nombres_visibles : rt::Entity {
  RT_KIND(obj_nombres_visibles, rt::Entity)
  void on_create() override;
  void on_draw() override;
};

// Whether the names are asked for and may show now.
bool nombres_a_la_vista(rt::World& w);

struct NombreVisible {
  rt::EntityId id;
  std::string nombre;
  rt::Box caja;  // where it is drawn: the top centre of the text is (caja centre, caja top)
};
// The names to show, placed; empty when they may not show.
std::vector<NombreVisible> nombres_visibles(rt::World& w);

}  // namespace lira
