#include "frame/titulo.h"

#include "frame/ajustes.h"
#include "frame/boton_menu.h"
#include "frame/fades.h"
#include "frame/game.h"
#include "frame/guardado.h"
#include "frame/pacing.h"
#include "frame/sound.h"
#include "frame/target_street.h"

namespace lira {

namespace {

// The world's seedable source, handed to the street draw.
class WorldRandom : public RandomInts {
 public:
  explicit WorldRandom(rt::Rng& rng) : rng_(rng) {}
  int irandom(int n) override { return rng_.irandom(n); }

 private:
  rt::Rng& rng_;
};

}  // namespace

void obj_titulo::on_create() {
  rt::World& w = world();
  GameState& st = gs(*this);
  if (!w.exists(obj_rendimiento::kind_info())) {
    // Program start or a full restart: nothing of the old run survives, not even the fields
    // without a start value.
    st = GameState{};
    w.create<obj_rendimiento>(x, y);
    Game& g = game(w);
    if (!g.ajustes_leidos) g.ajustes = leer_ajustes(g.carpeta_datos);
    g.ajustes_leidos = true;
    aplicar_volumen(w, g.ajustes);
    aplicar_idioma(g);
  }
  // The controllers that live for the whole run beside the pacing controller: the autosave, and
  // the pause menu's listener and the hotspots' names of player/, named as the rooms name theirs.
  if (!w.exists(obj_autoguardado::kind_info())) w.create<obj_autoguardado>(x, y);
  for (const char* k : {"obj_pausa", "obj_nombres_visibles"})
    if (!w.exists(k)) w.create(k, x, y);
  unavez = 0;
  activado = 0;
  // The title takes a click: the pointer shows, also after a death, whose game hid it.
  w.set_cursor_visible(true);
  arm(*this, 0, 180);
  w.rng().seed_from_clock();  // a fixed --seed reseeds from that seed instead
  w.audio().set_max_voices(kMaxVoices);
  new_game_reset(st);
  WorldRandom random(w.rng());
  draw_target_street(st, random);
  partida = leer_partida(game(w), st);

  sprite_index = w.assets().find_sprite(kLogoSprite);
  image_index = 0;
  image_alpha = 1;
  depth = 0;
}

void obj_titulo::on_alarm(int index) {
  if (index == 0 && unavez == 0) unavez = 1;
}

void obj_titulo::on_step() {
  image_speed = 0.1 * gs(*this).vel_obj;
  if (preguntando) {
    // The pointer picks the answer it moves onto; resting, it leaves the keys' choice alone.
    rt::World& w = world();
    const rt::Input& in = w.input();
    if (in.view_x() != ultimo_x_ || in.view_y() != ultimo_y_) {
      ultimo_x_ = in.view_x();
      ultimo_y_ = in.view_y();
      const CajasPregunta c = cajas_pregunta(w.view());
      if (puntero_en(w, c.si)) elegida = 0;
      else if (puntero_en(w, c.no)) elegida = 1;
    }
  }
  if (unavez == 1) {
    image_alpha -= 0.025;
    if (image_alpha <= 0.01 + 1e-9) {
      unavez = 2;
      sprite_index = world().assets().find_sprite(kTitleSprite);
      image_index = 0;
    }
  }
  if (unavez == 2) image_alpha = 1;
}

void obj_titulo::on_global_left_released() {
  if (partida) {
    // A choice: the click that cuts the fade short brings the title picture with its two
    // buttons, and only a click on one of them starts.
    if (unavez == 1) {
      unavez = 2;
      sprite_index = world().assets().find_sprite(kTitleSprite);
      image_index = 0;
      image_alpha = 1;
    } else if (unavez == 2 && preguntando) {
      const CajasPregunta c = cajas_pregunta(world().view());
      if (puntero_en(world(), c.si)) empezar(false);
      else if (puntero_en(world(), c.no)) preguntando = false;
    } else if (unavez == 2) {
      if (puntero_en(world(), caja_continuar())) {
        empezar(true);
      } else if (puntero_en(world(), caja_nueva_partida())) {
        preguntando = true;
        elegida = 0;
        ultimo_x_ = world().input().view_x();
        ultimo_y_ = world().input().view_y();
      }
    }
    return;
  }
  if (unavez == 1) unavez = 2;  // cut the fade short; the picture and its opacity stay
  if (unavez == 2) empezar(false);
}

void obj_titulo::on_global_right_released() { preguntando = false; }

void obj_titulo::on_key_released(rt::Key k) {
  if (!preguntando || unavez != 2) return;
  switch (k) {
    case rt::Key::enter:
      if (elegida == 1) preguntando = false;
      else empezar(false);
      return;
    case rt::Key::escape: preguntando = false; return;
    case rt::Key::left:
    case rt::Key::right:
    case rt::Key::up:
    case rt::Key::down: elegida = 1 - elegida; return;
    default: return;
  }
}

void obj_titulo::empezar(bool continuar) {
  preguntando = false;
  unavez = 3;
  GameState& st = gs(*this);
  if (continuar && partida) restaurar_partida(st, *partida);
  else st.door = "casa_lira";
  world().create<obj_fundido_negro_salir>(0, 0);
  world().set_cursor_visible(false);
  activado = 1;
}

namespace {
// Side by side at the bottom right, clear of the figure under the lamp on the title picture.
constexpr double kAnchoBoton = 64, kAltoBoton = 16, kBajoBoton = 10, kEntreBotones = 6, kDerechaBoton = 8;
}  // namespace

rt::Box obj_titulo::caja_nueva_partida() const {
  const rt::View& v = world().view();
  const double right = v.x + v.w - kDerechaBoton, bottom = v.y + v.h - kBajoBoton;
  return {right - kAnchoBoton, bottom - kAltoBoton, right, bottom};
}

rt::Box obj_titulo::caja_continuar() const {
  const rt::Box n = caja_nueva_partida();
  return {n.left - kEntreBotones - kAnchoBoton, n.top, n.left - kEntreBotones, n.bottom};
}

void obj_titulo::on_draw() {
  const rt::View& v = world().view();
  x = v.x + v.w / 2;
  y = v.y;
  const double scale = v.h / kTitlePictureHeight;
  image_xscale = scale;
  image_yscale = scale;
  if (sprite_index) draw_self();
  if (unavez != 2) return;
  rt::World& w = world();
  if (preguntando) {
    dibujar_pregunta(w, kPreguntaNuevaPartida, elegida, true);
    return;
  }
  // Every start shows what a click does; with a save, the choice of two.
  if (partida) dibujar_boton(w, caja_continuar(), texto_interfaz(w, kTextoContinuar), puntero_en(w, caja_continuar()));
  dibujar_boton(w, caja_nueva_partida(), texto_interfaz(w, kTextoNuevaPartida), puntero_en(w, caja_nueva_partida()));
}

}  // namespace lira
