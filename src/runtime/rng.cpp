/*
 * Draws numbers from one generator, seeded by the clock unless a fixed seed is set. Integer ranges
 * go through below, fractions scale a raw 32-bit value. Draws share one sequence, so adding one
 * shifts later results.
 */
#include "runtime/rng.h"

#include <chrono>

namespace rt {

void Rng::seed_from_clock() {
  if (fixed_) {
    gen_.seed(*fixed_);
    return;
  }
  auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  gen_.seed(static_cast<std::uint32_t>(t ^ (t >> 32)));
}

std::uint32_t Rng::below(std::uint32_t n) {
  // Rejection sampling: uniform and the same on every platform.
  const std::uint32_t limit = static_cast<std::uint32_t>((0x100000000ULL / n) * n - 1);
  // For n = 3 the limit is 4294967294, so just 4294967295 is redrawn; keeping it would favour 0.
  std::uint32_t v;
  do v = next_u32(); while (v > limit);
  return v % n;
}

int Rng::irandom(int n) {
  if (n == 0) return 0;
  if (n < 0) return -static_cast<int>(below(static_cast<std::uint32_t>(-static_cast<long long>(n)) + 1));
  return static_cast<int>(below(static_cast<std::uint32_t>(n) + 1));
}

int Rng::irandom_range(int a, int b) {
  if (a > b) std::swap(a, b);
  return a + static_cast<int>(below(static_cast<std::uint32_t>(static_cast<long long>(b) - a + 1)));
}

double Rng::random(double x) { return (next_u32() / 4294967296.0) * x; }

double Rng::random_range(double a, double b) { return a + random(b - a); }

}  // namespace rt
