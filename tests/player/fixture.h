// A test room with a wall, a pillar that no path crosses, and small test kinds for the three
// archetypes. Kinds named like the game's own ones (obj_vieja, obj_vagabundo, ...) stand in for
// them in the arrival dispatch, which goes by kind name.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/game.h"
#include "player/control_ui.h"
#include "player/interactables.h"
#include "player/player.h"
#include "player/walk_grid.h"
#include "support/harness.h"

namespace lira::test {

// What an approach opened; it records its owner.
struct obj_prueba_abierto : rt::Entity {
  RT_KIND(obj_prueba_abierto, rt::Entity)
};

inline Patron patron_de(const std::string& clave) {
  Patron p;
  p.clave_hablar = clave;
  p.dialogo = "obj_prueba_abierto";
  p.descripcion = "obj_prueba_abierto";
  p.clave_coger = clave;
  p.coger = "obj_prueba_abierto";
  return p;
}

// A character whose key has no dispatch row.
struct obj_prueba_npc : obj_npc_base {
  RT_KIND(obj_prueba_npc, obj_npc_base)
  void on_create() override {
    set_pose(*this, "spr_prueba_alto");
    create_npc(*this, "spr_prueba_alto", "izquierda", "Prueba");
    patron = patron_de("grandote_1");
  }
};

// Stands in for the old woman of the streets: "vieja" has a "hablar" row.
struct obj_vieja : obj_npc_base {
  RT_KIND(obj_vieja, obj_npc_base)
  void on_create() override {
    set_pose(*this, "spr_prueba_alto");
    create_npc(*this, "spr_prueba_alto", "izquierda", "Vieja");
    patron = patron_de("vieja");
  }
};

struct obj_vagabundo : obj_npc_base {
  RT_KIND(obj_vagabundo, obj_npc_base)
  void on_create() override {
    set_pose(*this, "spr_vagabundo_quieto");
    create_npc(*this, "spr_vagabundo_quieto", "izquierda", "Vagabundo");
    patron = patron_de("vagabundo");
  }
};

struct obj_prueba_cosa : obj_objeto_base {
  RT_KIND(obj_prueba_cosa, obj_objeto_base)
  void on_create() override {
    set_pose(*this, "spr_prueba");
    create_item(*this, "spr_prueba", "Cosa");
    patron = patron_de("cosa");
  }
};

struct obj_prueba_puerta : obj_puerta_base {
  RT_KIND(obj_prueba_puerta, obj_puerta_base)
  void on_create() override {
    set_pose(*this, "spr_prueba");
    create_puerta(*this, "Puerta");
  }
};

inline constexpr int kRoomW = 284;  // as wide as the view, so the view never scrolls
inline constexpr int kLinea = 140;

// sala_prueba: 284 x 160; the wall covers y 0..100; a pillar covers x 20..40, top to bottom.
// The player stands at (100, 140).
inline Harness::Options opciones() {
  Harness::Options o;
  o.extra_sprites = {"spr_vagabundo_quieto"};
  o.setup = [](rt::World& w, Game&) {
    w.add_kind<obj_prueba_abierto>();
    w.add_kind<obj_prueba_npc>();
    w.add_kind<obj_vieja>();
    w.add_kind<obj_vagabundo>();
    w.add_kind<obj_prueba_cosa>();
    w.add_kind<obj_prueba_puerta>();
    // 16 x 16 and a tall 16 x 60 picture, both with the origin at the bottom centre.
    std::vector<std::uint8_t> small(16 * 16 * 4 * 2, 200), tall(16 * 60 * 4, 200);
    w.assets().add_sprite(rt::Sprite::from_strip("spr_prueba", 16, 16, 2, small, 8, 15, false));
    w.assets().add_sprite(rt::Sprite::from_strip("spr_prueba_alto", 16, 60, 1, tall, 8, 59, false));

    rt::RoomDef r;
    r.name = "sala_prueba";
    r.width = kRoomW;
    r.placements.push_back(rt::Placement{"obj_player", 100, kLinea});
    r.placements.push_back(rt::Placement{"obj_obstaculo_caja", 0, 0, kRoomW / 16.0, 100 / 16.0});
    r.placements.push_back(rt::Placement{"obj_obstaculo_caja", 20, 0, 20 / 16.0, 160 / 16.0});
    r.creation_code = [](rt::World& world) {
      game(world).st.linea = kLinea;
      // Entered directly, without the title's pacing controller to make it.
      if (!world.exists("obj_rendimiento")) world.create("obj_control_ui", 0, 0);
    };
    w.add_room(r);
  };
  return o;
}

class Sala : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<Harness>(opciones());
    h->enter("sala_prueba");
    h->st().trama = 2;
    h->point(100, 150);
    h->tick();
  }
  obj_player& p() { return *h->first<obj_player>(); }
  template <class T>
  T& put(double x, double y) { return *h->world().create<T>(x, y); }
  // Holds the left button for n frames with the pointer at (x, y), then releases it.
  void hold_at(double x, double y, int n) {
    h->point(x, y);
    h->hold(n);
  }
  bool walk_ends(int max = 2000) {
    return h->until([&] { return p().moviendose == 0 && !p().path_active; }, max);
  }
  void verbo(const std::string& v) { h->st().actividad = v; }
  std::unique_ptr<Harness> h;
};

}  // namespace lira::test
