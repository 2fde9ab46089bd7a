#include "conversation/catalogue.h"
#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "frame/game.h"

namespace lira {

// Loads every text of the game into its catalogue, and registers the line, option and remark
// kinds shared by every place, and their pictures.
void install_conversation(rt::World& world, Game& game) {
  Catalogue& cat = catalogue(game);
  for (const auto& [path, contents] : embedded_texts()) cat.load(path, contents);
  world.add_kind<obj_dialogo_base>();
  world.add_kind<obj_conversacion_base>();
  world.add_kind<obj_dialogo_teodor>();
  world.add_kind<obj_dialogo_opciones_base>();
  world.add_kind<obj_descripcion_base>();
  world.add_kind<obj_coger_base>();
  world.add_kind<obj_dialogo_no>();
  world.add_kind<obj_coger_no_A>();
  world.add_kind<obj_usar_no>();
  world.add_kind<obj_coger_no_tengo_bolso>();

  // The passenger's own pictures come with the bus, which places him and asks for them.
  for (const char* s : {kBandaDialogo, kPasarTexto, kBandaOpcion})
    game.required_sprites.push_back(s);
}

}  // namespace lira
