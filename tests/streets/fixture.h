// A started game standing in the city, and what the street tests ask of it.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "frame/game.h"
#include "frame/posicionamiento.h"
#include "player/player.h"
#include "support/harness.h"
#include "world/streets/street_layout.h"
#include "world/streets/streets.h"

namespace lira::test {

class City : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<Harness>();
    h->start();
    h->st().trama = 3;
    h->st().bolso = 1;
  }

  // Into a street as the game places her coming from `from`, past the fade-in.
  void entrar(const std::string& room, const std::string& from) {
    h->enter(room, from);
    h->frames(100);
  }
  obj_player& p() {
    obj_player* pl = h->first<obj_player>();
    if (!pl) throw std::runtime_error("no player in " + h->world().room_name());
    return *pl;
  }
  // The passage that leads to `voy`.
  obj_pasar_calle& paso(const std::string& voy) {
    for (obj_pasar_calle* e : h->world().all<obj_pasar_calle>())
      if (e->voy == voy) return *e;
    throw std::runtime_error("no passage to " + voy + " in " + h->world().room_name());
  }
  // Over the passage, at her height (its strip reaches below the room).
  void apuntar(const obj_pasar_calle& e) { h->point((e.bbox_left() + e.bbox_right()) / 2, 138); }
  void apuntar(const rt::Entity& e) {
    h->point((e.bbox_left() + e.bbox_right()) / 2, (e.bbox_top() + e.bbox_bottom()) / 2);
  }
  // Where the game places her in `room` coming from `from`.
  static PlacementRow llegada(const std::string& room, const std::string& from) {
    for (const PlacementRow& r : room == "calle_lira" ? calle_lira_rows() : placement_rows())
      if (r.door == room && r.door_anterior == from) return r;
    throw std::runtime_error("no placement " + room + " <- " + from);
  }
  bool libre() { return h->st().conversacion == 0 && h->st().accion == 1; }

  std::unique_ptr<Harness> h;
};

}  // namespace lira::test
