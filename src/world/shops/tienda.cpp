#include "world/shops/tienda.h"

#include "frame/game.h"
#include "inventory/inventario.h"
#include "player/player.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/shops/art/shops_art.h"
#include "world/shops/shops.h"

namespace lira {

namespace {

namespace T = assets::tienda_layout;
namespace C12 = assets::calle_12_layout;

// These two have no artwork: install_tienda makes them as plain rectangles sized from the layouts.
constexpr const char* spr_zona_puerta_tienda_fuera = "spr_zona_puerta_tienda_fuera";
constexpr const char* spr_zona_puerta_tienda_dentro = "spr_zona_puerta_tienda_dentro";
constexpr const char* kFondo = "tienda";

// The third field is the pose in which he hands the article over, and on_animation_end must know
// each such pose to hold its last frame.
constexpr Articulo kBotella{"item_botella", 30, spr_vendedor_botella};
constexpr Articulo kTabaco{"item_tabaco", 10, spr_vendedor_tabaco};

// Tests her pockets at the time of the call, so an article she has bought is no longer offered.
bool falta(const GameState& st, const char* item) { return !bolsillo_tiene(st, item); }

// Door replies: the keys of the room change and the door's timer 5, which makes the fade-out.
void por_la_puerta(rt::World& w, const char* door, const char* door_anterior, const char* puerta) {
  // Both keys are written before the timer is armed, so they are in place when the fade-out
  // starts. Going in sets door to "tienda" and door_anterior to "calle_12"; going out swaps them.
  GameState& st = game(w).st;
  st.door = door;
  st.door_anterior = door_anterior;
  for (rt::Entity* e : w.all(puerta)) e->alarm[5] = 1;
}

}  // namespace

// --- the doors --------------------------------------------------------------------------------

void obj_puerta_tienda_fuera::on_create() {
  create_puerta(*this, "nombre_entrar_tienda");
  set_pose(*this, spr_zona_puerta_tienda_fuera, 0);
  // The clave_coger text is the same key that obj_entrar_tienda returns and install_tienda hooks;
  // change one and the others must follow.
  patron = {.clave_hablar = "obj_player", .dialogo = "obj_dialogo_no", .descripcion = "obj_descripcion_tienda",
            .clave_coger = "entrar_tienda", .coger = "obj_entrar_tienda"};
}

void obj_puerta_tienda_dentro::on_create() {
  create_puerta(*this, "nombre_salir_tienda");
  set_pose(*this, spr_zona_puerta_tienda_dentro, 0);
  // Mirrors the street door, with the key and reply kind of the way out.
  patron = {.clave_hablar = "obj_player", .dialogo = "obj_dialogo_no", .descripcion = "obj_descripcion_tienda",
            .clave_coger = "salir_tienda", .coger = "obj_salir_tienda"};
}

// The depth gets smaller as the counter's bottom edge lies lower: an edge at 120 would give 160 -
// 118 = 42. Taking 2 off the edge puts the counter slightly further back than its true bottom
// line.
void obj_tienda_mostrador::on_create() {
  set_pose(*this, spr_tienda_mostrador, 0);
  image_speed = 0;
  // Over the shopkeeper's legs, under her wherever she walks in front of it.
  depth = 160 - (T::kMostradorAbajo - 2);
}

// --- the shopkeeper ---------------------------------------------------------------------------

void obj_tendero::on_create() {
  set_pose(*this, spr_vendedor_quieto, 0);
  create_npc(*this, spr_vendedor_quieto, "derecha", "nombre_tendero");
  // He wipes the counter now and then, and rests between.
  reposo = {.fin = spr_vendedor_quieto};
  patron = {.clave_hablar = "tendero", .dialogo = "obj_dialogo_tendero", .descripcion = "obj_descripcion_tendero",
            .clave_coger = "tendero", .coger = "obj_coger_no_A"};
}

void obj_tendero::on_animation_end() {
  // Both hand-over poses freeze on their last frame. Frames count from 0, so a pose of 8 stops at
  // 7. The two speeds are zeroed to keep it there, and the return keeps the base handler from
  // replacing the pose.
  if (pose_is(*this, spr_vendedor_botella) || pose_is(*this, spr_vendedor_tabaco)) {
    image_index = image_number() - 1;
    vel_animacion = 0;
    image_speed = 0;
    return;
  }
  obj_npc_base::on_animation_end();
}

namespace {

// Made once, at the first call, and then shared; the conditions inside take the game state as an
// argument and so stay current.
const ConversacionDef& tendero_def() {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_tendero";
    c.lineas = {
        {1, "tendero_1", "tendero"},   {2, "tendero_2", "Lira"},      {3, "tendero_3", "tendero"},
        {4, "tendero_4_A", "Lira"},    {5, "tendero_5_B", "Lira"},    {6, "tendero_6_C", "Lira"},
        {7, "tendero_7", "tendero_2"}, {8, "tendero_8", "tendero"},
    };
    c.hablantes = {
        {"Lira", PosePlayer::hablar, spr_vendedor_quieto, 1},
        {"tendero", PosePlayer::quieta, spr_vendedor_hablar, 1},
        // The hand-over goes on, at half speed, while he wishes her well.
        {"tendero_2", PosePlayer::quieta, "", 0.5},
    };
    c.cierres = {
        siguiente(1, 2),
        siguiente(2, 3),
        menu_si(3, {{"obj_dia_tendero_4_A", [](const GameState& st) { return falta(st, "item_botella"); }},
                    {"obj_dia_tendero_5_B", [](const GameState& st) { return falta(st, "item_tabaco"); }},
                    {"obj_dia_tendero_6_C", nullptr}}),
        compra(4, kBotella, 7, 8),
        compra(5, kTabaco, 7, 8),
        fin(6, spr_vendedor_quieto),
        fin(7, spr_vendedor_quieto),
        fin(8, spr_vendedor_quieto),
    };
    return c;
  }();
  return d;
}

// Fills in the conversation and character shared by the three options; talk picks the line, and
// with it the close, that follows the choice.
OpcionDef opcion_tendero(const char* clave, int slot, int talk) {
  return opcion(clave, slot, talk, "obj_dialogo_tendero", "obj_tendero");
}

}  // namespace

const ConversacionDef& obj_dialogo_tendero::def() const { return tendero_def(); }

void obj_dialogo_tendero::extras() {
  // "tendero_2" keeps his pose and slows it down.
  if (habla != "tendero_2") return;
  // The cast gives null for a missing character as well as for one of another type, so this one
  // test covers both.
  if (auto* t = dynamic_cast<Interactable*>(personaje())) {
    // Half the game's animation speed, matching the 0.5 in the speaker table.
    t->vel_animacion = gs(*this).velocidad_animaciones * 0.5;
    t->parada = false;
  }
}

// Whisky has a fixed slot, as nothing that can vanish stands between it and the way out in slot 1.
LIRA_OPCION(obj_dia_tendero_4_A, opcion_tendero("tendero_4_A", 2, 4))
// Right above the way out when the whisky is no longer on offer.
LIRA_OPCION(obj_dia_tendero_5_B, [] {
  OpcionDef o = opcion_tendero("tendero_5_B", 3, 5);
  // Slot 3 while she lacks the bottle, slot 2 once she has it, which leaves no gap in the menu.
  o.slot_regla = [](const GameState& st) { return slot_tras(st, 2, {"item_botella"}); };
  return o;
}())
LIRA_OPCION(obj_dia_tendero_6_C, opcion_tendero("tendero_6_C", 1, 6))

// --- the rooms --------------------------------------------------------------------------------

void install_tienda(rt::World& world, Game& game) {
  world.add_kind<obj_puerta_tienda_fuera>();
  world.add_kind<obj_puerta_tienda_dentro>();
  world.add_kind<obj_tienda_mostrador>();
  world.add_kind<obj_tendero>();
  world.add_kind<obj_dialogo_tendero>();
  world.add_kind<obj_dia_tendero_4_A>();
  world.add_kind<obj_dia_tendero_5_B>();
  world.add_kind<obj_dia_tendero_6_C>();
  world.add_kind<obj_descripcion_tienda>();
  world.add_kind<obj_descripcion_tendero>();
  world.add_kind<obj_entrar_tienda>();
  world.add_kind<obj_salir_tienda>();

  // Hotspot boxes, origin at the bottom centre of the threshold.
  auto zona = [&](const char* name, int w, int h) {
    // A sprite already known by that name is kept. The origin's x is a whole-number half, so a
    // width of 25 gives 12.
    if (!world.assets().find_sprite(name))
      world.assets().add_sprite(rt::Sprite::rectangle(name, w, h, rt::c_black, 255, w / 2, h));
  };
  zona(spr_zona_puerta_tienda_fuera, C12::kPuertaTiendaW, C12::kPuertaTiendaH);
  zona(spr_zona_puerta_tienda_dentro, T::kPuertaW, T::kPuertaH);

  // The hotspot sprites are not listed, being made just above.
  for (const char* s : {kFondo, spr_tienda_mostrador, spr_vendedor_quieto, spr_vendedor_hablar, spr_vendedor_botella,
                        spr_vendedor_tabaco})
    game.required_sprites.push_back(s);
  game.required_sounds.push_back("snd_moneda");

  // The door handlers run after this function has returned. They keep a copy of this pointer, so
  // the world must outlive them.
  rt::World* w = &world;
  Catalogue& cat = catalogue(game);
  // Each key must equal the clave() of its reply kind, or choosing the door would not reach
  // por_la_puerta.
  cat.on_text(Table::replies, "entrar_tienda",
              [w] { por_la_puerta(*w, "tienda", "calle_12", "obj_puerta_tienda_fuera"); });
  cat.on_text(Table::replies, "salir_tienda",
              [w] { por_la_puerta(*w, "calle_12", "tienda", "obj_puerta_tienda_dentro"); });

  // The door on calle_12's façade, at the spot the street paints it.
  game.room("calle_12").placements.push_back(
      rt::Placement{"obj_puerta_tienda_fuera", C12::kPuertaTiendaX, C12::kPuertaTiendaY});

  rt::RoomDef& r = game.room("tienda");
  r.background.sprite = kFondo;
  r.background.draw = nullptr;  // the painted shop replaces the frame's placeholder
  // Turns edges into a position and a scale, the obstacle being 16 units a side: a box from 0 to
  // 160 gets a scale of 10.
  auto caja = [](double left, double top, double right, double bottom) {
    return rt::Placement{"obj_obstaculo_caja", left, top, (right - left) / 16.0, (bottom - top) / 16.0, nullptr};
  };
  // The back wall down to the floor, and the counter: she walks in front of it.
  r.placements.push_back(caja(0, 0, T::kWidth, T::kParedAbajo + 4));
  // Starts at the wall's foot while the wall's box reaches 4 further down, so the two overlap and
  // leave no gap. It is 2 wider than the counter on either side and 1 deeper.
  r.placements.push_back(caja(T::kMostradorIzq - 2, T::kParedAbajo, T::kMostradorDer + 2, T::kMostradorAbajo + 1));
  r.placements.push_back(rt::Placement{"obj_tendero", T::kTenderoX, T::kTenderoY});
  r.placements.push_back(rt::Placement{"obj_tienda_mostrador", T::kMostradorX, T::kMostradorAbajo});
  r.placements.push_back(rt::Placement{"obj_puerta_tienda_dentro", T::kPuertaX, T::kPuertaY});
}

}  // namespace lira
