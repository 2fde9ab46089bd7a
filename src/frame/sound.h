// The six sound routines over the runtime's voice table, and the sound button. Every sound
// starts with priority 4. An unknown sound name does nothing.
#pragma once
#include <string>

#include "runtime/entity.h"
#include "runtime/world.h"

namespace lira {

inline constexpr int kSoundPriority = 4;
inline constexpr int kMaxVoices = 8;

// Music tracks and effects by role.
inline constexpr const char* bso_titulo = "bso_titulo";
inline constexpr const char* bso_casa = "bso_casa";
inline constexpr const char* bso_calles_1 = "bso_calles_1";
inline constexpr const char* bso_autobus = "bso_autobus";
inline constexpr const char* snd_autobus_interior = "snd_autobus_interior";
inline constexpr const char* bso_comisaria = "bso_comisaria";
inline constexpr const char* bso_interrogatorio = "bso_interrogatorio";
inline constexpr const char* bso_celda = "bso_celda";
inline constexpr const char* bso_bar = "bso_bar";
inline constexpr const char* bso_tienda = "bso_tienda";
inline constexpr const char* bso_hospital = "bso_hospital";
inline constexpr const char* bso_consulta = "bso_consulta";
inline constexpr const char* bso_operacion = "bso_operacion";
inline constexpr const char* bso_iglesia = "bso_iglesia";
inline constexpr const char* snd_celda = "snd_celda";

// Loop; a playing copy goes on. A music track ("bso_...") ends every other music track.
void bso(rt::World& w, const std::string& sound);
void fx(rt::World& w, const std::string& sound);           // once; a playing copy goes on
void sonando_fx(rt::World& w, const std::string& sound);   // once, only if not playing
void stop_sonido(rt::World& w, const std::string& sound);  // every copy
void stop_todos(rt::World& w);
void volumen(rt::World& w, const std::string& sound, double gain);  // below 0 counts as 0
bool sonando(rt::World& w, const std::string& sound);

inline void bso(rt::Entity& e, const std::string& s) { bso(e.world(), s); }
inline void fx(rt::Entity& e, const std::string& s) { fx(e.world(), s); }
inline void sonando_fx(rt::Entity& e, const std::string& s) { sonando_fx(e.world(), s); }
inline void stop_sonido(rt::Entity& e, const std::string& s) { stop_sonido(e.world(), s); }
inline void stop_todos(rt::Entity& e) { stop_todos(e.world()); }
inline void volumen(rt::Entity& e, const std::string& s, double g) { volumen(e.world(), s, g); }

// Two-picture button: each left release over it flips the picture; nothing else.
struct obj_volumen : rt::Entity {
  RT_KIND(obj_volumen, rt::Entity)
  void on_create() override;
  void on_left_released() override;
};

}  // namespace lira
