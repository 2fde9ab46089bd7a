// What the three rooms of the ending share: the pictures they ask for, her poses in the two
// scenes that hold the input, the wait before each scene, and the pieces of their tables.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "player/interactables.h"
#include "runtime/room.h"

namespace lira {

// Her poses before the priest's lattice and the doctor.
inline constexpr const char* spr_final_quieta = "spr_final_quieta";
inline constexpr const char* spr_final_hablar = "spr_final_hablar";
inline constexpr const char* spr_final_ojos = "spr_final_ojos";
inline constexpr const char* spr_final_triste = "spr_final_triste";

// The priest.
inline constexpr const char* spr_cura_quieto = "spr_cura_quieto";
inline constexpr const char* spr_cura_santiguar = "spr_cura_santiguar";
inline constexpr const char* spr_cura_hablar = "spr_cura_hablar";
inline constexpr const char* spr_cura_hablar_2 = "spr_cura_hablar_2";
// The doctor at his desk.
inline constexpr const char* spr_malo_quieto = "spr_malo_quieto";
inline constexpr const char* spr_malo_hablar = "spr_malo_hablar";
inline constexpr const char* spr_malo_hablar_tel = "spr_malo_hablar_tel";
inline constexpr const char* spr_malo_colgar = "spr_malo_colgar";
// The two orderlies he calls in.
inline constexpr const char* spr_celador_1_quieto = "spr_celador_1_quieto";
inline constexpr const char* spr_celador_1_andar = "spr_celador_1_andar";
inline constexpr const char* spr_celador_2_quieto = "spr_celador_2_quieto";
inline constexpr const char* spr_celador_2_andar = "spr_celador_2_andar";

// Helpers of the three rooms (kept apart from the names other places use for theirs).
namespace church {

// Something of a conversation or a remark is on screen: a line, a remark or a choice.
bool hay_texto(rt::World& w);

// In the confessional and the office the scene holds the input to the end: she keeps her
// ending poses, and the inventory button, which would hand the input back when its panel
// closes, is put away.
void preparar_escena(rt::World& w, const char* pose_quieta);

// The player's pose in a scene line: the picture from its first frame at `vel` x the standard
// animation speed (0: still).
void pose_final(rt::World& w, const char* pose, double vel);
// Her pose for each speaker of a scene: the row of `habla`, if there is one.
struct PoseHablante {
  const char* habla;
  const char* pose;
  double vel;  // x the standard speed; 0 still
};
void pose_de(rt::World& w, const std::string& habla, const std::vector<PoseHablante>& tabla);

// The line closes without giving the input back: it removes itself and the room changes.
CierreConv a_sala(int talk, std::string door, std::string door_anterior,
                  std::function<void(obj_conversacion_base&)> antes = nullptr);
rt::Placement velas(const char* sprite);

}  // namespace church

// The candles of a room flicker: flames and their glow, laid over the painted room behind
// every character. The placement gives the picture (velas()).
struct obj_velas : rt::Entity {
  RT_KIND(obj_velas, rt::Entity)
  void on_create() override;
};

// An option kind of the ending: its data in def().
#define LIRA_OPCION_FINAL(Name)              \
  struct Name : obj_dialogo_opciones_base {  \
    RT_KIND(Name, obj_dialogo_opciones_base) \
    const OpcionDef& def() const override;   \
  };

// The priest's remark: the priest, the doctor and the two men all answer "mirar" with it.
struct obj_descripcion_cura : obj_descripcion_base {
  RT_KIND(obj_descripcion_cura, obj_descripcion_base)
  std::string clave() const override { return "cura"; }
};

}  // namespace lira
