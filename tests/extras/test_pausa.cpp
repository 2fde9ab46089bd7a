// The pause: the world stands still but for what keeps running, and shows the frame it stopped
// on; the game's menu on Escape, its rows and keys; the mixer's buses behind the volumes.
#include <gtest/gtest.h>

#include <functional>

#include "conversation/fixture.h"
#include "extras/fixture.h"
#include "frame/ajustes.h"
#include "frame/boton_menu.h"
#include "player/pausa.h"
#include "runtime/audio.h"
#include "runtime/renderer.h"
#include "runtime/world.h"

namespace lira {
namespace {

// --- the runtime ---

// Everything the clock drives: a timer, a path, an animation, steps and a draw handler that
// keeps logic (as the fades do); Escape opens the thing that keeps running.
struct Reloj : rt::Entity {
  RT_KIND(Reloj, rt::Entity)
  int pasos = 0, alarmas = 0, dibujos = 0;
  void on_create() override { alarm[0] = 5; }
  void on_step() override { ++pasos; }
  void on_alarm(int) override { ++alarmas; alarm[0] = 5; }
  void on_key_released(rt::Key k) override;
  void on_draw() override {
    ++dibujos;
    world().draw().rect(x, y, x + 4, y + 4 + dibujos);  // a picture that changes every frame
  }
};
struct Encima : rt::Entity {
  RT_KIND(Encima, rt::Entity)
  int pasos = 0;
  void on_create() override {
    runs_paused = true;
    depth = -10;
    world().set_paused(true);
  }
  void on_destroy() override { world().set_paused(false); }
  void on_step() override { ++pasos; }
  void on_key_released(rt::Key k) override {
    if (k == rt::Key::escape) world().destroy(*this);
  }
  void on_draw() override { world().draw().rect(0, 0, 10, 10); }
};
void Reloj::on_key_released(rt::Key k) {
  if (k == rt::Key::escape) world().create<Encima>(0, 0);
}

struct Mundo {
  rt::World w;
  rt::RecordingRenderer rec;
  Mundo() {
    w.set_renderer(&rec);
    w.assets().add_sprite(rt::Sprite::rectangle("caja", 4, 4, rt::c_white));
    for (const char* n : {"a", "b"}) {
      rt::RoomDef r;
      r.name = n;
      r.placements.push_back(rt::Placement{"Reloj", 10, 10});
      w.add_room(r);
    }
    w.add_kind<Reloj>();
    w.add_kind<Encima>();
    w.start();
    reloj()->sprite_index = w.assets().find_sprite("caja");
    reloj()->image_speed = 0.5;
    rt::Path p;
    p.points = {{10, 10}, {200, 10}};
    reloj()->path_start(p, 1, true);
  }
  Reloj* reloj() { return w.first<Reloj>(); }
  void tecla(rt::Key k) {
    w.input().key_released_event(k);
    w.tick();
  }
};

TEST(Pausa, TheWorldStandsStillShowingTheFrameItStoppedOnWhileWhatKeepsRunningRuns) {
  Mundo m;
  for (int i = 0; i < 12; ++i) m.w.tick();
  m.tecla(rt::Key::escape);  // this frame runs and is drawn in full
  Reloj& r = *m.reloj();
  EXPECT_TRUE(m.w.paused());
  const int pasos_encima = m.w.first<Encima>()->pasos;
  const auto cuadro = m.rec.calls;
  const int pasos = r.pasos, alarmas = r.alarmas, dibujos = r.dibujos;
  const double x = r.x, imagen = r.image_index;
  const auto frame = m.w.frame();
  for (int i = 0; i < 50; ++i) m.w.tick();
  EXPECT_TRUE(m.w.paused());
  EXPECT_EQ(r.pasos, pasos);
  EXPECT_EQ(r.alarmas, alarmas);
  EXPECT_EQ(r.dibujos, dibujos);
  EXPECT_EQ(r.x, x);
  EXPECT_EQ(r.image_index, imagen);
  EXPECT_EQ(m.w.first<Encima>()->pasos, pasos_encima + 50);
  EXPECT_EQ(m.w.frame(), frame + 50);
  // The same picture every paused frame: the kept one, then what keeps running over it.
  ASSERT_EQ(m.rec.calls.size(), cuadro.size());
  for (std::size_t i = 0; i < cuadro.size(); ++i) {
    EXPECT_EQ(m.rec.calls[i].y2, cuadro[i].y2) << i;
    EXPECT_EQ(m.rec.calls[i].x, cuadro[i].x) << i;
  }
  // The key that closes it goes to it alone, and the world runs again from the next frame.
  m.tecla(rt::Key::escape);
  EXPECT_FALSE(m.w.exists(Encima::kind_info()));
  EXPECT_FALSE(m.w.paused());
  EXPECT_EQ(r.pasos, pasos);
  m.w.tick();
  EXPECT_EQ(r.pasos, pasos + 1);
  EXPECT_GT(r.x, x);
}

TEST(Pausa, ARoomChangeEndsThePauseAndBetweenFramesItStartsAtOnce) {
  Mundo m;
  m.w.set_paused(true);  // between frames: at once, the next frame drawn in full and kept
  EXPECT_TRUE(m.w.paused());
  m.w.tick();
  const int dibujos = m.reloj()->dibujos;
  EXPECT_EQ(dibujos, 1);
  m.w.tick();
  EXPECT_EQ(m.reloj()->dibujos, dibujos);
  EXPECT_EQ(m.reloj()->pasos, 0);
  m.w.goto_room("b");
  m.w.tick();
  EXPECT_FALSE(m.w.paused());
  EXPECT_EQ(m.w.room_name(), "b");
  m.w.tick();
  EXPECT_EQ(m.reloj()->pasos, 1);
}

// The volumes are buses: a sound is heard at its own gain times its bus's.
struct Sumidero : rt::AudioSink {
  std::map<int, double> ganancia;
  void voice_started(int slot, const rt::Sound&, bool, double g) override { ganancia[slot] = g; }
  void voice_stopped(int slot) override { ganancia.erase(slot); }
  void voice_gain(int slot, double g) override { ganancia[slot] = g; }
};

TEST(Pausa, TheVolumesScaleWhatIsHeardAndLeaveTheSoundsOwnGains) {
  rt::World w;
  w.assets().add_sound(rt::Sound{"bso_calles_1", "", 600});
  w.assets().add_sound(rt::Sound{"snd_telefono", "", 60});
  rt::Audio& a = w.audio();
  Sumidero s;
  a.set_sink(&s);
  const int musica = a.play("bso_calles_1", true);
  a.set_gain("snd_telefono", 0.5);  // set by the phone from her distance
  const int efecto = a.play("snd_telefono", true);
  Ajustes aj;
  aj.musica = 1;
  aj.efectos = 2;
  aplicar_volumen(w, aj);
  EXPECT_DOUBLE_EQ(s.ganancia[musica], 0.25);
  EXPECT_DOUBLE_EQ(s.ganancia[efecto], 0.25);
  a.set_gain("snd_telefono", 1);
  EXPECT_DOUBLE_EQ(s.ganancia[efecto], 0.5);
  EXPECT_DOUBLE_EQ(a.gain("snd_telefono"), 1);
  const int otra = a.play("bso_calles_1", false);
  EXPECT_DOUBLE_EQ(s.ganancia[otra], 0.25);
}

// --- the game's menu ---

struct Menu : test::Sala {
  test::Carpeta c;
  Menu() { h.game().carpeta_datos = c.ruta(); }
  obj_menu_pausa* menu() { return h.first<obj_menu_pausa>(); }
  void clic_fila(FilaPausa f, bool izquierda = false) {
    const auto fs = menu()->filas();
    const int i = static_cast<int>(std::find(fs.begin(), fs.end(), f) - fs.begin());
    ASSERT_LT(i, static_cast<int>(fs.size()));
    const rt::Box b = menu()->caja(i);
    h.point(izquierda ? b.left + 4 : b.right - 4, b.centre_y());
    h.click();
  }
};

TEST(Pausa, EscapeStopsTheLineAndTheWalkUntilEscapeAgain) {
  Menu m;
  // She walks toward the held pointer while a line has just begun.
  m.h.point(600, 140);
  m.w().input().left_button(true);
  m.h.frames(20);
  m.w().create<test::obj_linea_prueba>(0, 0);
  m.h.frames(30);
  auto* linea = m.h.first<test::obj_linea_prueba>();
  ASSERT_NE(linea, nullptr);
  m.h.key(rt::Key::escape);
  ASSERT_NE(m.menu(), nullptr);
  m.h.tick();
  const double x = m.player().x;
  const std::string escrito = linea->blabla;
  ASSERT_FALSE(escrito.empty());
  m.h.frames(200);
  EXPECT_TRUE(m.w().paused());
  EXPECT_EQ(m.player().x, x);
  EXPECT_EQ(linea->blabla, escrito);
  m.h.key(rt::Key::escape);
  EXPECT_EQ(m.menu(), nullptr);
  m.h.frames(5);
  EXPECT_FALSE(m.w().paused());
  EXPECT_GT(linea->blabla.size(), escrito.size());
  m.w().input().left_button(false);
}

TEST(Pausa, NoMenuOnTheTitle) {
  test::Harness h;
  h.start();
  h.key(rt::Key::escape);
  h.frames(2);
  EXPECT_FALSE(h.world().exists(obj_menu_pausa::kind_info()));
  EXPECT_FALSE(h.world().paused());
}

TEST(Pausa, TheRowsSetTheVolumesAndThePaceAndKeepThem) {
  Menu m;
  m.h.key(rt::Key::escape);
  m.h.tick();
  m.clic_fila(FilaPausa::texto);
  EXPECT_EQ(m.h.game().ajustes.texto, VelocidadTexto::rapido);
  EXPECT_EQ(m.menu()->texto(FilaPausa::texto), "Texto: Rápido");
  m.clic_fila(FilaPausa::texto);
  m.clic_fila(FilaPausa::texto);
  EXPECT_EQ(m.h.game().ajustes.texto, VelocidadTexto::normal);
  m.clic_fila(FilaPausa::volumen);
  ASSERT_EQ(m.menu()->pagina, PaginaPausa::volumen);
  m.clic_fila(FilaPausa::musica);  // already full
  for (int i = 0; i < 3; ++i) m.clic_fila(FilaPausa::musica, true);
  for (int i = 0; i < 6; ++i) m.clic_fila(FilaPausa::efectos, true);  // no lower than silence
  m.clic_fila(FilaPausa::efectos);
  EXPECT_EQ(m.h.game().ajustes.musica, 1);
  EXPECT_EQ(m.h.game().ajustes.efectos, 1);
  EXPECT_DOUBLE_EQ(m.w().audio().bus_gain("bso_casa"), 0.25);
  EXPECT_DOUBLE_EQ(m.w().audio().bus_gain("snd_celda"), 0.25);
  EXPECT_EQ(leer_ajustes(m.c.ruta()), m.h.game().ajustes);
  m.clic_fila(FilaPausa::volver);
  EXPECT_EQ(m.menu()->pagina, PaginaPausa::principal);
  m.clic_fila(FilaPausa::pantalla);
  EXPECT_TRUE(m.w().take_fullscreen_toggle());
  const double x = m.player().x;
  m.clic_fila(FilaPausa::continuar);
  EXPECT_EQ(m.menu(), nullptr);
  m.h.frames(10);
  EXPECT_FALSE(m.w().paused());
  // The click that closed it reached nothing of the game: she does not walk to it.
  EXPECT_EQ(m.player().x, x);
}

TEST(Pausa, TheKeysWalkTheRowsAndSalirQuits) {
  Menu m;
  m.h.key(rt::Key::escape);
  m.h.key(rt::Key::down);   // Continuar
  m.h.key(rt::Key::down);   // Volumen
  m.h.key(rt::Key::enter);
  ASSERT_EQ(m.menu()->pagina, PaginaPausa::volumen);
  EXPECT_EQ(m.menu()->elegida, 0);  // Música
  m.h.key(rt::Key::left);
  EXPECT_EQ(m.h.game().ajustes.musica, kPasosVolumen - 1);
  m.h.key(rt::Key::up);     // round to Volver
  m.h.key(rt::Key::enter);
  EXPECT_EQ(m.menu()->pagina, PaginaPausa::principal);
  m.h.key(rt::Key::up);     // Continuar
  m.h.key(rt::Key::up);     // round to Salir
  m.h.key(rt::Key::enter);  // asks
  EXPECT_FALSE(m.w().quit_requested());
  ASSERT_EQ(m.menu()->pagina, PaginaPausa::salir);
  m.h.key(rt::Key::enter);  // Sí
  EXPECT_TRUE(m.w().quit_requested());
}

// Escape and a right click go back one page; from the page the menu opened on they close it.
TEST(Pausa, EscapeAndARightClickGoBackOnePage) {
  for (const bool derecho : {false, true}) {
    SCOPED_TRACE(derecho ? "a right click" : "Escape");
    Menu m;
    const auto atras = [&] {
      if (derecho) m.h.rclick();
      else m.h.key(rt::Key::escape);
    };
    const std::string verbo = m.st().actividad;
    m.h.key(rt::Key::escape);
    m.clic_fila(FilaPausa::volumen);
    ASSERT_EQ(m.menu()->pagina, PaginaPausa::volumen);
    atras();
    ASSERT_NE(m.menu(), nullptr);
    EXPECT_EQ(m.menu()->pagina, PaginaPausa::principal);
    EXPECT_EQ(m.menu()->filas()[static_cast<std::size_t>(m.menu()->elegida)], FilaPausa::volumen);
    atras();
    EXPECT_EQ(m.menu(), nullptr);
    m.h.frames(3);
    EXPECT_FALSE(m.w().paused());
    EXPECT_EQ(m.st().actividad, verbo);  // the right clicks were the menu's, not the verb's
  }
}

// "Salir" and Backspace ask first. Yes quits (a click or Enter); No, Escape and a right click
// give up: back to the menu when it was open, back to the game when Backspace asked in play.
TEST(Pausa, QuittingAsksFirst) {
  struct Caso {
    const char* que;
    bool desde_el_menu;
    std::function<void(Menu&)> responder;
    bool sale;
  };
  const auto clic = [](bool si) {
    return [si](Menu& m) {
      const CajasPregunta c = cajas_pregunta(m.w().view());
      m.h.click_at(si ? c.si : c.no);
    };
  };
  const auto tecla = [](rt::Key k) { return [k](Menu& m) { m.h.key(k); }; };
  const Caso casos[] = {
      {"Sí", true, clic(true), true},
      {"Enter", false, tecla(rt::Key::enter), true},
      {"Enter, the pointer moved on beside the answers", false,
       [](Menu& m) {
         m.h.point_view(10, 10);
         m.h.tick();
         m.h.key(rt::Key::enter);
       },
       true},
      {"No", true, clic(false), false},
      {"No, asked in play", false, clic(false), false},
      {"Escape", true, tecla(rt::Key::escape), false},
      {"Escape, asked in play", false, tecla(rt::Key::escape), false},
      {"a right click, asked in play", false, [](Menu& m) { m.h.rclick(); }, false},
      {"an arrow to No, then Enter", false,
       [](Menu& m) {
         m.h.key(rt::Key::right);
         m.h.key(rt::Key::enter);
       },
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Menu m;
    if (c.desde_el_menu) {
      m.h.key(rt::Key::escape);
      m.clic_fila(FilaPausa::salir);
    } else {
      m.h.key(rt::Key::backspace);
    }
    ASSERT_NE(m.menu(), nullptr);
    ASSERT_EQ(m.menu()->pagina, PaginaPausa::salir);
    EXPECT_TRUE(m.w().paused());
    EXPECT_FALSE(m.w().quit_requested());
    c.responder(m);
    EXPECT_EQ(m.w().quit_requested(), c.sale);
    if (c.sale) continue;
    if (c.desde_el_menu) {
      ASSERT_NE(m.menu(), nullptr);
      EXPECT_EQ(m.menu()->pagina, PaginaPausa::principal);
    } else {
      EXPECT_EQ(m.menu(), nullptr);
      m.h.frames(3);
      EXPECT_FALSE(m.w().paused());
    }
  }
  // Backspace in the menu asks too.
  Menu m;
  m.h.key(rt::Key::escape);
  m.h.key(rt::Key::backspace);
  ASSERT_EQ(m.menu()->pagina, PaginaPausa::salir);
  EXPECT_FALSE(m.w().quit_requested());
}

// The fullscreen row says how the window is; a change of the window the player makes is kept.
TEST(Pausa, TheWindowsStateShowsAndIsKept) {
  Menu m;
  m.h.key(rt::Key::escape);
  EXPECT_EQ(m.menu()->texto(FilaPausa::pantalla), "Pantalla completa: No");
  // Nothing changed yet: nothing written.
  EXPECT_FALSE(m.c.existe(kArchivoAjustes));
  m.w().set_display({true, 3});
  m.h.tick();
  EXPECT_EQ(m.menu()->texto(FilaPausa::pantalla), "Pantalla completa: Sí");
  EXPECT_TRUE(leer_ajustes(m.c.ruta()).pantalla_completa);
  m.w().set_display({false, 2});  // back in a window, made smaller
  m.h.tick();
  const Ajustes a = leer_ajustes(m.c.ruta());
  EXPECT_FALSE(a.pantalla_completa);
  EXPECT_EQ(a.escala, 2);
  EXPECT_EQ(a, m.h.game().ajustes);
}

}  // namespace
}  // namespace lira
