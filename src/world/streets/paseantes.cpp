// The spawners: the draw of the ordinary streets (timer 0 of obj_creacion_npcs), the bus's and
// the home's intruder.
#include <string>
#include <vector>

#include "frame/game.h"
#include "player/player.h"
#include "world/streets/streets.h"

namespace lira {

// Someone comes in half of the draws and the vagabond holds 4 of the 12 entries, so he turns up in
// 1 of 6 draws and each other kind in 1 of 24.
const std::vector<std::string>& paseantes_calle() {
  static const std::vector<std::string> k = {
      "obj_payaso",    "obj_ejecutivo", "obj_estudiante", "obj_gaspar",    "obj_predicador",   "obj_santa",
      "obj_vieja",     "obj_vagabundo", "obj_vagabundo",  "obj_vagabundo", "obj_vagabundo",    "obj_mercadonegro"};
  return k;
}

const std::vector<std::string>& paseantes_autobus() {
  static const std::vector<std::string> k = {"obj_payaso", "obj_ejecutivo", "obj_gaspar",
                                             "obj_santa",  "obj_vieja",     "obj_vagabundo"};
  return k;
}

// Both lists are taken by value, so the erasing below never touches the caller's. The bound of
// irandom is inclusive, hence the size minus one: 12 kinds give an index from 0 to 11.
std::vector<Sorteado> sortear(rt::Rng& rng, std::vector<std::string> kinds, std::vector<Sorteado> puntos) {
  std::vector<Sorteado> out;
  const int cuantos = rng.irandom(1);
  for (int i = 0; i < cuantos && !kinds.empty() && !puntos.empty(); ++i) {
    const std::size_t k = std::size_t(rng.irandom(int(kinds.size()) - 1));
    const std::size_t p = std::size_t(rng.irandom(int(puntos.size()) - 1));
    // Copied out before the erases, which shift the later entries down.
    out.push_back({kinds[k], puntos[p].x, puntos[p].y});
    kinds.erase(kinds.begin() + std::ptrdiff_t(k));
    puntos.erase(puntos.begin() + std::ptrdiff_t(p));
  }
  return out;
}

// The points go in with an empty kind, which sortear fills in for the ones it picks. The result
// lists what was drawn, even where create made nothing.
std::vector<Sorteado> poblar(rt::World& w, const std::vector<std::string>& kinds) {
  std::vector<Sorteado> puntos;
  for (rt::Entity* e : w.all<obj_spawn_npc>()) puntos.push_back({"", e->x, e->y});
  if (puntos.empty()) {
    // Level data without a point: nobody comes, rather than a pick from an empty list.
    aviso(w.room_name() + ": a passer-by spawner with no obj_spawn_npc; nobody comes");
    return {};
  }
  std::vector<Sorteado> picks = sortear(w.rng(), kinds, std::move(puntos));
  for (const Sorteado& s : picks) w.create(s.kind, s.x, s.y);
  return picks;
}

void sorteo_paseantes(obj_creacion_npcs& spawner) {
  spawner.sorteados = poblar(spawner.world(), paseantes_calle());
}

void obj_creacion_npcs_bus::on_create() { alarm[0] = 5; }  // plain frames

void obj_creacion_npcs_bus::on_alarm(int index) {
  if (index == 0) sorteados = poblar(world(), paseantes_autobus());
}

void obj_creacion_npc_casa_lira::on_create() { alarm[0] = 5; }

void obj_creacion_npc_casa_lira::on_alarm(int index) {
  if (index != 0) return;
  rt::World& w = world();
  // Leaving before the draw keeps sorteado at -1 and takes no number from the generator.
  if (gs(*this).puerta_lira != 0) return;
  sorteado = w.rng().irandom(1);
  if (sorteado == 0) return;
  rt::Entity* e = w.create("obj_vagabundo", x, y);
  if (!e || !e->alive()) return;
  // The cast gives null for an entity that is not an Interactable, so the field is set only where
  // it exists, while face_right is applied either way.
  if (auto* v = dynamic_cast<Interactable*>(e)) v->direccion = "derecha";
  face_right(*e);
}

}  // namespace lira
