/*
 * Runs the cell scene, in which a lawyer comes to the bars, talks with Lira and gets her released,
 * or nobody comes and the scene fades to her death. The lawyer entity drives it: on creation he
 * picks a branch from trama and arms alarms that start his walk, the conversation or the fade. The
 * door and the lamp take no orders from him; each step the door reads his pose and position, and
 * the lamp reads the shared game state. The conversation's closing handlers send him away, record
 * the release and change the room.
 */
#include "world/police/celda.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frame/fades.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "player/player.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/police/art/police_art.h"
#include "world/police/police.h"
#include "world/police/police_common.h"

namespace lira {

namespace {

namespace L = assets::police_layout;

constexpr const char* spr_celda_entrada = "spr_celda_entrada";
constexpr const char* spr_celda_salida = "spr_celda_salida";
constexpr const char* spr_celda_hablar = "spr_celda_hablar";
constexpr const char* spr_celda_escuchar = "spr_celda_escuchar";
constexpr const char* spr_celda_puerta = "spr_celda_puerta";
constexpr const char* spr_celda_luz = "spr_celda_luz";
constexpr const char* spr_celda_reja = "spr_celda_reja";
constexpr const char* spr_mujer_quieta_normal = "spr_mujer_quieta_normal";
constexpr const char* spr_mujer_hablar_normal = "spr_mujer_hablar_normal";

// Compares with a tolerance because trama is a double, and a value reached by arithmetic could
// miss an exact test.
bool etapa(double trama, double value) { return std::fabs(trama - value) < 1e-6; }

// Can return null when no lawyer exists, so callers test the pointer before using it.
obj_abogado* abogado(rt::World& w) { return w.first<obj_abogado>(); }

// The table is built on the first call and the same object is returned from then on, so its
// handlers hold no state and look up the lawyer and the game state each time they run.
const ConversacionDef& abogado_def() {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_abogado";
    c.lineas = {
        {1, "abogado_1", "abogado"}, {2, "abogado_2", "Lira"},     {3, "abogado_3", "abogado"},
        {4, "abogado_4", "Lira"},    {5, "abogado_5", "abogado"},  {6, "abogado_6", "Lira"},
        {7, "abogado_7", "abogado"}, {8, "abogado_8", "abogado"},  {9, "abogado_9", "Lira"},
        {10, "abogado_10", "abogado"}, {11, "abogado_11", "abogado"}, {12, "abogado_12", "Lira"},
        {13, "abogado_13", "abogado"},
    };
    // His poses; hers are set in extras().
    c.hablantes = {
        {"Lira", PosePlayer::igual, spr_celda_escuchar, 1},
        {"abogado", PosePlayer::igual, spr_celda_hablar, 1},
    };
    seguidas(c, 1, 12);
    // He leaves while he says his last line.
    c.cierres.push_back(siguiente(12, 13, [](obj_conversacion_base& line, rt::Entity*) {
      if (obj_abogado* a = abogado(line.world())) a->caminar(spr_celda_salida, camino_abogado_salida());
    }));
    // Released onto the station's street, for good. The input stays locked through the fade.
    c.cierres.push_back(propio(13, [](obj_conversacion_base& line, rt::Entity*) {
      // Both values are written before the room change is requested, so they are already in place
      // when the next room starts.
      GameState& st = gs(line);
      st.carcel = 1;
      st.trama = 3;
      cambiar_sala(line.world(), "calle_comisaria", "comisaria");
    }));
    return c;
  }();
  return d;
}

}  // namespace

// --- the lawyer -------------------------------------------------------------------------------

void obj_abogado::on_create() {
  set_pose(*this, spr_celda_entrada, 0);
  create_npc(*this, spr_celda_entrada, "derecha", "nombre_abogado");
  image_alpha = 0;
  GameState& st = gs(*this);
  bloquear(world());
  // Normally he starts walking at 180 and talks at 360, so the walk has a count of 180 before the
  // conversation opens. With trama at -1 only alarm 1 is armed: he never leaves his starting
  // point, where his alpha is 0, and so stays unseen.
  if (!etapa(st.trama, -1)) {
    arm(*this, 2, 180);
    arm(*this, 0, 360);
  } else {
    arm(*this, 1, 180);
    alarm[0] = -1;
  }
}

void obj_abogado::caminar(const char* pose, const rt::Path& camino) {
  set_pose(*this, pose, 0);
  vel_animacion = gs(*this).velocidad_animaciones;
  animar(*this);
  path_start(camino, gs(*this).vel_obj, true);
}

void obj_abogado::on_step() {
  obj_npc_base::on_step();
  // Refreshed every step so that a change of vel_obj during the walk takes effect at once. The
  // fade below follows position, not time: 8 units past the start gives alpha 0.5, and 16 or more
  // gives 1.
  path_speed = gs(*this).vel_obj;
  // Out of the dark end of the corridor, and back into it.
  image_alpha = std::clamp((x - L::kAbogadoDesdeX) / 16.0, 0.0, 1.0);
}

void obj_abogado::on_end_step() { face_right(*this); }

void obj_abogado::on_alarm(int index) {
  rt::World& w = world();
  GameState& st = gs(*this);
  switch (index) {
    case 2:
      caminar(spr_celda_entrada, camino_abogado_entrada());
      // Steps in the corridor: she turns to the bars.
      if (obj_player* p = the_player(w)) face_left(*p);
      break;
    case 1:  // nobody comes for her
      st.door = "muerte";
      // Open dialogues are removed before the fade object is created. The door value set above
      // also switches the lamp to its dying flicker.
      for (rt::Entity* l : w.all<obj_dialogo_base>()) w.destroy(*l);
      w.create<obj_fundido_negro_salir>(x, y);
      break;
    case 0:
      st.talk = 1;
      crear_con_jefe(w, "obj_dialogo_abogado", x, y, id());
      break;
    default:
      break;
  }
}

void obj_abogado::on_animation_end() {
  // Holds the last frame of either walk instead of letting it loop; the talking poses are left to
  // repeat.
  if (pose_is(*this, spr_celda_entrada) || pose_is(*this, spr_celda_salida)) {
    image_index = image_number() - 1;
    parar_animacion(*this);
  }
}

const ConversacionDef& obj_dialogo_abogado::def() const { return abogado_def(); }

void obj_dialogo_abogado::extras() {
  rt::World& w = world();
  obj_player* p = the_player(w);
  rt::Entity* a = personaje();
  if (!p) return;
  // Her pose depends on whose line it is, so it switches between talking and still as the speakers
  // alternate.
  set_pose(*p, habla == "Lira" ? spr_mujer_hablar_normal : spr_mujer_quieta_normal);
  p->vel_animacion = gs(*this).velocidad_animaciones;
  // She turns to him when he speaks to her.
  if (a) {
    if (a->x < p->x) face_left(*p); else face_right(*p);
  }
}

// --- décor ------------------------------------------------------------------------------------

void obj_celda_puerta::on_create() {
  set_pose(*this, spr_celda_puerta, 0);
  image_speed = 0;
  depth = 160 - L::kCeldaWall;  // behind everyone: it swings open into the corridor
}

void obj_celda_puerta::on_step() {
  rt::World& w = world();
  const obj_abogado* a = abogado(w);
  // The entrance pose is also set while he waits to start, so an active path is required too. With
  // the door at x 200, it opens once he passes 150. The abierta flag keeps the sound from playing
  // again and lets the swing finish after he stops.
  if (!abierta && a && pose_is(*a, spr_celda_entrada) && a->path_active && a->x > x - 50) {
    abierta = true;
    fx(w, snd_celda);
  }
  const double ultimo = std::max(0, image_number() - 1);
  image_speed = 0;
  // Frames are advanced by hand and stop at the last one. With vel_obj at 1, each frame lasts four
  // steps, so a five-frame sprite opens in 16.
  if (abierta && image_index < ultimo) image_index = std::min(ultimo, image_index + 0.25 * gs(*this).vel_obj);
}

void obj_celda_reja::on_create() {
  set_pose(*this, spr_celda_reja, 0);
  image_speed = 0;
  // Lower depths are drawn in front; the extra 1 puts the bars ahead of anything at depth 160
  // minus kAbogadoY.
  depth = 160 - L::kAbogadoY - 1;  // in front of whoever walks the corridor
}

void obj_celda_luz::on_create() {
  set_pose(*this, spr_celda_luz, 0);
  image_speed = 0;
  depth = -10;  // over the people: the light falls on them
}

void obj_celda_luz::on_step() {
  // A hum with a dip now and then, from the frame count: no draw on the game's random source.
  const std::uint32_t f = static_cast<std::uint32_t>(world().frame());
  // Dividing by 3 keeps the same hash for three frames, so a dip lasts long enough to see. The
  // unsigned product wraps by design, and the mask selects about one group in 64.
  std::uint32_t h = (f / 3) * 2654435761u;
  h ^= h >> 15;
  const bool dip = (h & 63) == 0;
  // Swings between 0.8 and 1.0; a dip scales that by 0.55.
  double a = 0.9 + 0.1 * std::sin(f * 0.21) * std::sin(f * 0.037);
  if (dip) a *= 0.55;
  // At the end, for her, it flickers and dies with the fade.
  if (gs(*this).door == "muerte") a *= ((f / 4) % 3 == 0) ? 0.2 : 0.5;
  image_alpha = a;
}

// --- the room ---------------------------------------------------------------------------------

void install_celda(rt::World& world, Game& game) {
  world.add_kind<obj_abogado>();
  world.add_kind<obj_dialogo_abogado>();
  world.add_kind<obj_celda_puerta>();
  world.add_kind<obj_celda_luz>();
  world.add_kind<obj_celda_reja>();

  for (const char* s : {"celda", spr_celda_entrada, spr_celda_salida, spr_celda_hablar, spr_celda_escuchar,
                        spr_celda_puerta, spr_celda_luz, spr_celda_reja})
    game.required_sprites.push_back(s);

  rt::RoomDef& r = game.room("celda");
  r.background.sprite = "celda";
  r.background.draw = nullptr;
  r.placements.push_back(caja(0, 0, L::kCeldaWidth, L::kCeldaWall + 4));
  r.placements.push_back(rt::place<obj_celda_puerta>(L::kPuertaCeldaL, L::kPuertaCeldaBottom));
  // Placed at the dark end of the corridor, so entering the room creates him and starts the
  // scene's timers. His dialogue has no placement because alarm 0 creates it.
  r.placements.push_back(rt::place<obj_abogado>(L::kAbogadoDesdeX, L::kAbogadoY));
  r.placements.push_back(rt::place<obj_celda_reja>(0, 0));
  r.placements.push_back(rt::place<obj_celda_luz>(L::kBombillaX, L::kBombillaY));
}

void install_police(rt::World& world, Game& game) {
  install_comisaria(world, game);
  install_interrogatorio(world, game);
  install_celda(world, game);
}

}  // namespace lira
