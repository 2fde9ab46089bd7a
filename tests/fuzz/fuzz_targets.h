// Fuzz targets: the script reader and runner, and the asset manifest reader. Each takes any
// bytes and must answer them without a crash, a hang or an endless allocation; every error it
// gives must be one short printable line. Driven by libFuzzer in the long monkey run
// (scripts/monkey.sh) and by a seeded mutation loop in the test suite.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The bytes as a script: parsed, and when well formed played on a small world for at most a few
// hundred frames.
int script(const std::uint8_t* data, std::size_t size);

// The bytes as an asset folder: the manifest text, then (after a NUL byte, if any) the bytes of
// a file "f.bin" the manifest may name as a picture, a sound or a font.
int manifest(const std::uint8_t* data, std::size_t size);

// The last error a target refused its input with (for tests).
const std::string& last_error();

}  // namespace fuzz
