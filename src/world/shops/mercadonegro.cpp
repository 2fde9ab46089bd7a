#include "world/shops/mercadonegro.h"

#include "frame/game.h"
#include "inventory/inventario.h"
#include "player/player.h"
#include "runtime/world.h"
#include "world/shops/art/shops_art.h"
#include "world/shops/shops.h"

namespace lira {

namespace {

// The third field stays null, so a sale here has no hand-over pose.
constexpr Articulo kRevolver{"item_pistola", 100};
constexpr Articulo kCuchillo{"item_cuchillo", 80};
constexpr Articulo kGas{"item_gas_pimienta", 50};

// True while the article is not in her pockets; this drops a bought article from the menu.
bool falta(const GameState& st, const char* item) { return !bolsillo_tiene(st, item); }

}  // namespace

void obj_mercadonegro::on_create() {
  set_pose(*this, spr_mercadonegro_quieto, 0);
  create_npc(*this, spr_mercadonegro_quieto, "derecha", "nombre_mercadonegro");
  // He glances up and down the street now and then.
  reposo = {.fin = spr_mercadonegro_quieto};
  // Talking to him creates the conversation by this kind name.
  patron = {.clave_hablar = "mercadonegro", .dialogo = "obj_dialogo_mercadonegro",
            .descripcion = "obj_descripcion_mercadonegro", .clave_coger = "mercadonegro", .coger = "obj_coger_no_A"};
}

void obj_mercadonegro::on_animation_end() {
  // While the menu is up the goods stay on show: the display's closing frames loop.
  if (pose_is(*this, spr_mercadonegro_mercancia)) {
    // Returning here keeps the base handler from acting on the display pose, which would otherwise
    // get its usual end-of-animation handling.
    image_index = assets::shops_frames::kMercanciaBucle;
    return;
  }
  obj_npc_base::on_animation_end();
}

namespace {

// Built on the first call and shared by all instances of the conversation, so nothing that changes
// during play may be stored in it.
const ConversacionDef& mercadonegro_def() {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_mercadonegro";
    c.lineas = {
        {1, "mercadonegro_1", "mercadonegro"},    {2, "mercadonegro_2", "Lira"},
        {3, "mercadonegro_3", "mercadonegro"},    {4, "mercadonegro_4", "Lira"},
        {5, "mercadonegro_5", "mercadonegro"},    {6, "mercadonegro_6_A", "Lira"},
        {7, "mercadonegro_7_B", "Lira"},          {8, "mercadonegro_8_C", "Lira"},
        {9, "mercadonegro_9_D", "Lira"},          {10, "mercadonegro_10", "mercadonegro"},
        {11, "mercadonegro_11", "mercadonegro"},
    };
    c.hablantes = {
        {"Lira", PosePlayer::hablar, spr_mercadonegro_quieto, 1},
        {"mercadonegro", PosePlayer::quieta, spr_mercadonegro_hablar, 1},
    };
    c.cierres = {
        siguiente(1, 2),
        siguiente(2, 3),
        siguiente(3, 4),
        siguiente(4, 5),
        // The offer reflects the pockets at the moment the menu opens.
        menu_si(5,
                {{"obj_dia_mercadonegro_6_A", [](const GameState& st) { return falta(st, "item_pistola"); }},
                 {"obj_dia_mercadonegro_7_B", [](const GameState& st) { return falta(st, "item_cuchillo"); }},
                 {"obj_dia_mercadonegro_8_C", [](const GameState& st) { return falta(st, "item_gas_pimienta"); }},
                 {"obj_dia_mercadonegro_9_D", nullptr}},
                [](obj_conversacion_base& line) {
                  // Starts the display as the menu opens; on_animation_end then keeps it looping.
                  line.pose_personaje(spr_mercadonegro_mercancia, gs(line).velocidad_animaciones);
                }),
        compra(6, kRevolver, 10, 11),
        compra(7, kCuchillo, 10, 11),
        compra(8, kGas, 10, 11),
        fin(9, spr_mercadonegro_quieto),
        fin(10, spr_mercadonegro_quieto),
        fin(11, spr_mercadonegro_quieto),
    };
    return c;
  }();
  return d;
}

// The number in talk must be that of the line repeating the choice, since its entry in cierres
// carries out the sale.
OpcionDef opcion_mercadonegro(const char* clave, int slot, int talk) {
  return opcion(clave, slot, talk, "obj_dialogo_mercadonegro", "obj_mercadonegro");
}

}  // namespace

const ConversacionDef& obj_dialogo_mercadonegro::def() const { return mercadonegro_def(); }

void obj_dialogo_mercadonegro::extras() {
  // The arrival opens his talk where she stands, without turning them: they face each other
  // here, so that he never talks to her over his shoulder.
  rt::Entity* m = personaje();
  obj_player* p = the_player(world());
  // Both are needed to compare positions; equal x falls to the second branch.
  if (!m || !p) return;
  auto* i = dynamic_cast<Interactable*>(m);
  if (m->x < p->x) {
    face_right(*m);
    face_left(*p);
    // The stored direction is changed along with the picture so that the two agree.
    if (i) i->direccion = "derecha";
  } else {
    face_left(*m);
    face_right(*p);
    if (i) i->direccion = "izquierda";
  }
}

// Pepper spray, knife and revolver from slot 2 up, each moved down for every one absent before it.
LIRA_OPCION(obj_dia_mercadonegro_6_A, [] {
  OpcionDef o = opcion_mercadonegro("mercadonegro_6_A", 4, 6);
  // With neither article owned the result is 4, as in the fixed slot above; owning the spray gives
  // 3, and owning both gives 2.
  o.slot_regla = [](const GameState& st) { return slot_tras(st, 2, {"item_gas_pimienta", "item_cuchillo"}); };
  return o;
}())
LIRA_OPCION(obj_dia_mercadonegro_7_B, [] {
  OpcionDef o = opcion_mercadonegro("mercadonegro_7_B", 3, 7);
  // Slot 3 while the spray is on offer, slot 2 once she has it.
  o.slot_regla = [](const GameState& st) { return slot_tras(st, 2, {"item_gas_pimienta"}); };
  return o;
}())
LIRA_OPCION(obj_dia_mercadonegro_8_C, opcion_mercadonegro("mercadonegro_8_C", 2, 8))
LIRA_OPCION(obj_dia_mercadonegro_9_D, opcion_mercadonegro("mercadonegro_9_D", 1, 9))

void install_mercadonegro(rt::World& world, Game& game) {
  // The menu and patron name these kinds by string, so an option added to the table needs its kind
  // registered here too.
  world.add_kind<obj_mercadonegro>();
  world.add_kind<obj_dialogo_mercadonegro>();
  world.add_kind<obj_dia_mercadonegro_6_A>();
  world.add_kind<obj_dia_mercadonegro_7_B>();
  world.add_kind<obj_dia_mercadonegro_8_C>();
  world.add_kind<obj_dia_mercadonegro_9_D>();
  world.add_kind<obj_descripcion_mercadonegro>();
  for (const char* s : {spr_mercadonegro_quieto, spr_mercadonegro_hablar, spr_mercadonegro_mercancia})
    game.required_sprites.push_back(s);
}

}  // namespace lira
