#pragma once
// The four text catalogues (spoken lines, choice options, examine remarks, take replies), the
// texts built from the game state, the texts chosen by a condition, and the side effects that
// run when a key's text is set.
//
// Data files, UTF-8, in texts/ folders (conversation/texts/ for the generic texts,
// world/<place>/texts/ for each location), one per table: lineas.txt, opciones.txt,
// descripciones.txt, respuestas.txt. One entry a line:
//
//     key = text
//
// - The key is everything before the first " = ", compared exactly (spaces and capitals count).
// - A line that starts with '#' is a comment; '#' anywhere else is part of the text (a line break
//   when shown). Blank lines are ignored. Trailing spaces of a text are dropped.
// - A text written exactly {blanco} is a single blank (the door replies that show nothing).
// - {field} inside a text is replaced, at lookup, by that game-state field as the automation
//   probe prints it: {pista_1_calle}, {dinero}. Any other brace is an error at load.
// - A key twice in one table (in one file or across files) is an error at load.

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/game_state.h"

namespace lira {

// Generated at build time: every texts/ file under src/, as {path relative to src/, contents}.
const std::vector<std::pair<std::string_view, std::string_view>>& embedded_texts();

enum class Table { lines, options, remarks, replies };

std::string_view table_name(Table table);       // "lines", "options", "remarks", "replies"
std::string_view table_file_name(Table table);  // "lineas.txt", ...
// The table a file feeds, by its file name; empty for any other name.
std::optional<Table> table_for_file(std::string_view path);

class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Catalogue {
public:
    using Condition = std::function<bool(const GameState&)>;
    using Effect = std::function<void()>;

    // Every texts/ file embedded in the binary.
    static Catalogue from_embedded();

    // Adds the entries of one file to the table its name selects. Throws CatalogueError naming
    // the file and line for a malformed line, a duplicate key or an unknown placeholder.
    void load(std::string_view path, std::string_view contents);

    // True for a written entry or a key registered with choose().
    bool has(Table table, std::string_view key) const;
    // The written keys of a table, sorted.
    std::vector<std::string> keys(Table table) const;
    // An entry as written (placeholders unfilled, no choice applied). Throws when missing.
    const std::string& raw(Table table, std::string_view key) const;

    // `key` shows the entry `if_true` when the condition holds, else `if_false`; both are
    // entries of the same table. Naming habit for the two: "<key>/<case>", e.g.
    // "policia_82/con_foto". A key cannot be both written and chosen.
    void choose(Table table, std::string key, Condition condition, std::string if_true,
                std::string if_false);
    // Runs `effect` right after the text of `key` has been set (see look_up). Also allowed on
    // the entries a chosen key picks from, so an effect can belong to one case only.
    void on_text(Table table, std::string key, Effect effect);

    // The text that `key` shows in this state: the choice made, placeholders filled. No side
    // effects. Throws CatalogueError with the key and the table when the key is missing.
    std::string text(Table table, std::string_view key, const GameState& state) const;
    // What the setup routines call: text(), then the effect of `key`, then the effect of the
    // entry a choice picked, if that one has its own.
    std::string look_up(Table table, std::string_view key, const GameState& state);

    // Every chosen key points at written entries and every effect at a key that exists.
    // Throws CatalogueError listing what is wrong.
    void check() const;

private:
    struct Entry {
        std::string text;
        std::string origin;  // "path:line", for errors
    };
    struct Choice {
        Condition condition;
        std::string if_true;
        std::string if_false;
    };
    struct Book {
        std::map<std::string, Entry, std::less<>> entries;
        std::map<std::string, Choice, std::less<>> choices;
        std::map<std::string, Effect, std::less<>> effects;
    };

    Book& book(Table table) { return books_[static_cast<std::size_t>(table)]; }
    const Book& book(Table table) const { return books_[static_cast<std::size_t>(table)]; }
    // The written entry that `key` shows in this state (follows a choice).
    const std::string& resolve(Table table, std::string_view key, const GameState& state) const;
    void run_effect(Table table, std::string_view key);

    std::array<Book, 4> books_;
};

}  // namespace lira
