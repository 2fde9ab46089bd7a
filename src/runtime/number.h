// Numbers written as text (script arguments, game-state values).
#pragma once
#include <string>
#include <string_view>

namespace rt {

// The whole text as a finite decimal number: an optional minus, digits with an optional point
// (at least one digit), an optional exponent; nothing else, no infinities, no NaN. The same
// reader on every platform (not every standard library reads floating point with from_chars),
// so a script's numbers are the same numbers everywhere.
bool parse_finite(std::string_view text, double& out);

// A finite number in the fewest significant digits that read back as the same number, written
// out in full, never with an exponent: 1000000, 0.1, -2.5, 0.000125 (what std::to_chars gives
// in fixed form, the same on every platform). Infinities and NaN give "0".
std::string format_shortest(double value);

}  // namespace rt
