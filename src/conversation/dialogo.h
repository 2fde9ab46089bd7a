// Spoken lines: the line entity with its band and typewriter, and the conversation pattern that
// chains line entities of one conversation kind through the game-state counter `talk`.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "conversation/catalogue.h"
#include "frame/game_state.h"
#include "runtime/entity.h"
#include "runtime/kind.h"

namespace rt {
class World;
}

namespace lira {

// The character a conversation or a remark belongs to. The approach routines give the character
// entity itself (an id); an option gives the character's kind, which stands for its one entity
// in the room. Assigning an id works directly: `line->jefe = caller.id();`.
struct Jefe {
  rt::EntityId id = 0;
  std::string kind;

  Jefe() = default;
  Jefe(rt::EntityId entity) : id(entity) {}
  static Jefe of_kind(std::string kind_name) {
    Jefe j;
    j.kind = std::move(kind_name);
    return j;
  }
  bool empty() const { return id == 0 && kind.empty(); }
  // The entity now: by id when one was given, else the first live entity of the kind.
  rt::Entity* get(rt::World& world) const;
};

// The keys that do what a click does to a line or a remark: Space, Enter and the period.
bool tecla_de_linea(rt::Key k);

// Picture names of the line box.
inline constexpr const char* kBandaDialogo = "spr_banda_dialogo";
inline constexpr const char* kPasarTexto = "spr_pasar_texto";

// One line on screen. Frame counts here are plain frames, never paced.
struct obj_dialogo_base : rt::Entity {
  RT_KIND(obj_dialogo_base, rt::Entity)

  std::string bla;      // the whole text: label, colon, words; '#' breaks the line
  std::string blabla;   // the part typed so far
  int cant_letras = 0;  // characters of bla (code points)
  int cant_2 = 0;       // characters still hidden; keeps falling below 0
  int unavez = 0;       // 0 fading in, 1 shown, 2 complete, 3 closing
  std::string habla;    // speaker key
  Jefe jefe;

  // Band placement, recomputed after each draw so the band trails the camera by one frame.
  double banda_x = 0, banda_y = 10, banda_xscale = 1, banda_yscale = 40;

  void on_create() override;
  void on_begin_step() override;  // completion check
  void on_alarm(int index) override;  // timer 0: typewriter tick
  void on_global_left_pressed() override { pulsar(); }
  // On the key going down, as a click acts on the button going down.
  void on_key_pressed(rt::Key k) override {
    if (tecla_de_linea(k)) pulsar();
  }
  void on_step() override;  // fades
  void on_draw() override;

  // The press rule; a kind may replace it.
  virtual void pulsar();
  // The close step, run once when the fade-out ends. It must remove the entity (the default
  // only removes it).
  virtual void cerrar();

 private:
  bool cerrado_ = false;
};

// Setup of a line: bla from the line table (running the key's side effect), then the trailer.
// A key missing from the table logs one line and shows kSinTexto.
void dialogo(obj_dialogo_base& line, std::string_view key);

// What a line, option or remark shows when its key has no text.
inline constexpr const char* kSinTexto = "...";
// The text of `key` in `table` for the setup routines (side effect included); a missing key
// logs one line naming the entity's kind and gives kSinTexto.
std::string texto_o_aviso(rt::Entity& e, Table table, std::string_view key);

// ---------------------------------------------------------------------------------------------
// The conversation pattern. A conversation kind derives from obj_conversacion_base and returns
// its tables from def(); the base does the creation and the close step from them.

// How the player stands for a speaker.
enum class PosePlayer {
  hablar,   // her talking pose at the standard speed
  quieta,   // her idle pose, animation stopped
  igual,    // leave her as she is
};

struct LineaConv {
  int talk;
  std::string clave;  // line key
  std::string habla;  // speaker key
};

struct HablanteConv {
  std::string habla;
  PosePlayer player = PosePlayer::igual;
  std::string pose_personaje;  // empty: the character is left as it is
  double vel_personaje = 1;    // multiple of velocidad_animaciones
};

class obj_conversacion_base;

enum class Cierre {
  siguiente,  // the next line: `talk` = siguiente
  menu,       // the options of `opciones` (kind names), created in that order
  fin,        // end: locks released, idle poses, then `efecto`
  propio,     // kind-specific: `efecto` does everything but removing the line
};

struct CierreConv {
  int talk;
  Cierre tipo = Cierre::siguiente;
  int siguiente = 0;
  std::vector<std::string> opciones;
  // siguiente: runs after the successor is created, with the successor; menu: after the options
  // are created; fin: after the idle poses; propio: the whole close.
  std::function<void(obj_conversacion_base& line, rt::Entity* successor)> efecto;
  // fin: the character's pose instead of its idle pose (empty: its idle pose).
  std::string pose_fin_personaje;
};

struct ConversacionDef {
  std::string personaje;  // kind name of the character, used when jefe gives none
  std::vector<LineaConv> lineas;
  std::vector<HablanteConv> hablantes;
  std::vector<CierreConv> cierres;
  // Optional: a new value of `talk` from the story state (return `talk` to keep it).
  std::function<int(const GameState&, int talk)> inicio_forzado;
  bool bloquea_accion = true;  // false for the few kinds that leave `accion` alone
};

// Builders of the close steps, so that a kind's tables read as rows.
using EfectoCierre = std::function<void(obj_conversacion_base& line, rt::Entity* successor)>;
// The next line, `talk` = next; `efecto` runs with the new line.
CierreConv siguiente(int talk, int next, EfectoCierre efecto = nullptr);
// The options of `opciones` (kind names), in that order; `efecto` runs after they are created.
CierreConv menu(int talk, std::vector<std::string> opciones, EfectoCierre efecto = nullptr);
// The end (locks released, idle poses; the character in `pose_personaje` when given), then
// `efecto`.
CierreConv fin(int talk, std::string pose_personaje = "", EfectoCierre efecto = nullptr);
// The kind's own close: `efecto` does everything but removing the line.
CierreConv propio(int talk, EfectoCierre efecto);
// Lines that follow one another: talk -> talk + 1 for every talk of [from, to).
void seguidas(ConversacionDef& d, int from, int to);

class obj_conversacion_base : public obj_dialogo_base {
  RT_KIND(obj_conversacion_base, obj_dialogo_base)

 public:
  // The kind's tables (the base itself has none).
  virtual const ConversacionDef& def() const;

  // A `talk` with no line, no close step or a menu with no option logs one line and ends the
  // conversation as an end step does (locks released, idle poses); nothing is thrown.
  void on_create() override;
  void cerrar() override;

  // The end of the conversation: locks released, the line removed, the player and the
  // character in their idle poses (the character in `pose_fin_personaje` when given).
  void terminar(const std::string& pose_fin_personaje = "");

  // The conversation's character: jefe, or the first entity of def().personaje.
  rt::Entity* personaje();
  // Sets a character's pose by picture name, restarting it when it changes, at `vel` picture
  // frames per frame before pacing.
  void pose_personaje(const std::string& sprite, double vel);

 protected:
  // Kind-specific extras, after the line is set up and the speaker's poses are applied.
  virtual void extras() {}
  // Applies the speaker table row of `habla`.
  void aplicar_hablante();
};

// For a close step of its own that picks the successor: `talk` set, and a new line of the
// closing line's kind with the same jefe (the close step removes the closing line).
void seguir(obj_conversacion_base& line, int talk);

// Poses of the player used by lines and remarks (she may be absent in a test room).
void player_pose_hablar(rt::World& world);   // talking pose, standard speed
void player_pose_quieta(rt::World& world, bool parada);  // idle pose; stopped when `parada`

// The bus passenger's conversation.
class obj_dialogo_teodor : public obj_conversacion_base {
  RT_KIND(obj_dialogo_teodor, obj_conversacion_base)

 public:
  const ConversacionDef& def() const override;
  void on_step() override;  // holds the bird poses on their last frame

 protected:
  void extras() override;
};

}  // namespace lira
