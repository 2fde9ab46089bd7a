// The language: the pause menu's row switches every text the player reads next (lines, names,
// items, the menu itself) and changes nothing else; --lang and the settings decide it at start;
// every menu row and title button fits its box in every language.
#include <gtest/gtest.h>

#include <algorithm>

#include "conversation/dialogo.h"
#include "extras/fixture.h"
#include "frame/ajustes.h"
#include "frame/boton_menu.h"
#include "frame/state_probe.h"
#include "frame/text.h"
#include "inventory/inventario.h"
#include "player/interactables.h"
#include "player/pausa.h"
#include "runtime/text.h"
#include "runtime/world.h"

namespace lira {
namespace {

// At home at stage 0, the baby there, her bag's items in her pockets, free to act.
struct Casa : test::ConCarpeta {
  Casa() {
    h.start();
    h.st().bolsillos = {"item_foto_hijo", "item_llaves_casa"};
    h.enter("casa_lira");
    h.until([&] { return h.st().accion == 1 && !h.world().exists("obj_fundido_negro_entrar"); }, 600);
  }
  obj_menu_pausa* menu() { return h.first<obj_menu_pausa>(); }
  Interactable& bebe() { return *dynamic_cast<Interactable*>(h.world().all("obj_bebe").at(0)); }
  void fila(FilaPausa f) {
    const auto fs = menu()->filas();
    const auto i = static_cast<int>(std::find(fs.begin(), fs.end(), f) - fs.begin());
    ASSERT_LT(i, static_cast<int>(fs.size()));
    h.click_at(menu()->caja(i));
  }
  bool dibujado(const std::string& texto) {
    for (const auto& c : h.renderer().calls)
      if (c.type == rt::RecordingRenderer::Call::text && c.what == texto) return true;
    return false;
  }
  std::string linea_nueva() {
    rt::Entity* e = h.world().create("obj_dialogo_bebe", 0, 0);
    return dynamic_cast<obj_dialogo_base&>(*e).bla;
  }
};

TEST(Idioma, TheRowSwitchesWhatIsShownNextAndNothingElse) {
  Casa t;
  ASSERT_EQ(t.bebe().nombre_visible(), "Bebé");
  // A line already up when the language changes keeps its words; the next one is in the new.
  rt::Entity* arriba = t.h.world().create("obj_dialogo_bebe", 0, 0);
  const std::string espanol = dynamic_cast<obj_dialogo_base&>(*arriba).bla;
  ASSERT_TRUE(espanol.starts_with("Lira: ¡Ay, mi niño")) << espanol;
  const std::string antes = probe_dump(t.h.st());

  t.h.key(rt::Key::escape);
  ASSERT_NE(t.menu(), nullptr);
  EXPECT_EQ(t.menu()->texto(FilaPausa::idioma), "Idioma: Español");
  EXPECT_TRUE(t.dibujado("Continuar"));
  t.fila(FilaPausa::idioma);
  EXPECT_EQ(catalogue(t.h.game()).language(), "en");
  EXPECT_EQ(t.menu()->texto(FilaPausa::idioma), "Language: English");
  t.h.tick();
  EXPECT_TRUE(t.dibujado("Continue")) << "the menu redraws in the new language at once";
  EXPECT_TRUE(t.dibujado("Text: Normal"));
  EXPECT_EQ(leer_ajustes(t.c.ruta()).idioma, "en") << "kept in the settings";
  EXPECT_EQ(probe_dump(t.h.st()), antes) << "nothing of the game changes";
  t.h.key(rt::Key::escape);
  ASSERT_EQ(t.menu(), nullptr);

  EXPECT_EQ(dynamic_cast<obj_dialogo_base&>(*arriba).bla, espanol);
  EXPECT_TRUE(t.linea_nueva().starts_with("Lira: Oh, my precious boy!"));
  EXPECT_EQ(t.bebe().nombre_visible(), "Baby");
  EXPECT_EQ(texto_interfaz(t.h.world(), item_info("item_foto_hijo")->nombre), "Your son's photo");

  // Round again: Spanish, from the keys this time.
  t.h.key(rt::Key::escape);
  const auto fs = t.menu()->filas();
  t.menu()->elegida = static_cast<int>(std::find(fs.begin(), fs.end(), FilaPausa::idioma) - fs.begin());
  t.h.key(rt::Key::right);
  EXPECT_EQ(catalogue(t.h.game()).language(), "es");
  t.h.key(rt::Key::left);
  EXPECT_EQ(catalogue(t.h.game()).language(), "en") << "left steps back round";
  t.h.key(rt::Key::enter);
  EXPECT_EQ(catalogue(t.h.game()).language(), "es");
  EXPECT_EQ(leer_ajustes(t.c.ruta()).idioma, "es");
  EXPECT_EQ(probe_dump(t.h.st()), antes);
}

// At start the settings choose, --lang wins over them without being written, and the player's
// own pick in the menu then wins over --lang; a language the game lacks shows Spanish, keeps the
// other settings and says so once.
TEST(Idioma, TheSettingsAndLangDecideAtStart) {
  struct Caso {
    std::string guardado;  // the settings' language ("" : no settings file)
    std::string pedido;    // --lang
    std::string mostrado;
    int avisos;
  };
  const Caso casos[] = {
      {"", "", "es", 0},   {"en", "", "en", 0}, {"", "en", "en", 0},
      {"en", "es", "es", 0}, {"fr", "", "es", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE("settings '" + c.guardado + "', --lang '" + c.pedido + "'");
    test::ConCarpeta t;
    Ajustes a;
    a.musica = 1;
    if (!c.guardado.empty()) {
      a.idioma = c.guardado;
      ASSERT_TRUE(guardar_ajustes(t.c.ruta(), a));
    }
    t.h.game().idioma_pedido = c.pedido;
    testing::internal::CaptureStderr();
    t.h.start();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(catalogue(t.h.game()).language(), c.mostrado);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.avisos) << err;
    if (!c.guardado.empty()) {
      EXPECT_EQ(t.h.game().ajustes.musica, 1) << "the other settings stay";
      EXPECT_EQ(leer_ajustes(t.c.ruta()).idioma, c.guardado) << "--lang is not written";
    }
  }

  // --lang for the run, until the player picks: then the pick is what stays, restarts included.
  test::ConCarpeta t;
  t.h.game().idioma_pedido = "en";
  t.h.start();
  t.h.enter("casa_lira");
  t.h.frames(100);
  t.h.key(rt::Key::escape);
  obj_menu_pausa* m = t.h.first<obj_menu_pausa>();
  ASSERT_NE(m, nullptr);
  m->activar(FilaPausa::idioma, 1);
  EXPECT_EQ(catalogue(t.h.game()).language(), "es");
  EXPECT_EQ(leer_ajustes(t.c.ruta()).idioma, "es");
  t.h.key(rt::Key::escape);
  t.h.world().restart();
  t.h.frames(2);
  EXPECT_EQ(catalogue(t.h.game()).language(), "es");
}

// Every row of the pause menu and both title buttons keep their text inside the box, on one
// row, in every language, with every value a row can show.
TEST(Idioma, EveryMenuRowFitsItsBoxInEveryLanguage) {
  Casa t;
  Catalogue& cat = catalogue(t.h.game());
  const rt::Font& f = t.h.world().assets().font(kFont);
  auto ancho = [&](const std::string& s) { return f.width_of(s) * kTextScale; };
  const double margen = 7;
  t.h.key(rt::Key::escape);
  obj_menu_pausa& m = *t.menu();
  for (const std::string& idioma : cat.languages()) {
    ASSERT_TRUE(cat.set_language(idioma));
    for (const PaginaPausa pagina : {PaginaPausa::principal, PaginaPausa::volumen, PaginaPausa::salir}) {
      m.pagina = pagina;
      const auto fs = m.filas();
      for (int i = 0; i < static_cast<int>(fs.size()); ++i) {
        const rt::Box b = m.caja(i);
        const bool pasos = fs[i] == FilaPausa::musica || fs[i] == FilaPausa::efectos;
        // A volume's name stands left of its steps and their minus sign (the right half).
        const double sitio = pasos ? (b.right - b.left) / 2 - margen : b.right - b.left - 2 * margen;
        for (const VelocidadTexto v : {VelocidadTexto::normal, VelocidadTexto::rapido, VelocidadTexto::instantaneo}) {
          t.h.game().ajustes.texto = v;
          const std::string texto = m.texto(fs[i]);
          EXPECT_LE(ancho(texto), sitio) << idioma << ": " << texto;
          EXPECT_EQ(texto.find('{'), std::string::npos) << texto;
        }
      }
    }
  }
  // The questions stand on their own band, on one row.
  const CajasPregunta q = cajas_pregunta(t.h.world().view());
  for (const std::string& idioma : cat.languages()) {
    ASSERT_TRUE(cat.set_language(idioma));
    for (const char* clave : {kPreguntaSalir, kPreguntaNuevaPartida}) {
      const std::string texto = texto_interfaz(t.h.world(), clave);
      EXPECT_LE(ancho(texto), q.pregunta.right - q.pregunta.left - 2 * margen) << idioma << ": " << texto;
    }
  }
  cat.set_language("es");
  m.pagina = PaginaPausa::principal;
  t.h.key(rt::Key::escape);

  // The title's two buttons, side by side at the bottom right.
  test::ConCarpeta c;
  c.hasta_el_titulo();
  obj_titulo& titulo = *c.titulo();
  const double boton = titulo.caja_nueva_partida().right - titulo.caja_nueva_partida().left;
  for (const std::string& idioma : cat.languages()) {
    ASSERT_TRUE(catalogue(c.h.game()).set_language(idioma));
    for (const char* clave : {kTextoContinuar, kTextoNuevaPartida}) {
      const std::string texto = texto_interfaz(c.h.world(), clave);
      EXPECT_LE(ancho(texto), boton - 2 * 2) << idioma << ": " << texto;  // the outline and a pixel of air
    }
  }
}

}  // namespace
}  // namespace lira
