// Choice options: slots, highlight, the pick, timer 0, slot rules.
#include <gtest/gtest.h>

#include "conversation/fixture.h"
#include "inventory/inventario.h"

namespace lira::test {
namespace {

// Plays an answer menu through the harness and checks what a pick leaves behind. Small option
// kinds, each with a fixed definition, stand in for real answers; Menu gives them the state of an
// open conversation, and the tests then move the pointer, click and count frames. A pick writes
// its number into talk, removes the whole menu and creates the answering line while conversacion
// stays 1. Bands are placed from the view by slot, so the pointer heights in the tests are offsets
// from bottom(). The last test needs no world: it calls the slot arithmetic on a bare GameState.
template <int N, int Slot, int Talk>
struct OpcionPrueba : obj_dialogo_opciones_base {
  const OpcionDef& def() const override {
    // Each instantiation has its own static, so the three kinds never share a definition and the
    // returned reference stays valid. Talk is the number a pick leaves in the state.
    static const OpcionDef d{"prueba_op_" + std::to_string(N), Slot, nullptr, Talk,
                             "obj_linea_prueba", "obj_teodor", Dibujo::opcion, false};
    return d;
  }
};
// Slot 1 leaves talk at 5, slot 2 at 6 and slot 3 at 7. Menu starts talk at 4, so the value alone
// tells which option was picked, or that none was.
struct obj_op_1 : OpcionPrueba<1, 1, 5> { RT_KIND(obj_op_1, obj_dialogo_opciones_base) };
struct obj_op_2 : OpcionPrueba<2, 2, 6> { RT_KIND(obj_op_2, obj_dialogo_opciones_base) };
struct obj_op_3 : OpcionPrueba<3, 3, 7> { RT_KIND(obj_op_3, obj_dialogo_opciones_base) };

struct obj_op_combate : obj_dialogo_opciones_base {
  RT_KIND(obj_op_combate, obj_dialogo_opciones_base)
  const OpcionDef& def() const override {
    // Only the placing test uses this kind. Dibujo::combate gives it bands 16 high in place of 25.
    static const OpcionDef d{"prueba_op_1", 10, nullptr, 1, "", "", Dibujo::combate, false};
    return d;
  }
};
struct obj_op_pulsar : obj_dialogo_opciones_base {
  RT_KIND(obj_op_pulsar, obj_dialogo_opciones_base)
  const OpcionDef& def() const override {
    // The final true makes the pick happen on the press; the other kinds here pass false and wait
    // for the release.
    static const OpcionDef d{"prueba_op_1", 1, nullptr, 9, "obj_linea_prueba", "obj_teodor",
                             Dibujo::opcion, true};
    return d;
  }
};

// A two-line conversation whose second line puts up the menu of options 1 and 2.
struct obj_dialogo_menu : obj_conversacion_base {
  RT_KIND(obj_dialogo_menu, obj_conversacion_base)
  const ConversacionDef& def() const override {
    // The lambda fills the definition field by field, once, on the first call; later calls return
    // the same object.
    static const ConversacionDef d = [] {
      ConversacionDef c;
      c.personaje = "obj_teodor";
      c.lineas = {{1, "prueba_80", "Lira"}, {2, "prueba_larga", "Teodor"}};
      c.cierres = {{1, Cierre::siguiente, 2, {}, nullptr, ""},
                   {2, Cierre::menu, 0, {"obj_op_1", "obj_op_2", "obj_no_registrada"}, nullptr, ""}};
      return c;
    }();
    return d;
  }
};

struct Menu : Sala {
  Menu() {
    // These are the values that hold while a menu is up: the conversation lock taken and actions
    // off. Tests that begin before a conversation set them again.
    st().talk = 4;
    st().conversacion = 1;
    st().accion = 0;
  }
  // Options are created at 0,0 and take their place from their slot once a frame has run, so
  // frames must pass before a test points at a band.
  void put_up() {
    w().create<obj_op_1>(0, 0);
    w().create<obj_op_2>(0, 0);
    w().create<obj_op_3>(0, 0);
    h.frames(2);
  }
  double bottom() { return w().view().y + w().view().h; }
  obj_dialogo_opciones_base* by_slot(int s) {
    for (auto* o : w().all<obj_dialogo_opciones_base>())
      if (o->slot == s) return o;
    return nullptr;
  }
};

TEST(Opciones, AConversationPutsUpItsMenuInTheFrameItsLineCloses) {
  Menu m;
  m.w().add_kind<obj_op_1>();
  m.w().add_kind<obj_op_2>();
  m.w().add_kind<obj_dialogo_menu>();
  auto* teo = m.w().create("obj_teodor", 140, 140);
  // Back to the state before a conversation, so that the 1 and 0 checked below can come only from
  // creating the dialogue.
  m.st().talk = 1;
  m.st().conversacion = 0;
  m.st().accion = 1;
  auto* first = static_cast<obj_dialogo_base*>(m.w().create("obj_dialogo_menu", 10, 20));
  first->jefe = teo->id();
  EXPECT_EQ(m.st().conversacion, 1);
  EXPECT_EQ(m.st().accion, 0);
  int lines_seen = 0;
  rt::EntityId last = 0;
  for (int f = 0; f < 400 && !m.w().exists<obj_dialogo_opciones_base>(); ++f) {
    // A press every fifteenth frame (14, 29, 44...) moves the lines along; the frames between
    // leave the text time to run.
    if (f % 15 == 14) m.press_now(); else m.h.tick();
    obj_dialogo_base* l = m.w().first<obj_dialogo_base>();
    // Checked after every frame: a line or the menu must be up. One empty frame between the last
    // line's close and the menu would fail here.
    ASSERT_TRUE(l || m.w().exists<obj_dialogo_opciones_base>()) << "nothing up at frame " << f;
    // A new id means a new line entity. The speaker and the x given to the first must have been
    // handed on to it.
    if (l && l->id() != last) {
      ++lines_seen;
      last = l->id();
      EXPECT_EQ(l->jefe.id, teo->id());
      EXPECT_DOUBLE_EQ(l->x, 10);
    }
  }
  EXPECT_EQ(lines_seen, 2);
  EXPECT_FALSE(m.w().exists<obj_dialogo_base>());
  EXPECT_EQ(m.w().count<obj_dialogo_opciones_base>(), 2);  // an unregistered kind is skipped
  // No line is left to hold the lock during these frames, so the options themselves must keep it.
  m.h.frames(20);
  EXPECT_EQ(m.st().conversacion, 1);
  EXPECT_EQ(m.st().accion, 0);
  m.h.point(150, m.bottom() - 30);  // slot 2
  m.h.click();
  EXPECT_EQ(m.st().talk, 6);
  EXPECT_TRUE(m.w().exists<obj_linea_prueba>());
  EXPECT_FALSE(m.w().exists<obj_dialogo_opciones_base>());
}

TEST(Opciones, SlotsPlaceBandsAndTextsRelativeToTheView) {
  struct Caso {
    bool combate;
    int slot;
    double top;     // from the view's top (negative: from its bottom)
    double factor;
    double centre;  // text centre, same reference
  };
  // Below slot 10 the top is 25 x slot above the view's bottom: slot 3 gives -75. From 10 on it
  // counts down from the view's top, by 20 a slot for normal options (13 gives 60) and by 16 for
  // combat ones (13 gives 48).
  const Caso casos[] = {
      {false, 1, -25, 25, -12},  {false, 2, -50, 25, -37}, {false, 3, -75, 25, -62},
      {false, 4, -100, 25, -87}, {false, 10, 0, 25, 10},   {false, 13, 60, 25, 70},
      {true, 10, 0, 16, 8},      {true, 11, 16, 16, 24},   {true, 12, 32, 16, 40},
      {true, 13, 48, 16, 56},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.slot) + (c.combate ? " combate" : ""));
    Menu m;
    rt::View& v = m.w().view();
    v.follow = 0;
    v.x = 100;  // away from x 0: the band is stretched past the view
    obj_dialogo_opciones_base* o =
        c.combate ? static_cast<obj_dialogo_opciones_base*>(m.w().create<obj_op_combate>(0, 0))
                  : m.w().create<obj_op_1>(0, 0);
    // The slot is changed after creation, so the place must come from the entity's field and not
    // from its definition.
    o->slot = c.slot;
    m.h.tick();
    const double base = c.slot < 10 ? m.bottom() : v.y;
    EXPECT_DOUBLE_EQ(o->x, v.x);
    EXPECT_DOUBLE_EQ(o->y, base + c.top);
    auto band = m.calls_of("spr_banda_opcion");
    ASSERT_EQ(band.size(), 1u);
    EXPECT_DOUBLE_EQ(band[0].y, base + c.top);
    EXPECT_DOUBLE_EQ(band[0].xscale, v.x + v.w);
    EXPECT_DOUBLE_EQ(band[0].yscale, c.factor);
    auto texts = m.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(texts[0].x, v.x + 10);
    // The drawn y is the text's top. One line is 40 x 0.2 = 8 high, so its centre lies 4 below: in
    // slot 1 the text starts at bottom - 16 and is centred at bottom - 12.
    EXPECT_DOUBLE_EQ(texts[0].y + 40 * 0.2 / 2, base + c.centre);  // one line, separation 40
  }
}

TEST(Opciones, HighlightFollowsThePointerFromBandToBandWithoutAGap) {
  Menu m;
  m.put_up();
  const double b = m.bottom();
  for (double y = b - 75; y < b; y += 0.5) {
    m.h.point(150, y);
    m.h.tick();
    int lit = 0;
    for (auto* o : m.w().all<obj_dialogo_opciones_base>()) {
      const bool over = o->color == kOpcionVerde;
      lit += over;
      EXPECT_DOUBLE_EQ(o->image_alpha, over ? 0.85 : 0.6);
      if (over) {
        // The small 0.001 gives a shared edge to the lower band: 25 above the bottom is 24.999 /
        // 25, slot 1, while 25.5 above is slot 2.
        EXPECT_EQ(o->slot, 1 + static_cast<int>((b - y - 0.001) / 25)) << y;
      }
    }
    // Exactly one: zero would be a gap between bands, two an overlap.
    EXPECT_EQ(lit, 1) << "pointer at " << y;
  }
  m.h.point(150, b - 80);  // above the highest band
  m.h.tick();
  for (auto* o : m.w().all<obj_dialogo_opciones_base>()) EXPECT_EQ(o->color, kOpcionBlanco);
}

TEST(Opciones, PressOnOneReleaseOnAnotherPicksTheOneUnderTheRelease) {
  Menu m;
  auto* teo = m.w().create("obj_teodor", 140, 140);
  m.put_up();
  const double b = m.bottom();
  m.h.point(150, b - 10);  // slot 1
  m.h.press();
  m.h.point(150, b - 60);  // slot 3
  m.h.release();
  EXPECT_EQ(m.st().talk, 7);
  EXPECT_EQ(m.w().count<obj_dialogo_opciones_base>(), 0);  // all gone in the same frame
  auto* line = m.w().first<obj_linea_prueba>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->jefe.kind, "obj_teodor");
  EXPECT_EQ(line->jefe.get(m.w()), teo);
  EXPECT_EQ(m.st().conversacion, 1);
}

// A menu that comes up under a button still held from the line before it (the press closed the
// line and stayed down) is not picked by that press's release: only a press made on the menu
// picks.
TEST(Opciones, APressMadeBeforeTheMenuCameUpPicksNothingInIt) {
  Menu m;
  m.w().create("obj_teodor", 140, 140);
  m.w().input().left_button(true);
  m.h.tick();
  m.put_up();
  m.h.point(150, m.bottom() - 10);  // slot 1
  m.h.release();
  m.h.frames(5);
  EXPECT_EQ(m.w().count<obj_dialogo_opciones_base>(), 3);
  EXPECT_EQ(m.st().talk, 4);
  m.h.click();
  EXPECT_EQ(m.st().talk, 5);
  EXPECT_TRUE(m.w().exists<obj_linea_prueba>());
}

// The keys: a number picks the band it counts to from the top (the menu's first option is the
// bottom one); the arrows mark a band, round and round, and Enter picks the marked one, or with
// none marked the one under the pointer.
TEST(Opciones, NumbersPickFromTheTopAndTheArrowsMarkWhatEnterPicks) {
  using rt::Key;
  struct Caso {
    const char* que;
    std::vector<Key> teclas;
    int talk;  // 4: nothing picked
    double puntero_y = -1;  // over the bands from the bottom, when >= 0
  };
  const Caso casos[] = {
      {"1: the top band", {Key::num1}, 7},
      {"3: the bottom band", {Key::num3}, 5},
      {"4, of three", {Key::num4}, 4},
      {"0", {Key::num0}, 4},
      {"down: the top band", {Key::down, Key::enter}, 7},
      {"down twice", {Key::down, Key::down, Key::enter}, 6},
      {"down round to the top", {Key::down, Key::down, Key::down, Key::down, Key::enter}, 7},
      {"up: the bottom band", {Key::up, Key::enter}, 5},
      {"up round to the bottom", {Key::up, Key::up, Key::up, Key::up, Key::enter}, 5},
      {"Enter over the middle band", {Key::enter}, 6, 37},
      {"Enter over none", {Key::enter}, 4},
      {"a mark under a pointer that stays", {Key::down, Key::enter}, 7, 12},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Menu m;
    if (c.puntero_y >= 0) m.h.point(150, m.bottom() - c.puntero_y);
    m.put_up();
    for (const Key k : c.teclas) m.tecla(k);
    EXPECT_EQ(m.st().talk, c.talk);
    EXPECT_EQ(m.w().exists<obj_dialogo_opciones_base>(), c.talk == 4);
    EXPECT_EQ(m.w().exists<obj_linea_prueba>(), c.talk != 4);
  }
  // The mark shows as the pointer's highlight does; a pointer that moves takes over from it.
  Menu m;
  m.put_up();
  m.tecla(Key::down);
  m.h.tick();
  for (auto* o : m.w().all<obj_dialogo_opciones_base>()) EXPECT_EQ(o->color == kOpcionVerde, o->slot == 3) << o->slot;
  m.h.point(150, m.bottom() - 12);
  m.h.tick();
  m.h.tick();
  for (auto* o : m.w().all<obj_dialogo_opciones_base>()) EXPECT_EQ(o->color == kOpcionVerde, o->slot == 1) << o->slot;
  m.tecla(Key::enter);
  EXPECT_EQ(m.st().talk, 5);
}

// A key that went down before the menu came up (the Enter that closed the line before it)
// picks nothing when it comes up over the menu.
TEST(Opciones, AKeyHeldFromBeforeTheMenuPicksNothing) {
  Menu m;
  m.h.point(150, m.bottom() - 37);  // over the middle band
  m.w().input().key_pressed_event(rt::Key::enter);
  m.h.tick();
  m.put_up();
  m.w().input().key_released_event(rt::Key::enter);
  m.h.frames(3);
  EXPECT_EQ(m.w().count<obj_dialogo_opciones_base>(), 3);
  EXPECT_EQ(m.st().talk, 4);
}

TEST(Opciones, ReleaseAboveTheBandsPicksNothing) {
  Menu m;
  m.put_up();
  // Three bands reach 75 above the bottom, so 90 is clear of them all.
  m.h.point(150, m.bottom() - 90);
  m.h.click();
  m.h.frames(30);
  EXPECT_EQ(m.w().count<obj_dialogo_opciones_base>(), 3);
  EXPECT_EQ(m.st().talk, 4);
  EXPECT_EQ(m.st().conversacion, 1);
  EXPECT_FALSE(m.w().exists<obj_dialogo_base>());
}

TEST(Opciones, AKindMayPickOnThePress) {
  Menu m;
  m.w().create<obj_op_pulsar>(0, 0);
  m.h.frames(2);
  m.h.point(150, m.bottom() - 10);
  m.h.press();
  EXPECT_EQ(m.st().talk, 9);
  EXPECT_FALSE(m.w().exists<obj_dialogo_opciones_base>());
  EXPECT_TRUE(m.w().exists<obj_linea_prueba>());
}

TEST(Opciones, TimerZeroLetsOnlyThatFramesInputSeeTheLockOpen) {
  Menu m;
  auto* o = m.w().create<obj_op_1>(0, 0);
  EXPECT_EQ(o->unavez, 0);
  EXPECT_EQ(o->blabla, "Primera respuesta.");
  EXPECT_EQ(o->habla, "Lira");
  // The timer runs out on the tenth frame: after nine unavez is still 0, and the next tick makes
  // it 3.
  m.h.frames(9);
  EXPECT_EQ(o->unavez, 0);
  m.h.tick();
  EXPECT_EQ(o->unavez, 3);
  EXPECT_EQ(m.st().conversacion, 1);  // re-asserted by the step of the same frame
}

TEST(Opciones, SlotRulesCloseTheGaps) {
  GameState st;
  struct Caso {
    std::vector<std::string> bolsillos;
    int tabaco;                         // shop: tobacco after the bottle option
    // A 0 marks an option not offered because the item is already carried; its check is skipped.
    int gas, cuchillo, revolver;        // black market, after "nothing" in slot 1
  };
  const Caso casos[] = {
      {{}, 3, 2, 3, 4},
      {{"item_botella"}, 2, 2, 3, 4},
      {{"item_gas_pimienta"}, 3, 0, 2, 3},
      {{"item_gas_pimienta", "item_cuchillo"}, 3, 0, 0, 2},
      {{"item_cuchillo"}, 3, 2, 0, 3},
  };
  for (const Caso& c : casos) {
    st.bolsillos = c.bolsillos;
    // The result is the first slot plus one for each listed item not carried, since those options
    // are still shown. With only the knife carried, the revolver gets 2 + 1 for the spray + 0 for
    // the knife = 3.
    EXPECT_EQ(slot_tras(st, 2, {"item_botella"}), c.tabaco);
    if (c.gas) {
      EXPECT_EQ(slot_tras(st, 2, {}), c.gas);
    }
    if (c.cuchillo) {
      EXPECT_EQ(slot_tras(st, 2, {"item_gas_pimienta"}), c.cuchillo);
    }
    if (c.revolver) {
      EXPECT_EQ(slot_tras(st, 2, {"item_gas_pimienta", "item_cuchillo"}), c.revolver);
    }
  }
  // The robbery: the weapons carried follow the money option in compact slots.
  st.bolsillos = {"item_cuchillo", "item_pistola"};
  // With false the carried items count instead. The spray is not carried, so the knife stays at
  // 11; the knife is, so the next weapon moves to 12.
  EXPECT_EQ(slot_tras(st, 11, {"item_gas_pimienta"}, false), 11);                  // knife
  EXPECT_EQ(slot_tras(st, 11, {"item_gas_pimienta", "item_cuchillo"}, false), 12);  // revolver
}

}  // namespace
}  // namespace lira::test
