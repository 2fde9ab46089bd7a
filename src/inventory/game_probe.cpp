/*
 * Answers reads, writes and questions about the running game by field name. Reads of the room,
 * player, menu, settings and display come from the live world or the settings, and other names
 * fall through to the game state. Writes go to the game state alone, with the pockets checked
 * first. The remaining methods look at which entities exist now or start a room change, and
 * nothing is cached between calls.
 */
#include "inventory/game_probe.h"

#include "conversation/opciones.h"
#include "frame/fades.h"
#include "frame/game.h"
#include "frame/state_probe.h"
#include "frame/titulo.h"
#include "inventory/inventario.h"
#include "player/nombres_visibles.h"
#include "player/pausa.h"

namespace lira {

namespace {
rt::Entity* player(rt::World& w) {
  // Null while the room holds no player; with several, the first one listed stands for them.
  auto v = w.all("obj_player");
  return v.empty() ? nullptr : v.front();
}
}  // namespace

std::optional<std::string> GameProbe::get(std::string_view field) {
  rt::World& w = game_.world();
  if (field == "room") return w.room_name();
  if (field == "player.x" || field == "player.y" || field == "player.sprite") {
    rt::Entity* p = player(w);
    // A missing player gives no value at all, while a player without a sprite reads as an empty
    // string.
    if (!p) return std::nullopt;
    if (field == "player.x") return format_number(p->x);
    if (field == "player.y") return format_number(p->y);
    return p->sprite_index ? p->sprite_index->name : std::string();
  }
  // How many names the hotspots show now (Space or the middle button held).
  if (field == "nombres") return std::to_string(nombres_visibles(w).size());
  // The menu up: the pause menu's page ("pausa", "volumen", "salir"), the title's question
  // ("nueva_partida"), or nothing.
  if (field == "menu") {
    // The pause menu is looked for first, so its page hides the title's question if both exist.
    if (const auto* m = w.first<obj_menu_pausa>()) {
      switch (m->pagina) {
        case PaginaPausa::volumen: return std::string("volumen");
        case PaginaPausa::salir: return std::string("salir");
        default: return std::string("pausa");
      }
    }
    const auto* t = w.first<obj_titulo>();
    return std::string(t && t->preguntando ? "nueva_partida" : "");
  }
  // The settings as the game keeps them, and the window as the backend says it is.
  const Ajustes& a = game_.ajustes;
  if (field == "ajustes.musica") return std::to_string(a.musica);
  if (field == "ajustes.efectos") return std::to_string(a.efectos);
  if (field == "ajustes.texto") return std::string(clave_velocidad(a.texto));
  if (field == "ajustes.idioma") return a.idioma;
  if (field == "ajustes.escala") return std::to_string(a.escala);
  if (field == "ajustes.pantalla_completa") return std::string(a.pantalla_completa ? "1" : "0");
  if (field == "pantalla_completa") return std::string(w.display().fullscreen ? "1" : "0");
  // Reached only by names not matched above, so a state field with one of those names could not be
  // read from here.
  return probe_get(game_.st, field);
}

bool GameProbe::set(std::string_view field, std::string_view value) {
  if (field == "bolsillos") {
    // Parsed into a scratch state, so a rejected list leaves the real pockets as they were.
    GameState parsed;
    if (!probe_set(parsed, field, value)) return false;
    const auto& items = parsed.bolsillos;
    if (items.size() > static_cast<std::size_t>(kPanelSlots)) return false;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const rt::Kind* k = game_.world().kinds().find(items[i]);
      // The kind must be registered and derive from obj_item_base; the base itself is refused
      // because it is no concrete item.
      if (!k || !k->is_a(obj_item_base::kind_info()) || k == &obj_item_base::kind_info()) return false;
      // Each item is compared with those before it, so a list naming item_dinero twice fails at
      // the second one.
      for (std::size_t j = 0; j < i; ++j)
        if (items[j] == items[i]) return false;
    }
    game_.st.bolsillos = items;
    return true;
  }
  return probe_set(game_.st, field, value);
}

std::string GameProbe::dump_json() { return probe_dump(game_.st); }

bool GameProbe::has_item(std::string_view kind) {
  for (const auto& k : game_.st.bolsillos)
    if (k == kind) return true;
  return false;
}

bool GameProbe::text_up() {
  rt::World& w = game_.world();
  return w.exists("obj_dialogo_base") || w.exists("obj_descripcion_base") || w.exists("obj_coger_base");
}

bool GameProbe::choice_up() { return game_.world().exists("obj_dialogo_opciones_base"); }

std::optional<rt::Point> GameProbe::option_point(std::string_view key) {
  for (auto* o : game_.world().all<obj_dialogo_opciones_base>()) {
    if (o->def().clave != key) continue;
    const rt::Box b = o->bbox();
    // An option with an empty box has no centre to aim at, so its own position is given instead.
    if (b.empty()) return rt::Point{o->x, o->y};
    return rt::Point{b.centre_x(), b.centre_y()};
  }
  return std::nullopt;
}

std::optional<bool> GameProbe::go(std::string_view door, std::string_view from) {
  // The two endings lead to no room: they restart the game after the black.
  if (!room_for_door(door) && door != "final" && door != "muerte") return false;
  // The copies give cambiar_sala strings of its own, since door and from are only views of the
  // caller's text.
  cambiar_sala(game_.world(), std::string(door), std::string(from));
  return true;
}

}  // namespace lira
