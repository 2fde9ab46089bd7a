#include "conversation/opciones.h"

#include "frame/game.h"
#include "inventory/inventario.h"
#include "player/interactables.h"
#include "runtime/world.h"

namespace lira {

namespace {
constexpr const char* kFuente = "fuente_1";
}

const OpcionDef& obj_dialogo_opciones_base::def() const {
  static const OpcionDef none;
  return none;
}

OpcionDef opcion(std::string clave, int slot, int talk, std::string siguiente, std::string jefe,
                 bool al_pulsar) {
  OpcionDef o;
  o.clave = std::move(clave);
  o.slot = slot;
  o.talk = talk;
  o.siguiente = std::move(siguiente);
  o.jefe = std::move(jefe);
  o.al_pulsar = al_pulsar;
  return o;
}

void dialogo_opciones(obj_dialogo_opciones_base& option, std::string_view key) {
  option.blabla = texto_o_aviso(option, Table::options, key);
  option.image_alpha = 0;
  option.unavez = 0;
  option.alarm[0] = 10;
}

void obj_dialogo_opciones_base::on_create() {
  tomar_pantalla(world());  // a menu holds the screen as a line does
  // A press still down from before the menu came up (the one that closed the line) belongs to
  // that line: its release picks nothing here.
  world().input().ignore_held();
  const OpcionDef& d = def();
  habla = "Lira";
  dialogo_opciones(*this, d.clave);
  color = kOpcionBlanco;
  slot = d.slot_regla ? d.slot_regla(gs(*this)) : d.slot;
  image_alpha = 0.6;
  depth = -1000;
  // The band is the option's own picture, so the pointer tests hit the band drawn last frame.
  sprite_index = world().assets().find_sprite(kBandaOpcion);
  image_speed = 0;
}

void obj_dialogo_opciones_base::on_step() { gs(*this).conversacion = 1; }

void obj_dialogo_opciones_base::alarma_0() {
  unavez = 3;
  gs(*this).conversacion = 0;
}

void obj_dialogo_opciones_base::on_alarm(int index) {
  if (index == 0) alarma_0();
}

void obj_dialogo_opciones_base::on_left_released() {
  if (!def().al_pulsar && alive()) elegir();
}

void obj_dialogo_opciones_base::on_left_pressed() {
  if (def().al_pulsar && alive()) elegir();
}

void obj_dialogo_opciones_base::elegir() {
  rt::World& w = world();
  const OpcionDef& d = def();
  gs(*this).talk = d.talk;
  rt::Entity* next = d.siguiente.empty() ? nullptr : w.create(d.siguiente, x, y);
  w.destroy(*this);
  if (auto* line = dynamic_cast<obj_dialogo_base*>(next)) line->jefe = Jefe::of_kind(d.jefe);
  quitar_opciones(w);
  if (!d.siguiente.empty() && !next) {
    // Nothing follows the pick: the input is given back instead of staying locked.
    aviso(std::string(kind().name) + ": no line kind \"" + d.siguiente + "\" to follow; the conversation ends");
    GameState& st = gs(*this);
    st.conversacion = 0;
    st.accion = 1;
  }
}

void obj_dialogo_opciones_base::on_draw() {
  if (def().dibujo == Dibujo::combate)
    dibujar_opcion_combate(*this, slot);
  else
    dibujar_opcion(*this, slot);
}

namespace {

void dibujar_banda(obj_dialogo_opciones_base& o, double top, double factor, double text_y) {
  rt::World& w = o.world();
  const rt::View& v = w.view();
  o.x = v.x;
  o.y = top;
  const bool over = o.sprite_index && o.contains_point(w.mouse_x(), w.mouse_y());
  o.image_alpha = over ? 0.85 : 0.6;
  o.color = over ? kOpcionVerde : kOpcionBlanco;
  o.image_xscale = v.x + v.w;
  o.image_yscale = factor;
  rt::Draw& d = w.draw();
  if (o.sprite_index)
    d.sprite(*o.sprite_index, 0, o.x, o.y, o.image_xscale, o.image_yscale, 0, rt::c_white,
             o.image_alpha);
  if (w.assets().find_font(kFuente)) {
    d.set_font(kFuente);
    d.set_color(o.color);
    d.set_alpha(1);
    d.set_halign(rt::HAlign::left);
    d.set_valign(rt::VAlign::middle);
    d.text(v.x + 10, text_y, o.blabla, 40, 1200, 0.2, 0.2);
    d.set_valign(rt::VAlign::top);
    d.set_color(rt::c_white);
  }
}

}  // namespace

void dibujar_opcion(obj_dialogo_opciones_base& option, int slot) {
  const rt::View& v = option.world().view();
  if (slot >= 10 && slot <= 13) {
    const double top = v.y + 20 * (slot - 10);
    dibujar_banda(option, top, 25, top + 10);
    return;
  }
  const double bottom = v.y + v.h;
  const double top = bottom - 25 * slot;
  dibujar_banda(option, top, 25, top + 13);
}

void dibujar_opcion_combate(obj_dialogo_opciones_base& option, int slot) {
  const rt::View& v = option.world().view();
  const double top = v.y + 16 * (slot - 10);
  dibujar_banda(option, top, 16, top + 8);
}

void quitar_opciones(rt::World& world) {
  for (auto* o : world.all<obj_dialogo_opciones_base>()) world.destroy(*o);
}

bool sin_dialogo(rt::World& world) {
  return !world.exists<obj_dialogo_base>() && !world.exists<obj_dialogo_opciones_base>();
}

int slot_tras(const GameState& st, int primero, const std::vector<std::string>& items_antes,
              bool si_falta) {
  int slot = primero;
  for (const std::string& item : items_antes)
    if (bolsillo_tiene(st, item) != si_falta) ++slot;
  return slot;
}

}  // namespace lira
