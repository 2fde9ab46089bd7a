// The verb cursor, the verb button, the hover label, the item in hand and Backspace.
#include "fixture.h"

#include "conversation/opciones.h"
#include "frame/rooms.h"
#include "frame/text.h"
#include "player/pausa.h"
#include "runtime/text.h"

#include <tuple>

namespace lira::test {
namespace {

// A choice option that only stands there.
struct obj_prueba_opcion : obj_dialogo_opciones_base {
  RT_KIND(obj_prueba_opcion, obj_dialogo_opciones_base)
  void on_create() override {}
  void on_step() override {}
  void on_alarm(int) override {}
  void on_left_pressed() override {}
  void on_left_released() override {}
  void on_draw() override {}
};

// A named door whose hover has its own offsets and no lock condition.
struct obj_puerta_bar_fuera : obj_puerta_base {
  RT_KIND(obj_puerta_bar_fuera, obj_puerta_base)
  void on_create() override {
    set_pose(*this, "spr_prueba");
    create_puerta(*this, "Bar");
  }
};

std::string cursor(Harness& h) { return pose_of(*h.first<obj_control_ui>()); }

int labels(Harness& h, const std::string& text) {
  int n = 0;
  for (const auto& c : h.renderer().calls)
    if (c.type == rt::RecordingRenderer::Call::text && c.what == text && c.color == rt::c_white) ++n;
  return n;
}

TEST_F(Sala, RoomStartResetsVerbHandAndLocks) {
  EXPECT_EQ(h->st().actividad, "mirar");
  EXPECT_EQ(h->st().actividad_2, "nada");
  EXPECT_EQ(h->st().seleccionado, 0);
  EXPECT_EQ(h->count("obj_accion_activa"), 1);
  EXPECT_EQ(cursor(*h), "spr_raton_base");
}

TEST_F(Sala, RightClickOverACharacterShowsTheNewVerbOnTheCursor) {
  put<obj_prueba_npc>(200, 140);
  h->point(200, 130);
  h->tick();
  EXPECT_EQ(cursor(*h), "spr_raton_mirar");
  h->rclick();
  EXPECT_EQ(h->st().actividad, "hablar");  // once, not twice
  EXPECT_EQ(cursor(*h), "spr_raton_hablar");
  EXPECT_DOUBLE_EQ(h->first<obj_accion_activa>()->image_index, 1);
}

TEST_F(Sala, RightClickOverFloorAdvancesTheVerbAndKeepsThePlainCursor) {
  h->point(150, 150);
  for (const char* expected : {"hablar", "coger", "mirar"}) {
    h->rclick();
    EXPECT_EQ(h->st().actividad, expected);
    EXPECT_EQ(cursor(*h), "spr_raton_base");
  }
  // Also while a remark is up.
  h->st().conversacion = 1;
  h->rclick();
  EXPECT_EQ(h->st().actividad, "hablar");
  EXPECT_DOUBLE_EQ(h->first<obj_accion_activa>()->image_index, 1);
}

TEST_F(Sala, VerbButtonCyclesUnlessAChoiceIsUp) {
  auto* boton = h->first<obj_accion_activa>();
  h->point(boton->x, boton->y);
  h->click();
  EXPECT_EQ(h->st().actividad, "hablar");
  EXPECT_EQ(p().moviendose, 0);  // a click on the button never walks
  h->world().create<obj_prueba_opcion>(0, 0);
  h->click();
  EXPECT_EQ(h->st().actividad, "hablar");
  for (const auto& c : h->renderer().calls) EXPECT_NE(c.what.rfind("spr_accion_activa", 0), 0u) << "drawn";
}

TEST_F(Sala, LabelHiddenWhileAConversationIsUpAndShownAgainAfter) {
  put<obj_prueba_npc>(200, 140);
  h->point(200, 130);
  h->tick();
  EXPECT_EQ(h->st().seleccionado, 1);
  EXPECT_EQ(labels(*h, "Prueba"), 1);

  h->st().conversacion = 1;
  h->tick();
  EXPECT_EQ(labels(*h, "Prueba"), 0);
  h->st().conversacion = 0;
  h->tick();
  EXPECT_EQ(labels(*h, "Prueba"), 1);
}

// Entering a character while a line is up changes nothing then; once the input is free, the
// one under the pointer is selected with its label and verb cursor, so a held button acts on it.
TEST_F(Sala, EnteredDuringALineItIsSelectedWhenTheInputIsFree) {
  auto& npc = put<obj_prueba_npc>(200, 140);
  h->st().conversacion = 1;
  h->point(200, 130);
  h->tick();
  EXPECT_EQ(h->st().seleccionado, 0);
  EXPECT_EQ(cursor(*h), "spr_raton_base");
  EXPECT_EQ(labels(*h, "Prueba"), 0);
  h->st().conversacion = 0;
  h->tick();
  EXPECT_EQ(h->st().seleccionado, 1);
  EXPECT_EQ(h->st().nombre_cabeza, static_cast<int>(npc.id()));
  EXPECT_EQ(cursor(*h), "spr_raton_mirar");
  EXPECT_EQ(labels(*h, "Prueba"), 1);
  // A held "hablar" now walks her to him, not past him to the pointer.
  verbo("hablar");
  h->hold(2);
  EXPECT_EQ(p().encola, "grandote_1");
  EXPECT_EQ(p().mouse_xx, 170);
}

// A door under the pointer while the input is locked is selected as soon as it is free again.
TEST_F(Sala, ADoorUnderThePointerIsSelectedWhenTheLockEnds) {
  put<obj_prueba_puerta>(200, 140);
  h->st().accion = 0;
  h->point(200, 135);
  h->tick();
  EXPECT_EQ(h->st().seleccionado, 0);
  h->st().accion = 1;
  h->tick();
  EXPECT_EQ(h->st().seleccionado, 1);
  EXPECT_EQ(h->st().modificador_y, 120);
}

TEST_F(Sala, LabelFollowsItsEntityAtTheHoverOffsets) {
  auto& npc = put<obj_prueba_npc>(200, 140);
  h->point(200, 130);
  h->tick();
  auto at = [&] {
    for (const auto& c : h->renderer().calls)
      if (c.type == rt::RecordingRenderer::Call::text && c.what == "Prueba" && c.color == rt::c_white)
        return c.y;
    return -1000.0;
  };
  const double y0 = at();
  // Top of a 60 px picture, 5 px higher; the text's top edge sits there.
  EXPECT_NEAR(y0, 140 - 60 - 5, 3);
  npc.y = 145;
  h->tick();
  EXPECT_NEAR(at() - y0, 5, 0.01);
}

TEST_F(Sala, LabelStaysWholeInsideTheView) {
  // A door's offsets (30, 120) put the name under the foot of a short picture, off the screen;
  // a thing at the right edge would have half its name cut off.
  put<obj_prueba_puerta>(200, 150);
  put<obj_prueba_cosa>(280, 130);
  const rt::Font* f = h->world().assets().find_font(kFont);
  ASSERT_NE(f, nullptr);
  for (auto [px, py, name] : {std::tuple{200.0, 145.0, "Puerta"}, {280.0, 125.0, "Cosa"}}) {
    h->point(100, 150);
    h->tick();
    h->point(px, py);
    h->tick();
    SCOPED_TRACE(name);
    const double w = rt::text_width(*f, name, 35, 240) * kTextScale;
    const double hh = rt::text_height(*f, name, 35, 240) * kTextScale;
    ASSERT_EQ(labels(*h, name), 1);
    for (const auto& c : h->renderer().calls) {
      if (c.type != rt::RecordingRenderer::Call::text || c.what != name || c.color != rt::c_white) continue;
      EXPECT_GE(c.x - w / 2, 0);
      EXPECT_LE(c.x + w / 2, kRoomW);
      EXPECT_GE(c.y, 0);
      EXPECT_LE(c.y + hh, 160);
    }
  }
}

TEST_F(Sala, DoorsAreNotSelectedWhileTheInputIsLockedButThingsAre) {
  put<obj_prueba_puerta>(200, 140);
  put<obj_prueba_cosa>(150, 140);
  h->st().accion = 0;
  h->point(200, 135);
  h->tick();
  EXPECT_EQ(h->st().seleccionado, 0);
  EXPECT_EQ(cursor(*h), "spr_raton_base");
  h->point(150, 135);
  h->tick();
  EXPECT_EQ(h->st().seleccionado, 1);
  EXPECT_EQ(h->st().vivo, 0);
  EXPECT_EQ(h->st().modificador_y, -5);

  h->st().accion = 1;
  h->point(100, 150);  // open floor between: a leave after an enter would clear the new hover
  h->tick();
  h->point(200, 135);
  h->tick();
  EXPECT_EQ(h->st().seleccionado, 1);
  EXPECT_EQ(h->st().modificador_x, 30);
  EXPECT_EQ(h->st().modificador_y, 120);
  EXPECT_EQ(cursor(*h), "spr_raton_mirar");
}

TEST_F(Sala, NamedDoorsUseTheirOwnHoverValues) {
  h->world().create<obj_puerta_bar_fuera>(200, 140);
  h->st().accion = 0;
  h->point(200, 135);
  h->tick();
  EXPECT_EQ(h->st().seleccionado, 1);
  EXPECT_EQ(h->st().modificador_x, 22);
  EXPECT_EQ(h->st().modificador_y, 20);
}

TEST_F(Sala, RemovingTheHoveredEntityClearsTheHover) {
  auto& npc = put<obj_prueba_npc>(200, 140);
  h->point(200, 130);
  h->tick();
  ASSERT_EQ(h->st().seleccionado, 1);
  h->world().destroy(npc);
  EXPECT_EQ(h->st().seleccionado, 0);
  EXPECT_EQ(cursor(*h), "spr_raton_base");
  h->tick();
}

// Removing or putting to sleep anything else leaves the hover alone; the hovered one put to
// sleep lets it go, so a verb cursor cannot stay over an entity that takes no clicks.
TEST_F(Sala, OnlyTheHoveredEntityGoingAwayClearsTheHover) {
  auto& npc = put<obj_prueba_npc>(200, 140);
  auto& cosa = put<obj_prueba_cosa>(60, 140);
  h->point(200, 130);
  h->tick();
  ASSERT_EQ(h->st().seleccionado, 1);
  h->world().destroy(cosa);
  EXPECT_EQ(h->st().seleccionado, 1);
  h->tick();
  EXPECT_EQ(cursor(*h), "spr_raton_mirar");
  EXPECT_EQ(labels(*h, "Prueba"), 1);
  h->world().deactivate(npc);
  h->tick();
  EXPECT_EQ(h->st().seleccionado, 0);
  EXPECT_EQ(cursor(*h), "spr_raton_base");
}

TEST_F(Sala, ItemInHandHidesCursorAndLabelAndDropsOnRelease) {
  auto& npc = put<obj_prueba_npc>(200, 140);
  h->point(200, 130);
  h->tick();
  h->st().actividad_2 = "llaves";
  h->st().accion = 2;
  h->tick();
  h->tick();
  auto& ui = *h->first<obj_control_ui>();
  EXPECT_DOUBLE_EQ(ui.image_alpha, 0);
  EXPECT_EQ(labels(*h, "Prueba"), 0);
  bool llaves = false;
  for (const auto& c : h->renderer().calls) llaves |= c.what.rfind("spr_llaves", 0) == 0;
  EXPECT_TRUE(llaves);

  // The release over the character: its refusal first, then the drop.
  h->world().input().left_button(true);
  h->world().input().left_button(false);
  h->tick();
  EXPECT_EQ(h->st().actividad_2, "nada");
  EXPECT_EQ(h->st().accion, 1);
  EXPECT_EQ(h->st().actividad, "mirar");
  if (h->world().kinds().find("obj_usar_no")) {
    EXPECT_EQ(h->count("obj_usar_no"), 1);
  }
  h->tick();
  EXPECT_DOUBLE_EQ(ui.image_alpha, 1);
  (void)npc;
}

TEST_F(Sala, UnknownHandKeyBecomesNada) {
  h->st().actividad_2 = "piedra";
  h->tick();
  EXPECT_EQ(h->st().actividad_2, "nada");
  EXPECT_DOUBLE_EQ(h->first<obj_control_ui>()->image_alpha, 1);
}

// Backspace asks "¿Salir del juego?" in every room but the logo room, and Enter then quits.
TEST(Backspace, AsksThenQuitsInEveryRoomButTheLogoRoom) {
  for (const RoomInfo& r : room_table()) {
    Harness h(opciones());
    h.start();
    h.enter(std::string(r.name));
    h.key(rt::Key::backspace);
    EXPECT_FALSE(h.world().quit_requested()) << r.name;
    const auto* m = h.first<obj_menu_pausa>();
    EXPECT_EQ(m && m->pagina == PaginaPausa::salir, r.name != "nivel_logo") << r.name;
    h.key(rt::Key::enter);
    EXPECT_EQ(h.world().quit_requested(), r.name != "nivel_logo") << r.name;
  }
}

}  // namespace
}  // namespace lira::test
