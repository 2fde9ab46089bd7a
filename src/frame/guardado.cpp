/*
 * Turns the game state into a save, reads it back under checks, and decides when to write it.
 * Saving first puts the state through the same text and rules as loading, so a state that loading
 * would refuse leaves the last save in place. obj_autoguardado copies the state when a room ends
 * and tries to write that copy once the next room has given the input back. leer_partida raises
 * partida_mas_nueva on meeting a newer format, and the flag then stops reads, writes and removals,
 * so that read has to come before the first save.
 */
#include "frame/guardado.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

#include "frame/fades.h"
#include "frame/game.h"
#include "frame/state_probe.h"
#include "frame/target_street.h"
#include "frame/text.h"

namespace lira {

namespace {

// The room travels in the same list as the probe fields but is no field of GameState, so loading
// picks it out by this key.
constexpr std::string_view kSala = "sala";
constexpr double kDepthAvisoPartida = -10;  // over the title picture
constexpr TextStyle kAvisoPartida{rt::HAlign::centre, rt::VAlign::top, 40, 1300, true};
constexpr std::size_t kTextoMaximo = 64;

// Not restored: they describe this run of the program, not the story.
constexpr std::string_view kDeEstaEjecucion[] = {"tempo", "vel_obj", "vel_alarm", "velocidad_animaciones",
                                                 "nombre_cabeza"};

// Numbers the game uses to pick rows and stages; anything else is a damaged file.
struct Limite {
  // Both bounds are allowed values: a `parada` of -1 or 6 passes, 7 is refused.
  std::string_view campo;
  double menor, mayor;
};
constexpr Limite kLimites[] = {
    {"accion", 0, 2}, {"conversacion", 0, 1}, {"seleccionado", 0, 1}, {"vivo", 0, 1},
    {"talk", 0, 1000}, {"trama", -1, 4},      {"formulario", 0, 4},   {"parada", -1, 6},
    {"street", 0, 31}, {"linea", 0, 1000},    {"dinero", -1000000, 1000000},
};
// Bound, on both sides of zero, for numeric fields that have no row in kLimites.
constexpr double kEnteroMaximo = 1000000;

bool de_esta_ejecucion(std::string_view campo) {
  return std::find(std::begin(kDeEstaEjecucion), std::end(kDeEstaEjecucion), campo) != std::end(kDeEstaEjecucion);
}

// Looks at the state already built, not at the file's text, so a value that came from `base` has
// to pass as well.
bool dentro(const Game& g, const ProbeField& f, const GameState& st, std::string& porque) {
  const auto v = probe_get(st, f.name);
  if (f.type() == FieldType::text) {
    if (v->size() > kTextoMaximo) {
      porque = std::string(f.name) + " is too long";
      return false;
    }
    return true;
  }
  if (f.type() == FieldType::items) {
    // What an item is, and how many the pockets take, is the inventory's to say.
    const auto& imposibles = g.ganchos.bolsillos_imposibles;
    std::string no = imposibles ? imposibles(st) : std::string();
    if (no.empty()) return true;
    porque = std::move(no);
    return false;
  }
  const double n = std::stod(*v);
  double menor = -kEnteroMaximo, mayor = kEnteroMaximo;
  for (const Limite& l : kLimites)
    if (l.campo == f.name) {
      menor = l.menor;
      mayor = l.mayor;
    }
  if (n < menor || n > mayor) {
    porque = std::string(f.name) + " is out of range (" + *v + ")";
    return false;
  }
  return true;
}

// The clues must be one row of the target streets, the side one of that row's.
bool calle_valida(const GameState& st) {
  for (const TargetStreetRow& r : target_street_rows()) {
    if (r.pista_1_calle != st.pista_1_calle || r.pista_2_calle != st.pista_2_calle || r.street != st.street)
      continue;
    // Only the first side_count entries of `sides` are compared.
    for (int i = 0; i < r.side_count; ++i)
      if (r.sides[static_cast<std::size_t>(i)] == st.pista_3_calle) return true;
  }
  return false;
}

}  // namespace

Campos campos_de_partida(const GameState& st, const std::string& sala) {
  Campos c;
  c.emplace_back(std::string(kSala), sala);
  // The fields of this run are written too; loading skips them.
  for (const ProbeField& f : probe_fields()) c.emplace_back(std::string(f.name), *probe_get(st, f.name));
  return c;
}

std::optional<GameState> partida_de_campos(const Game& g, const Campos& campos, const GameState& base,
                                           std::string& porque) {
  // Works on a copy, so a refusal halfway leaves `base` as it was.
  GameState st = base;
  std::optional<std::string> sala;
  std::set<std::string> vistos;
  for (const auto& [clave, valor] : campos) {
    // Tested before the key is looked up, so even an unknown key written twice refuses the save.
    if (!vistos.insert(clave).second) {
      porque = clave + " appears twice";
      return std::nullopt;
    }
    if (clave == kSala) {
      sala = valor;
      continue;
    }
    const ProbeField* f = find_probe_field(clave);
    // Skipped before the value is parsed: a malformed value under one of these keys does not
    // refuse the save.
    if (!f || de_esta_ejecucion(clave)) continue;
    if (!probe_set(st, clave, valor)) {
      porque = clave + " has a malformed value";
      return std::nullopt;
    }
  }
  // Checked once all keys are in, because the street check and the one for a dead end compare
  // several fields, whose order in the file must not matter.
  for (const ProbeField& f : probe_fields())
    if (!dentro(g, f, st, porque)) return std::nullopt;
  if (!calle_valida(st)) {
    porque = "the target street and its clues do not match";
    return std::nullopt;
  }
  const auto lleva = room_for_door(st.door);
  // The order matters: `lleva` is empty for keys such as "final" and must be tested before it is
  // read. The logo is refused although a door key leads there.
  if (!sala || !lleva || *lleva != *sala || *sala == "nivel_logo") {
    porque = "the room does not match the door key \"" + st.door + "\"";
    return std::nullopt;
  }
  if (sin_salida(st)) {
    porque = "it can only end in death";
    return std::nullopt;
  }
  return st;
}

void restaurar_partida(GameState& st, const GameState& partida) {
  GameState r = partida;
  // This run's values are taken from `st` into the copy while `st` still holds them; the next line
  // overwrites the whole record.
  for (const std::string_view campo : kDeEstaEjecucion) probe_set(r, campo, *probe_get(st, campo));
  st = std::move(r);
}

// A `trama` of -1 is inside its range in kLimites, so it is this test that keeps such a state out
// of a save.
bool sin_salida(const GameState& st) {
  return st.trama == -1 || (st.door == "operacion" && st.operacion == 0);
}

std::optional<std::string> por_que_no_se_continuaria(const Game& g, const GameState& st, const std::string& sala) {
  // Through the text, as the title reads it back: its escapes, its limits, then the state.
  std::string porque;
  // `st` also serves as the base here, so the fields that loading skips keep their present values.
  const auto campos = campos_de_texto(texto_de_archivo(kTipoPartida, kVersionPartida, campos_de_partida(st, sala)),
                                      kTipoPartida, kVersionPartida, porque);
  if (campos && partida_de_campos(g, *campos, st, porque)) return std::nullopt;
  return porque;
}

bool guardar_partida(const Game& g, const GameState& st, const std::string& sala) {
  if (g.carpeta_datos.empty() || g.partida_mas_nueva) return false;
  if (const auto porque = por_que_no_se_continuaria(g, st, sala)) {
    aviso("not saving the game in " + sala + ": the title could not continue it (" + *porque +
          "); the last save is kept");
    return false;
  }
  return escribir_archivo(g.carpeta_datos, kArchivoPartida, kTipoPartida, kVersionPartida,
                          campos_de_partida(st, sala));
}

std::optional<GameState> leer_partida(Game& g, const GameState& base) {
  if (g.carpeta_datos.empty() || g.partida_mas_nueva) return std::nullopt;
  const Leido l = leer_archivo(g.carpeta_datos, kArchivoPartida, kTipoPartida, kVersionPartida);
  // Said once, by the read; from now on this run leaves the file alone.
  if (l.estado == Lectura::mas_nuevo) g.partida_mas_nueva = true;
  if (l.estado != Lectura::leido) return std::nullopt;
  std::string porque;
  auto st = partida_de_campos(g, l.campos, base, porque);
  if (!st) aviso("ignoring the saved game in " + g.carpeta_datos + ": " + porque);
  return st;
}

void borrar_partida(const Game& g) {
  if (!g.carpeta_datos.empty() && !g.partida_mas_nueva) borrar_archivo(g.carpeta_datos, kArchivoPartida);
}

// --- the watcher ---

void obj_autoguardado::on_create() {
  // It has to outlive the room change: on_room_end takes the copy in one room and on_end_step
  // writes it in the next.
  persistent = true;
  depth = kDepthAvisoPartida;
}

void obj_autoguardado::on_draw() {
  // A player who never reads the terminal still learns, on the title, that this run is not saved.
  rt::World& w = world();
  if (!game(w).partida_mas_nueva || w.room_name() != "nivel_logo") return;
  const rt::View& v = w.view();
  rt::Draw& d = w.draw();
  d.set_color(kTextColor);
  d.set_alpha(1);
  draw_styled_text(d, kAvisoPartida, v.x + v.w / 2, v.y + 4, texto_interfaz(w, kTextoPartidaMasNueva));
}

void obj_autoguardado::on_room_end() {
  // A copy by value, so what the new room changes in the live state does not reach the save.
  en_la_puerta = gs(*this);
  pendiente = true;
}

void obj_autoguardado::on_end_step() {
  rt::World& w = world();
  Game& g = game(w);
  const GameState& st = g.st;
  if (st.door == "final") {
    // `final_visto` makes this one removal for as long as `door` stays "final", not one a frame;
    // it is lowered when `door` changes.
    if (!final_visto) borrar_partida(g);
    final_visto = true;
    pendiente = false;
    return;
  }
  final_visto = false;
  if (!pendiente || g.carpeta_datos.empty()) return;
  // Leaving here keeps `pendiente` up, so the test is made again next frame until the input is
  // free.
  if (st.accion != 1 || st.conversacion != 0 || !ella(w)) return;
  for (const rt::Kind* k : {&obj_fundido_negro_entrar::kind_info(), &obj_fundido_negro_salir::kind_info(),
                            &obj_fundido_negro_salir_simple::kind_info(), &obj_fundido_negro_entrar_simple::kind_info()})
    if (w.exists(*k)) return;
  // Lowered before the last checks: a room change gets one attempt, and a refused or failed save
  // is not retried every frame.
  pendiente = false;
  // Only a room entered by its own door key can be entered again by it.
  if (room_for_door(en_la_puerta.door) != w.room_name() || sin_salida(en_la_puerta)) return;
  // Writes the copy from the door, not `st`: money spent since entering the room, say, is still
  // there after continuing.
  guardar_partida(g, en_la_puerta, w.room_name());
}

}  // namespace lira
