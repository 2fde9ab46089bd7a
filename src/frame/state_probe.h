#pragma once
// Every game-state field by its name, as text: what automation scripts read with expect,
// wait-until and dump, and write with set.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frame/game_state.h"

namespace lira {

enum class FieldType { integer, number, text, items };

struct ProbeField {
    std::string_view name;
    std::variant<int GameState::*, double GameState::*, std::string GameState::*,
                 std::vector<std::string> GameState::*>
        member;

    FieldType type() const { return static_cast<FieldType>(member.index()); }
};

// Every field, in the order of the record; dump writes them in this order.
std::span<const ProbeField> probe_fields();
const ProbeField* find_probe_field(std::string_view name);

// Numbers as plainly as they read: 0.3, 100, -1, 1.5 (shortest text that reads back exactly).
std::string format_number(double value);

// The field's value as text: numbers as format_number, strings as they are, the pockets as
// item kinds joined by commas. Empty for an unknown field.
std::optional<std::string> probe_get(const GameState& state, std::string_view name);

// Writes a field from text. Integers take whole numbers only, numbers any finite decimal,
// strings any valid UTF-8, the pockets a comma-separated list of item kinds (empty text for no
// items). Returns false, leaving the state alone, for an unknown field or a malformed value.
bool probe_set(GameState& state, std::string_view name, std::string_view value);

// Strict UTF-8 (no overlong forms, no surrogates); shared with the text catalogue.
bool is_valid_utf8(std::string_view text);

// The whole state as one JSON object on one line, without a trailing newline.
std::string probe_dump(const GameState& state);

}  // namespace lira
