#include "tools/monkey/monkey.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <random>
#include <regex>
#include <sstream>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "frame/fades.h"
#include "frame/game.h"
#include "frame/state_probe.h"
#include "frame/titulo.h"
#include "inventory/inventario.h"
#include "player/control_ui.h"
#include "player/interactables.h"
#include "player/player.h"
#include "player/walk_grid.h"
#include "runtime/excerpt.h"
#include "world/shops/vagabundo.h"

namespace monkey {

namespace {

std::string fmt(double v) { return lira::format_number(std::round(v * 100) / 100); }

bool screen_black(rt::World& w) {
  auto opaque = [](const auto& fades) {
    for (rt::Entity* f : fades)
      if (f->visible && f->image_alpha >= 0.99) return true;
    return false;
  };
  return opaque(w.all<lira::obj_fundido_negro_salir>()) || opaque(w.all<lira::obj_fundido_negro_entrar>()) ||
         opaque(w.all<lira::obj_fundido_negro_salir_simple>()) ||
         opaque(w.all<lira::obj_fundido_negro_entrar_simple>());
}

bool panel_open(rt::World& w) {
  for (auto* b : w.all<lira::obj_inventario>())
    if (b->activado == 1) return true;
  return false;
}

// The game is ending ("final", "muerte"): the black is designed and leads to the logo.
bool ending(rt::World& w, const lira::GameState& st) {
  return (st.door == "final" || st.door == "muerte") && w.exists<lira::obj_fundido_negro_salir>();
}

bool fading(rt::World& w) {
  return w.exists<lira::obj_fundido_negro_salir>() || w.exists<lira::obj_fundido_negro_entrar>() ||
         w.exists<lira::obj_fundido_negro_salir_simple>() || w.exists<lira::obj_fundido_negro_entrar_simple>();
}

bool starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool death_pose(const std::string& pose) { return starts(pose, "spr_muerte_"); }

// Poses in which she stands or sits still. (The police seat's own poses slide her from seat to
// seat by design, and are not among them.)
bool still_pose(const lira::obj_player& p, const std::string& pose) {
  if (pose.empty()) return false;
  if (pose == p.base_actual) return true;
  for (const char* prefix : {"spr_mujer_quieta", "spr_manos_arriba", "spr_muerte_", "spr_final_", "spr_sentada_",
                             "spr_bar_", "spr_lira_silla_h"})
    if (starts(pose, prefix)) return true;
  return false;
}

}  // namespace

const std::vector<std::pair<std::string, std::vector<std::string>>>& scene_rooms() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> rooms = {
      {"lv_autobus", {"obj_dialogo_bus"}},
      {"celda", {"obj_dialogo_abogado"}},
      {"confesionario", {"obj_dialogo_cura_2"}},
  };
  return rooms;
}

bool is_scene_room(const std::string& room) {
  for (const auto& [name, steps] : scene_rooms())
    if (name == room) return true;
  return false;
}

// --- the checks ---

Watch::Watch(rt::World& world, lira::Game& game, const Config& config) : w_(world), g_(game), c_(config) {}

void Watch::fail(const std::string& kind, const std::string& check, const std::string& what) {
  if (fault_) return;
  fault_ = Fault{kind, check, what + " (room " + w_.room_name() + ", frame " + std::to_string(w_.frame()) + ")",
                 w_.frame()};
}

void Watch::after_frame() {
  if (fault_) return;
  if (!w_.room_name().empty()) rooms_.insert(w_.room_name());
  // Every entry into a room (the pointer controller is new each time) starts the room's counts.
  const rt::Entity* controller = w_.first<lira::obj_control_ui>();
  const std::string entry = w_.room_name() + "#" + std::to_string(controller ? controller->id() : 0);
  const bool entered = entry != entry_;
  entry_ = entry;
  check_state();
  check_player();
  check_death(entered);
  check_lock(entered);
  check_text();
  check_scenes();
  check_moves(entered);
  check_progress(entered);
}

void Watch::check_state() {
  const lira::GameState& st = g_.st;
  // The bus fare may take the money below 0 for the one frame before the player raises it.
  negative_money_ = st.dinero < 0 ? negative_money_ + 1 : 0;
  if (negative_money_ >= 2) fail("state", "negative-money", "the money is " + std::to_string(st.dinero));
  const auto& items = st.bolsillos;
  if (items.size() > static_cast<std::size_t>(lira::kPanelSlots))
    fail("state", "too-many-items", std::to_string(items.size()) + " items in the pockets");
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (items[i] == items[j]) fail("state", "item-twice", items[i] + " twice in the pockets");

  const auto lines = w_.all<lira::obj_dialogo_base>();
  const auto options = w_.all<lira::obj_dialogo_opciones_base>();
  if (lines.size() > 1)
    fail("state", "two-lines", "two lines at once: " + lines[0]->kind().name + " and " + lines[1]->kind().name);
  if (!lines.empty() && !options.empty())
    fail("state", "line-and-menu", "a line and a menu at once: " + lines[0]->kind().name + " and " +
                                       options[0]->kind().name);
  for (std::size_t i = 0; i < options.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (options[i]->slot == options[j]->slot)
        fail("state", "two-menus", "two menus at once: " + options[j]->kind().name + " and " +
                                       options[i]->kind().name + " in slot " + std::to_string(options[i]->slot));
}

void Watch::check_player() {
  lira::obj_player* p = lira::the_player(w_);
  if (!p || w_.room_change_pending()) return;
  const double wdt = w_.room_width(), hgt = w_.room_height();
  if (p->x < 0 || p->x > wdt || p->y < 0 || p->y > hgt) {
    fail("state", "player-outside", "the player at (" + fmt(p->x) + ", " + fmt(p->y) + ") outside the room");
    return;
  }
  // The static obstacles, marked as the walk grid marks them before every search.
  const auto shaped = w_.all<lira::obj_obstaculo>();
  const auto boxes = w_.all<lira::obj_obstaculo_caja>();
  if (obstacles_room_ != w_.room_name() || obstacles_count_ != shaped.size() + boxes.size()) {
    obstacles_ = rt::Grid(w_.room_width(), w_.room_height());
    for (rt::Entity* e : shaped) obstacles_.mark_mask(*e);
    for (rt::Entity* e : boxes) obstacles_.mark_box(*e);
    obstacles_room_ = w_.room_name();
    obstacles_count_ = shaped.size() + boxes.size();
  }
  if (obstacles_count_ && obstacles_.blocked_at(p->x, p->y))
    fail("state", "player-in-obstacle", "the player at (" + fmt(p->x) + ", " + fmt(p->y) + ") inside an obstacle");
}

void Watch::check_lock(bool entered) {
  const lira::GameState& st = g_.st;
  const bool presses = w_.input().left_pressed_raw();
  const bool title = w_.exists<lira::obj_titulo>();
  const bool free_play = st.accion == 1 && st.conversacion == 0 && lira::the_player(w_) && !title;
  const bool answering = w_.exists<lira::obj_dialogo_base>() || w_.exists<lira::obj_comentario_base>() ||
                         w_.exists<lira::obj_dialogo_opciones_base>() || panel_open(w_) || st.accion == 2;
  const bool black = screen_black(w_);
  if (st.accion == 2) ++hand_frames_;

  // Every entry into a room starts the count again: a room change is the game answering.
  if (entered) {
    // Seen while the room still opens (its fade-in up): locked by the room itself.
    entered_locked_ = !free_play && !answering && !title && w_.exists<lira::obj_fundido_negro_entrar>();
    quiet_ = true;
    locked_from_ = -1;
    locked_presses_ = 0;
  }
  if (free_play || answering) quiet_ = false;
  // A room that opens on a locked scene and has shown nothing since, with no one and nothing
  // in it, is an ending whose scene is not built yet (the last rooms of the story open locked).
  const bool unbuilt_ending = entered_locked_ && quiet_ && !w_.exists<lira::obj_npc_base>() &&
                              !w_.exists<lira::obj_objeto_base>() && !w_.exists<lira::obj_puerta_base>();
  if (unbuilt_ending && !black) quiet_rooms_.insert(w_.room_name());

  const bool locked = (black || !(free_play || answering)) && !ending(w_, st) && !(unbuilt_ending && !black);
  if (!locked) {
    locked_from_ = -1;
    locked_presses_ = 0;
    return;
  }
  if (locked_from_ < 0) {
    locked_from_ = w_.frame();
    all_black_ = true;
  }
  if (!black) all_black_ = false;
  if (presses) ++locked_presses_;
  const long long n = w_.frame() - locked_from_ + 1;
  if (n >= c_.lock_frames && locked_presses_ >= c_.lock_presses) {
    std::string how = all_black_ ? "the screen black" : "the input locked";
    fail("soft-lock", all_black_ ? "black" : "locked",
         how + " for " + std::to_string(n) + " frames despite " + std::to_string(locked_presses_) +
             " presses (accion " + std::to_string(st.accion) + ", conversacion " + std::to_string(st.conversacion) + ")");
  }
}

void Watch::check_text() {
  // A line, remark or menu that stays up while the button is pressed again and again. A press
  // counts for a line or a remark anywhere; for a menu only over one of its options.
  std::vector<std::pair<rt::EntityId, Up>> now;
  const bool pressed = w_.input().left_pressed_raw();
  const double mx = w_.mouse_x(), my = w_.mouse_y();
  auto keep = [&](rt::Entity* e, bool press_counts, const char* what) {
    Up u;
    for (auto& [id, old] : up_)
      if (id == e->id()) u = old;
    if (u.what.empty()) {
      u.since = w_.frame();
      u.what = std::string(what) + " " + e->kind().name;
      shown_.insert(e->kind().name);
    }
    if (pressed && press_counts && w_.frame() - u.since > 10) ++u.presses;
    now.emplace_back(e->id(), u);
  };
  bool over_option = false;
  const auto options = w_.all<lira::obj_dialogo_opciones_base>();
  for (rt::Entity* o : options)
    if (o->bbox().contains(mx, my)) over_option = true;
  for (rt::Entity* e : w_.all<lira::obj_dialogo_base>()) keep(e, true, "the line");
  for (rt::Entity* e : w_.all<lira::obj_comentario_base>()) keep(e, true, "the remark");
  for (rt::Entity* e : options) keep(e, over_option, "the menu with");
  up_ = std::move(now);
  for (const auto& [id, u] : up_) {
    const long long n = w_.frame() - u.since + 1;
    if (n >= c_.lock_frames && u.presses >= c_.lock_presses)
      fail("soft-lock", "text", u.what + " up for " + std::to_string(n) + " frames despite " +
                                    std::to_string(u.presses) + " presses");
  }
}

// Two scenes at once: a line or a menu while the bus takes her aboard, while she dies, or, not
// the robber's own, while a hold-up is under way.
void Watch::check_scenes() {
  const auto lines = w_.all<lira::obj_dialogo_base>();
  const auto options = w_.all<lira::obj_dialogo_opciones_base>();
  // Nothing opens while the room is still opening: a line that comes under its fade-in.
  std::vector<rt::EntityId> now;
  for (rt::Entity* l : lines) {
    now.push_back(l->id());
    const bool nueva = std::find(lines_before_.begin(), lines_before_.end(), l->id()) == lines_before_.end();
    if (nueva && w_.exists<lira::obj_fundido_negro_entrar>()) {
      fail("state", "two-scenes", "the line " + l->kind().name + " opens under the room's fade-in");
      return;
    }
  }
  lines_before_ = std::move(now);
  if (lines.empty() && options.empty()) return;
  const std::string what = !lines.empty() ? lines[0]->kind().name : options[0]->kind().name;
  if (w_.exists("obj_buss_entrar")) {
    fail("state", "two-scenes", "a line or menu (" + what + ") while the bus takes her aboard");
    return;
  }
  const lira::obj_player* p = lira::the_player(w_);
  if ((p && death_pose(lira::pose_of(*p))) || ending(w_, g_.st)) {
    fail("state", "two-scenes", "a line or menu (" + what + ") while she dies");
    return;
  }
  for (rt::Entity* e : w_.all("obj_vagabundo")) {
    auto* v = dynamic_cast<lira::obj_vagabundo*>(e);
    if (!v || v->una != 1) continue;
    for (rt::Entity* l : lines)
      if (l->kind().name != "obj_dialogo_vagabundo")
        fail("state", "two-scenes", "the line " + l->kind().name + " during a hold-up");
    for (auto* o : options)
      if (o->def().jefe != "obj_vagabundo")
        fail("state", "two-scenes", "the menu with " + o->kind().name + " during a hold-up");
  }
}

// Her moves: she glides (moves while a still or seated pose is shown), a walk starts with no
// press made in this room, or a take walks her over and answers nothing.
void Watch::check_moves(bool entered) {
  const lira::GameState& st = g_.st;
  if (entered) pressed_in_room_ = false;
  // A press the game was given in view; one made under a fade belongs to no room.
  if (w_.input().left_pressed() && !fading(w_)) pressed_in_room_ = true;
  lira::obj_player* p = lira::the_player(w_);
  if (!p || w_.room_change_pending()) {
    moves_ = {};
    return;
  }
  const std::string pose = lira::pose_of(*p);
  Moves m;
  m.id = p->id();
  m.x = p->x;
  m.y = p->y;
  m.pose = pose;
  m.moviendose = p->moviendose;
  m.verb = moves_.verb;
  m.verb_changed = moves_.verb_changed;
  if (moves_.id == p->id()) {
    const double d = std::hypot(p->x - moves_.x, p->y - moves_.y);
    const bool seen = p->visible && p->image_alpha > 0;
    m.glide = seen && d > 0 && d <= 3 && pose == moves_.pose && still_pose(*p, pose) ? moves_.glide + 1 : 0;
    if (m.glide >= c_.glide_frames) {
      fail("state", "glide", "she moves " + std::to_string(m.glide) + " frames in the still pose " + pose);
      return;
    }
    if (moves_.moviendose == 0 && p->moviendose == 1) {
      m.verb = st.actividad;
      m.verb_changed = false;
      if (!pressed_in_room_ && p->encola != "caerse") {
        fail("state", "walk-without-press", "she starts a walk with no press made in this room");
        return;
      }
    } else if (p->moviendose == 1 && st.actividad != m.verb) {
      m.verb_changed = true;
    }
    // A walk under "coger" that ends with its key still queued: no row of the arrival took it.
    // (The house door keeps its key for its own timer, and the walk to the collapse answers
    // whatever the verb.)
    if (moves_.moviendose == 1 && p->moviendose == 0 && !p->path_active && !m.verb_changed && m.verb == "coger" &&
        st.actividad == "coger" && p->encola != "yo" && p->encola != "abrir_puerta_casa_lira" &&
        p->encola != "caerse") {
      fail("state", "silent-take", "a take of \"" + p->encola + "\" walks her there and answers nothing");
      return;
    }
  }
  moves_ = m;
}

// A death is final: once her death pose has shown, or the black of "muerte" or "final" has
// begun, the only room change is to the new game.
void Watch::check_death(bool entered) {
  if (entered) {
    if (death_seen_ && w_.room_name() != "nivel_logo")
      fail("state", "after-death", "the room changed to " + w_.room_name() + " after her death or the ending began");
    death_seen_ = false;
  }
  if (const lira::obj_player* p = lira::the_player(w_); p && death_pose(lira::pose_of(*p))) death_seen_ = true;
  if (ending(w_, g_.st)) death_seen_ = true;
}

// In a room whose only way out is a scene, the scene must come on while her input is free.
void Watch::check_progress(bool entered) {
  if (entered) free_no_progress_ = 0;
  const std::string room = w_.room_name();
  const std::vector<std::string>* steps = nullptr;
  for (const auto& [name, kinds] : scene_rooms())
    if (name == room) steps = &kinds;
  if (!steps) return;
  bool moving_on = w_.exists<lira::obj_fundido_negro_salir>();
  for (const std::string& k : *steps) moving_on = moving_on || w_.exists(k);
  if (moving_on) {
    free_no_progress_ = 0;
    return;
  }
  const lira::GameState& st = g_.st;
  const bool free = st.accion == 1 && st.conversacion == 0 && lira::the_player(w_) &&
                    !w_.exists<lira::obj_dialogo_base>() && !w_.exists<lira::obj_comentario_base>() &&
                    !w_.exists<lira::obj_dialogo_opciones_base>() && !panel_open(w_) && !fading(w_);
  if (free) ++free_no_progress_;
  if (free_no_progress_ >= c_.progress_frames)
    fail("soft-lock", "progress", "in " + room + " nothing leads on for " + std::to_string(free_no_progress_) +
                                      " frames of free input");
}

// --- the random player ---

namespace {

class Generator {
 public:
  Generator(rt::World& w, lira::Game& g, const Config& c)
      : w_(w), g_(g), rng_(c.seed * 2654435761u ^ 0x6d6f6e6bu), frames_(c.frames) {
    // Every room and every door key, as the game has them now.
    for (const std::string& key : lira::door_keys()) {
      keys_.push_back(key);
      from_.insert(key);
    }
    from_.insert("????");
    for (const rt::RoomDef& r : g.rooms) {
      for (const std::string& key : keys_)
        if (lira::room_for_door(key) == r.name) {
          plan_.push_back(key);
          break;
        }
    }
    std::shuffle(plan_.begin(), plan_.end(), rng_);
    // What the pockets can hold together: every item kind but the money, which only its counter
    // shows, and only one of the two forms, which follow each other.
    bool form = false;
    for (const std::string& name : w.kinds().names()) {
      const rt::Kind* k = w.kinds().find(name);
      if (!k || !k->make || !k->is_a(lira::obj_item_base::kind_info()) || k == &lira::obj_item_base::kind_info()) continue;
      if (name == "item_dinero") continue;
      if (name.rfind("item_formulario", 0) == 0) {
        if (form) continue;
        form = true;
      }
      carried_.push_back(name);
    }
    next_visit_ = share(0);
  }

  // The next commands to play (one or more lines).
  std::vector<std::string> next() {
    harvest();
    entered_.insert(w_.room_name());
    // A planned room change can be overtaken by one the game started itself (a door the
    // monkey clicked just before): the rooms missed go round once more at the end.
    if (next_room_ == plan_.size() && !replanned_) {
      replanned_ = true;
      for (const std::string& key : std::vector<std::string>(plan_))
        if (!entered_.count(lira::room_for_door(key).value_or(key))) plan_.push_back(key);
    }
    std::vector<std::string> out;
    if (!queue_.empty()) {
      out.push_back(queue_.front()());
      queue_.pop_front();
      return out;
    }
    const long long f = w_.frame();
    // In a room whose only way out is a scene the monkey rides it out, as a player must, for a
    // while before it jumps anywhere.
    if (w_.room_name() != stay_room_) {
      stay_room_ = w_.room_name();
      stay_for_ = std::min<long long>(2 * share(f), 6000);
      stay_from_ = f;
    }
    const bool riding = is_scene_room(stay_room_) && f - stay_from_ < stay_for_;
    if (riding) next_visit_ = std::max(next_visit_, f + 1);
    if (!riding && next_room_ < plan_.size() && f >= next_visit_) {
      // A room with people and things to try keeps the monkey longer, while the frames left
      // still give every room after it its share.
      const long long things = static_cast<long long>(std::min<std::size_t>(interactables().size(), 6));
      const long long extra = share(f) * things / 2;
      if (!extended_ && things && frames_ - f - extra >= 2 * share(f) * static_cast<long long>(plan_.size() - next_room_)) {
        extended_ = true;
        next_visit_ = f + extra;
      } else {
        visit(plan_[next_room_++], out);
        next_visit_ = f + share(f);
        extended_ = false;
        return out;
      }
    }
    // A death is final: once in a while one is under way, something asks for another room, as a
    // bus called just before it or a door she was heading for would. Only the new game may come.
    // Half the deaths are left to run their course.
    if (dying()) {
      if (!in_death_) {
        in_death_ = true;
        probe_death_ = chance(0.5);
      }
      if (probe_death_ && chance(0.3)) {
        probe_death_ = false;
        out.push_back("goto " + pick(keys_) + " " + pick_from());
        return out;
      }
    } else {
      in_death_ = false;
    }
    const lira::GameState& st = g_.st;
    const bool options = w_.exists<lira::obj_dialogo_opciones_base>();
    const bool text = w_.exists<lira::obj_dialogo_base>() || w_.exists<lira::obj_comentario_base>();
    // A fade takes no pointer input: the verb and `advance` wait until it has gone.
    const bool fade = fading(w_);
    const bool free = st.accion == 1 && st.conversacion == 0 && !fade;
    // Two things at once: just before a scene opens by itself (the driver's stop, the bus the
    // sign called), she sets off toward someone or across the floor, and now and then a
    // vagabond comes up beside her as the bus is on its way.
    if (free && !text && !options) {
      if (const lira::obj_player* p = lira::the_player(w_); p && sign_bus_due() && !crowded_ && chance(0.3)) {
        crowded_ = true;
        const int dx = static_cast<int>(50 + below(40)) * (chance(0.5) ? 1 : -1);
        out.push_back("spawn obj_vagabundo " + std::to_string(static_cast<int>(p->x) + dx) + " " +
                      std::to_string(static_cast<int>(p->y)));
        return out;
      }
      if (!sign_bus_due()) crowded_ = false;
      if (scene_due() && chance(0.3)) {
        auto things = interactables();
        if (!things.empty() && chance(0.7)) {
          interact(pick(things), out);
        } else {
          out.push_back("point-view " + std::to_string(below(284)) + " " + std::to_string(100 + below(60)));
          out.push_back("hold " + std::to_string(2 + below(10)));
        }
        return out;
      }
    }
    if (chance(0.002) && !riding) {
      visit(pick(keys_), out);
      return out;
    }
    if (options && chance(0.6)) {
      auto all = w_.all<lira::obj_dialogo_opciones_base>();
      auto* o = all[below(all.size())];
      const std::string& key = o->def().clave;
      // `choose` takes the rest of the line: a key it cannot carry is clicked by its place.
      const bool plain = !key.empty() && key.find_first_of("#\n") == std::string::npos && key.front() != ' ' &&
                         key.back() != ' ';
      if (plain) {
        out.push_back("choose " + key);
      } else {
        out.push_back(point_at(o));
        out.push_back("click");
      }
      return out;
    }
    if (text && !options && chance(0.6)) {
      out.push_back(chance(0.8) || fade ? "click" : "advance");
      return out;
    }
    if (panel_open(w_) && chance(0.5)) {
      auto icons = w_.all<lira::obj_item_base>();
      if (!icons.empty() && chance(0.7)) {
        drag(icons[below(icons.size())], out);
      } else {
        point_at_kind<lira::obj_inventario>(out);
        out.push_back("click");
      }
      return out;
    }
    if (free && chance(0.3)) {
      auto things = interactables();
      if (!things.empty()) {
        interact(pick(things), out);
        return out;
      }
    }
    const double r = uniform();
    if (r < 0.16) {
      out.push_back("point-view " + std::to_string(below(284)) + " " + std::to_string(below(160)));
    } else if (r < 0.40) {
      if (!point_at_something(out)) out.push_back("point-view " + std::to_string(below(284)) + " " + std::to_string(below(160)));
    } else if (r < 0.55) {
      out.push_back("click");
    } else if (r < 0.65) {
      out.push_back("hold " + std::to_string(2 + below(90)));
    } else if (r < 0.71) {
      out.push_back("rclick");
    } else if (r < 0.73) {
      if (free && w_.exists<lira::obj_control_ui>())
        out.push_back(std::string("verb ") + pick(std::vector<std::string>{"mirar", "hablar", "coger"}));
      else out.push_back("rclick");
    } else if (r < 0.77) {
      if (w_.exists<lira::obj_inventario>()) {
        point_at_kind<lira::obj_inventario>(out);
        out.push_back("click");
      } else {
        out.push_back("click");
      }
    } else if (r < 0.79) {
      if (w_.exists<lira::obj_accion_activa>()) {
        point_at_kind<lira::obj_accion_activa>(out);
        out.push_back("click");
      } else {
        out.push_back("rclick");
      }
    } else if (r < 0.795) {
      set_gates(out);
    } else if (r < 0.7955) {
      out.push_back("key f11");
    } else {
      out.push_back("wait " + std::to_string(1 + below(chance(0.9) ? 60 : 400)));
    }
    return out;
  }

 private:
  // The frames of one room's stay, from the frames left at frame f.
  long long share(long long f) const {
    const long long rooms_left = static_cast<long long>(plan_.size() - next_room_) + 1;
    return std::max<long long>(150, (frames_ - f) / (rooms_left + 1));
  }
  // The timer of a scene that opens by itself falls due within a few frames.
  bool due(const char* kind, int alarm) {
    for (rt::Entity* e : w_.all(kind))
      if (e->alarm[alarm] > 0 && e->alarm[alarm] <= 40) return true;
    return false;
  }
  bool sign_bus_due() { return due("obj_cartel_bus", 9); }
  bool scene_due() { return due("obj_bus_delante", 0) || sign_bus_due(); }
  bool dying() {
    const lira::obj_player* p = lira::the_player(w_);
    return (p && death_pose(lira::pose_of(*p))) || ending(w_, g_.st);
  }
  double uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
  bool chance(double p) { return uniform() < p; }
  std::size_t below(std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_) : 0; }
  template <class T> const T& pick(const std::vector<T>& v) { return v[below(v.size())]; }
  std::string pick_from() {
    auto it = from_.begin();
    std::advance(it, static_cast<long>(below(from_.size())));
    return *it;
  }

  // The door keys the game itself writes, kept as values for `goto ... FROM`.
  void harvest() {
    const lira::GameState& st = g_.st;
    for (const std::string* k : {&st.door, &st.door_anterior})
      if (!k->empty() && k->size() < 40 && k->find_first_of(" \t#") == std::string::npos && rt::valid_utf8(*k))
        from_.insert(*k);
  }

  // Now and then the fields that gate scenes, then the room by a door key.
  void visit(const std::string& key, std::vector<std::string>& out) {
    // Stage -1 is the cell's death under way: she is created locked wherever she enters, which
    // no player can reach, since the cell is never left alive. A jump out of it takes her back
    // to a stage the game holds between rooms.
    if (g_.st.trama < 0) out.push_back("set trama " + pick(stages()));
    if (chance(0.6)) set_gates(out);
    out.push_back("goto " + key + " " + pick_from());
    out.push_back("wait " + std::to_string(40 + below(120)));
  }

  // Stages the game is in between rooms. Those inside the home prologue are only ever held
  // mid-animation, and -1 only in the cell on its way to the death (she is created locked).
  static const std::vector<std::string>& stages() {
    static const std::vector<std::string> all = {"0", "1", "1.5", "2", "3", "4"};
    return all;
  }

  void set_gates(std::vector<std::string>& out) {
    static const std::vector<std::string> money = {"0", "3", "5", "10", "15", "20", "50", "100", "500"};
    const int n = 1 + static_cast<int>(below(3));
    for (int i = 0; i < n; ++i) {
      switch (below(7)) {
        case 0: out.push_back("set dinero " + pick(money)); break;
        case 1: out.push_back("set trama " + pick(stages())); break;
        case 2: out.push_back("set carcel " + std::to_string(below(2))); break;
        case 3: out.push_back("set operacion " + std::to_string(below(2))); break;
        case 4: out.push_back("set borrachos " + std::to_string(below(2))); break;
        case 5: out.push_back("set bolso " + std::to_string(below(2))); break;
        default: {
          std::vector<std::string> items = carried_;
          std::shuffle(items.begin(), items.end(), rng_);
          items.resize(std::min<std::size_t>(items.size(), below(std::min<std::size_t>(items.size(), 8) + 1)));
          std::string list;
          for (const auto& it : items) list += (list.empty() ? "" : ",") + it;
          out.push_back(list.empty() ? "set bolsillos" : "set bolsillos " + list);
        }
      }
    }
  }

  // `point-at KIND N` for this entity, as the script runner counts entities of a kind.
  std::string point_at(rt::Entity* e) {
    const std::string& kind = e->kind().name;
    auto all = w_.all(kind);
    std::size_t n = 1;
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == e) n = i + 1;
    return "point-at " + kind + (n > 1 ? " " + std::to_string(n) : "");
  }

  template <class T> void point_at_kind(std::vector<std::string>& out) {
    if (rt::Entity* e = w_.first<T>()) out.push_back(point_at(e));
  }

  // Entities whose box centre is in view, the interface included.
  std::vector<rt::Entity*> in_view() {
    std::vector<rt::Entity*> out;
    const rt::View& v = w_.view();
    for (rt::Entity* e : w_.everything()) {
      if (!e->alive() || !e->active()) continue;
      const rt::Box b = e->bbox();
      if (b.empty()) continue;
      const double cx = b.centre_x(), cy = b.centre_y();
      if (cx >= v.x && cx < v.x + v.w && cy >= v.y && cy < v.y + v.h) out.push_back(e);
    }
    return out;
  }

  bool point_at_something(std::vector<std::string>& out) {
    auto seen = in_view();
    if (seen.empty()) return false;
    out.push_back(point_at(pick(seen)));
    return true;
  }

  // Characters, things and doors in view.
  std::vector<rt::Entity*> interactables() {
    std::vector<rt::Entity*> out;
    for (rt::Entity* e : in_view())
      if (e->is_a<lira::obj_npc_base>() || e->is_a<lira::obj_objeto_base>() || e->is_a<lira::obj_puerta_base>())
        out.push_back(e);
    return out;
  }

  // A verb, the pointer on the thing, the button held: what a player does to act on it.
  void interact(rt::Entity* e, std::vector<std::string>& out) {
    if (w_.exists<lira::obj_control_ui>() && chance(0.7))
      out.push_back(std::string("verb ") + pick(std::vector<std::string>{"mirar", "hablar", "coger"}));
    const rt::EntityId id = e->id();
    queue_.push_back([this, id] {
      rt::Entity* t = w_.get(id);
      if (!t || !t->alive() || t->bbox().empty()) return "point-view " + std::to_string(below(284)) + " " + std::to_string(below(160));
      return point_at(t);
    });
    queue_.push_back([this] { return "hold " + std::to_string(2 + below(chance(0.8) ? 20 : 120)); });
  }

  // An icon taken from the panel and released over something else.
  void drag(rt::Entity* icon, std::vector<std::string>& out) {
    out.push_back(point_at(icon));
    out.push_back("press");
    out.push_back("wait " + std::to_string(1 + below(5)));
    queue_.push_back([this] {
      std::vector<rt::Entity*> targets;
      for (rt::Entity* e : in_view())
        if (!e->is_a<lira::obj_del_interfaz>()) targets.push_back(e);
      if (targets.empty() || chance(0.2))
        return "point-view " + std::to_string(below(284)) + " " + std::to_string(below(160));
      return point_at(pick(targets));
    });
    queue_.push_back([this] { return "wait " + std::to_string(1 + below(20)); });
    queue_.push_back([] { return std::string("release"); });
    queue_.push_back([] { return std::string("wait 1"); });
  }

  rt::World& w_;
  lira::Game& g_;
  std::mt19937 rng_;
  long long frames_;
  std::vector<std::string> keys_;
  std::set<std::string> from_;
  std::vector<std::string> plan_;
  std::size_t next_room_ = 0;
  long long next_visit_ = 0;
  std::set<std::string> entered_;
  bool replanned_ = false;
  bool crowded_ = false;      // a vagabond already came up as the called bus is on its way
  bool in_death_ = false;     // a death (or the ending) is under way
  bool probe_death_ = false;  // another room is still to be asked for during it
  bool extended_ = false;
  std::vector<std::string> carried_;
  std::deque<std::function<std::string()>> queue_;
  std::string stay_room_;
  long long stay_from_ = 0, stay_for_ = 0;
};

// Plays `lines` (parsed as one script each, or all as one) with the checks.
struct Player {
  Stage& stage;
  Watch watch;
  rt::ScriptRunner runner;
  std::ostringstream out, err;
  Player(Stage& s, const Config& c)
      : stage(s),
        watch(s.world, s.game, c),
        runner(s.world, s.game.probe(), [this] { frame(); }, [](const std::string&, std::string&) { return true; }) {
    runner.set_stop_check([this] { return watch.fault().has_value(); });
  }
  void frame() {
    stage.frame();
    watch.after_frame();
  }
  // Runs a script; a failing command is a fault too (the monkey only plays commands that
  // make sense at the moment it plays them).
  void run(const rt::Script& script) {
    err.str("");
    if (runner.run(script, out, err) != 0 && !watch.fault()) {
      std::string why = err.str();
      if (!why.empty() && why.back() == '\n') why.pop_back();
      // "FILE:LINE: verb: the verb never became ..." names the same failure in any file.
      why = std::regex_replace(why, std::regex("^.*?:[0-9]+: "), "");
      // The right clicks of `verb` are taken by a fade that came up meanwhile (she walked into a
      // passage): the game holding its input, not a fault.
      if (why.rfind("verb: ", 0) == 0 && fading(stage.world)) return;
      std::string check = why.substr(0, why.find(" ("));
      // One word: the result file reads the check as a single field.
      for (char& ch : check)
        if (ch == ' ') ch = '_';
      failure = Fault{"command", check, rt::excerpt(why, 200), stage.world.frame()};
    }
    out.str("");
  }
  std::optional<Fault> failure;
  std::optional<Fault> fault() const { return watch.fault() ? watch.fault() : failure; }
};

Outcome guarded(Stage& stage, const std::function<void(Outcome&)>& body) {
  Outcome o;
  try {
    body(o);
  } catch (const std::exception& e) {
    o.fault = Fault{"exception", "exception", "an exception escaped the game: " + rt::excerpt(e.what(), 200) +
                                                  " (room " + stage.world.room_name() + ", frame " +
                                                  std::to_string(stage.world.frame()) + ")",
                    stage.world.frame()};
  }
  o.frames = stage.world.frame();
  return o;
}

}  // namespace

Outcome explore(Stage& stage, const Config& config, const std::function<void(const std::string&)>& record) {
  // Commands are never cut short: the run replays exactly, its last command included.
  Player player(stage, config);
  Generator gen(stage.world, stage.game, config);
  return guarded(stage, [&](Outcome& o) {
    stage.world.start();
    while (stage.world.frame() < config.frames && !player.fault()) {
      for (const std::string& line : gen.next()) {
        record(line);
        ++o.commands;
        std::string error;
        auto script = rt::Script::parse(line, "monkey", error);
        if (!script) {
          o.fault = Fault{"command", "malformed", "the monkey wrote a malformed line: " + error, stage.world.frame()};
          return;
        }
        player.run(*script);
        o.rooms = player.watch.rooms();
        o.shown = player.watch.shown();
        o.hand_frames = player.watch.hand_frames();
        o.quiet_rooms = player.watch.quiet_rooms();
        if (player.fault()) break;
      }
    }
    o.fault = player.fault();
  });
}

Outcome replay(Stage& stage, const rt::Script& script, const Config& config) {
  Player player(stage, config);
  return guarded(stage, [&](Outcome& o) {
    stage.world.start();
    player.run(script);
    o.commands = script.lines().size();
    o.rooms = player.watch.rooms();
    o.fault = player.fault();
  });
}

std::vector<std::string> shrink(std::vector<std::string> lines,
                                const std::function<bool(const std::vector<std::string>&)>& still_fails, int max_tries) {
  int tries = 0;
  auto fails = [&](const std::vector<std::string>& candidate) {
    if (tries >= max_tries || candidate.empty()) return false;
    ++tries;
    return still_fails(candidate);
  };
  // The shortest tail from a room change: what went before it rarely matters.
  for (std::size_t i = lines.size(); i-- > 1;) {
    if (lines[i].rfind("goto ", 0) != 0) continue;
    // Keep the set-up written just before the room change.
    std::size_t from = i;
    while (from > 0 && lines[from - 1].rfind("set ", 0) == 0) --from;
    std::vector<std::string> tail(lines.begin() + static_cast<long>(from), lines.end());
    if (fails(tail)) {
      lines = std::move(tail);
      break;
    }
  }
  // Chunks out, from halves down to single lines.
  std::size_t chunks = 2;
  while (lines.size() >= 2 && tries < max_tries) {
    const std::size_t size = (lines.size() + chunks - 1) / chunks;
    bool removed = false;
    for (std::size_t start = 0; start < lines.size(); start += size) {
      std::vector<std::string> rest(lines.begin(), lines.begin() + static_cast<long>(start));
      rest.insert(rest.end(), lines.begin() + static_cast<long>(std::min(lines.size(), start + size)), lines.end());
      if (fails(rest)) {
        lines = std::move(rest);
        chunks = std::max<std::size_t>(chunks - 1, 2);
        removed = true;
        break;
      }
    }
    if (!removed) {
      if (size == 1) break;
      chunks = std::min(chunks * 2, lines.size());
    }
  }
  // Shorter waits and holds.
  for (std::size_t i = 0; i < lines.size() && tries < max_tries; ++i) {
    for (const char* c : {"wait ", "hold "}) {
      if (lines[i].rfind(c, 0) != 0) continue;
      long long n = std::atoll(lines[i].c_str() + 5);
      while (n > 1 && tries < max_tries) {
        auto candidate = lines;
        candidate[i] = c + std::to_string(n / 2);
        if (!fails(candidate)) break;
        lines = std::move(candidate);
        n /= 2;
      }
    }
  }
  return lines;
}

}  // namespace monkey
