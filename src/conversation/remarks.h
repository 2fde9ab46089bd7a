// Remarks: the mother's one-sentence comment above her head, shown whole at once, gone after
// 180 x vel_alarm frames or on the frame after a press.
#pragma once
#include <string>
#include <string_view>

#include "conversation/dialogo.h"
#include "runtime/entity.h"
#include "runtime/kind.h"

namespace lira {

// What both remark parents share. Not used as a parent by kinds directly.
struct obj_comentario_base : rt::Entity {
  RT_KIND(obj_comentario_base, rt::Entity)

  std::string blabla;
  int unavez = 0;  // 0 at setup, 2 shown, 3 closing
  Jefe jefe;
  std::string habla = "Lira";

  // The kind's key and how it treats the player's pose.
  virtual std::string clave() const { return {}; }
  // True for remarks that put the player in her talking pose on creation.
  virtual bool pose_hablar() const { return true; }
  // Set up by coger (reply table) instead of descripcion (remark table).
  virtual bool es_respuesta() const { return false; }
  // Pixels between the top of the player's image and the text's centre.
  virtual double altura() const { return 10; }
  // Extras of the kind when it closes (after removal, the lock and the idle pose).
  virtual void al_cerrar() {}
  // Extras before the setup routine (a door reply setting the door keys first).
  virtual void antes() {}
  // True for kinds that interactables create directly, not through an opener (the use refusal,
  // the house lock): they take no lock, so they release none; they do not stop her; and on
  // closing they touch neither her path nor her pose, except to end the talking pose they gave
  // her if she still stands in it.
  virtual bool directo() const { return false; }

  void on_create() override;
  void on_begin_step() override;
  void on_global_left_pressed() override;
  void on_key_pressed(rt::Key k) override;  // the keys of a line, as a click
  void on_alarm(int index) override;
  void on_step() override;
  void on_draw() override;

  // Puts the jefe back in its idle pose (a close extra of some kinds).
  void jefe_a_reposo();

 private:
  bool cerrado_ = false;
  const rt::Sprite* pose_dada_ = nullptr;  // the talking pose it put her in, if any
};

struct obj_descripcion_base : obj_comentario_base {
  RT_KIND(obj_descripcion_base, obj_comentario_base)
  bool es_respuesta() const override { return false; }
  double altura() const override { return 10; }
};

struct obj_coger_base : obj_comentario_base {
  RT_KIND(obj_coger_base, obj_comentario_base)
  bool es_respuesta() const override { return true; }
  double altura() const override { return 20; }
};

// Setup routines: blabla from the remark or reply table (side effect included), then the
// trailer (opacity 0, unavez 0, the player stops, timer 0 for 180 x vel_alarm frames).
void descripcion(obj_comentario_base& remark, std::string_view key);
void coger(obj_comentario_base& remark, std::string_view key);

// The generic remarks of every place.
struct obj_dialogo_no : obj_descripcion_base {
  RT_KIND(obj_dialogo_no, obj_descripcion_base)
  std::string clave() const override { return "hablar_con_cosas"; }
};
struct obj_coger_no_A : obj_coger_base {
  RT_KIND(obj_coger_no_A, obj_coger_base)
  std::string clave() const override { return "coger_no_A"; }
};
struct obj_usar_no : obj_coger_base {
  RT_KIND(obj_usar_no, obj_coger_base)
  std::string clave() const override { return "usar_no"; }
  bool directo() const override { return true; }  // made on the release of an item
};
struct obj_coger_no_tengo_bolso : obj_coger_base {
  RT_KIND(obj_coger_no_tengo_bolso, obj_coger_base)
  std::string clave() const override { return "no_tengo_bolso"; }
};

}  // namespace lira
