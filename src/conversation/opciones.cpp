#include "conversation/opciones.h"

#include <algorithm>

#include "frame/game.h"
#include "inventory/inventario.h"
#include "player/interactables.h"
#include "runtime/world.h"

namespace lira {

namespace {
constexpr const char* kFuente = "fuente_1";
}

// The reference must outlive the option: elegir still reads it after destroying the entity.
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

void obj_dialogo_opciones_base::on_step() {
  gs(*this).conversacion = 1;
  // The first option keeps the keys' mark for the menu: a pointer that moves takes over.
  rt::World& w = world();
  if (w.first<obj_dialogo_opciones_base>() != this) return;
  const rt::Input& in = w.input();
  if (in.view_x() == ultimo_x_ && in.view_y() == ultimo_y_) return;
  ultimo_x_ = in.view_x();
  ultimo_y_ = in.view_y();
  for (auto* o : w.all<obj_dialogo_opciones_base>()) o->marcada = false;
}

void obj_dialogo_opciones_base::on_key_pressed(rt::Key k) {
  // One option acts for the menu, so that a key moves the mark once.
  rt::World& w = world();
  if (w.first<obj_dialogo_opciones_base>() != this) return;
  const auto orden = opciones_de_arriba_abajo(w);
  const int n = static_cast<int>(orden.size());
  int marca = -1;
  for (int i = 0; i < n; ++i)
    if (orden[static_cast<std::size_t>(i)]->marcada) marca = i;
  auto elegir_la = [&](obj_dialogo_opciones_base* o) {
    if (o && o->alive()) o->elegir();
  };
  const int numero = static_cast<int>(k) - static_cast<int>(rt::Key::num1);
  if (numero >= 0 && numero < n && k >= rt::Key::num1 && k <= rt::Key::num9) {
    elegir_la(orden[static_cast<std::size_t>(numero)]);
  } else if (k == rt::Key::up || k == rt::Key::down) {
    // From no mark, down starts at the top and up at the bottom.
    if (k == rt::Key::down) marca = marca < 0 || marca >= n - 1 ? 0 : marca + 1;
    else marca = marca <= 0 ? n - 1 : marca - 1;
    for (int i = 0; i < n; ++i) orden[static_cast<std::size_t>(i)]->marcada = i == marca;
  } else if (k == rt::Key::enter) {
    // The marked one, or with none marked the one under the pointer.
    if (marca >= 0) {
      elegir_la(orden[static_cast<std::size_t>(marca)]);
    } else {
      for (auto* o : orden)
        if (o->sprite_index && o->contains_point(w.mouse_x(), w.mouse_y())) {
          elegir_la(o);
          break;
        }
    }
  }
}

void obj_dialogo_opciones_base::alarma_0() {
  unavez = 3;
  gs(*this).conversacion = 0;
}

void obj_dialogo_opciones_base::on_alarm(int index) {
  if (index == 0) alarma_0();
}

void obj_dialogo_opciones_base::on_left_released() {
  // An option already removed by another pick must not pick as well.
  if (!def().al_pulsar && alive()) elegir();
}

void obj_dialogo_opciones_base::on_left_pressed() {
  if (def().al_pulsar && alive()) elegir();
}

void obj_dialogo_opciones_base::elegir() {
  rt::World& w = world();
  const OpcionDef& d = def();
  // Set before the next line is created, so its creation code can already read the new value. The
  // jefe is assigned only after create returns.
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

bool alguna_marcada(rt::World& w) {
  const auto os = w.all<obj_dialogo_opciones_base>();
  return std::any_of(os.begin(), os.end(), [](const obj_dialogo_opciones_base* o) { return o->marcada; });
}

void dibujar_banda(obj_dialogo_opciones_base& o, const BandaOpcion& b) {
  rt::World& w = o.world();
  const rt::View& v = w.view();
  o.x = v.x;
  o.y = b.top;
  // The keys' mark, while there is one, stands for the pointer.
  const bool over = alguna_marcada(w) ? o.marcada : o.sprite_index && o.contains_point(w.mouse_x(), w.mouse_y());
  o.image_alpha = over ? 0.85 : 0.6;
  o.color = over ? kOpcionVerde : kOpcionBlanco;
  o.image_xscale = v.x + v.w;
  o.image_yscale = b.alto;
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
    d.text(v.x + 10, b.texto_y, o.blabla, 40, 1200, 0.2, 0.2);
    d.set_valign(rt::VAlign::top);
    d.set_color(rt::c_white);
  }
}

}  // namespace

BandaOpcion banda_de_slot(const rt::View& v, Dibujo dibujo, int slot) {
  if (dibujo == Dibujo::combate) {
    const double top = v.y + 16 * (slot - 10);
    return {top, 16, top + 8};
  }
  if (slot >= 10 && slot <= 13) {
    const double top = v.y + 20 * (slot - 10);
    return {top, 25, top + 10};
  }
  const double top = v.y + v.h - 25 * slot;
  return {top, 25, top + 13};
}

std::vector<obj_dialogo_opciones_base*> opciones_de_arriba_abajo(rt::World& world) {
  auto os = world.all<obj_dialogo_opciones_base>();
  const rt::View& v = world.view();
  std::stable_sort(os.begin(), os.end(), [&](const obj_dialogo_opciones_base* a, const obj_dialogo_opciones_base* b) {
    return banda_de_slot(v, a->def().dibujo, a->slot).top < banda_de_slot(v, b->def().dibujo, b->slot).top;
  });
  return os;
}

void dibujar_opcion(obj_dialogo_opciones_base& option, int slot) {
  dibujar_banda(option, banda_de_slot(option.world().view(), Dibujo::opcion, slot));
}

void dibujar_opcion_combate(obj_dialogo_opciones_base& option, int slot) {
  dibujar_banda(option, banda_de_slot(option.world().view(), Dibujo::combate, slot));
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
  // With `primero` 10 and three items of which only the first is carried, `si_falta` counts the
  // other two and gives 12; without it only the carried one counts, giving 11.
  for (const std::string& item : items_antes)
    if (bolsillo_tiene(st, item) != si_falta) ++slot;
  return slot;
}

}  // namespace lira
