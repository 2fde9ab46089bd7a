// The line entity: typewriter frame counts, presses in each state, fades, the box's drawing.
#include <gtest/gtest.h>

#include "conversation/fixture.h"
#include "runtime/text.h"

namespace lira::test {
namespace {

struct Linea : Sala {
  obj_linea_prueba* line = nullptr;
  rt::EntityId id = 0;
  std::int64_t created = 0;
  std::int64_t cerrada_en = -1;
  void open(int talk = 1) {
    st().talk = talk;
    created = w().frame();
    line = static_cast<obj_linea_prueba*>(w().create("obj_linea_prueba", 0, 0));
    line->cerrada_en = &cerrada_en;
    id = line->id();
  }
  // Runs until `frame` frames after the line's creation.
  void until_frame(std::int64_t n) { h.frames(static_cast<int>(created + n - w().frame())); }
  bool alive() { return w().get(id) != nullptr; }
};

TEST(Linea, EightyCharactersShowOnFrame90AndThePressClosesOnTheNinthFrame) {
  Linea t;
  t.open();
  ASSERT_EQ(t.line->cant_letras, 80);  // characters, not bytes
  EXPECT_GT(t.line->bla.size(), 80u);

  t.until_frame(9);
  EXPECT_EQ(t.line->blabla, "");
  EXPECT_EQ(t.line->unavez, 0);
  t.until_frame(10);
  EXPECT_EQ(t.line->blabla, "");  // the first tick shows nothing
  EXPECT_EQ(t.line->unavez, 1);   // the fade-in took ten frames
  t.until_frame(11);
  EXPECT_EQ(rt::utf8_length(t.line->blabla), 1);
  t.until_frame(89);
  EXPECT_EQ(rt::utf8_length(t.line->blabla), 79);
  EXPECT_EQ(t.line->unavez, 1);
  t.until_frame(90);
  EXPECT_EQ(t.line->blabla, t.line->bla);
  EXPECT_EQ(t.line->unavez, 2);

  // A complete line waits for the press however long it takes.
  t.h.frames(600);
  ASSERT_TRUE(t.alive());
  EXPECT_EQ(t.line->unavez, 2);

  t.press_now();
  const std::int64_t press = t.w().frame();
  EXPECT_EQ(t.line->unavez, 3);
  t.h.frames(7);
  EXPECT_TRUE(t.alive());
  EXPECT_EQ(t.cerrada_en, -1);
  t.h.tick();
  EXPECT_EQ(t.cerrada_en, press + 8);
  EXPECT_FALSE(t.alive());
}

TEST(Linea, PressDuringTheFadeInOnlyAssertsTheLocks) {
  for (int at : {1, 5, 9, 10}) {
    SCOPED_TRACE(at);
    Linea t;
    t.open();
    t.until_frame(at - 1);
    t.st().accion = 1;
    t.st().conversacion = 0;
    t.press_now();
    EXPECT_EQ(t.st().accion, 0);
    EXPECT_EQ(t.st().conversacion, 1);
    EXPECT_NE(t.line->unavez, 2);
    EXPECT_EQ(t.line->cant_2, 80 - (at - 10 + 1 > 0 ? at - 10 + 1 : 0));
    EXPECT_EQ(t.line->blabla, "");
    // It then types and waits as usual.
    t.until_frame(89);
    EXPECT_EQ(rt::utf8_length(t.line->blabla), 79);
    t.until_frame(300);
    EXPECT_EQ(t.line->unavez, 2);
    EXPECT_TRUE(t.alive());
  }
}

TEST(Linea, TwoPressesOnConsecutiveFramesCompleteAndClose) {
  Linea t;
  t.open();
  t.until_frame(20);
  t.press_now();  // frame 21: the skip
  EXPECT_EQ(t.line->unavez, 2);
  EXPECT_EQ(t.line->cant_2, 0);
  EXPECT_LT(rt::utf8_length(t.line->blabla), 80);  // shown on the next frame, not this one
  t.press_now();  // frame 22: the whole line, then the close starts
  EXPECT_EQ(t.line->blabla, t.line->bla);
  EXPECT_EQ(t.line->unavez, 3);

  // During the fade-out presses are ignored, the band and marks fade, the text stays whole.
  double last_alpha = 2;
  for (int f = 23; f <= 29; ++f) {
    if (f == 25) t.press_now(); else t.h.tick();
    ASSERT_TRUE(t.alive()) << f;
    EXPECT_EQ(t.line->unavez, 3);
    auto band = t.calls_of("spr_banda_dialogo");
    auto marks = t.calls_of("spr_pasar_texto");
    ASSERT_EQ(band.size(), 1u);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_LT(band[0].alpha, last_alpha);
    EXPECT_DOUBLE_EQ(marks[0].alpha, band[0].alpha);
    last_alpha = band[0].alpha;
    for (const auto& text : t.texts()) EXPECT_DOUBLE_EQ(text.alpha, 1);
    EXPECT_EQ(t.line->blabla, t.line->bla);
  }
  t.h.tick();
  EXPECT_EQ(t.cerrada_en, t.created + 30);  // ninth frame counting the press at 22
}

// Space, Enter and the period do what a press does: the whole line, then the close; other keys
// do nothing to it.
TEST(Linea, SpaceEnterAndThePeriodDoWhatAPressDoes) {
  for (const rt::Key k : {rt::Key::space, rt::Key::enter, rt::Key::period}) {
    SCOPED_TRACE(rt::key_name(k));
    Linea t;
    t.open();
    t.until_frame(5);  // fading in: the locks only
    t.st().accion = 1;
    t.tecla(k);
    EXPECT_EQ(t.st().accion, 0);
    EXPECT_NE(t.line->unavez, 2);
    t.until_frame(20);
    t.tecla(rt::Key::a);
    EXPECT_EQ(t.line->unavez, 1);
    t.tecla(k);
    EXPECT_EQ(t.line->unavez, 2);
    EXPECT_EQ(t.line->cant_2, 0);
    t.tecla(k);
    EXPECT_EQ(t.line->unavez, 3);
    t.h.frames(9);
    EXPECT_FALSE(t.alive());
  }
}

TEST(Linea, TextBreaksAtHashAndWrapsAt240Pixels) {
  Linea t;
  t.open(2);
  t.h.frames(200);
  const rt::Font& font = t.w().assets().font("fuente_1");
  const rt::View& v = t.w().view();
  auto texts = t.texts();
  ASSERT_GE(texts.size(), 3u);
  for (const auto& line : texts) {
    EXPECT_EQ(line.what.find('#'), std::string::npos) << line.what;
    EXPECT_LE(rt::text_width(font, line.what), 1200) << line.what;
    EXPECT_DOUBLE_EQ(line.x, v.x + 12);
    EXPECT_DOUBLE_EQ(line.xscale, 0.2);
    EXPECT_EQ(line.font, "fuente_1");
  }
  EXPECT_DOUBLE_EQ(texts[0].y, v.y + 15);
  EXPECT_DOUBLE_EQ(texts[1].y - texts[0].y, 12);  // separation 60 at scale 0.2
  EXPECT_EQ(texts.back().what, "y esta va aparte.");
  EXPECT_EQ(texts[texts.size() - 2].what.substr(texts[texts.size() - 2].what.size() - 4), "sola");
}

TEST(Linea, BandFollowsTheCameraOneFrameLateTextAndMarksAtOnce) {
  Linea t;
  t.open();
  t.h.frames(15);
  rt::View& v = t.w().view();
  v.follow = 0;
  const double before = v.x;
  v.x = before + 100;
  t.h.tick();
  auto band = t.calls_of("spr_banda_dialogo");
  ASSERT_EQ(band.size(), 1u);
  EXPECT_DOUBLE_EQ(band[0].x, before);
  EXPECT_DOUBLE_EQ(band[0].xscale, before + v.w);
  EXPECT_DOUBLE_EQ(t.texts().at(0).x, v.x + 12);
  auto marks = t.calls_of("spr_pasar_texto");
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_DOUBLE_EQ(marks[0].x, v.x + v.w - 10);
  EXPECT_DOUBLE_EQ(marks[1].x, v.x + v.w - 20);
  EXPECT_DOUBLE_EQ(marks[0].y, 44);

  t.h.tick();
  band = t.calls_of("spr_banda_dialogo");
  EXPECT_DOUBLE_EQ(band[0].x, v.x);
  EXPECT_DOUBLE_EQ(band[0].y, v.y + 10);
  EXPECT_DOUBLE_EQ(band[0].xscale, v.x + v.w);
  EXPECT_DOUBLE_EQ(band[0].yscale, 40);
}

// A conversation with a hole in each row: talk 7 has no line, 1 no close step, 3 a menu of an
// unknown option kind, 4 a successor with no line, 5 a key with no text, 6 an option whose next
// line kind does not exist.
struct obj_opcion_sin_siguiente : obj_dialogo_opciones_base {
  RT_KIND(obj_opcion_sin_siguiente, obj_dialogo_opciones_base)
  const OpcionDef& def() const override {
    static const OpcionDef d = [] {
      OpcionDef o;
      o.clave = "prueba_op_1";
      o.talk = 1;
      o.siguiente = "obj_linea_que_no_existe";
      return o;
    }();
    return d;
  }
};

class obj_dialogo_roto : public obj_conversacion_base {
  RT_KIND(obj_dialogo_roto, obj_conversacion_base)

 public:
  const ConversacionDef& def() const override {
    static const ConversacionDef d = [] {
      ConversacionDef c;
      c.lineas = {{1, "prueba_80", "Lira"}, {3, "prueba_80", "Lira"}, {4, "prueba_80", "Lira"},
                  {5, "no_existe", "Lira"}, {6, "prueba_80", "Lira"}};
      c.cierres = {{3, Cierre::menu, 0, {"obj_opcion_que_no_existe"}, nullptr, ""},
                   {4, Cierre::siguiente, 9, {}, nullptr, ""},
                   {5, Cierre::fin, 0, {}, nullptr, ""},
                   {6, Cierre::menu, 0, {"obj_opcion_sin_siguiente"}, nullptr, ""}};
      return c;
    }();
    return d;
  }
};

int lineas_de_aviso(const std::string& err) {
  int n = 0;
  for (std::size_t at = err.find("lira: "); at != std::string::npos; at = err.find("lira: ", at + 1)) ++n;
  return n;
}

// Whatever hole a conversation's tables have, it closes by itself or on the clicks, the input
// is free again, one line tells what was missing, and no exception leaves the frame.
TEST(Linea, AConversationWithAHoleClosesCleanlyFreesTheInputAndLogsOneLine) {
  struct Caso {
    const char* hueco;
    int talk;
  };
  const Caso casos[] = {{"no line for its talk", 7}, {"no close step", 1}, {"a menu of no option", 3},
                        {"a successor with no line", 4}, {"a key with no text", 5},
                        {"an option with no next line", 6}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.hueco);
    Sala s;
    s.w().add_kind<obj_dialogo_roto>();
    s.w().add_kind<obj_opcion_sin_siguiente>();
    s.st().talk = c.talk;
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW({
      s.w().create("obj_dialogo_roto", 0, 0);
      for (int f = 0; f < 600; ++f) {
        const bool arriba = s.w().exists<obj_dialogo_base>() || s.w().exists<obj_dialogo_opciones_base>();
        if (!arriba) break;
        // An option is picked where its band is; a line is clicked anywhere.
        if (s.w().exists<obj_dialogo_opciones_base>()) s.h.point_view(142, 150);
        if (f % 15 == 14) s.press_now(); else s.h.tick();
      }
      s.h.frames(3);
    });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(s.w().exists<obj_dialogo_base>());
    EXPECT_FALSE(s.w().exists<obj_dialogo_opciones_base>());
    EXPECT_EQ(s.st().conversacion, 0);
    EXPECT_EQ(s.st().accion, 1);
    EXPECT_EQ(pose_of(s.player()), s.player().base_actual);
    EXPECT_EQ(lineas_de_aviso(err), 1) << err;
  }
}

// A key with no text shows a pause instead, so the conversation goes on.
TEST(Linea, AKeyWithNoTextShowsAPause) {
  Sala s;
  s.w().add_kind<obj_dialogo_roto>();
  s.st().talk = 5;
  testing::internal::CaptureStderr();
  auto* line = static_cast<obj_dialogo_base*>(s.w().create("obj_dialogo_roto", 0, 0));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(line->bla, kSinTexto);
  EXPECT_NE(err.find("no_existe"), std::string::npos) << err;
}

}  // namespace
}  // namespace lira::test
