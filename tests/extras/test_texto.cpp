// The typewriter's pace from the settings: the frame a line is whole at each pace, the line then
// waiting for the press as at the normal pace.
#include <gtest/gtest.h>

#include "conversation/fixture.h"
#include "frame/ajustes.h"
#include "runtime/text.h"

namespace lira {
namespace {

TEST(Texto, EachPaceShowsTheWholeLineOnItsFrameAndTheLineThenWaits) {
  struct Caso {
    VelocidadTexto v;
    int entera;  // frames after its creation when an 80-character line is whole
  };
  for (const Caso c : {Caso{VelocidadTexto::normal, 90}, Caso{VelocidadTexto::rapido, 37},
                       Caso{VelocidadTexto::instantaneo, 11}}) {
    SCOPED_TRACE(std::string(nombre_velocidad(c.v)));
    test::Sala s;
    s.h.game().ajustes.texto = c.v;
    const std::int64_t creada = s.w().frame();
    auto* linea = s.w().create<test::obj_linea_prueba>(0, 0);
    ASSERT_EQ(linea->cant_letras, 80);
    s.h.frames(static_cast<int>(creada + c.entera - 1 - s.w().frame()));
    EXPECT_NE(linea->blabla, linea->bla);
    EXPECT_EQ(linea->unavez, 1);
    s.h.tick();
    EXPECT_EQ(linea->blabla, linea->bla);
    EXPECT_EQ(linea->unavez, 2);  // whole: the next press closes it
    s.h.frames(100);
    EXPECT_EQ(linea->unavez, 2);
    s.press_now();
    EXPECT_EQ(linea->unavez, 3);
  }
}

TEST(Texto, APressWhileTypingFastShowsTheRestAtOnce) {
  test::Sala s;
  s.h.game().ajustes.texto = VelocidadTexto::rapido;
  auto* linea = s.w().create<test::obj_linea_prueba>(0, 0);
  s.h.frames(20);
  ASSERT_LT(rt::utf8_length(linea->blabla), 80);
  s.press_now();
  EXPECT_EQ(linea->unavez, 2);
  s.h.tick();
  EXPECT_EQ(linea->blabla, linea->bla);
  EXPECT_EQ(linea->unavez, 2);
}

}  // namespace
}  // namespace lira
