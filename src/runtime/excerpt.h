// Untrusted text (script lines, command-line values, manifest entries) checked and echoed safely:
// an error line quotes at most a short, printable piece of a bad token.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool valid_utf8(std::string_view text);

// At most `max_chars` characters of `text`; control characters and bytes that are not UTF-8
// become '?', and "..." marks a cut.
std::string excerpt(std::string_view text, std::size_t max_chars = 24);

}  // namespace rt
