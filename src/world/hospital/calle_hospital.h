// The hospital's door in calle_hospital: the way in, and after the operation a refusal; it
// also plays the far siren of the street.
#pragma once
#include <string>

#include "conversation/remarks.h"
#include "player/interactables.h"

namespace lira {

// The hotspot box of both hospital doors (nothing is painted for them: the city paints the
// front, the lobby its glass doors). Origin at the bottom centre of the threshold.
inline constexpr const char* spr_zona_puerta_hospital = "spr_zona_puerta_hospital";
inline constexpr double kPuertaHospitalX = 274, kPuertaHospitalY = 122;  // in calle_hospital
inline constexpr int kPuertaHospitalW = 24, kPuertaHospitalH = 40;

// Timer 10 plays the siren 120 x vel_alarm frames after the street is entered, then every 600.
struct obj_puerta_hospital : obj_puerta_base {
  RT_KIND(obj_puerta_hospital, obj_puerta_base)
  // Its name over the top of the door: the doors' table offsets were made for a hotspot hung
  // from its top-left corner and put the name below the threshold here.
  Hover hover() const override { return {0, 0, -8, true, true}; }
  void on_create() override;
  void on_alarm(int index) override;
};

// The take reply: a blank that opens the door, or, once she has been operated on, her refusal
// to set foot in there again (spoken, so she takes her talking pose then).
struct obj_coger_hospital : obj_coger_base {
  RT_KIND(obj_coger_hospital, obj_coger_base)
  std::string clave() const override { return "entrar_hospital"; }
  bool pose_hablar() const override;
};

// The examine remark of both hospital doors.
struct obj_descripcion_puerta_hospital : obj_descripcion_base {
  RT_KIND(obj_descripcion_puerta_hospital, obj_descripcion_base)
  std::string clave() const override { return "puerta_hospital"; }
};

}  // namespace lira
