// Stand-in kinds for tests: an entity kind registered under a given name only while the game
// has no kind of that name yet, so that a test can see the frame create it (where, when, in
// which order) before the location that owns it exists, and goes on passing once it does.
//
//   test::StandIns stand_ins;  // must outlive the harness
//   Harness::Options o;
//   o.setup = [&](rt::World& w, Game&) { stand_ins.add(w, {"obj_buss_salir"}); };
#pragma once
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>

#include "runtime/entity.h"
#include "runtime/kind.h"
#include "runtime/world.h"

namespace lira::test {

struct stand_in : rt::Entity {
  const rt::Kind* named = nullptr;
  const rt::Kind& kind() const override { return *named; }
  void on_draw() override {}
};

class StandIns {
 public:
  void add(rt::World& w, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      if (w.kinds().find(name)) continue;  // the real kind is there
      rt::Kind& k = kinds_.emplace_back();
      k.name = name;
      k.parent = &rt::Entity::kind_info();
      const rt::Kind* kp = &k;
      k.make = [kp]() -> std::unique_ptr<rt::Entity> {
        auto e = std::make_unique<stand_in>();
        e->named = kp;
        return e;
      };
      w.kinds().add(k);
    }
  }

 private:
  std::deque<rt::Kind> kinds_;  // stable addresses: the registry keeps pointers
};

}  // namespace lira::test
