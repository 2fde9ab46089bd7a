#include "frame/camera.h"
#include "frame/fades.h"
#include "frame/game.h"
#include "frame/guardado.h"
#include "frame/pacing.h"
#include "frame/rooms.h"
#include "frame/sound.h"
#include "frame/text.h"
#include "frame/titulo.h"

namespace lira {

void install_frame(rt::World& world, Game& game) {
  world.add_kind<obj_titulo>();
  world.add_kind<obj_rendimiento>();
  world.add_kind<obj_camara>();
  world.add_kind<obj_fundido_negro_salir>();
  world.add_kind<obj_fundido_negro_entrar>();
  world.add_kind<obj_fundido_negro_salir_simple>();
  world.add_kind<obj_fundido_negro_entrar_simple>();
  world.add_kind<obj_volumen>();
  world.add_kind<obj_autoguardado>();

  make_rooms(game);
  // Her poses and the interface (the pointer, the verb button, the bag and its items, the line
  // bands) show in every room: always in memory. The rest comes and goes with the rooms.
  for (const char* set : {"protagonista", "interfaz"}) world.assets().add_resident(set);

  // The fades' black is a plain rectangle; made here when the asset set has none.
  if (!world.assets().find_sprite(kFadeSprite))
    world.assets().add_sprite(rt::Sprite::rectangle(kFadeSprite, 16, 16, rt::c_black));

  for (const char* s : {kLogoSprite, kTitleSprite, "spr_volumen"}) game.required_sprites.push_back(s);
  for (const char* s : {bso_titulo, bso_casa, bso_calles_1, bso_autobus, snd_autobus_interior,
                        bso_comisaria, bso_interrogatorio, bso_celda, bso_bar, bso_tienda,
                        bso_hospital, bso_consulta, bso_operacion, bso_iglesia, snd_celda})
    game.required_sounds.push_back(s);
  // Without them every text of the game would be invisible.
  for (const char* f : {kFont, kStreetFont}) game.required_fonts.push_back(f);
}

}  // namespace lira
