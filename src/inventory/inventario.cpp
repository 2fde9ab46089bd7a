/*
 * Keeps the list of pocket items and runs the inventory on screen: a button, a panel and an icon
 * for each item shown. Opening the panel remembers the accion and conversacion locks, sets accion
 * to 0 and creates the icons; closing it destroys them and puts the locks back unless a dialogue
 * line is up. Pressing an icon takes another way out: it writes the item's hand key to actividad_2
 * and closes the panel without restoring the locks. The item table supplies the pocket check, the
 * hand keys and the icons' looks.
 */
#include "inventory/inventario.h"

#include <algorithm>
#include <array>
#include <set>

#include "conversation/dialogo.h"
#include "frame/game.h"
#include "frame/text.h"
#include "player/control_ui.h"
#include "player/player.h"
#include "runtime/util.h"
#include "runtime/world.h"

namespace lira {

// --- pockets ---------------------------------------------------------------------------------

void bolsillo_agregar(GameState& st, const std::string& item) {
  // An item already carried is left where it is, so adding it twice keeps one entry and the slot
  // order.
  if (!bolsillo_tiene(st, item)) st.bolsillos.push_back(item);
}
void bolsillo_quitar(GameState& st, int posicion) { rt::remove_at(st.bolsillos, posicion); }
void bolsillo_quitar(GameState& st, const std::string& item) {
  bolsillo_quitar(st, bolsillo_buscar(st, item));
}

// An empty result means the pockets are acceptable; otherwise the text names the first problem
// found. Unknown and repeated items are tested before the total count.
std::string bolsillos_imposibles(const GameState& st) {
  std::set<std::string> vistos;
  for (const std::string& item : st.bolsillos)
    if (!item_info(item) || !vistos.insert(item).second) return "the pockets hold \"" + item + "\"";
  if (st.bolsillos.size() > static_cast<std::size_t>(kPanelSlots)) {
    return "the pockets hold too much";
  }
  return {};
}

// --- items -----------------------------------------------------------------------------------

namespace {

// A new item kind needs an entry here: without one bolsillos_imposibles reports it, its icon gets
// no sprite or scale, and its hand key is "nada". The name is an interface text key, looked up
// when the icon is drawn.
constexpr std::array<ItemInfo, 10> kItems{{
    {"item_foto_hijo", "item_foto_hijo", 2, "foto_hijo", "spr_foto_hijo"},
    {"item_formulario", "item_formulario", 2, "formulario_de_denuncia", "spr_formulario"},
    {"item_formulario_rellenado", "item_formulario_rellenado", 2, "Formulario rellenado", "spr_formulario_2"},
    {"item_llaves_casa", "item_llaves_casa", 2, "llaves", "spr_llaves"},
    {"item_dinero", "item_dinero", 1, "dinero", "spr_dinero"},
    {"item_botella", "item_botella", 1.8, "botella", "spr_botella"},
    {"item_gas_pimienta", "item_gas_pimienta", 1.6, "gas", "spr_bote_gas"},
    {"item_pistola", "item_pistola", 2, "revolver", "spr_pistola"},
    {"item_cuchillo", "item_cuchillo", 2, "cuchillo", "spr_cuchillo"},
    {"item_tabaco", "item_tabaco", 2, "tabaco", "spr_tabaco"},
}};

// Drawn over the room and under the lines; icons over the panel.
constexpr double kDepthBoton = -800;
constexpr double kDepthIcono = -850;

bool hay_linea(rt::World& w) { return w.exists<obj_dialogo_base>(); }

void texto(rt::World& w, double x, double y, const std::string& s) {
  // Without the font the text is skipped and the draw settings stay untouched.
  if (!w.assets().find_font(kFont)) return;
  rt::Draw& d = w.draw();
  d.set_font(kFont);
  d.set_color(kTextColor);
  d.set_alpha(1);
  d.set_halign(rt::HAlign::centre);
  d.set_valign(rt::VAlign::top);
  draw_text_outline(d, x, y, s, kOutlineRadius, kOutlineColor, kOutlineCount, kItemName.sep,
                    kItemName.width, kTextScale, kTextScale, 0);
  // Horizontal alignment goes back to left for whatever is drawn next; font, colour, alpha and
  // vertical alignment stay as set here.
  d.set_halign(rt::HAlign::left);
}

// A negative amount shows as 0, while the state keeps its real value.
std::string dinero_texto(const GameState& st) { return std::to_string(std::max(0, st.dinero)); }

}  // namespace

const ItemInfo* item_info(std::string_view kind) {
  for (const ItemInfo& i : kItems)
    if (i.kind == kind) return &i;
  return nullptr;
}

std::string_view clave_mano(std::string_view kind) {
  const ItemInfo* i = item_info(kind);
  return i ? i->mano : std::string_view("nada");
}

void obj_item_base::on_create() {
  depth = kDepthIcono;
  image_speed = 0;
  if (const ItemInfo* i = item_info(item())) {
    sprite_index = world().assets().find_sprite(std::string(i->sprite));
    image_xscale = image_yscale = i->escala;
  }
}

void obj_item_base::on_left_pressed() {
  GameState& st = gs(*this);
  rt::World& w = world();
  // Read before the panel closes, because closing destroys this very icon.
  st.actividad_2 = std::string(clave_mano(item()));
  cerrar_inventario(w);  // removes this icon too
  // cerrar_inventario restores no locks and abrir left accion at 0, so accion is set here. With a
  // dialogue line up, both locks are left alone.
  if (!hay_linea(w)) {
    st.conversacion = 0;
    st.accion = 2;
  }
}

void obj_item_base::on_destroy() { soltar_hover(world()); }

void obj_item_base::on_draw() {
  rt::World& w = world();
  if (sprite_index) draw_self();
  // An icon without a sprite never counts as under the pointer.
  const bool over = sprite_index && contains_point(w.mouse_x(), w.mouse_y());
  const ItemInfo* i = item_info(item());
  if (!i) return;
  // Money shows its amount all the time and its name only under the pointer; other items show only
  // the name, a little higher.
  if (item() == "item_dinero") {
    texto(w, x + 10, y + 10, dinero_texto(gs(*this)));
    if (over) texto(w, x, y - 20, texto_interfaz(w, i->nombre));
  } else if (over) {
    texto(w, x, y - 30, texto_interfaz(w, i->nombre));
  }
}

// --- the button and the panel ----------------------------------------------------------------

void obj_inventario::on_create() {
  depth = kDepthBoton;
  sprite_index = world().assets().find_sprite(kSprInventario);
  image_speed = 0;
  image_index = 0;
  image_xscale = image_yscale = 1.5;
}

void obj_inventario::on_step() {
  const std::string& verbo = gs(*this).actividad;
  // Any verb other than these two, an empty one included, shows image 0.
  image_index = verbo == "hablar" ? 1 : verbo == "coger" ? 2 : 0;
}

void obj_inventario::on_left_released() { alternar(); }

void obj_inventario::on_global_left_released() {
  // Over the button its own handler has acted; over the panel the icons take the clicks.
  rt::World& w = world();
  const double mx = w.mouse_x(), my = w.mouse_y();
  // Without the button test, one release on the button could both toggle the panel and close it
  // again here.
  if (activado == 1 && !contains_point(mx, my) && !caja_panel().contains(mx, my)) cerrar();
}

void obj_inventario::on_key_released(rt::Key k) {
  if (k == rt::Key::tab) alternar();
}

// The panel is drawn with its sprite origin at the centre of the view, so taking the origin away
// gives the top left corner. This must match the position used in on_draw, or clicks would be
// judged against the wrong area.
rt::Box obj_inventario::caja_panel() const {
  const rt::Sprite* panel = world().assets().find_sprite(kSprInventarioGeneral);
  if (!panel) return {};
  const rt::View& v = world().view();
  const double left = v.x + v.w / 2 - panel->xorigin, top = v.y + v.h / 2 - panel->yorigin;
  return {left, top, left + panel->width, top + panel->height};
}

void obj_inventario::alternar() {
  const GameState& st = gs(*this);
  // A conversation blocks the toggle both ways, so the button and Tab cannot close an open panel
  // then either.
  if (st.conversacion != 0) return;
  // Closing is handled before the accion test below: abrir sets accion to 0, so that test would
  // refuse to close the panel.
  if (activado == 1) {
    cerrar();
    return;
  }
  // Only while the input is free: a scene that holds `accion` at 0 must not be walked out of
  // through the panel. (An item let go over the button is only dropped.)
  if (st.accion == 1 && !hay_opciones(world())) abrir();
}

void obj_inventario::abrir() {
  rt::World& w = world();
  GameState& st = gs(*this);
  activado = 1;
  // Both values must be saved before accion is cleared, since cerrar writes them back. Opened
  // through alternar, they are 1 and 0.
  accion_hallada = st.accion;
  conversacion_hallada = st.conversacion;
  if (obj_player* p = the_player(w)) {
    // Ends any walk under way, so that the player does not keep moving behind the open panel.
    p->path_end();
    p->mostrar_quieta();
  }
  st.accion = 0;
  const rt::View& v = w.view();
  const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
  // Items beyond the panel's slots stay in the pockets but get no icon.
  const int n = std::min<int>(static_cast<int>(st.bolsillos.size()), kPanelSlots);
  for (int i = 0; i < n; ++i) {
    // Four icons to a row: slot 5 takes column index 1 and row index 1.
    const double ix = cx + kPanelColumnas[i % 4];
    const double iy = cy + kPanelFilas[i / 4];
    if (auto* icon = dynamic_cast<obj_item_base*>(w.create(st.bolsillos[i], ix, iy))) icon->slot = i;
  }
}

void obj_inventario::cerrar() {
  rt::World& w = world();
  activado = 0;
  for (auto* icon : w.all<obj_item_base>()) w.destroy(*icon);
  // A dialogue line that is up keeps the locks as they stand; writing back the saved values could
  // free the input in the middle of it.
  if (!hay_linea(w)) {
    // The locks as the panel found them.
    GameState& st = gs(*this);
    st.conversacion = conversacion_hallada;
    st.accion = accion_hallada;
  }
}

// Closes every panel without touching the locks, unlike cerrar. The caller has to leave accion at
// a usable value, as the icon press does.
void cerrar_inventario(rt::World& world) {
  for (auto* b : world.all<obj_inventario>()) b->activado = 0;
  for (auto* icon : world.all<obj_item_base>()) world.destroy(*icon);
}

void obj_inventario::on_draw() {
  rt::World& w = world();
  const rt::View& v = w.view();
  // The button is placed again at each draw so that it follows the view: a view at (100, 0) with
  // height 180 puts it at (120, 166).
  x = v.x + 20;
  y = v.y + v.h - 14;
  if (activado == 1)
    if (const rt::Sprite* panel = w.assets().find_sprite(kSprInventarioGeneral))
      w.draw().sprite(*panel, 0, v.x + v.w / 2, v.y + v.h / 2);
  // Dialogue options hide the button and the money, but a panel still open has already been drawn.
  if (hay_opciones(w)) return;
  if (sprite_index) draw_self();
  if (const rt::Sprite* m = w.assets().find_sprite(kSprDineroUi)) w.draw().sprite(*m, 0, x + 20, y);
  texto(w, x + 30, y, dinero_texto(gs(*this)));
}

}  // namespace lira
