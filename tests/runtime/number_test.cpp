// Numbers in scripts and game-state values: plain decimals only, read the same everywhere.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "runtime/number.h"

namespace {

TEST(Number, PlainDecimalsAreReadWholeAndNothingElse) {
  struct Row {
    const char* text;
    bool ok;
    double value;
  };
  const Row rows[] = {
      {"0.3", true, 0.3},     {"-2", true, -2},      {"1e3", true, 1000},     {"2.5E-1", true, 0.25},
      {".5", true, 0.5},      {"5.", true, 5},       {"-0", true, -0.0},      {"123456789012", true, 123456789012.0},
      {"", false, 0},         {"-", false, 0},       {".", false, 0},         {"+1", false, 0},
      {" 1", false, 0},       {"1 ", false, 0},      {"1e", false, 0},        {"1e+", false, 0},
      {"inf", false, 0},      {"nan", false, 0},     {"0x10", false, 0},      {"1e400", false, 0},
      {"1,5", false, 0},      {"1.2.3", false, 0},   {"--1", false, 0},
  };
  for (const Row& r : rows) {
    double v = 42;
    EXPECT_EQ(rt::parse_finite(r.text, v), r.ok) << "'" << r.text << "'";
    EXPECT_EQ(v, r.ok ? r.value : 42) << "'" << r.text << "'";  // untouched when refused
  }
}

TEST(Number, ShortestDigitsInFullAsToCharsWritesThem) {
  struct Row {
    double value;
    const char* text;
  };
  const Row rows[] = {
      {0.1, "0.1"},        {1e6, "1000000"},     {-2.5, "-2.5"},      {1.0 / 3, "0.3333333333333333"},
      {4.0 / 3, "1.3333333333333333"}, {0.75, "0.75"}, {1.25e-7, "0.000000125"}, {123.456, "123.456"},
      {1, "1"},            {0, "0"},             {100, "100"},        {0.30000000000000004, "0.30000000000000004"},
  };
  for (const Row& r : rows) EXPECT_EQ(rt::format_shortest(r.value), r.text) << r.text;

  // Whatever the number, the same text as the standard library's shortest fixed form, and it reads
  // back as the same number: tiny, huge, powers of two, and random bit patterns.
  std::mt19937_64 rng(7);
  std::vector<double> values = {5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 9007199254740993.0};
  for (int p = -1074; p <= 1023; p += 7) values.push_back(std::ldexp(1.0, p));
  for (int i = 0; i < 5000; ++i) {
    const std::uint64_t bits = rng();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (std::isfinite(d)) values.push_back(d);
    values.push_back(static_cast<double>(rng() % 100000) / 1000);  // the game's own kind of number
  }
  char buf[1100];
  for (const double v : values) {
    const std::string got = rt::format_shortest(v);
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    ASSERT_EQ(ec, std::errc());
    ASSERT_EQ(got, std::string(buf, end)) << v;
    double back = 0;
    if (got.size() <= 64) {
      ASSERT_TRUE(rt::parse_finite(got, back)) << got;
      ASSERT_EQ(back, v) << got;
    }
  }
}

}  // namespace
