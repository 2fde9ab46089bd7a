// Entity kinds. Every kind is a C++ class deriving from rt::Entity (directly or through parent
// kinds) that declares itself with RT_KIND:
//
//   struct obj_npc_base : rt::Entity { RT_KIND(obj_npc_base, rt::Entity) ... };
//   struct obj_bebe : obj_npc_base { RT_KIND(obj_bebe, obj_npc_base) ... };
//
// The kind's name is the class name; kinds must be default-constructible.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Entity;

struct Kind {
  std::string name;
  const Kind* parent = nullptr;
  std::function<std::unique_ptr<Entity>()> make;  // null for the abstract root

  // True for this kind and every kind derived from k.
  bool is_a(const Kind& k) const {
    for (const Kind* p = this; p; p = p->parent)
      if (p == &k) return true;
    return false;
  }
};

// Names to kinds, per world. Registering a kind registers its parents too.
class KindRegistry {
 public:
  void add(const Kind& k) {
    for (const Kind* p = &k; p; p = p->parent) by_name_.emplace(p->name, p);
  }
  template <class T>
  void add() { add(T::kind_info()); }
  const Kind* find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& [n, k] : by_name_) out.push_back(n);
    return out;
  }

 private:
  std::map<std::string, const Kind*> by_name_;
};

}  // namespace rt

// Inside the class body of every kind. The Kind record is an immutable function-local constant.
#define RT_KIND(Type, Parent)                                                                   \
 public:                                                                                         \
  static const ::rt::Kind& kind_info() {                                                        \
    static const ::rt::Kind k{#Type, &Parent::kind_info(),                                      \
                              []() -> std::unique_ptr<::rt::Entity> { return std::make_unique<Type>(); }}; \
    return k;                                                                                    \
  }                                                                                              \
  const ::rt::Kind& kind() const override { return kind_info(); }
