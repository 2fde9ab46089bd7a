#include "world/shops/vagabundo.h"

#include <cmath>

#include "frame/fades.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "inventory/inventario.h"
#include "player/player.h"
#include "runtime/world.h"
#include "world/shops/art/shops_art.h"
#include "world/shops/shops.h"

namespace lira {

namespace {

namespace F = assets::shops_frames;

constexpr double kDistanciaAtraco = 60;
constexpr const char* spr_manos_arriba = "spr_manos_arriba";
constexpr const char* spr_mujer_quieta_bolso = "spr_mujer_quieta_bolso";

// Nothing up that the hold-up must wait for: no line, remark or menu, and no fade (a hold-up
// under the black would be read by nobody).
bool nada_encima(rt::World& w) {
  return sin_dialogo(w) && !w.exists<obj_comentario_base>() && !w.exists<obj_fundido_negro_salir>() &&
         !w.exists<obj_fundido_negro_entrar>();
}

void pose_player(obj_player& p, const std::string& pose, double vel, bool desde_0 = false) {
  set_pose(p, pose, desde_0 ? 0 : -1);
  p.vel_animacion = vel;
  p.image_speed = vel * gs(p).vel_obj;
}

obj_vagabundo* el_vagabundo(rt::World& w) { return w.first<obj_vagabundo>(); }

}  // namespace

const char* nombre_arma_vagabundo(int arma) {
  switch (arma) {
    case kBotellaRota: return "botella";
    case kPistola: return "pistola";
    default: return "boxeo";
  }
}

// --- the vagabond -----------------------------------------------------------------------------

void obj_vagabundo::on_create() {
  rt::World& w = world();
  // In the home he has come in to rob, and he stands facing into the room.
  const bool en_casa = w.room_name() == "casa_lira";
  actitud = en_casa ? 2 : w.rng().irandom(2);
  con_arma(w.rng().irandom(2));
  const char* cara = en_casa || w.rng().irandom(1) == 0 ? "derecha" : "izquierda";
  set_pose(*this, spr_vagabundo_quieto, 0);
  create_npc(*this, spr_vagabundo_quieto, cara, "nombre_vagabundo");
  alarm[3] = 4;
}

void obj_vagabundo::con_arma(int a) {
  arma = a < kPunos || a > kPistola ? kPunos : a;
  const std::string n = std::string("spr_vagabundo_") + nombre_arma_vagabundo(arma);
  arma_quieto = n + "_quieto";
  arma_hablar = n + "_hablar";
  arma_atacar = n + "_atacar";
}

void obj_vagabundo::esperar_disparo(rt::Entity& quien, const std::string& pose, int frame) {
  disparo_ = {quien.id(), pose, frame};
}

void obj_vagabundo::on_step() {
  obj_npc_base::on_step();
  rt::World& w = world();
  GameState& st = gs(*this);

  // A shot is heard on the frame its flash shows.
  if (disparo_.quien != 0) {
    rt::Entity* q = w.get(disparo_.quien);
    if (!q || pose_of(*q) != disparo_.pose) {
      disparo_ = {};
    } else if (q->image_index >= disparo_.frame) {
      fx(w, snd_disparo);
      disparo_ = {};
    }
  }

  if (actitud != 2 || una != 0 || muerto != 0) return;
  if (distancia_al_player(*this) > kDistanciaAtraco) return;
  // As every other opener: only on free input and with nothing else up; he waits otherwise.
  if (!libre(st) || !nada_encima(w)) return;
  atraco();
}

void obj_vagabundo::atraco() {
  rt::World& w = world();
  GameState& st = gs(*this);
  obj_player* p = the_player(w);
  if (!p) return;
  una = 1;
  st.talk = 9;
  st.vivo = 1;
  if (x < p->x) {
    face_right(*this);
    direccion = "derecha";
    face_left(*p);
  } else {
    face_left(*this);
    direccion = "izquierda";
    face_right(*p);
  }
  p->path_end();
  p->moviendose = 0;
  p->encola = "yo";
  pose_player(*p, spr_manos_arriba, 0);
  bloquear(world());
  crear_con_jefe(w, "obj_dialogo_vagabundo", x, y, id());
}

void obj_vagabundo::on_left_down() {
  GameState& st = gs(*this);
  if (!libre(st) || !sin_dialogo(world())) return;
  if (st.actividad == "mirar") {
    empezar_descripcion(*this, "obj_player", "obj_descripcion_vagabundo");
  } else if (st.actividad == "hablar") {
    // His attitude holds however the talk opens, walking there or already beside him.
    st.talk = talk_de_actitud();
    empezar_dialogo(*this, "vagabundo", "obj_dialogo_vagabundo");
  } else if (st.actividad == "coger") {
    empezar_coger(*this, "vagabundo", "obj_coger_no_A");
  }
}

void obj_vagabundo::on_left_released() { usar_no(*this); }

void obj_vagabundo::on_alarm(int index) {
  rt::World& w = world();
  GameState& st = gs(*this);
  switch (index) {
    case 0:
      obj_npc_base::on_alarm(index);
      break;
    case 1:  // arrival of a talk: `talk` is written only for the talk it opens
      if (libre(w) && muerto == 0) {
        if (obj_player* p = the_player(w)) set_pose(*p, spr_mujer_quieta_bolso);
        st.vivo = 1;
        st.talk = talk_de_actitud();
        empezar_dialogo(*this, "vagabundo", "obj_dialogo_vagabundo");
      }
      break;
    case 2:
      if (libre(w)) empezar_coger(*this, "vagabundo", "obj_coger_no_A");
      break;
    case 3:  // fading away
      alarm[3] = 4;
      if (muerto != 1) break;
      if (obj_player* p = the_player(w)) set_pose(*p, spr_mujer_quieta_bolso);
      image_blend = rt::c_black;
      image_alpha -= 0.15 * st.vel_obj;
      if (image_alpha <= 0.2) {
        st.conversacion = 0;
        st.accion = 1;
        if (obj_player* p = the_player(w)) p->vel_animacion = st.velocidad_animaciones;
        w.destroy(*this);
      }
      break;
    case 10: {  // she has drawn the weapon that beats his: she uses it, he goes down
      const double v = st.velocidad_animaciones;
      const std::string derrota = std::string("spr_vagabundo_") + nombre_arma_vagabundo(arma) + "_m_" + arma_lira;
      set_pose(*this, derrota, 0);
      vel_animacion = v / 2;
      parada = false;
      if (obj_player* p = the_player(w)) {
        pose_player(*p, "spr_atacar_" + arma_lira, v, true);
        if (arma_lira == kRevolver.nombre) esperar_disparo(*p, pose_of(*p), F::kDisparoLira);
      }
      muerto = 2;
      break;
    }
    default:
      break;
  }
}

void obj_vagabundo::on_animation_end() {
  const std::string pose = pose_of(*this);
  // Standing, talking and threatening with words go on; everything else ends on its last frame.
  const bool bucle = pose == spr_vagabundo_quieto || pose == spr_vagabundo_hablar || pose == arma_hablar;
  if (!bucle) {
    image_index = image_number() - 1;
    vel_animacion = 0;
    image_speed = 0;
  }
  if (muerto == 2) muerto = 1;
}

void obj_vagabundo::pelea(const ArmaLira* a) {
  GameState& st = gs(*this);
  quitar_opciones(world());
  // The fight holds the screen until he is gone or she is dead.
  bloquear(world());
  if (!a) {
    matar(nullptr);
    return;
  }
  // Whatever comes of it, the weapon is spent and the fight pays.
  bolsillo_quitar(st, a->item);
  st.dinero += 50;
  if (!a->vence[arma]) {
    matar(a);
    return;
  }
  arma_lira = a->nombre;
  if (obj_player* p = the_player(world())) pose_player(*p, std::string("spr_sacar_") + a->nombre, st.velocidad_animaciones, true);
  arm(*this, 10, 120);
}

void obj_vagabundo::matar(const ArmaLira* a) {
  rt::World& w = world();
  GameState& st = gs(*this);
  const double v = st.velocidad_animaciones;
  set_pose(*this, arma_atacar, 0);
  vel_animacion = 2 * v;
  parada = false;
  if (arma == kPistola) esperar_disparo(*this, arma_atacar, F::kDisparoVagabundo);
  // Whatever she held, she falls the same way.
  (void)a;
  if (obj_player* p = the_player(w)) pose_player(*p, "spr_muerte_normal", v, true);
}

void obj_vagabundo::irse() {
  muerto = 1;
  bloquear(world());
}

// --- his talk ---------------------------------------------------------------------------------

namespace {

// The end of a talk after which he stays (line 0) or goes (lines 6, 15 and 16). When he goes,
// the input stays locked until he has faded out: the fade sets her pose on every tick, and a
// walk under it would glide.
CierreConv termina(int talk, bool se_va) {
  return propio(talk, [se_va](obj_conversacion_base& line, rt::Entity*) {
    line.terminar(spr_vagabundo_quieto);
    if (!se_va) return;
    if (auto* v = dynamic_cast<obj_vagabundo*>(line.personaje())) v->irse();
  });
}

// She gives away what he asked for (or the bottle instead); he thanks her and goes.
CierreConv regala(int talk, const char* item) {
  return propio(talk, [item](obj_conversacion_base& line, rt::Entity*) {
    bolsillo_quitar(gs(line), item);
    seguir(line, 16);
  });
}

bool tiene(const GameState& st, const char* item) { return bolsillo_tiene(st, item); }

const ConversacionDef& vagabundo_def() {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_vagabundo";
    // Speaker keys are the pose sets (see extras).
    c.lineas = {
        {0, "vagabundo_0", "vagabundo"},          {1, "vagabundo_1", "vagabundo"},
        {2, "vagabundo_2", "Lira"},               {3, "vagabundo_3", "vagabundo"},
        {4, "vagabundo_4_A", "Lira"},             {51, "vagabundo_51_C", "Lira"},
        {5, "vagabundo_5_B", "Lira"},             {6, "vagabundo_6_B_1", "vagabundo"},
        {7, "vagabundo_7_B_2", "vagabundo"},      {8, "vagabundo_8_B_3", "Lira"},
        {9, "vagabundo_9", "vagabundo_ataca"},    {15, "vagabundo_15", "vagabundo_dinero"},
        {16, "vagabundo_16", "vagabundo"},
    };
    // After her refusal he either shrugs off or doubts her.
    const CierreConv duda = propio(5, [](obj_conversacion_base& line, rt::Entity*) {
      seguir(line, line.world().rng().irandom(1) == 0 ? 6 : 7);
    });
    c.cierres = {
        termina(0, false),
        siguiente(1, 2),
        siguiente(2, 3),
        // Her refusal always, then what she carries: the menu keeps no gaps.
        menu_si(3, {{"obj_dialogo_vagabundo_opcion_5_B", nullptr},
                    {"obj_dialogo_vagabundo_opcion_4_A", [](const GameState& st) { return tiene(st, "item_tabaco"); }},
                    {"obj_dialogo_vagabundo_opcion_51_C", [](const GameState& st) { return tiene(st, "item_botella"); }}}),
        regala(4, "item_tabaco"),
        regala(51, "item_botella"),
        duda,
        termina(6, true),
        siguiente(7, 8),
        siguiente(8, 9),
        // The money row at the top, then her weapons in the order spray, knife, revolver.
        menu_si(9, {{"obj_dialogo_gas", [](const GameState& st) { return tiene(st, kGas.item); }},
                    {"obj_dialogo_cuchillo", [](const GameState& st) { return tiene(st, kCuchillo.item); }},
                    {"obj_dialogo_revolver", [](const GameState& st) { return tiene(st, kRevolver.item); }},
                    {"obj_dialogo_no_dinero", [](const GameState& st) { return st.dinero == 0; }},
                    {"obj_dialogo_si_dinero", [](const GameState& st) { return st.dinero != 0; }}}),
        termina(15, true),
        termina(16, true),
    };
    return c;
  }();
  return d;
}

}  // namespace

const ConversacionDef& obj_dialogo_vagabundo::def() const { return vagabundo_def(); }

void obj_dialogo_vagabundo::extras() {
  rt::World& w = world();
  const GameState& st = gs(*this);
  const double v = st.velocidad_animaciones;
  auto* vag = dynamic_cast<obj_vagabundo*>(personaje());
  obj_player* p = the_player(w);
  if (vag && st.talk == 9) vag->una = 1;
  if (habla == "Lira") {
    player_pose_hablar(w);
    pose_personaje(spr_vagabundo_quieto, v);
  } else if (habla == "vagabundo") {
    if (p) pose_player(*p, p->base_actual, v);
    pose_personaje(spr_vagabundo_hablar, v);
  } else if (habla == "vagabundo_ataca" || habla == "vagabundo_dinero") {
    if (p) pose_player(*p, spr_manos_arriba, v);
    if (vag) pose_personaje(habla == "vagabundo_ataca" ? vag->arma_quieto : vag->arma_hablar, v);
  }
}

// --- the options ------------------------------------------------------------------------------

namespace {

OpcionDef opcion_vagabundo(const char* clave, int slot, int talk) {
  return opcion(clave, slot, talk, "obj_dialogo_vagabundo", "obj_vagabundo");
}

// The rows of the hold-up, drawn compactly from the top of the view; only paying goes on to a
// line, the rest is the fight.
OpcionDef combate(const char* clave, int slot, int talk = 0, const char* siguiente = "") {
  OpcionDef o = opcion_vagabundo(clave, slot, talk);
  o.siguiente = siguiente;
  o.dibujo = Dibujo::combate;
  return o;
}

void luchar(obj_dialogo_opciones_base& o, const ArmaLira* arma) {
  rt::World& w = o.world();
  if (obj_vagabundo* v = el_vagabundo(w)) {
    v->pelea(arma);
    return;
  }
  // He is gone (a room change under the menu): nothing to fight, the input comes back.
  quitar_opciones(w);
  GameState& st = gs(o);
  st.conversacion = 0;
  st.accion = 1;
}

}  // namespace

LIRA_OPCION(obj_dialogo_vagabundo_opcion_5_B, opcion_vagabundo("vagabundo_5_B", 1, 5))
LIRA_OPCION(obj_dialogo_vagabundo_opcion_4_A, opcion_vagabundo("vagabundo_4_A", 2, 4))
// Right above the refusal when she carries no tobacco.
LIRA_OPCION(obj_dialogo_vagabundo_opcion_51_C, [] {
  OpcionDef o = opcion_vagabundo("vagabundo_51_C", 3, 51);
  o.slot_regla = [](const GameState& st) { return slot_tras(st, 2, {"item_tabaco"}, false); };
  return o;
}())

LIRA_OPCION(obj_dialogo_si_dinero, combate("vagabundo_10_A", 10, 15, "obj_dialogo_vagabundo"))
LIRA_OPCION(obj_dialogo_no_dinero, combate("vagabundo_11_A", 10))
LIRA_OPCION(obj_dialogo_gas, combate("vagabundo_14_A", 11))
LIRA_OPCION(obj_dialogo_cuchillo, [] {
  OpcionDef o = combate("vagabundo_13_A", 11);
  o.slot_regla = [](const GameState& st) { return slot_tras(st, 11, {kGas.item}, false); };
  return o;
}())
LIRA_OPCION(obj_dialogo_revolver, [] {
  OpcionDef o = combate("vagabundo_12_A", 11);
  o.slot_regla = [](const GameState& st) { return slot_tras(st, 11, {kGas.item, kCuchillo.item}, false); };
  return o;
}())

void obj_dialogo_si_dinero::elegir() {
  gs(*this).dinero = 0;
  obj_dialogo_opciones_base::elegir();
}
void obj_dialogo_no_dinero::elegir() { luchar(*this, nullptr); }
void obj_dialogo_gas::elegir() { luchar(*this, &kGas); }
void obj_dialogo_cuchillo::elegir() { luchar(*this, &kCuchillo); }
void obj_dialogo_revolver::elegir() { luchar(*this, &kRevolver); }

void install_vagabundo(rt::World& world, Game& game) {
  world.add_kind<obj_vagabundo>();
  world.add_kind<obj_dialogo_vagabundo>();
  world.add_kind<obj_dialogo_vagabundo_opcion_4_A>();
  world.add_kind<obj_dialogo_vagabundo_opcion_5_B>();
  world.add_kind<obj_dialogo_vagabundo_opcion_51_C>();
  world.add_kind<obj_dialogo_si_dinero>();
  world.add_kind<obj_dialogo_no_dinero>();
  world.add_kind<obj_dialogo_gas>();
  world.add_kind<obj_dialogo_cuchillo>();
  world.add_kind<obj_dialogo_revolver>();
  world.add_kind<obj_descripcion_vagabundo>();

  game.required_sprites.push_back(spr_vagabundo_quieto);
  game.required_sprites.push_back(spr_vagabundo_hablar);
  for (int a = kPunos; a <= kPistola; ++a)
    for (const char* p : {"_quieto", "_hablar", "_atacar"})
      game.required_sprites.push_back(std::string("spr_vagabundo_") + nombre_arma_vagabundo(a) + p);
  for (const char* d : {"spr_vagabundo_boxeo_m_gas", "spr_vagabundo_boxeo_m_cuchillo", "spr_vagabundo_boxeo_m_pistola",
                        "spr_vagabundo_botella_m_cuchillo", "spr_vagabundo_botella_m_pistola",
                        "spr_vagabundo_pistola_m_pistola"})
    game.required_sprites.push_back(d);
  game.required_sounds.push_back(snd_disparo);
}

}  // namespace lira
