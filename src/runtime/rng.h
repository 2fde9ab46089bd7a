// The world's one random source. std::mt19937 with our own range mapping, so that the same
// seed gives the same numbers with every standard library.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <vector>

namespace rt {

class Rng {
 public:
  explicit Rng(std::uint32_t seed = 1) : gen_(seed) {}
  void seed(std::uint32_t s) { gen_.seed(s); }
  // With a fixed seed (--seed N), every seed_from_clock() reseeds from it instead.
  void set_fixed_seed(std::optional<std::uint32_t> s) { fixed_ = s; if (s) gen_.seed(*s); }
  std::optional<std::uint32_t> fixed_seed() const { return fixed_; }
  void seed_from_clock();

  std::uint32_t next_u32() { return static_cast<std::uint32_t>(gen_()); }
  int irandom(int n);                  // 0..n inclusive (n < 0: n..0)
  int irandom_range(int a, int b);     // a..b inclusive, either order
  double random(double x);             // [0, x)
  double random_range(double a, double b);
  template <class T>
  T choose(std::initializer_list<T> values) {
    auto it = values.begin();
    return it[irandom(static_cast<int>(values.size()) - 1)];
  }
  template <class T>
  const T& choose(const std::vector<T>& values) { return values[irandom(static_cast<int>(values.size()) - 1)]; }

 private:
  std::uint32_t below(std::uint32_t n);  // uniform in [0, n), n >= 1
  std::mt19937 gen_;
  std::optional<std::uint32_t> fixed_;
};

}  // namespace rt
