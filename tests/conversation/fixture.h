// A test room with the player, the pointer controller and stand-ins for the characters the
// conversations talk to, on top of the in-process harness.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "frame/game.h"
#include "player/interactables.h"
#include "player/player.h"
#include "support/harness.h"

namespace lira::test {

// Stand-ins for the bus passenger and the bus front until the bus line brings them (then the real
// kinds are used: the stand-ins are only registered when no kind of that name exists).
struct obj_teodor : obj_npc_base {
  RT_KIND(obj_teodor, obj_npc_base)
  void on_create() override {
    create_npc(*this, "spr_teodor_vivo_quieto", "izquierda", "Teodor");
    set_pose(*this, "spr_teodor_vivo_quieto");
    patron.clave_hablar = "Teodor";
    patron.clave_coger = "Teodor";
    patron.coger = "obj_coger_no_A";
    patron.dialogo = "obj_dialogo_teodor";
    patron.descripcion = "obj_dialogo_no";
  }
};

// The bus front: only its timer 0 matters here.
struct obj_bus_delante : rt::Entity {
  RT_KIND(obj_bus_delante, rt::Entity)
};

// A thing with the standard pattern: "mirar" shows the can't-talk remark at once.
struct obj_cosa : obj_objeto_base {
  RT_KIND(obj_cosa, obj_objeto_base)
  void on_create() override {
    create_item(*this, "spr_cosa", "Cosa");
    set_pose(*this, "spr_cosa");
    patron.clave_hablar = "obj_player";
    patron.dialogo = "obj_dialogo_no";
    patron.hablar_camina = false;
    patron.descripcion = "obj_dialogo_no";
  }
};

// A line that shows the test key `clave` (set before creating it through `siguiente_clave`).
struct obj_linea_prueba : obj_dialogo_base {
  RT_KIND(obj_linea_prueba, obj_dialogo_base)
  // Frame of the close step, written where the test asked: the entity itself is freed after it.
  std::int64_t* cerrada_en = nullptr;
  void on_create() override {
    obj_dialogo_base::on_create();
    dialogo(*this, gs(*this).talk == 2 ? "prueba_larga" : "prueba_80");
  }
  void cerrar() override {
    if (cerrada_en) *cerrada_en = world().frame() + 1;  // the frame being run
    obj_dialogo_base::cerrar();
  }
};

inline constexpr const char* kTestLines =
    "prueba_80 = Lira: Ochenta letras contadas una a una, con tildes: ¿qué niña? ¡Sí, señor!.....\n"
    "prueba_larga = Lira: Una línea bastante larga que no cabe en una sola fila del cuadro y se "
    "parte sola#y esta va aparte.\n";

inline constexpr const char* kTestOptions =
    "prueba_op_1 = Primera respuesta.\n"
    "prueba_op_2 = Segunda respuesta.\n"
    "prueba_op_3 = Tercera respuesta.\n";

inline constexpr const char* kRoom = "sala_prueba";

inline Harness::Options options() {
  Harness::Options o;
  o.extra_sprites = {"spr_cosa"};
  o.setup = [](rt::World& w, Game& g) {
    catalogue(g).load("tests/texts/lineas.txt", kTestLines);
    catalogue(g).load("tests/texts/opciones.txt", kTestOptions);
    // The passenger's poses with enough frames to see an animation hold.
    for (const char* pose : {"spr_teodor_vivo_quieto", "spr_teodor_vivo_hablando",
                             "spr_teodor_muerto_hablando", "spr_teodor_vivo_pajaro",
                             "spr_teodor_muerto_pajaro", "spr_teodor_mata_pajaro",
                             "spr_teodor_muerto_quieto"}) {
      const rt::Sprite* real = w.assets().find_sprite(pose);
      if (real && real->frame_count() >= 3) continue;
      std::vector<std::uint8_t> rgba(16 * 6 * 40 * 4, 200);
      w.assets().add_sprite(rt::Sprite::from_strip(pose, 16, 40, 6, rgba, 8, 39, false));
    }
    if (!w.kinds().find("obj_teodor")) w.add_kind<obj_teodor>();
    if (!w.kinds().find("obj_bus_delante")) w.add_kind<obj_bus_delante>();
    w.add_kind<obj_cosa>();
    w.add_kind<obj_linea_prueba>();
    rt::RoomDef r;
    r.name = kRoom;
    r.width = 800;
    r.placements.push_back(rt::Placement{"obj_player", 100, 140});
    // The pacing controller makes its pointer controller at the room start, as in every room.
    w.add_room(r);
  };
  return o;
}

struct Sala {
  Harness h{options()};
  Sala() {
    h.st().trama = 2;  // bag poses
    h.enter(kRoom);
    h.point(200, 60);  // over nothing
    h.frames(2);
  }
  GameState& st() { return h.st(); }
  rt::World& w() { return h.world(); }
  // A key tapped within the next frame, down and up, as `key NAME` in a script.
  void tecla(rt::Key k) {
    w().input().key_pressed_event(k);
    w().input().key_released_event(k);
    h.tick();
  }
  obj_player& player() { return *the_player(h.world()); }
  // Presses and releases within the next frame (a click that fits in one frame).
  void press_now() {
    w().input().left_button(true);
    h.tick();
    w().input().left_button(false);
  }
  // The recorded draw calls of the last frame.
  const std::vector<rt::RecordingRenderer::Call>& calls() { return h.renderer().calls; }
  std::vector<rt::RecordingRenderer::Call> calls_of(const std::string& label_prefix) {
    std::vector<rt::RecordingRenderer::Call> out;
    for (const auto& c : calls())
      if (c.what.rfind(label_prefix, 0) == 0) out.push_back(c);
    return out;
  }
  std::vector<rt::RecordingRenderer::Call> texts() {
    std::vector<rt::RecordingRenderer::Call> out;
    for (const auto& c : calls())
      if (c.type == rt::RecordingRenderer::Call::text) out.push_back(c);
    return out;
  }
};

}  // namespace lira::test
