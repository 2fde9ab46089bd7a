#include "player/pausa.h"

#include <algorithm>

#include "conversation/catalogue.h"
#include "frame/ajustes.h"
#include "frame/boton_menu.h"
#include "frame/game.h"
#include "frame/text.h"
#include "player/control_ui.h"
#include "runtime/world.h"

namespace lira {

namespace {

// Over everything, the cursor included.
constexpr double kProfundidad = -3000000;
constexpr double kAncho = 132, kAlto = 16, kEntre = 3;
// The four steps of a volume on the right of its row.
constexpr double kPaso = 5, kAltoPaso = 7, kEntrePasos = 2, kDerecha = 16;
constexpr rt::Color kPasoVacio{90, 86, 120};

int volumen_de(const Ajustes& a, FilaPausa f) { return f == FilaPausa::musica ? a.musica : a.efectos; }

double ancho_pasos() { return kPasosVolumen * kPaso + (kPasosVolumen - 1) * kEntrePasos; }

// The plain arrow at the pointer: the verb cursor stands still with the world.
void cursor_del_menu(rt::World& w) {
  if (const rt::Sprite* s = w.assets().find_sprite("spr_raton_base")) w.draw().sprite(*s, 0, w.mouse_x(), w.mouse_y());
}

}  // namespace

// --- the listener ---

void obj_pausa::on_create() {
  persistent = true;
  visible = false;
  // It keeps the settings while the menu stands the world still.
  runs_paused = true;
}

void obj_pausa::on_key_released(rt::Key k) {
  rt::World& w = world();
  // Rooms of the game only: the title has its own choice and no clock to stop.
  if ((k != rt::Key::escape && k != rt::Key::backspace) || w.paused() || !w.exists(obj_control_ui::kind_info()) ||
      w.exists(obj_menu_pausa::kind_info()))
    return;
  if (k == rt::Key::escape && panel_abierto(w)) {
    cerrar_paneles(w);
    return;
  }
  auto* m = w.create<obj_menu_pausa>(0, 0);
  if (k == rt::Key::backspace) m->abrir_en(PaginaPausa::salir);
}

void obj_pausa::on_end_step() {
  // What the backend says the window is; a change the player made (fullscreen, a new size) is
  // kept for the next start. A run without a window has no size to keep.
  const rt::DisplayState& d = world().display();
  // The state the run starts in (the backend says it before the first frame) is no change.
  if (!visto_ || *visto_ == d) {
    visto_ = d;
    return;
  }
  visto_ = d;
  Game& g = game(*this);
  g.ajustes.pantalla_completa = d.fullscreen;
  if (d.window_scale > 0) g.ajustes.escala = d.window_scale;
  guardar_ajustes(g.carpeta_datos, g.ajustes);
}

// --- the menu ---

void obj_menu_pausa::on_create() {
  runs_paused = true;
  depth = kProfundidad;
  rt::World& w = world();
  // The frame kept under the menu is this one: without the verb cursor, which the menu draws
  // itself where the pointer is.
  for (obj_control_ui* c : w.all<obj_control_ui>()) c->image_alpha = 0;
  ultimo_x_ = w.input().view_x();
  ultimo_y_ = w.input().view_y();
  w.set_paused(true);
}

void obj_menu_pausa::on_destroy() { world().set_paused(false); }

void obj_menu_pausa::abrir_en(PaginaPausa p) {
  primera = p;
  ir_a(p);
}

void obj_menu_pausa::ir_a(PaginaPausa p) {
  pagina = p;
  // The keys start on the first row of a page; on the question that is "Sí", which Enter confirms.
  elegida = p == PaginaPausa::principal ? -1 : 0;
}

void obj_menu_pausa::atras() {
  if (pagina == primera) {
    world().destroy(*this);
    return;
  }
  const PaginaPausa de = pagina;
  ir_a(PaginaPausa::principal);
  // The row that led to the page left.
  const auto fs = filas();
  const FilaPausa fila = de == PaginaPausa::volumen ? FilaPausa::volumen : FilaPausa::salir;
  elegida = static_cast<int>(std::find(fs.begin(), fs.end(), fila) - fs.begin());
}

std::vector<FilaPausa> obj_menu_pausa::filas() const {
  switch (pagina) {
    case PaginaPausa::volumen: return {FilaPausa::musica, FilaPausa::efectos, FilaPausa::volver};
    case PaginaPausa::salir: return {FilaPausa::si, FilaPausa::no};
    default:
      return {FilaPausa::continuar, FilaPausa::volumen, FilaPausa::texto, FilaPausa::idioma, FilaPausa::pantalla,
              FilaPausa::salir};
  }
}

rt::Box obj_menu_pausa::caja(int fila) const {
  const rt::View& v = world().view();
  if (pagina == PaginaPausa::salir) {
    const CajasPregunta c = cajas_pregunta(v);
    return fila == 0 ? c.si : c.no;
  }
  const double n = static_cast<double>(filas().size());
  const double alto = n * kAlto + (n - 1) * kEntre;
  const double top = v.y + (v.h - alto) / 2 + fila * (kAlto + kEntre);
  const double left = v.x + (v.w - kAncho) / 2;
  return {left, top, left + kAncho, top + kAlto};
}

std::string obj_menu_pausa::texto(FilaPausa f) const {
  rt::World& w = world();
  switch (f) {
    case FilaPausa::continuar: return texto_interfaz(w, "pausa_continuar");
    case FilaPausa::volumen: return texto_interfaz(w, "pausa_volumen");
    case FilaPausa::texto:
      return texto_interfaz(w, "pausa_texto", {texto_interfaz(w, nombre_velocidad(game(w).ajustes.texto))});
    case FilaPausa::idioma: return texto_interfaz(w, "pausa_idioma", {texto_interfaz(w, "idioma")});
    case FilaPausa::pantalla:
      return texto_interfaz(w, w.display().fullscreen ? "pausa_pantalla_si" : "pausa_pantalla_no");
    case FilaPausa::salir: return texto_interfaz(w, "pausa_salir");
    case FilaPausa::musica: return texto_interfaz(w, "pausa_musica");
    case FilaPausa::efectos: return texto_interfaz(w, "pausa_efectos");
    case FilaPausa::volver: return texto_interfaz(w, "pausa_volver");
    case FilaPausa::si: return texto_interfaz(w, kTextoSi);
    case FilaPausa::no: return texto_interfaz(w, kTextoNo);
  }
  return {};
}

void obj_menu_pausa::activar(FilaPausa f, int sentido) {
  rt::World& w = world();
  Game& g = game(w);
  switch (f) {
    case FilaPausa::continuar: w.destroy(*this); return;
    case FilaPausa::volumen: ir_a(PaginaPausa::volumen); return;
    case FilaPausa::volver:
    case FilaPausa::no: atras(); return;
    // The backend switches it after the frame; the state it then reports is what is kept.
    case FilaPausa::pantalla: w.request_fullscreen_toggle(); return;
    case FilaPausa::salir: ir_a(PaginaPausa::salir); return;
    case FilaPausa::si: w.quit(); return;
    case FilaPausa::texto:
      g.ajustes.texto = siguiente_velocidad(g.ajustes.texto);
      if (sentido < 0) g.ajustes.texto = siguiente_velocidad(g.ajustes.texto);
      break;
    case FilaPausa::idioma: {
      // The next language the catalogue has (the one before, going back), from the one shown.
      const std::vector<std::string> idiomas = catalogue(g).languages();
      const auto n = static_cast<long>(idiomas.size());
      const long i = std::find(idiomas.begin(), idiomas.end(), catalogue(g).language()) - idiomas.begin();
      g.ajustes.idioma = idiomas[static_cast<std::size_t>(((i + (sentido < 0 ? -1 : 1)) % n + n) % n)];
      g.idioma_pedido.clear();  // the player's choice now, --lang or not
      aplicar_idioma(g);
      break;
    }
    case FilaPausa::musica:
    case FilaPausa::efectos: {
      int& paso = f == FilaPausa::musica ? g.ajustes.musica : g.ajustes.efectos;
      paso = std::clamp(paso + (sentido < 0 ? -1 : 1), 0, kPasosVolumen);
      aplicar_volumen(w, g.ajustes);
      break;
    }
  }
  guardar_ajustes(g.carpeta_datos, g.ajustes);
}

int obj_menu_pausa::fila_bajo_puntero() const {
  rt::World& w = world();
  for (int i = 0; i < static_cast<int>(filas().size()); ++i)
    if (puntero_en(w, caja(i))) return i;
  return -1;
}

void obj_menu_pausa::on_step() {
  // The pointer chooses the row it moves onto; resting, it leaves the keys' choice alone.
  const rt::Input& in = world().input();
  if (in.view_x() != ultimo_x_ || in.view_y() != ultimo_y_) {
    ultimo_x_ = in.view_x();
    ultimo_y_ = in.view_y();
    // On the question the answer stays chosen when the pointer leaves it: Enter still confirms.
    const int bajo = fila_bajo_puntero();
    if (bajo >= 0 || pagina != PaginaPausa::salir) elegida = bajo;
  }
}

void obj_menu_pausa::on_global_left_released() {
  const int i = fila_bajo_puntero();
  if (i < 0) return;
  const FilaPausa f = filas()[static_cast<std::size_t>(i)];
  const rt::Box c = caja(i);
  // A volume's row: the left of its steps lowers it, the right raises it.
  const double centro_pasos = c.right - kDerecha - ancho_pasos() / 2;
  elegida = i;
  activar(f, (f == FilaPausa::musica || f == FilaPausa::efectos) && world().mouse_x() < centro_pasos ? -1 : 1);
}

void obj_menu_pausa::on_global_right_released() { atras(); }

void obj_menu_pausa::on_key_released(rt::Key k) {
  const int n = static_cast<int>(filas().size());
  const bool pregunta = pagina == PaginaPausa::salir;
  // The question's two answers stand side by side: every arrow goes from one to the other.
  if (pregunta && (k == rt::Key::left || k == rt::Key::right)) k = k == rt::Key::left ? rt::Key::up : rt::Key::down;
  switch (k) {
    case rt::Key::escape: atras(); return;
    case rt::Key::backspace:
      if (!pregunta) ir_a(PaginaPausa::salir);
      return;
    case rt::Key::up: elegida = elegida <= 0 ? n - 1 : elegida - 1; return;
    case rt::Key::down: elegida = elegida < 0 || elegida >= n - 1 ? 0 : elegida + 1; return;
    case rt::Key::enter:
      if (elegida >= 0 && elegida < n) activar(filas()[static_cast<std::size_t>(elegida)], 1);
      return;
    case rt::Key::left:
    case rt::Key::right: {
      if (elegida < 0 || elegida >= n) return;
      const FilaPausa f = filas()[static_cast<std::size_t>(elegida)];
      if (f == FilaPausa::musica || f == FilaPausa::efectos || f == FilaPausa::texto || f == FilaPausa::idioma)
        activar(f, k == rt::Key::left ? -1 : 1);
      return;
    }
    default: return;
  }
}

void obj_menu_pausa::on_draw() {
  rt::World& w = world();
  rt::Draw& d = w.draw();
  const rt::View& v = w.view();
  if (pagina == PaginaPausa::salir) {
    dibujar_pregunta(w, kPreguntaSalir, elegida, true);
    cursor_del_menu(w);
    return;
  }
  d.set_color(rt::c_black);
  d.set_alpha(kOscuroMenu);
  d.rect(v.x, v.y, v.x + v.w, v.y + v.h);
  d.set_alpha(1);

  const Ajustes& a = game(w).ajustes;
  const auto fs = filas();
  for (int i = 0; i < static_cast<int>(fs.size()); ++i) {
    const FilaPausa f = fs[static_cast<std::size_t>(i)];
    const rt::Box c = caja(i);
    const bool encima = i == elegida;
    const bool es_volumen = f == FilaPausa::musica || f == FilaPausa::efectos;
    dibujar_boton(w, c, texto(f), encima, !es_volumen);
    if (!es_volumen) continue;
    const double derecha = c.right - kDerecha, izquierda = derecha - ancho_pasos();
    dibujar_texto_boton(w, izquierda - 6, c.centre_y(), "−", encima);
    dibujar_texto_boton(w, derecha + 7, c.centre_y(), "+", encima);
    for (int p = 0; p < kPasosVolumen; ++p) {
      const double x0 = izquierda + p * (kPaso + kEntrePasos);
      const double y0 = c.centre_y() - kAltoPaso / 2;
      const bool lleno = p < volumen_de(a, f);
      d.set_color(lleno ? (encima ? kOptionHoverColor : kTextColor) : kPasoVacio);
      d.set_alpha(1);
      d.rect(x0, y0, x0 + kPaso, y0 + kAltoPaso, !lleno);
    }
  }
  d.set_color(rt::c_white);
  cursor_del_menu(w);
}

}  // namespace lira
