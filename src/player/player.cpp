#include "player/player.h"

#include <cmath>

#include "frame/camera.h"
#include "frame/game.h"
#include "frame/posicionamiento.h"
#include "frame/sound.h"
#include "player/control_ui.h"
#include "player/interactables.h"
#include "player/walk_grid.h"

namespace lira {

namespace {

// Plot stages are written from the same literals they are compared with; the tolerance only
// guards against a stage computed by arithmetic.
bool stage(double trama, double value) { return std::fabs(trama - value) < 1e-6; }

bool at_last_frame(const rt::Entity& e) {
  return e.image_number() > 0 && e.image_index >= e.image_number() - 1;
}

void hold_last_frame(obj_player& p) {
  p.vel_animacion = 0;
  p.image_speed = 0;
  if (p.image_number() > 0) p.image_index = p.image_number() - 1;
}

void stop_animation(obj_player& p) {
  p.vel_animacion = 0;
  p.image_speed = 0;
}

}  // namespace

void set_pose(rt::Entity& e, const std::string& name, double from_frame) {
  if (const rt::Sprite* s = e.world().assets().find_sprite(name)) e.sprite_index = s;
  if (from_frame >= 0) e.image_index = from_frame;
}

std::string pose_of(const rt::Entity& e) { return e.sprite_index ? e.sprite_index->name : std::string(); }

void face_left(rt::Entity& e) { e.image_xscale = -std::fabs(e.image_xscale); }
void face_right(rt::Entity& e) { e.image_xscale = std::fabs(e.image_xscale); }

obj_player* the_player(rt::World& w) { return w.first<obj_player>(); }

double distancia_al_player(const rt::Entity& e) {
  obj_player* p = the_player(e.world());
  return p ? rt::point_distance(e.x, e.y, p->x, p->y) : 1e9;
}

void obj_player::poses_normales() {
  base_actual = "spr_mujer_quieta_normal";
  base_andar = "spr_mujer_andar_normal";
  base_hablar = "spr_mujer_hablar_normal";
}

void obj_player::poses_bolso() {
  base_actual = "spr_mujer_quieta_bolso";
  base_andar = "spr_mujer_andar_bolso";
  base_hablar = "spr_mujer_hablar_bolso";
}

void obj_player::poses_leche() {
  base_actual = "spr_mujer_quieta_leche";
  base_andar = spr_mujer_andar_leche;
}

void obj_player::poses_por_trama(double trama) {
  GameState& st = gs(*this);
  if (stage(trama, -1)) {
    base_actual = spr_mujer_quieta_celda;
    base_andar = "spr_mujer_andar_normal";
    base_hablar = "spr_mujer_hablar_normal";
    st.conversacion = 1;
    st.accion = 0;
  } else if (stage(trama, 0)) {
    base_actual = spr_mujer_quieta_inicio;
    base_andar = spr_mujer_andar_inicio;
    base_hablar = spr_mujer_quieta_inicio;
  } else if (stage(trama, 0.3) || stage(trama, 4)) {
    poses_normales();
  } else if (stage(trama, 0.5)) {
    poses_leche();
  } else {
    poses_bolso();
  }
}

void obj_player::on_create() {
  GameState& st = gs(*this);
  // 1. The camera, at her position; it takes her as its target.
  if (auto* cam = world().create<obj_camara>(x, y)) cam->activo = id();

  // 2. Start values.
  encola = "yo";
  mouse_xx = mouse_yy = 0;
  velocidad_base = 1;
  velocidad = 1;
  vel_animacion = st.velocidad_animaciones;
  moviendose = 0;
  camino = 0;
  // Stages without a talk pose of their own keep this one.
  base_hablar = "spr_mujer_hablar_normal";
  face_right(*this);
  st.talk = 1;
  st.conversacion = 0;
  st.accion = 1;

  // 3. The inventory button once the bag is hers.
  if (st.bolso == 1) world().create("obj_inventario", x, y);

  // 4. Pose set by plot stage.
  poses_por_trama(st.trama);
  mostrar_quieta();
  image_index = 0;

  // 5. Rules by room.
  const std::string room = world().room_name();
  if (room == "celda" && !stage(st.trama, -1)) {
    base_actual = "spr_mujer_quieta_normal";
    mostrar_quieta();
  }
  if (room == "casa_lira" || room == "calle_lira") {
    face_left(*this);
  } else if (room == "sala_interrogatorios") {
    face_right(*this);
    set_pose(*this, "spr_sentada_int");
  } else {
    face_right(*this);
  }

  depth = 160 - y;
  // 6. Placement by the door keys just used.
  posicionamiento(*this);
}

void obj_player::on_step() {
  GameState& st = gs(*this);
  // 1.
  if (st.dinero < 0) st.dinero = 0;
  // 2.
  velocidad = velocidad_base;
  path_speed = velocidad * st.vel_obj;
  image_speed = vel_animacion * st.vel_obj;
  depth = 160 - y;

  const std::string pose = pose_of(*this);
  // 3. The door-opening pose holds its last frame.
  if (pose == "spr_abrir_puerta" && at_last_frame(*this)) hold_last_frame(*this);
  // 4. The fridge stays open while its scene plays.
  if (pose == "spr_abrir_nevera" && image_index >= 8 && stage(st.trama, 0.5)) {
    vel_animacion = 0;
    image_index = 8;
  }
  // 5. The fridge scene is over: the milk in hand, the baby gone, the things to take appear.
  // Only once the kitchen talk has ended (it puts the fridge to sleep): the second trigger sets
  // the same stage, and a fridge opened after it must still play its whole scene.
  if (pose == "spr_abrir_nevera" && stage(st.trama, 0.6) && !world().exists("obj_nevera")) {
    vel_animacion = 0;
    image_index = 8;
    set_pose(*this, "spr_mujer_quieta_leche");
    poses_leche();
    for (rt::Entity* b : world().all("obj_bebe")) world().destroy(b);
    for (const char* k : {"obj_foto_hijo", "obj_llaves", "obj_bolso"})
      if (const rt::Kind* kind = world().kinds().find(k)) world().activate_all(*kind);
    alarm[0] = 1;
  }
  // 6. The collapse holds its last frame; after the blackout, stage 0.8 starts the getting up.
  if (pose_is(*this, "spr_mujer_leche_desplomandose") && at_last_frame(*this)) {
    hold_last_frame(*this);
  } else if (stage(st.trama, 0.8)) {
    set_pose(*this, "spr_mujer_normal_levantandose", 0);
    vel_animacion = 0.1;
    st.trama = 1;
    arm(*this, 0, 120);
  }
  // 7. Up again.
  if (pose_is(*this, "spr_mujer_normal_levantandose") && at_last_frame(*this)) {
    vel_animacion = 0;
    image_index = 0;
    poses_normales();
    mostrar_quieta();
    st.conversacion = 0;
    st.accion = 1;
    st.trama = 1;
  }
  // 8. On the phone: frames 4 to 10 loop at half speed while the call lasts. Only while she
  // talks: the voice's lines hold her still on frame 11, listening, which the loop would undo.
  if (pose_is(*this, "spr_mujer_hablar_cabina") && image_index >= 10 && st.conversacion == 1 &&
      vel_animacion != 0) {
    image_index = 4;
    vel_animacion = 0.05;
  }
  // 9.
  if (pose_is(*this, "spr_mujer_sentada") || pose_is(*this, "spr_mujer_sentada_mirar"))
    vel_animacion = st.velocidad_animaciones;

  // The rules above take effect in this frame's animation, not one frame late.
  image_speed = vel_animacion * st.vel_obj;
}

void obj_player::on_global_left_down() {
  GameState& st = gs(*this);
  rt::World& w = world();
  const double mx = w.mouse_x(), my = w.mouse_y();
  if (st.conversacion != 0 || st.accion != 1) return;
  if (std::fabs(x - mx) <= 15) return;
  if (!cursor_es_base(w)) return;
  // The pointer itself, not her box placed at it: a click on the pavement just below a door
  // walks her there.
  if (w.entity_at(mx, my, obj_puerta_base::kind_info())) return;
  if (w.entity_at(mx, my, obj_del_interfaz::kind_info())) return;
  // The inventory button is an interface area too, whatever its parent kind.
  if (const rt::Kind* inventario = w.kinds().find("obj_inventario"))
    if (w.entity_at(mx, my, *inventario)) return;
  if (const rt::Kind* nevera = w.kinds().find("obj_nevera"))
    if (w.entity_at(mx, my, *nevera)) return;

  if (caminar_a(*this, mx, my, velocidad)) {
    encola = "yo";
    moviendose = 1;
  } else {
    vel_animacion = 0;
    image_speed = 0;
    mostrar_quieta();
  }
  if (moviendose == 1) {
    if (mx >= x) face_right(*this); else face_left(*this);
    set_pose(*this, base_andar);
    vel_animacion = st.velocidad_animaciones;
  }
}

void obj_player::on_path_end() {
  const std::string pose = pose_of(*this);
  if (pose != "spr_mujer_sentada" && pose != "spr_mujer_sentada_golpe" && pose != "spr_mujer_sentada_mirar")
    accion_player(*this);
  if (camino == 2) {
    world().create("obj_boli_cogido", x, y);
    camino = 0;
  }
}

void obj_player::on_animation_end() {
  GameState& st = gs(*this);
  const std::string pose = pose_of(*this);
  const double estandar = st.velocidad_animaciones;
  if (pose == "spr_mujer_sentada_golpe") {
    arm(*this, 11, 120);
    hold_last_frame(*this);
    x += 1;
  } else if (pose == "spr_mujer_leche_desplomandose") {
    stop_animation(*this);
    image_index = 0;
    st.nevera = 2;
  } else if (pose == "spr_mujer_normal_levantandose") {
    stop_animation(*this);
    set_pose(*this, "spr_mujer_quieta_normal", 0);
    st.nevera = 2;
  } else if (pose == "spr_mujer_bolso_levantandose") {
    set_pose(*this, "spr_mujer_quieta_bolso", 0);
    x -= 15;
    y -= 3;
    st.conversacion = 0;
    st.accion = 1;
  } else if (pose == "spr_sentada_asustada" || pose == "spr_final_triste" || pose == "spr_sacar_gas" ||
             pose == "spr_sacar_pistola" || pose == "spr_sacar_cuchillo" || pose == "spr_atacar_gas" ||
             pose == "spr_atacar_pistola" || pose == "spr_atacar_cuchillo") {
    hold_last_frame(*this);
  } else if (pose == "spr_sentada_acoso") {
    stop_animation(*this);
    set_pose(*this, "spr_sentada_int", 0);
  } else if (pose == "spr_lira_silla_h_sentandose") {
    stop_animation(*this);
    set_pose(*this, "spr_lira_silla_h_quieta", 0);
  } else if (pose == "spr_muerte_gas" || pose == "spr_muerte_pistola" || pose == "spr_muerte_cuchillo" ||
             pose == "spr_muerte_normal") {
    hold_last_frame(*this);
    arm(*this, 9, 60);
  } else if (pose == "spr_bar_sentarse") {
    stop_animation(*this);
    set_pose(*this, "spr_bar_quieta", 0);
  } else if (pose == "spr_bar_coger_vaso") {
    vel_animacion = estandar / 2;
    set_pose(*this, "spr_bar_beber", 0);
  } else if (pose == "spr_bar_beber") {
    vel_animacion = estandar / 2;
    set_pose(*this, "spr_bar_quieta", 0);
    for (rt::Entity* barman : world().all("obj_camarero")) set_pose(*barman, "spr_camarero_guardar_vaso");
  }
}

void obj_player::on_alarm(int index) {
  GameState& st = gs(*this);
  switch (index) {
    case 0:
      if (stage(st.trama, 0.6)) {
        // The walk to the collapse: on the grid as it is, no rebuild.
        st.conversacion = 1;
        rt::Path p;
        const double cx = 275, cy = st.linea;
        face_right(*this);
        if (game(*this).grid.find_path({x, y}, {cx, cy}, true, p)) {
          path_end();
          encola = "caerse";
          path_start(p, velocidad, true);
          moviendose = 1;
          set_pose(*this, base_andar);
          vel_animacion = st.velocidad_animaciones;
        } else {
          // No way there: she falls where the walk would have ended, as if she had arrived.
          aviso("no path to the collapse spot; she is placed there");
          path_end();
          x = cx;
          y = cy;
          encola = "caerse";
          accion_player(*this);
        }
      } else if (stage(st.trama, 1) && pose_is(*this, "spr_mujer_normal_levantandose")) {
        // Only while she is still getting up: once up she may be walking, and her still pose
        // would glide along her path.
        vel_animacion = 0.1;
        set_pose(*this, "spr_mujer_quieta_normal");
        poses_normales();
        st.conversacion = 0;
        st.accion = 1;
      }
      break;
    case 1:
      if (pose_is(*this, "spr_mujer_leche_desplomandose")) fx(*this, "snd_desplome");
      break;
    case 9:
      st.door = "nivel_logo";
      world().create("obj_fundido_negro_salir", x, y);
      break;
    case 10:
      image_index = 0;
      vel_animacion = st.velocidad_animaciones;
      set_pose(*this, "spr_mujer_sentada_golpe");
      break;
    case 11:
      image_index = 0;
      set_pose(*this, "spr_mujer_bolso_levantandose");
      vel_animacion = st.velocidad_animaciones;
      break;
    default:
      break;
  }
}

void obj_player::on_draw() {
  if (!sprite_index) return;
  const std::string pose = pose_of(*this);
  const bool unmirrored = pose == "spr_abrir_nevera" || pose == "spr_mujer_hablar_cabina";
  const double xs = unmirrored ? std::fabs(image_xscale) : image_xscale;
  world().draw().sprite(*sprite_index, image_index, x, y, xs, image_yscale, image_angle, image_blend,
                        image_alpha);
}

}  // namespace lira
