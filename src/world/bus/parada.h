// The bus at a stop street: the sign, its two remarks, the bus that drives in and takes her
// aboard, and the bus that drives off after she has got out.
#pragma once
#include <string>

#include "conversation/remarks.h"
#include "player/interactables.h"
#include "world/bus/art/bus_art.h"

namespace lira {

// Pictures and sounds of the bus in the street.
inline constexpr const char* spr_cartel_bus = "spr_cartel_bus";
inline constexpr const char* spr_bus_run = "spr_bus_run";
inline constexpr const char* spr_bus_quieto = "spr_bus_quieto";
inline constexpr const char* snd_bus_parada = "snd_bus_parada";  // brakes, then the air at the stop
inline constexpr const char* snd_bus_salida = "snd_bus_salida";  // the doors' air, then it pulls away

// Where the bus drives in the street: from beyond the right edge, along y 90, off to x -200.
inline constexpr double kBusY = 90;
inline constexpr double kBusLlegaMas = 200;  // it comes from the room's width plus this
inline constexpr double kBusSeVaX = -200;
inline constexpr double kBusVelocidad = 20;  // its top speed, pixels per frame before pacing
// In front of the people on the pavement and the street's lamps, under the interface.
inline constexpr double kBusDepth = -10;
// spr_bus_quieto: the doors open on frames 0 to kPuertasAbiertas - 1, then it idles with them
// open; the idle frames loop.
inline constexpr int kPuertasAbiertas = assets::bus_layout::kBusPuertasAbiertas;
// The brake sound stops the bus this long after it starts (frames at 60 per second): the bus
// brakes in over the same time, so what is heard is what is seen.
inline constexpr double kFrenada = 111;
// The departure sound starts this long after the standing bus appears, so that it pulls away
// (180 frames after it appears) on the sound's own pull-away, 132 frames in.
inline constexpr double kSalidaSonido = 48;
inline constexpr double kSalidaEspera = 180;

// The bus-stop sign of a stop street. "mirar" with the fare calls the bus.
struct obj_cartel_bus : obj_objeto_base {
  RT_KIND(obj_cartel_bus, obj_objeto_base)
  void on_create() override;
  void on_left_down() override;
  void on_left_released() override;
  void on_alarm(int index) override;  // 9: the bus comes
};

struct obj_descripcion_bus : obj_descripcion_base {
  RT_KIND(obj_descripcion_bus, obj_descripcion_base)
  std::string clave() const override { return "parada_normal"; }
};
struct obj_descripcion_bus_2 : obj_descripcion_base {
  RT_KIND(obj_descripcion_bus_2, obj_descripcion_base)
  std::string clave() const override { return "parada_no"; }
};

// Brakes in from beyond the right edge to stop in front of her, opens its doors and takes her
// aboard. It holds the input from its creation until the room changes.
struct obj_buss_entrar : rt::Entity {
  RT_KIND(obj_buss_entrar, rt::Entity)
  double recorrido = 0;  // the distance to her, pixels
  double t = 0;          // time since it appeared, frames at 60 per second
  void on_create() override;
  void on_step() override;
  void on_path_end() override;
  void on_animation_end() override;
  void on_alarm(int index) override;  // 9: aboard
};

// Stands with its doors open where she got out, closes them, pulls away to the left and is
// gone. It takes no lock and gives none back.
struct obj_buss_salir : rt::Entity {
  RT_KIND(obj_buss_salir, rt::Entity)
  double velocidad = 0;  // along its path, pixels per frame before pacing
  bool cerrando = false;  // the doors are closing (frames played backwards to 0)
  void on_create() override;
  void on_step() override;
  void on_path_end() override;
  void on_animation_end() override;
  void on_alarm(int index) override;  // 1: it pulls away; 2: its sound starts
};

}  // namespace lira
