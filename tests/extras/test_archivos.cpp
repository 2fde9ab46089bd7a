// The files kept in the user's folder: the format reads back what it wrote, a damaged save of any
// kind is ignored with one line and the title then offers only a new game, the settings likewise.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>

#include <sys/resource.h>
#include <unistd.h>

#include "extras/fixture.h"
#include "support/aislado.h"
#include "frame/ajustes.h"
#include "frame/state_probe.h"

namespace lira {
namespace {

using test::Carpeta;
using test::ConCarpeta;

TEST(Archivos, WhatIsWrittenReadsBackAndTheOldFileGivesWayWhole) {
  Carpeta c;
  const Campos campos = {{"uno", "a=b"}, {"dos", "línea\nrota\\y\rmás"}, {"tres", ""}, {"cuatro", " espacios "}};
  ASSERT_TRUE(escribir_archivo(c.ruta(), "x.txt", "lira-prueba", 3, campos));
  ASSERT_TRUE(escribir_archivo(c.ruta(), "x.txt", "lira-prueba", 3, campos));
  const Leido l = leer_archivo(c.ruta(), "x.txt", "lira-prueba", 3);
  EXPECT_EQ(l.estado, Lectura::leido);
  EXPECT_EQ(l.campos, campos);
  // Only the file itself: the new copy it was written as has taken the old one's place.
  std::set<std::string> hay;
  for (const auto& e : std::filesystem::directory_iterator(c.ruta())) hay.insert(e.path().filename().string());
  EXPECT_EQ(hay, std::set<std::string>{"x.txt"});
  // An older reader of a newer format, and a missing file.
  testing::internal::CaptureStderr();
  EXPECT_EQ(leer_archivo(c.ruta(), "x.txt", "lira-prueba", 2).estado, Lectura::mas_nuevo);
  EXPECT_EQ(leer_archivo(c.ruta(), "nada.txt", "lira-prueba", 3).estado, Lectura::ausente);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("newer version"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST(Archivos, AFailedWriteLeavesTheOldFileAndNoNamesLeaveTheFolder) {
  Carpeta c;
  ASSERT_TRUE(escribir_archivo(c.ruta(), "x.txt", "lira-prueba", 1, {{"a", "1"}}));
  const std::string antes = c.leer("x.txt");
  // The new copy cannot be made: the old file stays as it was.
  std::filesystem::create_directory(c.archivo("x.txt.nuevo"));
  testing::internal::CaptureStderr();
  // A folder now holds the name the new copy is written under, so the write fails before the old
  // file is touched.
  EXPECT_FALSE(escribir_archivo(c.ruta(), "x.txt", "lira-prueba", 1, {{"a", "2"}}));
  EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), false);
  EXPECT_EQ(c.leer("x.txt"), antes);
  // A name with a folder in it is refused.
  for (const char* nombre : {"../fuera.txt", "a/b.txt", "..", ""})
    EXPECT_FALSE(escribir_archivo(c.ruta(), nombre, "lira-prueba", 1, {{"a", "1"}})) << nombre;
  // A false result alone would not show that nothing was written, so the parent folder is looked
  // at too.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(c.ruta()) / ".." / "fuera.txt"));
  // Nor is a folder of "" (no saving).
  EXPECT_FALSE(escribir_archivo("", "x.txt", "lira-prueba", 1, {{"a", "1"}}));
}

// Whatever stands under the new copy's name (a copy a crash left, a link planted there) goes
// first, and the copy is then made afresh: nothing is ever written through a link.
TEST(Archivos, TheNewCopyIsMadeAfreshNeverThroughALinkOrAFileAlreadyThere) {
  namespace fs = std::filesystem;
  Carpeta c;
  ASSERT_TRUE(escribir_archivo(c.ruta(), "x.txt", "lira-prueba", 1, {{"a", "1"}}));
  c.escribir("otro.txt", "intacto");
  struct Plantado {
    const char* que;
    std::function<void()> plantar;
  };
  const Plantado casos[] = {
      {"a link to another file", [&] { fs::create_symlink(c.archivo("otro.txt"), c.archivo("x.txt.nuevo")); }},
      {"a link to where no file is", [&] { fs::create_symlink(c.archivo("fuera.txt"), c.archivo("x.txt.nuevo")); }},
      {"a copy a crash left", [&] { c.escribir("x.txt.nuevo", "lira-prueba 1\na=a medi"); }},
  };
  int n = 1;
  for (const Plantado& p : casos) {
    SCOPED_TRACE(p.que);
    p.plantar();
    const Campos campos = {{"a", std::to_string(++n)}};
    EXPECT_TRUE(escribir_archivo(c.ruta(), "x.txt", "lira-prueba", 1, campos));
    EXPECT_EQ(leer_archivo(c.ruta(), "x.txt", "lira-prueba", 1).campos, campos);
    EXPECT_FALSE(fs::is_symlink(c.archivo("x.txt")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(c.archivo("x.txt.nuevo"))));
    EXPECT_EQ(c.leer("otro.txt"), "intacto");
    EXPECT_FALSE(c.existe("fuera.txt"));
  }
  // And should something be planted between that removal and the creation, the creation
  // refuses it rather than open what is there.
  fs::create_symlink(c.archivo("otro.txt"), c.archivo("y.nuevo"));
  c.escribir("z.nuevo", "viejo");
  for (const char* nombre : {"y.nuevo", "z.nuevo"}) {
    errno = 0;
    const int fd = crear_archivo_nuevo(c.archivo(nombre));
    EXPECT_EQ(fd, -1) << nombre;
    EXPECT_EQ(errno, EEXIST) << nombre;
    if (fd >= 0) ::close(fd);
  }
  EXPECT_EQ(c.leer("otro.txt"), "intacto");
  EXPECT_EQ(c.leer("z.nuevo"), "viejo");
}

// A write that fails on its way (the disk fills up, the file-size limit is reached) says so in
// one line, and the old file stays as it was, with no new copy left beside it.
TEST(Archivos, AWriteCutShortByAFullDiskOrASizeLimitKeepsTheOldFile) {
  const Campos viejo = {{"a", "pequeno"}}, nuevo = {{"a", std::string(6000, 'b')}};
  struct Caso {
    const char* que;
    const char* porque;  // the reason the line names
    std::function<int(const std::string& carpeta)> hijo;  // 0 when the write failed
  };
  const Caso casos[] = {
      {"a file-size limit", "File too large",
       [&](const std::string& d) {
         if (!escribir_archivo(d, "x.txt", "lira-prueba", 1, viejo)) return test::kNoSePuede;
         std::signal(SIGXFSZ, SIG_IGN);  // as the program does at its start
         const rlimit limite{2000, 2000};
         if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) return test::kNoSePuede;
         return escribir_archivo(d, "x.txt", "lira-prueba", 1, nuevo) ? 1 : 0;
       }},
      {"a full disk", "No space left on device",
       [&](const std::string& d) {
         if (!test::montar_aparte(d, "size=64k")) return test::kNoSePuede;
         if (!escribir_archivo(d, "x.txt", "lira-prueba", 1, viejo)) return test::kNoSePuede;
         std::ofstream relleno(d + "/relleno", std::ios::binary);
         const std::string bloque(4096, 'r');
         while (relleno.write(bloque.data(), static_cast<std::streamsize>(bloque.size())) && relleno.flush()) {}
         const bool escrito = escribir_archivo(d, "x.txt", "lira-prueba", 1, nuevo);
         // The disk lives only in the child: what it holds is checked here.
         const Leido l = leer_archivo(d, "x.txt", "lira-prueba", 1);
         if (l.campos != viejo) return 2;
         if (std::filesystem::exists(d + "/x.txt.nuevo")) return 3;
         return escrito ? 1 : 0;
       }},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    Carpeta c;
    const std::string d = c.archivo("datos");
    std::filesystem::create_directories(d);
    const int status = test::en_un_hijo(c.archivo("err.txt"), [&] { return k.hijo(d); });
    if (status == test::kNoSePuede) {
      std::cout << "(" << k.que << " cannot be made on this machine: not checked)\n";
      continue;
    }
    EXPECT_EQ(status, 0);
    const std::string err = c.leer("err.txt");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(k.porque), std::string::npos) << err;
    EXPECT_NE(err.find("left as it was"), std::string::npos) << err;
    if (std::string(k.que) == "a file-size limit") {
      EXPECT_EQ(leer_archivo(d, "x.txt", "lira-prueba", 1).campos, viejo);
      EXPECT_FALSE(std::filesystem::exists(d + "/x.txt.nuevo"));
    }
  }
}

// A newer version's file is told as such (whatever that version changed after its first line),
// and no write of this version replaces it.
TEST(Archivos, AFileOfANewerVersionIsNeverWrittenOver) {
  const std::pair<const char*, std::string> casos[] = {
      {"the same layout", texto_de_archivo("lira-prueba", 3, {{"a", "1"}})},
      {"a layout this version does not know", "lira-prueba 3\n[datos]\n\x01\x02\n"},
      {"bigger than this version reads", "lira-prueba 3\n" + std::string(100000, 'z') + "\n"},
  };
  for (const auto& [que, texto] : casos) {
    SCOPED_TRACE(que);
    Carpeta c;
    c.escribir("x.txt", texto);
    testing::internal::CaptureStderr();
    EXPECT_EQ(leer_archivo(c.ruta(), "x.txt", "lira-prueba", 2).estado, Lectura::mas_nuevo);
    EXPECT_FALSE(escribir_archivo(c.ruta(), "x.txt", "lira-prueba", 2, {{"a", "2"}}));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;  // the read, the refused write
    EXPECT_EQ(c.leer("x.txt"), texto);
    EXPECT_FALSE(c.existe("x.txt.nuevo"));
  }
  // The same version, or an older one, is replaced as usual.
  Carpeta c;
  c.escribir("x.txt", texto_de_archivo("lira-prueba", 1, {{"a", "1"}}));
  EXPECT_TRUE(escribir_archivo(c.ruta(), "x.txt", "lira-prueba", 2, {{"a", "2"}}));
  EXPECT_EQ(leer_archivo(c.ruta(), "x.txt", "lira-prueba", 2).campos, (Campos{{"a", "2"}}));
}

// --- damaged saves ---

std::string de_campos(const Campos& c) { return texto_de_archivo(kTipoPartida, kVersionPartida, c); }

// Gives the key a new value where it stands, or adds it at the end if no field has it. The fields
// are taken by value, so the caller's good save is unchanged and calls can be nested.
Campos con(Campos c, const std::string& clave, const std::string& valor) {
  bool hecho = false;
  for (auto& [k, v] : c)
    if (k == clave) v = valor, hecho = true;
  // Reached without a match only when the key is absent; without this test a replaced key would
  // appear twice, which is a damage of its own.
  if (!hecho) c.emplace_back(clave, valor);
  return c;
}

// Removes every field with this key; an absent key leaves the list as it was.
Campos sin(Campos c, const std::string& clave) {
  std::erase_if(c, [&](const auto& kv) { return kv.first == clave; });
  return c;
}

// One way to spoil a save: que names it in a failure message and texto makes the file's whole
// text.
struct Dano {
  const char* que;
  std::function<std::string(const Campos&)> texto;  // from the fields of a good save
};

const Dano kDanos[] = {
    {"empty", [](const Campos&) { return std::string(); }},
    {"cut in half", [](const Campos& c) { const auto t = de_campos(c); return t.substr(0, t.size() / 2); }},
    {"last byte cut", [](const Campos& c) { const auto t = de_campos(c); return t.substr(0, t.size() - 1); }},
    {"checksum line lost", [](const Campos& c) { auto t = de_campos(c); return t.substr(0, t.rfind("suma=")); }},
    {"one byte changed", [](const Campos& c) { auto t = de_campos(c); t[t.find("dinero=") + 7] = '9'; return t; }},
    {"junk", [](const Campos&) { std::string t; for (int i = 0; i < 500; ++i) t += static_cast<char>(i * 37 % 256); return t; }},
    {"too big", [](const Campos& c) { return con_suma(de_campos(c) + std::string(70000, 'a') + "\n"); }},
    {"the settings' kind", [](const Campos& c) { return texto_de_archivo(kTipoAjustes, kVersionPartida, c); }},
    {"version unreadable", [](const Campos&) { return con_suma("lira-partida uno\nsala=hospital\n"); }},
    {"a line without =", [](const Campos&) { return con_suma("lira-partida 1\nsala=hospital\nhola\n"); }},
    {"a bad escape", [](const Campos& c) { return con_suma(de_campos(sin(c, "door_anterior")).substr(0, de_campos(sin(c, "door_anterior")).rfind("suma=")) + "door_anterior=a\\q\n"); }},
    {"a key twice", [](const Campos& c) { auto d = c; d.emplace_back("dinero", "5"); return de_campos(d); }},
    {"no room", [](const Campos& c) { return de_campos(sin(c, "sala")); }},
    {"room and door apart", [](const Campos& c) { return de_campos(con(c, "sala", "bar")); }},
    {"the logo room", [](const Campos& c) { return de_campos(con(con(c, "sala", "nivel_logo"), "door", "nivel_logo")); }},
    {"a door to no room", [](const Campos& c) { return de_campos(con(con(c, "sala", "nivel_logo"), "door", "muerte")); }},
    {"the cell after refusing", [](const Campos& c) { return de_campos(con(con(con(c, "sala", "celda"), "door", "celda"), "trama", "-1")); }},
    {"the operation without consent", [](const Campos& c) { return de_campos(con(con(con(c, "sala", "trepanaciones"), "door", "operacion"), "operacion", "0")); }},
    {"a bus stop out of range", [](const Campos& c) { return de_campos(con(c, "parada", "99")); }},
    {"an input lock past an item in hand", [](const Campos& c) { return de_campos(con(c, "accion", "3")); }},
    {"an input lock below locked", [](const Campos& c) { return de_campos(con(c, "accion", "-1")); }},
    {"a negative line counter", [](const Campos& c) { return de_campos(con(c, "talk", "-5")); }},
    {"a stage out of range", [](const Campos& c) { return de_campos(con(c, "trama", "7")); }},
    {"a fraction of money", [](const Campos& c) { return de_campos(con(c, "dinero", "1.5")); }},
    {"a huge number", [](const Campos& c) { return de_campos(con(c, "linea", "99999999999")); }},
    {"not a number", [](const Campos& c) { return de_campos(con(c, "trama", "inf")); }},
    {"an item of no kind", [](const Campos& c) { return de_campos(con(c, "bolsillos", "item_falso")); }},
    {"an item twice", [](const Campos& c) { return de_campos(con(c, "bolsillos", "item_tabaco,item_tabaco")); }},
    {"nine items", [](const Campos& c) {
       return de_campos(con(c, "bolsillos", "item_foto_hijo,item_formulario,item_formulario_rellenado,item_llaves_casa,"
                                            "item_dinero,item_botella,item_gas_pimienta,item_pistola,item_cuchillo"));
     }},
    {"clues of no street", [](const Campos& c) { return de_campos(con(c, "pista_2_calle", "Z")); }},
    {"a text too long", [](const Campos& c) { return de_campos(con(c, "door_anterior", std::string(200, 'x'))); }},
    {"invalid UTF-8", [](const Campos& c) { return de_campos(con(c, "door_anterior", "\xC3\x28")); }},
};

TEST(Partida, ADamagedSaveOfAnyKindIsIgnoredWithOneLineAndOnlyANewGameIsOffered) {
  GameState bueno = test::estado_nuevo();
  bueno.door = "hospital";
  bueno.door_anterior = "calle_hospital";
  // Unlike the 100 of a new game, so the check on money below shows which of the two was started.
  bueno.dinero = 37;
  const Campos campos = campos_de_partida(bueno, "hospital");

  {  // The good one, to be sure the damage is what refuses the others.
    ConCarpeta t;
    t.c.escribir(kArchivoPartida, de_campos(campos));
    t.h.start();
    ASSERT_TRUE(t.titulo()->partida.has_value());
  }
  for (const Dano& d : kDanos) {
    SCOPED_TRACE(d.que);
    // A new folder and harness for each case, so no file or state is left from the one before.
    ConCarpeta t;
    // The file must be in place before start(), when the title looks for it.
    t.c.escribir(kArchivoPartida, d.texto(campos));
    testing::internal::CaptureStderr();
    t.h.start();
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(t.titulo(), nullptr);
    EXPECT_FALSE(t.titulo()->partida.has_value());
    // Exactly one line: silence would hide the loss from the player, and several would mean the
    // same damage was reported again at a later step.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("ignoring"), std::string::npos) << err;
    // The title plays as it does without a save: the click that cuts the fade starts anew.
    t.h.until([&] { return t.titulo()->unavez == 1; }, 400);
    t.h.point_view(142, 40);
    t.h.click();
    // The home door and 100 in money belong to a new game; the save had the hospital and 37.
    EXPECT_EQ(t.h.st().door, "casa_lira");
    EXPECT_EQ(t.h.st().dinero, 100);
    // The state changes with the click but the room only some frames later, so the world is given
    // up to 80 to follow.
    t.h.until([&] { return t.h.world().room_name() == "casa_lira"; }, 80);
    EXPECT_EQ(t.h.world().room_name(), "casa_lira");
  }
  {  // A folder where the file should be.
    ConCarpeta t;
    std::filesystem::create_directory(t.c.archivo(kArchivoPartida));
    testing::internal::CaptureStderr();
    t.h.start();
    EXPECT_FALSE(t.titulo()->partida.has_value());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not a file"), std::string::npos);
  }
}

TEST(Partida, AFileOfTheSameFormatMayLackFieldsOrCarryUnknownOnes) {
  GameState bueno = test::estado_nuevo();
  bueno.door = "calle_3";
  bueno.dinero = 12;
  bueno.tempo = 0.25;  // this run's pacing, not the story's
  // sin() takes out a known field and con() adds one the reader has no use for. Both happen before
  // the checksum is made, so the file is valid apart from its set of fields.
  const Campos campos = con(sin(campos_de_partida(bueno, "calle_3"), "cabina"), "campo_futuro", "7");
  ConCarpeta t;
  t.c.escribir(kArchivoPartida, de_campos(campos));
  testing::internal::CaptureStderr();
  t.h.start();
  // Neither difference is reported: within one version, fields may come and go.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_TRUE(t.titulo()->partida.has_value());
  EXPECT_EQ(t.titulo()->partida->dinero, 12);
  EXPECT_EQ(t.titulo()->partida->cabina, 0);  // the new game's value
  // The saved 0.25 must not come back; the loaded state has the pace of the running game.
  EXPECT_EQ(t.titulo()->partida->tempo, t.h.st().tempo);
}

// --- settings ---

TEST(Ajustes, SettingsReadBackAndAreHeardFromTheStart) {
  ConCarpeta t;
  // The order is music, effects, text pace. Music and effects differ, so that a swap of the two
  // would show.
  ASSERT_TRUE(guardar_ajustes(t.c.ruta(), {1, 3, VelocidadTexto::instantaneo}));
  EXPECT_EQ(leer_ajustes(t.c.ruta()), (Ajustes{1, 3, VelocidadTexto::instantaneo}));
  t.h.start();
  EXPECT_EQ(t.h.game().ajustes, (Ajustes{1, 3, VelocidadTexto::instantaneo}));
  // A volume step is a quarter: music at 1 gives 0.25 and effects at 3 give 0.75. One sound of
  // each sort is asked for, to see that each follows its own setting.
  EXPECT_DOUBLE_EQ(t.h.world().audio().bus_gain("bso_titulo"), 0.25);
  EXPECT_DOUBLE_EQ(t.h.world().audio().bus_gain("snd_celda"), 0.75);
}

TEST(Ajustes, DamagedSettingsGiveTheDefaultsWithOneLine) {
  const std::string bueno = texto_de_archivo(kTipoAjustes, kVersionAjustes, {{"musica", "2"}, {"efectos", "2"}, {"texto", "rapido"}});
  // Apart from the cut, each text has a matching checksum and a single fault. The last one keeps
  // the settings' version, so only its kind is wrong.
  const std::pair<const char*, std::string> casos[] = {
      {"cut", bueno.substr(0, bueno.size() - 3)},
      {"newer", texto_de_archivo(kTipoAjustes, kVersionAjustes + 1, {{"musica", "2"}})},
      {"a volume above the steps", texto_de_archivo(kTipoAjustes, kVersionAjustes, {{"musica", "9"}})},
      {"a negative volume", texto_de_archivo(kTipoAjustes, kVersionAjustes, {{"efectos", "-1"}})},
      {"a pace of no name", texto_de_archivo(kTipoAjustes, kVersionAjustes, {{"texto", "lento"}})},
      {"the autosave's kind", texto_de_archivo(kTipoPartida, kVersionAjustes, {{"musica", "2"}})},
  };
  for (const auto& [que, texto] : casos) {
    SCOPED_TRACE(que);
    Carpeta c;
    c.escribir(kArchivoAjustes, texto);
    testing::internal::CaptureStderr();
    // The whole result is compared with the defaults, so no value read before the fault was met
    // may remain in it.
    EXPECT_EQ(leer_ajustes(c.ruta()), Ajustes{});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

}  // namespace
}  // namespace lira
