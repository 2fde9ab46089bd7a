// A game pad, played as a player plays it: a virtual controller that SDL attaches and reports
// like a real one, its events through the game's pad handling into the game. The stick moves the
// pointer (faster the longer it is held over), A is the left button (held, she walks), B turns
// the verb, X shows the names, Start opens the pause menu; a pad plugged in mid-game works, and
// one pulled out lets go of whatever it held.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "conversation/dialogo.h"
#include "player/nombres_visibles.h"
#include "player/pausa.h"
#include "player/player.h"
#include "runtime/gamepad.h"
#include "support/harness.h"

namespace lira {
namespace {

class Mando {
 public:
  explicit Mando(test::Harness& h) : h_(h) {}
  ~Mando() {
    desconectar();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  bool empezar(std::string& por_que) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0 || !pads_.start(por_que)) {
      por_que = SDL_GetError();
      return false;
    }
    return conectar(por_que);
  }
  bool conectar(std::string& por_que) {
    SDL_VirtualJoystickDesc d;
    SDL_zero(d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = 2;
    d.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    d.button_mask = (1u << d.nbuttons) - 1;  // its buttons are the controller's, in order
    d.axis_mask = (1u << SDL_CONTROLLER_AXIS_LEFTX) | (1u << SDL_CONTROLLER_AXIS_LEFTY);
    d.name = "mando de prueba";
    indice_ = SDL_JoystickAttachVirtualEx(&d);
    if (indice_ < 0 || !(palanca_ = SDL_JoystickOpen(indice_))) {
      por_que = SDL_GetError();
      return false;
    }
    frame();
    return pads_.count() == 1;
  }
  void desconectar() {
    if (!palanca_) return;
    SDL_JoystickClose(palanca_);
    palanca_ = nullptr;
    SDL_JoystickDetachVirtual(indice_);
    frame();
  }
  int mandos() const { return pads_.count(); }

  // What the pad's events do to the game in one frame, as the window backend passes them on.
  void frame() {
    SDL_PumpEvents();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) pads_.handle(ev, h_.world().pad(), h_.world().input());
    h_.tick();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void boton(SDL_GameControllerButton b, bool abajo) { SDL_JoystickSetVirtualButton(palanca_, b, abajo); }
  void pulsar(SDL_GameControllerButton b, int tenido = 1) {
    boton(b, true);
    frames(tenido);
    boton(b, false);
    frame();
  }
  void inclinar(double x, double y) {
    SDL_JoystickSetVirtualAxis(palanca_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x * 32767));
    SDL_JoystickSetVirtualAxis(palanca_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y * 32767));
  }
  // Steers the pointer with the stick, as a player does, until it rests inside the box (room
  // coordinates); false when it never gets there.
  bool llevar_a(const rt::Box& b, int max = 900) {
    rt::World& w = h_.world();
    for (int i = 0; i < max; ++i) {
      if (b.contains(w.mouse_x(), w.mouse_y())) {
        inclinar(0, 0);
        frame();
        return true;
      }
      const double dx = b.centre_x() - w.mouse_x(), dy = b.centre_y() - w.mouse_y();
      const double d = std::hypot(dx, dy), fuerza = std::clamp(d / 40, 0.45, 1.0);
      inclinar(dx / d * fuerza, dy / d * fuerza);
      frame();
    }
    inclinar(0, 0);
    return false;
  }

 private:
  test::Harness& h_;
  rt::Gamepads pads_;
  int indice_ = -1;
  SDL_Joystick* palanca_ = nullptr;
};

TEST(Mando, AWalkATalkAndThePauseMenu) {
  test::Harness h;
  Mando m(h);
  std::string por_que;
  if (!m.empezar(por_que)) GTEST_SKIP() << "no virtual game controller: " << por_que;
  rt::World& w = h.world();
  GameState& st = h.st();
  h.start();
  // A starts the game from the title.
  h.frames(200);
  m.pulsar(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(h.until([&] { return w.room_name() == "casa_lira" && st.accion == 1; }, 300));
  h.frames(100);

  // The stick: slow at first, faster the longer it is held over.
  w.input().move_pointer_view(0, 100);
  m.inclinar(1, 0);
  m.frames(2);
  const double a = w.input().view_x();
  m.frames(5);
  const double al_principio = (w.input().view_x() - a) / 5;
  m.frames(40);
  const double b = w.input().view_x();
  m.frames(5);
  const double despues = (w.input().view_x() - b) / 5;
  EXPECT_GT(al_principio, 0);
  EXPECT_GT(despues, 2 * al_principio);
  m.frames(200);
  EXPECT_LE(w.input().view_x(), w.view().w);  // kept on the screen
  m.inclinar(0, 0);

  // A walk: A held on the floor to her right.
  obj_player* p = the_player(w);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(m.llevar_a({p->x + 60, p->y - 10, p->x + 70, p->y}));
  const double x = p->x;
  m.boton(SDL_CONTROLLER_BUTTON_A, true);
  m.frames(40);
  EXPECT_GT(p->x, x + 20);
  m.boton(SDL_CONTROLLER_BUTTON_A, false);
  m.frames(30);

  // A talk with the baby: B turns the verb to "hablar", A held on him, A through the lines.
  EXPECT_EQ(st.actividad, "mirar");
  m.pulsar(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(st.actividad, "hablar");
  rt::Entity* bebe = h.first("obj_bebe");
  ASSERT_NE(bebe, nullptr);
  ASSERT_TRUE(m.llevar_a(bebe->bbox()));
  m.pulsar(SDL_CONTROLLER_BUTTON_A, 3);
  ASSERT_TRUE(h.until([&] { return w.exists(obj_dialogo_base::kind_info()); }, 600));
  for (int i = 0; i < 100 && w.exists(obj_dialogo_base::kind_info()); ++i) m.pulsar(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(w.exists(obj_dialogo_base::kind_info()));
  ASSERT_TRUE(h.until([&] { return st.accion == 1 && st.conversacion == 0; }, 300));

  // X held shows the names; let go, they are gone.
  m.boton(SDL_CONTROLLER_BUTTON_X, true);
  m.frames(2);
  EXPECT_FALSE(nombres_visibles(w).empty());
  m.boton(SDL_CONTROLLER_BUTTON_X, false);
  m.frames(2);
  EXPECT_TRUE(nombres_visibles(w).empty());

  // Start opens the pause menu and closes it; opened again, A on "Continuar" closes it.
  m.pulsar(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(w.exists(obj_menu_pausa::kind_info()));
  EXPECT_TRUE(w.paused());
  m.pulsar(SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(w.exists(obj_menu_pausa::kind_info()));
  m.pulsar(SDL_CONTROLLER_BUTTON_START);
  auto* menu = w.first<obj_menu_pausa>();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(m.llevar_a(menu->caja(0)));
  m.pulsar(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(w.exists(obj_menu_pausa::kind_info()));
  m.frames(3);
  EXPECT_FALSE(w.paused());
}

TEST(Mando, APadPluggedInLaterWorksAndOnePulledOutLetsGo) {
  test::Harness h;
  Mando m(h);
  std::string por_que;
  if (!m.empezar(por_que)) GTEST_SKIP() << "no virtual game controller: " << por_que;
  rt::World& w = h.world();
  h.enter("casa_lira", "????");
  ASSERT_TRUE(h.until([&] { return h.st().accion == 1 && h.st().conversacion == 0; }, 300));
  m.desconectar();
  EXPECT_EQ(m.mandos(), 0);
  ASSERT_TRUE(m.conectar(por_que)) << por_que;
  EXPECT_EQ(m.mandos(), 1);

  // Walking with A held when the pad goes: the button is let go and she stops.
  obj_player* p = the_player(w);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(m.llevar_a({p->x + 80, p->y - 10, p->x + 90, p->y}));
  m.inclinar(0.5, 0);  // still pushed when it goes
  m.boton(SDL_CONTROLLER_BUTTON_A, true);
  m.frames(10);
  ASSERT_TRUE(w.input().left_down());
  m.desconectar();
  EXPECT_FALSE(w.input().left_down());
  const double x = w.input().view_x();
  m.frames(20);
  EXPECT_EQ(w.input().view_x(), x);  // the stick it left pushed moves nothing
  EXPECT_FALSE(w.pad().down(rt::PadButton::a));
}

}  // namespace
}  // namespace lira
