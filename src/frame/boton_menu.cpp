/*
 * Draws menu buttons and a yes/no question, and tests the pointer against a box. dibujar_pregunta
 * takes its boxes from cajas_pregunta and draws each through dibujar_boton, which paints the band
 * and then hands the text to dibujar_texto_boton. Nothing is kept between frames: the caller
 * passes in which button is lit. Colour, alpha and alignment live in the world's shared Draw, so
 * the order of the calls matters.
 */
#include "frame/boton_menu.h"

#include "frame/game.h"
#include "frame/text.h"

namespace lira {

namespace {
constexpr TextStyle kTextoBoton{rt::HAlign::centre, rt::VAlign::middle, 40, 1200, true};
constexpr double kMargenTexto = 7;
// The question's band and the two answers under it.
constexpr double kAnchoPregunta = 236, kAltoPregunta = 30, kAnchoRespuesta = 56, kAltoRespuesta = 16;
constexpr double kBajoPregunta = 6, kEntreRespuestas = 14;
}  // namespace

bool puntero_en(rt::World& w, const rt::Box& caja) { return caja.contains(w.mouse_x(), w.mouse_y()); }

void dibujar_texto_boton(rt::World& w, double x, double y, std::string_view texto, bool encima,
                         bool centrado) {
  rt::Draw& d = w.draw();
  TextStyle estilo = kTextoBoton;
  if (!centrado) estilo.halign = rt::HAlign::left;
  // The plain rectangle in dibujar_boton leaves its own alpha set, which would make the text
  // translucent too.
  d.set_alpha(1);
  d.set_color(encima ? kOptionHoverColor : kTextColor);
  draw_styled_text(d, estilo, x, y, texto);
  d.set_color(kTextColor);
  d.set_halign(rt::HAlign::left);
  d.set_valign(rt::VAlign::top);
}

void dibujar_boton(rt::World& w, const rt::Box& caja, std::string_view texto, bool encima, bool centrado) {
  rt::Draw& d = w.draw();
  const double alfa = encima ? 0.85 : 0.6;
  // A missing or zero-sized sprite falls back to a plain rectangle, which also keeps the scales
  // below from dividing by zero.
  if (const rt::Sprite* s = w.assets().find_sprite(kBandaOpcion); s && s->width > 0 && s->height > 0) {
    const double xs = (caja.right - caja.left) / s->width, ys = (caja.bottom - caja.top) / s->height;
    // A sprite is placed by its origin, so the scaled origin is added to bring its top left corner
    // onto the box's.
    d.sprite(*s, 0, caja.left + s->xorigin * xs, caja.top + s->yorigin * ys, xs, ys, 0, rt::c_white, alfa);
  } else {
    d.set_color(rt::Color{22, 16, 50});
    d.set_alpha(alfa);
    d.rect(caja.left, caja.top, caja.right, caja.bottom);
  }
  const double x = centrado ? caja.centre_x() : caja.left + kMargenTexto;
  dibujar_texto_boton(w, x, caja.centre_y(), texto, encima, centrado);
}

// In a 320 x 180 view at (0, 0) the block is 52 high and starts at y 64: the question spans x 42
// to 278, the answers y 100 to 116, at x 97 to 153 and 167 to 223.
CajasPregunta cajas_pregunta(const rt::View& v) {
  const double alto = kAltoPregunta + kBajoPregunta + kAltoRespuesta;
  const double top = v.y + (v.h - alto) / 2, cx = v.x + v.w / 2;
  CajasPregunta c;
  c.pregunta = {cx - kAnchoPregunta / 2, top, cx + kAnchoPregunta / 2, top + kAltoPregunta};
  const double ry = c.pregunta.bottom + kBajoPregunta;
  c.si = {cx - kEntreRespuestas / 2 - kAnchoRespuesta, ry, cx - kEntreRespuestas / 2, ry + kAltoRespuesta};
  c.no = {cx + kEntreRespuestas / 2, ry, cx + kEntreRespuestas / 2 + kAnchoRespuesta, ry + kAltoRespuesta};
  return c;
}

void dibujar_pregunta(rt::World& w, std::string_view pregunta, int elegida, bool oscurecer) {
  const rt::View& v = w.view();
  rt::Draw& d = w.draw();
  if (oscurecer) {
    d.set_color(rt::c_black);
    d.set_alpha(kOscuroMenu);
    d.rect(v.x, v.y, v.x + v.w, v.y + v.h);
    d.set_alpha(1);
  }
  const CajasPregunta c = cajas_pregunta(v);
  dibujar_boton(w, c.pregunta, texto_interfaz(w, pregunta), false);
  dibujar_boton(w, c.si, texto_interfaz(w, kTextoSi), elegida == 0);
  dibujar_boton(w, c.no, texto_interfaz(w, kTextoNo), elegida == 1);
  d.set_color(rt::c_white);
}

}  // namespace lira
