#include "world/church/despacho.h"

#include "frame/game.h"
#include "frame/sound.h"
#include "player/player.h"
#include "runtime/grid.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/church/art/church_art.h"
#include "world/church/church.h"

namespace lira {

namespace {

namespace L = assets::church_layout;
using namespace church;

constexpr const char* kFondo = "despacho";
constexpr const char* spr_despacho_puerta = "spr_despacho_puerta";
constexpr const char* snd_puerta = "snd_puerta_casa";
constexpr double kMitad = 0.5;      // the doctor moves at half the standard rate
constexpr double kPaso = 0.6;       // the men's walking speed, pixels per frame
constexpr double kFundido = 36;     // frames of the last fade-out, over which the music dies

// The door's frames.
enum PuertaFrame { cerrada = 0, entornada = 1, abierta = 2 };

// Looks among the inactive entities because Celador::on_create() takes each man out of play. Once
// entrar() has activated him, a second call no longer finds him.
void entrar_celador(rt::World& w, const rt::Kind& kind) {
  for (rt::Entity* e : w.inactive(kind))
    if (auto* c = dynamic_cast<Celador*>(e)) c->entrar();
}

}  // namespace

// --- the doctor -------------------------------------------------------------------------------

void obj_malo::on_create() {
  GameState& st = gs(*this);
  set_pose(*this, spr_malo_quieto, 0);
  create_npc(*this, spr_malo_quieto, "derecha", "nombre_doctor_despacho");
  vel_animacion = kMitad * st.velocidad_animaciones;
  animar(*this);  // he waits, breathing, for her to be ready
  patron = {.descripcion = "obj_descripcion_cura", .usar_no = false};
  bloquear(world());
  // The first try at opening the talk; on_alarm() puts it off for as long as text is up.
  arm(*this, 0, 240);
  preparar_escena(world(), spr_final_quieta);
}

// Alarm 0 belongs to the scene and the other indexes go to the base class. While text is showing,
// it re-arms itself for one frame and tries again, so the talk never opens over another line. Talk
// is set to 31 before the dialogue is created, since 31 is the first line in def().
void obj_malo::on_alarm(int index) {
  if (index != 0) {
    obj_npc_base::on_alarm(index);
    return;
  }
  rt::World& w = world();
  if (hay_texto(w)) {
    alarm[0] = 1;
    return;
  }
  gs(*this).talk = 31;
  crear_con_jefe(w, "obj_dialogo_malo", x, y, id());
}

// Chains the phone poses: when the talking animation has run through, he hangs up, and when that
// ends he holds its last frame. With 4 frames, for instance, he would stop at index 3. Both speeds
// go to zero so that the hanging up doesn't loop.
void obj_malo::on_animation_end() {
  if (pose_is(*this, spr_malo_hablar_tel)) {
    set_pose(*this, spr_malo_colgar, 0);
  } else if (pose_is(*this, spr_malo_colgar)) {
    image_index = image_number() - 1;
    vel_animacion = 0;
    image_speed = 0;
  }
}

// --- the two men ------------------------------------------------------------------------------

void Celador::on_create() {
  set_pose(*this, quieto(), 0);
  create_npc(*this, quieto(), "izquierda", "nombre_maton_despacho");
  vel_animacion = kMitad * gs(*this).velocidad_animaciones;
  patron = {.descripcion = "obj_descripcion_cura", .usar_no = false};
  // The layout says where they will stand; until the call they wait outside.
  destino_x_ = x;
  // Saved now because entrar() overwrites x and y with the door's position.
  destino_y_ = y;
  world().deactivate(*this);
}

// Activates him first, then moves him to the doorway, 3 pixels below the door's own y, and walks
// him along a two-point path to the place saved in on_create(). on_path_end() takes over when he
// arrives.
void Celador::entrar() {
  rt::World& w = world();
  w.activate(*this);
  x = L::kPuertaX;
  y = L::kPuertaY + 3;
  set_pose(*this, andar(), 0);
  face_left(*this);
  direccion = "izquierda";
  vel_animacion = gs(*this).velocidad_animaciones;
  animar(*this);
  rt::Path camino;
  camino.add(x, y);
  camino.add(destino_x_, destino_y_);
  path_start(camino, kPaso * gs(*this).vel_obj, true);
}

// Back to standing at half the animation rate, since entrar() raised it to the full rate for the
// walk.
void Celador::on_path_end() {
  set_pose(*this, quieto(), 0);
  face_left(*this);
  vel_animacion = kMitad * gs(*this).velocidad_animaciones;
  animar(*this);
}

// --- the door ---------------------------------------------------------------------------------

void obj_despacho_puerta::on_create() {
  set_pose(*this, spr_despacho_puerta, cerrada);
  image_speed = 0;
  depth = 160 - y;
}

// Starts the whole door sequence at once, all four alarms counting from this call. The door is
// ajar immediately, opens at 6 as the first man enters, lets the second in at 50, is ajar again at
// 160 and shuts at 168. The second man must be called before 160, while the door still stands
// open.
void obj_despacho_puerta::llamar() {
  image_index = entornada;
  fx(*this, snd_puerta);
  arm(*this, 0, 6);
  arm(*this, 1, 50);
  arm(*this, 2, 160);
  arm(*this, 3, 168);
}

void obj_despacho_puerta::on_alarm(int index) {
  rt::World& w = world();
  switch (index) {
    case 0:
      image_index = abierta;
      entrar_celador(w, obj_maton_1::kind_info());
      break;
    case 1:
      entrar_celador(w, obj_maton_2::kind_info());
      break;
    case 2:
      image_index = entornada;
      break;
    case 3:
      image_index = cerrada;
      fx(*this, snd_puerta);
      break;
    default:
      break;
  }
}

// --- his talk ---------------------------------------------------------------------------------

const ConversacionDef& obj_dialogo_malo::def() const {
  // Built on the first call and kept from then on, so the returned reference stays valid.
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_malo";
    c.lineas = {
        {31, "iglesia_31", "malo"},     {32, "iglesia_32", "malo"},     {33, "iglesia_33", "malo"},
        {34, "iglesia_34", "malo"},     {35, "iglesia_35", "malo_2"},   {36, "iglesia_36", "Lira"},
        {37, "iglesia_37", "malo_2"},   {38, "iglesia_38", "malo_tel"}, {39, "iglesia_39", "malo"},
        {40, "iglesia_40", "malo"},     {41, "iglesia_41_N", "Lira"},   {42, "iglesia_42_O", "Lira"},
        {43, "iglesia_43", "malo_2"},
    };
    // Her poses are set in extras(); these are his.
    c.hablantes = {
        {"malo", PosePlayer::igual, spr_malo_hablar, kMitad},
        {"malo_2", PosePlayer::igual, spr_malo_hablar, kMitad},
        {"malo_tel", PosePlayer::igual, spr_malo_hablar_tel, kMitad},
        {"Lira", PosePlayer::igual, spr_malo_quieto, kMitad},
    };
    for (int t = 31; t < 40; ++t) c.cierres.push_back(siguiente(t, t + 1));
    // Yes sits in slot 2, no in slot 1; both answers get the same last word.
    c.cierres.push_back(menu(40, {"obj_dia_cura_41_N", "obj_dia_cura_42_O"}));
    // Without its own jump to 43, the yes answer would have no way past the no line, 42.
    c.cierres.push_back(siguiente(41, 43));
    c.cierres.push_back(siguiente(42, 43));
    c.cierres.push_back(a_sala(43, "final", "despacho", [](obj_conversacion_base& line) {
      line.world().create<obj_despacho_silencio>(0, 0);
    }));
    return c;
  }();
  return d;
}

// "malo" and "malo_2" give the doctor the same sprite; they differ only here, where the second
// makes her sad.
void obj_dialogo_malo::extras() {
  static const std::vector<PoseHablante> kPoses = {
      {"malo", spr_final_quieta, 0},
      {"malo_2", spr_final_triste, kMitad},
      {"malo_tel", spr_final_quieta, 0},
      {"Lira", spr_final_hablar, 1},
  };
  rt::World& w = world();
  pose_de(w, habla, kPoses);
  // Hung up: his men are at the door.
  if (gs(*this).talk == 39)
    for (auto* puerta : w.all<obj_despacho_puerta>()) puerta->llamar();
}

namespace {
// Ties an answer to this dialogue and to the doctor; its talk number must have a closing in def(),
// as 41 and 42 do.
OpcionDef despacho(const char* clave, int slot, int talk) {
  return opcion(clave, slot, talk, "obj_dialogo_malo", "obj_malo");
}
}  // namespace

LIRA_OPCION(obj_dia_cura_42_O, despacho("iglesia_42_O", 1, 42))
LIRA_OPCION(obj_dia_cura_41_N, despacho("iglesia_41_N", 2, 41))

// --- the silence ------------------------------------------------------------------------------

void obj_despacho_silencio::on_step() {
  rt::World& w = world();
  // Each step takes off 1/36, so a gain of 1 lasts about 36 steps.
  ganancia -= 1.0 / kFundido;
  if (ganancia > 0) {
    volumen(w, bso_consulta, ganancia);
    return;
  }
  // Stopped before the gain goes back to 1, or the music would jump to full volume at the end of
  // the fade.
  stop_sonido(w, bso_consulta);
  volumen(w, bso_consulta, 1);  // the gain stays with the sound: the next visit plays it full
  w.destroy(*this);
}

// --- the room ---------------------------------------------------------------------------------

void install_despacho(rt::World& world, Game& game) {
  world.add_kind<obj_malo>();
  world.add_kind<obj_maton_1>();
  world.add_kind<obj_maton_2>();
  world.add_kind<obj_despacho_puerta>();
  world.add_kind<obj_dialogo_malo>();
  world.add_kind<obj_dia_cura_41_N>();
  world.add_kind<obj_dia_cura_42_O>();
  world.add_kind<obj_despacho_silencio>();

  for (const char* s : {kFondo, spr_despacho_puerta, spr_malo_quieto, spr_malo_hablar, spr_malo_hablar_tel,
                        spr_malo_colgar, spr_celador_1_quieto, spr_celador_1_andar, spr_celador_2_quieto,
                        spr_celador_2_andar})
    game.required_sprites.push_back(s);
  game.required_sounds.push_back(snd_puerta);

  rt::RoomDef& r = game.room("despacho");
  r.background.sprite = kFondo;
  r.background.draw = nullptr;
  r.placements.push_back(rt::place<obj_despacho_puerta>(L::kPuertaX, L::kPuertaY));
  r.placements.push_back(rt::place<obj_malo>(L::kMaloX, L::kMaloY));
  // These are the spots where the men end up standing, not where they come in.
  r.placements.push_back(rt::place<obj_maton_1>(L::kMaton1X, L::kMaton1Y));
  r.placements.push_back(rt::place<obj_maton_2>(L::kMaton2X, L::kMaton2Y));
}

}  // namespace lira
