#include "world/bus/autobus.h"

#include <array>
#include <string>
#include <vector>

#include "frame/fades.h"
#include "frame/game.h"
#include "player/player.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/bus/art/bus_art.h"
#include "world/bus/bus.h"
#include "world/bus/paradas.h"

namespace lira {

namespace {

namespace L = assets::bus_layout;

// Timer 0 brings the next stop and timer 1 the change of room; with no bus front in the world this
// does nothing.
void armar_frente(rt::World& w, int timer, double n) {
  for (obj_bus_delante* b : w.all<obj_bus_delante>()) arm(*b, timer, n);
}

void conductor(rt::World& w, const char* pose, double vel) {
  for (obj_conductor* c : w.all<obj_conductor>()) {
    // Frame 0 is passed only when the pose changes, so repeated calls during one line don't keep
    // asking for the first frame.
    set_pose(*c, pose, pose_of(*c) != pose ? 0 : -1);
    c->vel_animacion = vel;
  }
}

// Only the value 1 means the bird is dead; any other value gives the living pose.
const char* reposo_teodor(const GameState& st) {
  return st.teodor == 1 ? spr_teodor_muerto_quieto : spr_teodor_vivo_quieto;
}

}  // namespace

// --- the bus front ----------------------------------------------------------------------------

void obj_bus_delante::on_create() {
  gs(*this).en_marcha = 1;
  // The first stop: armed here too, so the ride stops whatever is created after the front.
  arm(*this, 0, 300);
}

void obj_bus_delante::on_step() {
  rt::World& w = world();
  const GameState& st = gs(*this);
  w.set_background_hspeed(st.en_marcha == 1 ? kPaisajeVelocidad * st.vel_obj : 0);
  // A ride always reaches a stop: whenever none is on its way (no stop timer, no getting off,
  // no announcement or its menu up, no room change), the next one comes round.
  const bool parada_en_curso = alarm[0] > 0 || alarm[1] > 0 || w.exists<obj_dialogo_bus>() ||
                               w.exists<obj_dialogo_bus_bajar>() || w.exists<obj_dialogo_bus_no_bajar>() ||
                               w.exists<obj_fundido_negro_salir>();
  if (!parada_en_curso) arm(*this, 0, 360);
}

void obj_bus_delante::on_alarm(int index) {
  rt::World& w = world();
  GameState& st = gs(*this);
  if (index == 0) {
    if (libre(st)) {
      st.talk = 1;
      st.en_marcha = 0;
      crear_con_jefe(w, "obj_dialogo_bus", x, y, id());
    } else {
      arm(*this, 0, 360);  // a line, a remark, a menu or the pockets are up: the next time round
    }
  } else if (index == 1) {
    // The eight positions run from -1 to 6. One outside them is only reported: the room still
    // changes, to whatever street parada_en gives for it.
    if (st.parada < -1 || st.parada > 6)
      aviso("obj_bus_delante: no stop " + std::to_string(st.parada) + "; she gets off at " +
            parada_en(st.parada).calle);
    cambiar_sala(w, parada_en(st.parada).calle, "lv_autobus");
  }
}

// --- the driver -------------------------------------------------------------------------------

void obj_conductor::on_create() {
  set_pose(*this, spr_conductor_quieto, 0);
  face_left(*this);
  depth = 160 - y;
}

void obj_conductor::on_step() {
  const GameState& st = gs(*this);
  // While the announcement dialogue exists, its extras and closing steps choose the pose and
  // speed; outside it he idles, and holds still if the bus is stopped, as in the 60-step wait
  // before she gets off.
  if (!world().exists<obj_dialogo_bus>()) {
    set_pose(*this, spr_conductor_quieto);
    vel_animacion = st.en_marcha == 1 ? st.velocidad_animaciones : 0;
  }
  image_speed = vel_animacion * st.vel_obj;
}

// --- the passenger ----------------------------------------------------------------------------

void obj_teodor::on_create() {
  const GameState& st = gs(*this);
  const char* reposo = reposo_teodor(st);
  set_pose(*this, reposo, 0);
  create_npc(*this, reposo, "izquierda", "nombre_teodor");
  patron.clave_hablar = "Teodor";
  patron.dialogo = "obj_dialogo_teodor";
  patron.descripcion = "obj_descripcion_teodor";
  patron.clave_coger = "Teodor";
  patron.coger = "obj_coger_no_A";
  armar_frente(world(), 0, 300);
}

void obj_teodor::on_step() {
  // Refreshed before the base step runs, so that step already sees the right idle pose if the bird
  // has died since the last one.
  base_actual = reposo_teodor(gs(*this));
  obj_npc_base::on_step();
}

void obj_teodor::on_alarm(int index) {
  if (index != 0) {
    obj_npc_base::on_alarm(index);
    return;
  }
  // His talk sets his poses while it lasts; the idle one would cut in on it.
  if (world().exists<obj_dialogo_teodor>()) return;
  set_pose(*this, reposo_teodor(gs(*this)), 0);
  animar(*this);
}

// --- the announcements ------------------------------------------------------------------------

namespace {

// One table per stop: only the first line, the announcement, differs.
std::array<ConversacionDef, 8> bus_defs() {
  std::array<ConversacionDef, 8> defs;
  for (int i = 0; i < 8; ++i) {
    ConversacionDef& c = defs[i];
    c.personaje = "obj_bus_delante";
    c.lineas = {{1, kParadas[i].anuncio, "Voz"}, {2, "Parada Bajar", "Lira"}, {3, "Parada no Bajar", "Lira"}};
    c.cierres = {
        menu(1, {"obj_dialogo_bus_bajar", "obj_dialogo_bus_no_bajar"},
             [](obj_conversacion_base& line, rt::Entity*) { conductor(line.world(), spr_conductor_quieto, 0); }),
        // She gets off: the input stays with the bus until the room changes.
        propio(2,
               [](obj_conversacion_base& line, rt::Entity*) {
                 gs(line).talk = 4;
                 player_pose_quieta(line.world(), false);
                 armar_frente(line.world(), 1, 60);
               }),
        fin(3, "",
            [](obj_conversacion_base& line, rt::Entity*) {
              gs(line).talk = 4;
              // This only arms the next stop; the hook on "Parada no Bajar" sets the bus moving
              // and advances parada.
              armar_frente(line.world(), 0, 360);
            }),
    };
  }
  return defs;
}

}  // namespace

const ConversacionDef& obj_dialogo_bus::def() const {
  static const std::array<ConversacionDef, 8> defs = bus_defs();
  const int p = gs(*this).parada;
  return defs[&parada_en(p) - kParadas];
}

void obj_dialogo_bus::extras() {
  rt::World& w = world();
  const GameState& st = gs(*this);
  // The speaker's name picks who moves: on her lines the driver is still, on the "Voz" line she
  // stands quiet and he talks.
  if (habla == "Lira") {
    player_pose_hablar(w);
    conductor(w, spr_conductor_quieto, 0);
  } else if (habla == "Voz") {
    if (obj_player* p = the_player(w)) {
      p->mostrar_quieta();
      p->vel_animacion = st.velocidad_animaciones;
    }
    conductor(w, spr_conductor_hablar, 0.2);
  }
}

// The second number is the line of bus_defs that the choice leads to, so renumbering those lines
// means changing it here too.
LIRA_OPCION(obj_dialogo_bus_bajar, opcion("Parada Bajar", 1, 2, "obj_dialogo_bus", "obj_player"))
LIRA_OPCION(obj_dialogo_bus_no_bajar, opcion("Parada no Bajar", 2, 3, "obj_dialogo_bus", "obj_player"))

// --- the room ---------------------------------------------------------------------------------

void install_autobus(rt::World& world, Game& game) {
  world.add_kind<obj_bus_delante>();
  world.add_kind<obj_conductor>();
  world.add_kind<obj_teodor>();
  world.add_kind<obj_descripcion_teodor>();
  world.add_kind<obj_dialogo_bus>();
  world.add_kind<obj_dialogo_bus_bajar>();
  world.add_kind<obj_dialogo_bus_no_bajar>();
  for (const char* s : {kPaisaje, kInterior, spr_conductor_quieto, spr_conductor_hablar, spr_teodor_vivo_quieto,
                        spr_teodor_vivo_hablando, spr_teodor_vivo_pajaro, spr_teodor_mata_pajaro,
                        spr_teodor_muerto_quieto, spr_teodor_muerto_hablando, spr_teodor_muerto_pajaro})
    game.required_sprites.push_back(s);

  // Each announcement stores the stop it names; waiting moves on to the next and the bus with it.
  rt::World* w = &world;
  Catalogue& cat = game.catalogue;
  for (const Parada& p : kParadas) {
    // Copied out so that each hook keeps its own stop's position; the hooks also hold a plain
    // pointer to the world, which must outlive them.
    const int posicion = p.posicion;
    cat.on_text(Table::lines, p.anuncio, [w, posicion] { lira::game(*w).st.parada = posicion; });
  }
  cat.on_text(Table::lines, "Parada no Bajar", [w] {
    GameState& st = lira::game(*w).st;
    st.parada = siguiente_posicion(st.parada);
    st.en_marcha = 1;
  });

  rt::RoomDef& r = game.room("lv_autobus");
  r.background.sprite = kPaisaje;
  r.background.tile_x = true;
  r.background.hspeed = 0;  // the bus front sets it
  r.background.draw = [](rt::World& w, rt::Draw& d) {
    if (const rt::Sprite* s = w.assets().find_sprite(kInterior)) d.sprite(*s, 0, s->xorigin, s->yorigin);
  };

  // Turns edges into a position and a scale for a box 16 units wide and high: from 0 to 40 across
  // gives a scale of 2.5.
  auto caja = [](double left, double top, double right, double bottom) {
    return rt::Placement{"obj_obstaculo_caja", left, top, (right - left) / 16.0, (bottom - top) / 16.0, nullptr};
  };
  // She stands in the aisle: not on the seats, not in the driver's cab, not past the back.
  r.placements.push_back(caja(0, 100, L::kRideWidth, L::kPasilloTop));
  r.placements.push_back(caja(0, L::kPasilloBottom, L::kRideWidth, L::kHeight));
  r.placements.push_back(caja(0, L::kPasilloTop, L::kCabinaRight, L::kPasilloBottom));
  r.placements.push_back(caja(L::kFondoL, L::kPasilloTop, L::kRideWidth, L::kPasilloBottom));

  r.placements.push_back(rt::Placement{"obj_bus_delante", 0, 0});
  r.placements.push_back(rt::Placement{"obj_conductor", L::kConductorX, L::kConductorY});
  r.placements.push_back(rt::Placement{"obj_teodor", L::kTeodorX, L::kAsientoY});
  // Free seats for the passers-by who may ride.
  for (int x : L::kAsientosLibres) r.placements.push_back(rt::Placement{"obj_spawn_npc", double(x), L::kAsientoY});
}

}  // namespace lira
