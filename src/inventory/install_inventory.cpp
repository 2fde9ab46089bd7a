#include <memory>

#include "frame/game.h"
#include "inventory/game_probe.h"
#include "inventory/inventario.h"

namespace lira {

// Registers the inventory button, the item icons and their pictures, the hook by which the saves
// check the pockets, and the game's probe, which reads every folder of the genre layer.
void install_inventory(rt::World& world, Game& game) {
  world.add_kind<obj_inventario>();
  world.add_kind<obj_item_base>();
  world.add_kind<item_foto_hijo>();
  world.add_kind<item_formulario>();
  world.add_kind<item_formulario_rellenado>();
  world.add_kind<item_llaves_casa>();
  world.add_kind<item_dinero>();
  world.add_kind<item_botella>();
  world.add_kind<item_gas_pimienta>();
  world.add_kind<item_pistola>();
  world.add_kind<item_cuchillo>();
  world.add_kind<item_tabaco>();

  for (const char* s : {kSprInventario, kSprInventarioGeneral, kSprDineroUi})
    game.required_sprites.push_back(s);
  for (const char* kind : {"item_foto_hijo", "item_formulario", "item_formulario_rellenado",
                           "item_llaves_casa", "item_dinero", "item_botella", "item_gas_pimienta",
                           "item_pistola", "item_cuchillo", "item_tabaco"})
    game.required_sprites.emplace_back(item_info(kind)->sprite);

  game.ganchos.bolsillos_imposibles = bolsillos_imposibles;
  game.set_probe(std::make_unique<GameProbe>(game));
}

}  // namespace lira
