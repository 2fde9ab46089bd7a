// The pockets, the inventory button and panel, the icons and taking an item in hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "conversation/fixture.h"
#include "inventory/inventario.h"
#include "runtime/text.h"

namespace lira::test {
namespace {

// A bare option with no effect of its own, which puts the options on screen until quitar_opciones
// clears them.
struct obj_op_prueba : obj_dialogo_opciones_base {
  RT_KIND(obj_op_prueba, obj_dialogo_opciones_base)
  const OpcionDef& def() const override {
    static const OpcionDef d{"prueba_op_1", 1, nullptr, 5, "", "", Dibujo::opcion, false};
    return d;
  }
};

// One kind more than the panel's eight places. The order matters: the slot test compares icons
// with this list index by index.
const std::vector<std::string> kNueve = {
    "item_foto_hijo", "item_formulario", "item_llaves_casa", "item_botella", "item_gas_pimienta",
    "item_pistola",   "item_cuchillo",   "item_tabaco",      "item_formulario_rellenado"};

// A room with the inventory button in it. The tests open and close the panel through real clicks
// on the button, so the locks and icons change as they do in play.
struct Inventario : Sala {
  obj_inventario* boton = nullptr;
  Inventario() {
    boton = static_cast<obj_inventario*>(w().create("obj_inventario", player().x, player().y));
    h.frames(2);  // its draw moves it to the corner of the view
  }
  void click_boton() {
    h.point(boton->x, boton->y);
    h.click();
  }
  std::vector<obj_item_base*> icons() { return w().all<obj_item_base>(); }
  double cx() { return w().view().x + w().view().w / 2; }
  double cy() { return w().view().y + w().view().h / 2; }
  bool drawn(const std::string& label) { return !calls_of(label).empty(); }
  // Compares the whole text, so "0" is not found inside "100" or "-30".
  bool text_drawn(const std::string& s) {
    for (const auto& t : texts())
      if (t.what == s) return true;
    return false;
  }
};

TEST(Inventario, ButtonSitsInTheCornerWithItsVerbFrameAndTheMoney) {
  Inventario t;
  const rt::View& v = t.w().view();
  EXPECT_DOUBLE_EQ(t.boton->x, v.x + 20);
  EXPECT_DOUBLE_EQ(t.boton->y, v.y + v.h - 14);
  EXPECT_DOUBLE_EQ(t.boton->image_xscale, 1.5);
  // The button's frame follows the verb in hand, and each verb needs a frame run before the image
  // is read.
  for (auto [verbo, frame] : {std::pair{"mirar", 0}, {"hablar", 1}, {"coger", 2}}) {
    t.st().actividad = verbo;
    t.h.tick();
    EXPECT_EQ(t.boton->image_index, frame) << verbo;
  }
  auto money = t.calls_of("spr_dinero_ui");
  ASSERT_EQ(money.size(), 1u);
  EXPECT_DOUBLE_EQ(money[0].x, t.boton->x + 20);
  EXPECT_TRUE(t.text_drawn("100"));
  // The count: white over its outline, centred on x + 30, its top on the button's y.
  const rt::Font& font = t.w().assets().font("fuente_1");
  // The same "100" is drawn in other colours for the outline, so the white draws are counted apart
  // and must come to exactly one.
  int white = 0;
  for (const auto& text : t.texts()) {
    if (text.what != "100" || text.color != rt::c_white) continue;
    ++white;
    // The text's x is its left edge. Half of its width at scale 0.2 is added to reach the centre
    // that is compared with x + 30.
    EXPECT_NEAR(text.x + rt::text_width(font, "100") * 0.2 / 2, t.boton->x + 30, 0.01);
    EXPECT_DOUBLE_EQ(text.y, t.boton->y);
    EXPECT_DOUBLE_EQ(text.xscale, 0.2);
  }
  EXPECT_EQ(white, 1);
}

TEST(Inventario, MoneyIsNeverDrawnBelowZero) {
  Inventario t;
  // Both draws are looked for: the zero has to be there and the negative amount must not be.
  t.st().dinero = -30;
  t.h.tick();
  EXPECT_TRUE(t.text_drawn("0"));
  EXPECT_FALSE(t.text_drawn("-30"));
}

TEST(Inventario, PanelOpensEmptyAndClosesFreeingTheInput) {
  Inventario t;
  t.click_boton();
  EXPECT_EQ(t.boton->activado, 1);
  EXPECT_TRUE(t.icons().empty());
  // Opening takes the input away with accion at 0, and closing has to bring it back to 1, or she
  // could not be moved again.
  EXPECT_EQ(t.st().accion, 0);
  t.h.tick();
  EXPECT_TRUE(t.drawn("spr_inventario_general"));
  t.click_boton();
  EXPECT_EQ(t.boton->activado, 0);
  EXPECT_EQ(t.st().accion, 1);
  EXPECT_EQ(t.st().conversacion, 0);
}

TEST(Inventario, SlotsFillInOrderOfGainingAndARemovedKindLeavesNoGap) {
  Inventario t;
  for (const auto& k : kNueve) bolsillo_agregar(t.st(), k);
  bolsillo_agregar(t.st(), "item_foto_hijo");  // no duplicates
  ASSERT_EQ(t.st().bolsillos.size(), 9u);
  t.click_boton();
  auto icons = t.icons();
  ASSERT_EQ(icons.size(), 8u);  // the ninth gets no icon
  // Four icons to a row: index 5 falls in column 5 % 4 = 1 and row 5 / 4 = 1, the second place of
  // the second row.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(icons[i]->kind().name, kNueve[i]);
    EXPECT_DOUBLE_EQ(icons[i]->x, t.cx() + kPanelColumnas[i % 4]) << i;
    EXPECT_DOUBLE_EQ(icons[i]->y, t.cy() + kPanelFilas[i / 4]) << i;
  }
  // Closing removes the icons and opening builds them from the pockets, so the panel is closed
  // before the list is changed.
  t.click_boton();
  EXPECT_TRUE(t.icons().empty());

  // Taking out index 2 of nine leaves eight. The bottle moves from 3 to 2, and the filled form
  // from 8 to 7, where it gets the icon it had no room for before.
  bolsillo_quitar(t.st(), "item_llaves_casa");
  bolsillo_quitar(t.st(), "item_dinero");  // absent: nothing
  t.click_boton();
  icons = t.icons();
  ASSERT_EQ(icons.size(), 8u);
  EXPECT_EQ(icons[2]->kind().name, "item_botella");
  EXPECT_DOUBLE_EQ(icons[2]->x, t.cx() + kPanelColumnas[2]);
  EXPECT_EQ(icons[7]->kind().name, "item_formulario_rellenado");
}

TEST(Inventario, IconsShowTheirNameAndScale) {
  struct Caso {
    const char* kind;
    const char* nombre;
    double escala;
  };
  const Caso casos[] = {
      {"item_foto_hijo", "Foto de tu hijo", 2},      {"item_formulario", "Formulario de denuncia", 2},
      {"item_formulario_rellenado", "Formulario rellenado", 2},
      {"item_llaves_casa", "Llaves de casa", 2},     {"item_botella", "Botella de whisky", 1.8},
      {"item_gas_pimienta", "Gas pimienta", 1.6},    {"item_pistola", "Revólver", 2},
      {"item_cuchillo", "Cuchillo", 2},              {"item_tabaco", "Tabaco", 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.kind);
    // A fresh room for each kind, so no icon or text of the case before can be counted.
    Inventario t;
    t.st().bolsillos = {c.kind};
    t.click_boton();
    ASSERT_EQ(t.icons().size(), 1u);
    obj_item_base* icon = t.icons()[0];
    EXPECT_DOUBLE_EQ(icon->image_xscale, c.escala);
    t.h.point(icon->x, icon->y);
    t.h.tick();
    // The name starts at y - 30 (it may wrap at its 40-pixel width).
    bool named = false;
    // rfind at position 0 asks whether the name begins with the drawn text, so the first row of a
    // wrapped name is enough. "Foto de" would count for "Foto de tu hijo".
    for (const auto& text : t.texts())
      if (text.color == rt::c_white && std::string(c.nombre).rfind(text.what, 0) == 0)
        named = named || std::abs(text.y - (icon->y - 30)) < 1;
    EXPECT_TRUE(named);
    // Forty pixels to the right the pointer is off the icon, and no text that begins the name may
    // be left.
    t.h.point(icon->x + 40, icon->y);
    t.h.tick();
    for (const auto& text : t.texts()) EXPECT_NE(std::string(c.nombre).rfind(text.what, 0), 0u);
  }
  // The money icon: unscaled, its count beside it, its name closer.
  Inventario t;
  t.st().bolsillos = {"item_dinero"};
  t.st().dinero = 42;
  t.click_boton();
  obj_item_base* money = t.icons().at(0);
  EXPECT_DOUBLE_EQ(money->image_xscale, 1);
  t.h.point(money->x, money->y);
  t.h.tick();
  EXPECT_TRUE(t.text_drawn("Dinero"));
  EXPECT_TRUE(t.text_drawn("42"));
}

TEST(Inventario, ButtonIsDeafWhileALineOrRemarkIsUp) {
  Inventario t;
  // Set by hand in place of a real line: the button looks at this lock, so no dialogue object is
  // needed.
  t.st().conversacion = 1;
  t.click_boton();
  EXPECT_EQ(t.boton->activado, 0);
  EXPECT_TRUE(t.icons().empty());
}

// A scene that holds `accion` at 0 (a wait, the cell, the operation) cannot be walked out of
// through the panel: it stays shut and the lock stays; on free input it opens, and closing it
// gives back the locks it found.
TEST(Inventario, ThePanelOpensOnlyOnFreeInputAndClosingRestoresTheLocksItFound) {
  Inventario t;
  t.st().accion = 0;
  t.click_boton();
  EXPECT_EQ(t.boton->activado, 0);
  EXPECT_EQ(t.st().accion, 0);
  // A second click catches a button that took the first one as an opening and would now hand back
  // an input it never held.
  t.click_boton();
  EXPECT_EQ(t.boton->activado, 0);
  EXPECT_EQ(t.st().accion, 0) << "still the scene's";

  t.st().accion = 1;
  t.click_boton();
  ASSERT_EQ(t.boton->activado, 1);
  EXPECT_EQ(t.st().accion, 0);
  t.click_boton();
  EXPECT_EQ(t.boton->activado, 0);
  EXPECT_EQ(t.st().accion, 1);
  EXPECT_EQ(t.st().conversacion, 0);
}

// The panel closes as its button closes it on a click outside it, a right click (over a
// character behind it too) and Escape, and those do only that: she does not walk, the verb does
// not turn, no menu opens. Tab opens and closes it like the button. A click on the panel beside
// the icons keeps it open.
TEST(Inventario, ThePanelClosesOnAClickOutsideARightClickAndEscape) {
  // Each case holds one way of closing. The steps before and after it are shared, so all six must
  // leave the same state behind.
  struct Caso {
    const char* que;
    std::function<void(Inventario&)> cerrar;
  };
  const Caso casos[] = {
      {"its button", [](Inventario& t) { t.click_boton(); }},
      {"a click outside",
       [](Inventario& t) {
         // A point on the floor away from the panel, where a click could also be taken as an order
         // to walk. Her x is compared later for that reason.
         t.h.point(t.player().x + 120, t.player().y - 5);
         t.h.click();
       }},
      {"a right click",
       [](Inventario& t) {
         t.h.point(t.cx() + 100, t.cy());
         t.h.rclick();
       }},
      {"a right click over a character behind it",
       [](Inventario& t) {
         // The character stands behind the panel, so the right click falls on both and must go to
         // the panel alone.
         auto* teo = t.w().create("obj_teodor", t.cx(), t.cy() + 20);
         t.h.point_at(teo->bbox());
         t.h.rclick();
       }},
      {"Escape", [](Inventario& t) { t.h.key(rt::Key::escape); }},
      {"Tab", [](Inventario& t) { t.h.key(rt::Key::tab); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Inventario t;
    bolsillo_agregar(t.st(), "item_foto_hijo");
    // Opening with Tab here covers that half of the key in every case; the last case covers
    // closing with it.
    t.h.key(rt::Key::tab);
    ASSERT_EQ(t.boton->activado, 1);
    ASSERT_EQ(t.icons().size(), 1u);
    // Her place and the verb are noted before any click, to show afterwards that the closing click
    // did nothing else.
    const double x = t.player().x;
    const std::string verbo = t.st().actividad;
    t.h.point(t.cx() + 10, t.cy());  // on the panel, beside the icon
    t.h.click();
    EXPECT_EQ(t.boton->activado, 1);
    c.cerrar(t);
    EXPECT_EQ(t.boton->activado, 0);
    EXPECT_TRUE(t.icons().empty());
    EXPECT_EQ(t.st().accion, 1);
    EXPECT_EQ(t.st().conversacion, 0);
    // Twenty frames give a walk or a pause menu started by mistake the time to show itself.
    t.h.frames(20);
    EXPECT_DOUBLE_EQ(t.player().x, x);
    EXPECT_EQ(t.st().actividad, verbo);
    EXPECT_FALSE(t.w().exists("obj_menu_pausa"));
  }
}

TEST(Inventario, ButtonAndMoneyAreHiddenAndDeafWhileOptionsAreUp) {
  Inventario t;
  t.w().create<obj_op_prueba>(0, 0);
  t.h.frames(12);  // past the option's timer 0
  // The colon ends the sprite's name, so a draw of spr_inventario_general cannot be mistaken for
  // the button.
  EXPECT_FALSE(t.drawn("spr_inventario:"));
  EXPECT_FALSE(t.drawn("spr_dinero_ui"));
  EXPECT_FALSE(t.text_drawn("100"));
  t.click_boton();
  EXPECT_EQ(t.boton->activado, 0);
  // With the option gone the button has to come back by itself on the next frame.
  quitar_opciones(t.w());
  t.h.tick();
  EXPECT_TRUE(t.drawn("spr_inventario:"));
}

// Starts with the panel open over two items, ready for one to be taken in hand.
struct Mano : Inventario {
  Mano() {
    st().bolsillos = {"item_foto_hijo", "item_llaves_casa"};
    click_boton();
  }
  // Presses and holds, leaving the release to the test, since dropping the item is a step of its
  // own. The kind must be among the icons: otherwise the pointer stays where it was and the press
  // lands there.
  void press_icon(const std::string& kind) {
    for (auto* i : icons())
      if (i->kind().name == kind) h.point(i->x, i->y);
    h.press();
  }
};

TEST(Inventario, AnItemDroppedOverOpenFloorStaysInThePockets) {
  Mano t;
  t.press_icon("item_llaves_casa");
  EXPECT_EQ(t.st().actividad_2, "llaves");
  // Taking an item closes the panel and sets accion to 2, a third state between locked (0) and
  // free (1) that lasts while the item is held.
  EXPECT_EQ(t.boton->activado, 0);
  EXPECT_TRUE(t.icons().empty());
  EXPECT_EQ(t.st().accion, 2);
  EXPECT_EQ(t.st().conversacion, 0);
  const double x = t.player().x;
  t.h.point(230, 130);  // open floor
  t.h.frames(5);
  EXPECT_DOUBLE_EQ(t.player().x, x);  // she does not walk with an item in hand
  t.h.release();
  EXPECT_EQ(t.st().actividad_2, "nada");
  EXPECT_EQ(t.st().accion, 1);
  // Open floor gives no answer: neither a remark nor a refusal may appear.
  EXPECT_FALSE(t.w().exists<obj_comentario_base>());
  // The whole list is compared, so a change of order would fail as well as a lost item.
  EXPECT_EQ(t.st().bolsillos, (std::vector<std::string>{"item_foto_hijo", "item_llaves_casa"}));
}

TEST(Inventario, AnItemDroppedOnTheButtonIsOnlyDroppedThePanelStaysShut) {
  Mano t;
  t.press_icon("item_foto_hijo");
  ASSERT_EQ(t.st().accion, 2);
  t.h.point(t.boton->x, t.boton->y);
  // The button gets a frame with the pointer over it and the item still held, before the release
  // it must not take for a click.
  t.h.tick();
  t.h.release();
  EXPECT_EQ(t.boton->activado, 0);
  EXPECT_TRUE(t.icons().empty());
  EXPECT_EQ(t.st().actividad_2, "nada");
  EXPECT_EQ(t.st().accion, 1);
  // And the next click opens it as usual.
  t.click_boton();
  EXPECT_EQ(t.boton->activado, 1);
  EXPECT_EQ(t.st().accion, 0);
}

TEST(Inventario, ReleasedOverACharacterTheItemGetsTheRefusal) {
  Mano t;
  // Mano has already opened the panel by now; the character is added behind it and gets a frame
  // before the icon is pressed.
  auto* teo = t.w().create("obj_teodor", 200, 140);
  t.h.tick();
  t.press_icon("item_foto_hijo");
  EXPECT_EQ(t.st().actividad_2, "foto_hijo");
  t.h.point_at(teo->bbox());
  t.h.tick();
  t.h.release();
  // The refusal is looked for right after the release, while it is still up, and its text must be
  // the catalogue's own.
  auto* r = t.w().first<obj_usar_no>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->blabla, catalogue(t.h.game()).text(Table::replies, "usar_no", t.st()));
  EXPECT_EQ(t.st().accion, 1);  // dropped in the same frame, after the refusal
  EXPECT_EQ(t.st().actividad_2, "nada");
  EXPECT_EQ(t.st().conversacion, 0);  // created directly: no lock
  EXPECT_EQ(t.st().bolsillos.size(), 2u);
}

TEST(Inventario, PressingAnIconWhileALineIsUpSetsTheKeyButKeepsTheLock) {
  Mano t;
  t.w().create("obj_linea_prueba", 0, 0);
  // The panel was opened on free input by Mano, and the locks are set afterwards. This is how
  // icons can be on screen while a line is up.
  t.st().conversacion = 1;
  t.st().accion = 0;
  t.press_icon("item_foto_hijo");
  EXPECT_EQ(t.st().actividad_2, "foto_hijo");
  // Taking the item would normally set accion to 2; here it stays at 0 so that the line keeps its
  // hold on the input.
  EXPECT_EQ(t.st().accion, 0);
  EXPECT_EQ(t.st().conversacion, 1);
  EXPECT_TRUE(t.icons().empty());
  t.h.release();
  EXPECT_EQ(t.st().actividad_2, "nada");
  // The release frees accion even though the line's lock was kept during the press.
  EXPECT_EQ(t.st().accion, 1);
}

TEST(Inventario, HandKeysOfEveryItem) {
  const std::pair<const char*, const char*> casos[] = {
      {"item_foto_hijo", "foto_hijo"},
      {"item_formulario", "formulario_de_denuncia"},
      {"item_formulario_rellenado", "Formulario rellenado"},
      {"item_llaves_casa", "llaves"},
      {"item_dinero", "dinero"},
      {"item_botella", "botella"},
      {"item_gas_pimienta", "gas"},
      {"item_pistola", "revolver"},
      {"item_cuchillo", "cuchillo"},
      {"item_tabaco", "tabaco"},
      {"item_nada", "nada"},
  };
  // The keys are compared letter by letter, capitals and spaces included. "item_nada" gives
  // "nada", the same key that an empty hand holds in actividad_2.
  for (auto [kind, key] : casos) EXPECT_EQ(clave_mano(kind), key) << kind;
}

}  // namespace
}  // namespace lira::test
