/*
 * Shows conversation lines one at a time, from the fade-in and the letter-by-letter text to
 * whatever follows when a line closes. dialogo() loads the text, the alarm uncovers it, pulsar()
 * completes or dismisses it, and on_step() fades the band and calls cerrar().
 * obj_conversacion_base drives this from a ConversacionDef table: st.talk picks the row when a
 * line is created and the close step when it ends, which leads to a new line, a menu or the end.
 * As st.talk is shared game state, it must be set before the next line is created. The bus
 * passenger is one such table plus a few overrides.
 */
#include "conversation/dialogo.h"


#include "frame/game.h"
#include "player/interactables.h"
#include "player/player.h"
#include "runtime/text.h"
#include "runtime/world.h"

namespace lira {

namespace {
// Opacity steps of 0.1 do not add up exactly; compare with a little slack.
constexpr double kSlack = 1e-9;
constexpr const char* kFuente = "fuente_1";
}  // namespace

bool tecla_de_linea(rt::Key k) { return k == rt::Key::space || k == rt::Key::enter || k == rt::Key::period; }

// An id wins over a kind: when id is not 0, the result of world.get is returned even if null, with
// no fallback to the kind. A kind gives the first entity in its list.
rt::Entity* Jefe::get(rt::World& world) const {
  if (id != 0) return world.get(id);
  if (!kind.empty()) {
    auto all = world.all(kind);
    if (!all.empty()) return all.front();
  }
  return nullptr;
}

// --- the line entity -------------------------------------------------------------------------

void obj_dialogo_base::on_create() {
  // A line takes the screen: her walk ends before anything is said.
  tomar_pantalla(world());
  depth = -1000;  // over the room and the inventory
  const rt::View& v = world().view();
  banda_x = v.x;
  banda_y = v.y + 10;
  banda_xscale = v.x + v.w;
  banda_yscale = 40;
  image_alpha = 0;
}

// Asks has() first because look_up throws on a missing key; a gap in the texts then costs a
// warning and kSinTexto. look_up also runs the effects tied to the key, so a second call for the
// same line would run them twice.
std::string texto_o_aviso(rt::Entity& e, Table table, std::string_view key) {
  Game& g = game(e);
  if (g.catalogue.has(table, key)) return g.catalogue.look_up(table, key, g.st);
  aviso(std::string(e.kind().name) + ": no text for key \"" + std::string(key) + "\" in the " +
        std::string(table_name(table)) + " table");
  return kSinTexto;
}

void dialogo(obj_dialogo_base& line, std::string_view key) {
  line.bla = texto_o_aviso(line, Table::lines, key);
  // Trailer.
  line.image_alpha = 0;
  // The stage of the line: 0 fading in, 1 uncovering letters, 2 whole text waiting for a key, 3
  // fading out.
  line.unavez = 0;
  // Counted in UTF-8 characters, not bytes, to match the cut in on_alarm: "adiós" is 5, not 6.
  // cant_2 holds the letters still hidden, so it starts at the full length.
  line.cant_letras = rt::utf8_length(line.bla);
  line.cant_2 = line.cant_letras;
  line.blabla.clear();
  // Ten ticks, as many as the 0.1 steps that take image_alpha from 0 to 1, so letters wait for the
  // band.
  line.alarm[0] = 10;
}

void obj_dialogo_base::on_begin_step() {
  // cant_2 passes 0 once, so this fires once; a closing line stays closing.
  if (cant_2 == 0 && unavez != 3) unavez = 2;
}

// Cuts the text before lowering cant_2, so the first tick shows nothing: 5 letters at one per tick
// show 0, 1, 2, 3, 4, 5. It rearms itself even once the text is whole, which is how a 0 set by
// pulsar() reaches blabla.
void obj_dialogo_base::on_alarm(int index) {
  if (index != 0) return;
  const int shown = cant_letras - cant_2;
  blabla = shown >= cant_letras ? bla : rt::utf8_substr(bla, 0, shown < 0 ? 0 : shown);
  // The count has to land exactly on 0, the value on_begin_step tests. A jump from 1 to -1 would
  // leave unavez at 1 and cost the player an extra key press.
  cant_2 -= letras_por_tick(game(*this).ajustes.texto, cant_2);
  alarm[0] = 1;
}

// The first press completes a text still being uncovered, the next one starts the fade-out. During
// either fade a press moves nothing on, though it still holds the conversation flags.
void obj_dialogo_base::pulsar() {
  GameState& st = gs(*this);
  st.conversacion = 1;
  st.accion = 0;
  if (unavez == 2) {
    unavez = 3;
  } else if (unavez == 1 && cant_2 != 0) {
    cant_2 = 0;
    unavez = 2;
  }
}

void obj_dialogo_base::on_step() {
  if (unavez == 0) {
    image_alpha += 0.1;
    if (image_alpha >= 1 - kSlack) {
      image_alpha = 1;
      unavez = 1;
    }
  } else if (unavez == 3 && !cerrado_) {
    image_alpha -= 0.1;
    // Closes at 0.1, not at 0: from 1, the ninth step leaves a hair over 0.1, and the slack
    // accepts it.
    if (image_alpha <= 0.1 + kSlack) {
      image_alpha = 0;
      // Set before cerrar() so the close step runs once; a second run could advance the talk
      // twice.
      cerrado_ = true;
      cerrar();
    }
  }
}

void obj_dialogo_base::cerrar() { world().destroy(*this); }

void obj_dialogo_base::on_draw() {
  rt::World& w = world();
  rt::Draw& d = w.draw();
  const rt::View& v = w.view();
  if (const rt::Sprite* band = w.assets().find_sprite(kBandaDialogo))
    d.sprite(*band, 0, banda_x, banda_y, banda_xscale, banda_yscale, 0, rt::c_white, image_alpha);
  // Recomputed after drawing: a camera move shows in the band one frame later.
  banda_x = v.x;
  banda_y = v.y + 10;
  banda_xscale = v.x + v.w;
  banda_yscale = 40;

  if (w.assets().find_font(kFuente)) {
    d.set_font(kFuente);
    d.set_color(rt::c_white);
    // The text is drawn at full opacity, not at image_alpha: blabla is still empty during the
    // fade-in, and it stays solid while the band fades out.
    d.set_alpha(1);
    d.set_halign(rt::HAlign::left);
    d.set_valign(rt::VAlign::top);
    d.text(v.x + 12, v.y + 15, blabla, 60, 1200, 0.2, 0.2);
  }

  if (const rt::Sprite* mark = w.assets().find_sprite(kPasarTexto)) {
    const double right = v.x + v.w;
    d.sprite(*mark, 0, right - 10, 44, 1, 1, 0, rt::c_white, image_alpha);
    d.sprite(*mark, 0, right - 20, 44, 1, 1, 0, rt::c_white, image_alpha);
  }
}

// --- player poses ----------------------------------------------------------------------------

void player_pose_hablar(rt::World& world) {
  if (obj_player* p = the_player(world)) {
    set_pose(*p, p->base_hablar);
    p->vel_animacion = game(world).st.velocidad_animaciones;
  }
}

void player_pose_quieta(rt::World& world, bool parada) {
  if (obj_player* p = the_player(world)) {
    set_pose(*p, p->base_actual);
    if (parada) p->vel_animacion = 0;
  }
}

// --- the conversation pattern ----------------------------------------------------------------

const ConversacionDef& obj_conversacion_base::def() const {
  static const ConversacionDef none;
  return none;
}

// Falls back to the table's kind when jefe is empty or finds nothing. May be null, so callers
// check.
rt::Entity* obj_conversacion_base::personaje() {
  if (!jefe.empty())
    if (rt::Entity* e = jefe.get(world())) return e;
  const std::string& k = def().personaje;
  if (k.empty()) return nullptr;
  auto all = world().all(k);
  return all.empty() ? nullptr : all.front();
}

// An empty sprite leaves both pose and speed alone. The speed goes to vel_animacion on an
// Interactable and to image_speed on anything else.
void obj_conversacion_base::pose_personaje(const std::string& sprite, double vel) {
  rt::Entity* c = personaje();
  if (!c || sprite.empty()) return;
  const bool changed = pose_of(*c) != sprite;
  set_pose(*c, sprite, changed ? 0 : -1);
  if (auto* i = dynamic_cast<Interactable*>(c))
    i->vel_animacion = vel;
  else
    c->image_speed = vel;
}

// The first matching row wins, and a speaker without a row leaves all poses as they were.
void obj_conversacion_base::aplicar_hablante() {
  const double std_speed = gs(*this).velocidad_animaciones;
  for (const HablanteConv& h : def().hablantes) {
    if (h.habla != habla) continue;
    if (h.player == PosePlayer::hablar) player_pose_hablar(world());
    if (h.player == PosePlayer::quieta) player_pose_quieta(world(), true);
    pose_personaje(h.pose_personaje, std_speed * h.vel_personaje);
    return;
  }
}

void obj_conversacion_base::on_create() {
  obj_dialogo_base::on_create();
  const ConversacionDef& d = def();
  GameState& st = gs(*this);
  if (d.bloquea_accion) st.accion = 0;
  st.conversacion = 1;
  if (d.inicio_forzado) st.talk = d.inicio_forzado(st, st.talk);
  const LineaConv* row = nullptr;
  // No break: if two rows share a talk, the later one wins. The close steps in cerrar() follow the
  // same rule.
  for (const LineaConv& l : d.lineas)
    if (l.talk == st.talk) row = &l;
  if (!row) {
    aviso(std::string(kind().name) + ": no line for talk " + std::to_string(st.talk) +
          "; the conversation ends");
    terminar();
    return;
  }
  dialogo(*this, row->clave);
  habla = row->habla;
  aplicar_hablante();
  extras();
}

void obj_conversacion_base::cerrar() {
  rt::World& w = world();
  GameState& st = gs(*this);
  const CierreConv* row = nullptr;
  for (const CierreConv& c : def().cierres)
    if (c.talk == st.talk) row = &c;
  if (!row) {
    aviso(std::string(kind().name) + ": no close step for talk " + std::to_string(st.talk) +
          "; the conversation ends");
    terminar();
    return;
  }
  switch (row->tipo) {
    case Cierre::siguiente: {
      // Set before create, since the new line finds its row by st.talk.
      st.talk = row->siguiente;
      auto* next = static_cast<obj_dialogo_base*>(w.create(kind(), x, y));
      // The code below still reads this line's jefe and passes the line to the effect, so it
      // relies on a destroyed entity staying readable until the call ends.
      w.destroy(*this);
      next->jefe = jefe;
      if (row->efecto) row->efecto(*this, next);
      break;
    }
    case Cierre::menu: {
      rt::Entity* last = nullptr;
      for (const std::string& o : row->opciones)
        if (rt::Entity* e = w.create(o, x, y)) last = e;
      if (!last) {
        // A menu with no option to pick would hold the input for good.
        aviso(std::string(kind().name) + ": the menu after talk " + std::to_string(st.talk) +
              " has no option kind; the conversation ends");
        terminar();
        return;
      }
      w.destroy(*this);
      if (row->efecto) row->efecto(*this, last);
      break;
    }
    case Cierre::fin: {
      // The effect comes after terminar(), so flags it sets, such as accion, are not overwritten.
      terminar(row->pose_fin_personaje);
      if (row->efecto) row->efecto(*this, nullptr);
      break;
    }
    case Cierre::propio:
      if (row->efecto) row->efecto(*this, nullptr);
      // The effect may already have destroyed the line, for instance through terminar().
      if (alive()) w.destroy(*this);
      break;
  }
}

// Leaves tipo at the default of CierreConv, which must be Cierre::siguiente for the chain to work.
CierreConv siguiente(int talk, int next, EfectoCierre efecto) {
  CierreConv c;
  c.talk = talk;
  c.siguiente = next;
  c.efecto = std::move(efecto);
  return c;
}

CierreConv menu(int talk, std::vector<std::string> opciones, EfectoCierre efecto) {
  CierreConv c;
  c.talk = talk;
  c.tipo = Cierre::menu;
  c.opciones = std::move(opciones);
  c.efecto = std::move(efecto);
  return c;
}

CierreConv fin(int talk, std::string pose_personaje, EfectoCierre efecto) {
  CierreConv c;
  c.talk = talk;
  c.tipo = Cierre::fin;
  c.pose_fin_personaje = std::move(pose_personaje);
  c.efecto = std::move(efecto);
  return c;
}

CierreConv propio(int talk, EfectoCierre efecto) {
  CierreConv c;
  c.talk = talk;
  c.tipo = Cierre::propio;
  c.efecto = std::move(efecto);
  return c;
}

// Chains from up to to: 1 and 4 give 1→2, 2→3, 3→4. Talk 4 gets no close step here, so the table
// must add one.
void seguidas(ConversacionDef& d, int from, int to) {
  for (int t = from; t < to; ++t) d.cierres.push_back(siguiente(t, t + 1));
}

// Does not destroy the line passed in; under Cierre::propio, cerrar() does that once the effect
// returns.
void seguir(obj_conversacion_base& line, int talk) {
  gs(line).talk = talk;
  rt::Entity* next = line.world().create(line.kind(), line.x, line.y);
  if (auto* l = dynamic_cast<obj_dialogo_base*>(next)) l->jefe = line.jefe;
}

void obj_conversacion_base::terminar(const std::string& pose_fin_personaje) {
  rt::World& w = world();
  GameState& st = gs(*this);
  st.conversacion = 0;
  st.accion = 1;
  if (alive()) w.destroy(*this);
  player_pose_quieta(w, false);
  if (rt::Entity* c = personaje()) {
    std::string pose = pose_fin_personaje;
    // With no closing pose given, an Interactable returns to its base_actual; any other character
    // keeps its current pose.
    if (pose.empty())
      if (auto* i = dynamic_cast<Interactable*>(c)) pose = i->base_actual;
    if (!pose.empty()) set_pose(*c, pose, pose_of(*c) != pose ? 0 : -1);
  }
}

// --- the bus passenger -----------------------------------------------------------------------

namespace {

void teodor_mata_pajaro(obj_conversacion_base& line, rt::Entity* /*successor*/) {
  // After line 10 the kill plays during line 11, although she speaks it.
  line.pose_personaje("spr_teodor_mata_pajaro", gs(line).velocidad_animaciones);
  gs(line).teodor = 1;
}

void teodor_fin_13(obj_conversacion_base& line, rt::Entity*) {
  GameState& st = gs(line);
  st.trama = 3;
  for (rt::Entity* bus : line.world().all("obj_bus_delante")) arm(*bus, 0, 180);
}

const ConversacionDef& teodor_def() {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_teodor";
    c.lineas = {
        {1, "Teodor_1", "Teodor"},      {2, "Teodor_2", "Pajaro_vivo"},
        {3, "Teodor_3", "Teodor"},      {4, "Teodor_4", "Lira"},
        {5, "Teodor_5", "Teodor"},      {6, "Teodor_6", "Lira"},
        {7, "Teodor_7", "Pajaro_vivo"}, {8, "Teodor_8", "Teodor"},
        {9, "Teodor_9", "Lira"},        {10, "Teodor_10", "Teodor"},
        {11, "Teodor_11", "Lira"},      {12, "Teodor_12", "Pajaro_muerto"},
        {13, "Teodor_13", "Teodor_2"},  {14, "Teodor_14", "Teodor_2"},
    };
    c.hablantes = {
        {"Lira", PosePlayer::hablar, "spr_teodor_vivo_quieto", 1},
        {"Teodor", PosePlayer::quieta, "spr_teodor_vivo_hablando", 1},
        {"Teodor_2", PosePlayer::quieta, "spr_teodor_muerto_hablando", 1},
        {"Pajaro_vivo", PosePlayer::quieta, "spr_teodor_vivo_pajaro", 1},
        {"Pajaro_muerto", PosePlayer::quieta, "spr_teodor_muerto_pajaro", 1},
    };
    for (int t = 1; t <= 12; ++t) c.cierres.push_back({t, Cierre::siguiente, t + 1, {}, nullptr, ""});
    // Index 9 is talk 10, as the loop above starts at talk 1.
    c.cierres[9].efecto = teodor_mata_pajaro;
    c.cierres.push_back({13, Cierre::fin, 0, {}, teodor_fin_13, "spr_teodor_muerto_quieto"});
    c.cierres.push_back({14, Cierre::fin, 0, {}, nullptr, "spr_teodor_muerto_quieto"});
    c.inicio_forzado = [](const GameState& st, int talk) { return st.trama >= 2.1 ? 14 : talk; };
    return c;
  }();
  return d;
}

}  // namespace

const ConversacionDef& obj_dialogo_teodor::def() const { return teodor_def(); }

// Runs after aplicar_hablante(), whose full speed for the same sprite it replaces with half.
void obj_dialogo_teodor::extras() {
  // After the bird's death he speaks slower.
  if (habla == "Teodor_2" && gs(*this).teodor == 1)
    pose_personaje("spr_teodor_muerto_hablando", gs(*this).velocidad_animaciones * 0.5);
}

// Makes the three bird poses play once and hold: with 8 frames, index 7 or more is pinned to 7 and
// both speeds drop to 0.
void obj_dialogo_teodor::on_step() {
  obj_dialogo_base::on_step();
  rt::Entity* c = personaje();
  if (!c || !c->sprite_index) return;
  const std::string pose = pose_of(*c);
  if (pose != "spr_teodor_mata_pajaro" && pose != "spr_teodor_vivo_pajaro" &&
      pose != "spr_teodor_muerto_pajaro")
    return;
  const int last = c->image_number() - 1;
  if (c->image_index >= last) {
    c->image_index = last;
    c->image_speed = 0;
    if (auto* i = dynamic_cast<Interactable*>(c)) i->vel_animacion = 0;
  }
}

}  // namespace lira
