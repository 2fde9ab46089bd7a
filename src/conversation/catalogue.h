#pragma once
// The text catalogues (spoken lines, choice options, examine remarks, take replies, and the
// interface: names, labels, menus), the texts built from the game state, the texts chosen by a
// condition, and the side effects that run when a key's text is set.
//
// Data files, UTF-8, in texts/ folders (conversation/texts/ for the generic texts,
// world/<place>/texts/ for each location, frame/ and inventory/ for the menus and items), one
// per table: lineas.txt, opciones.txt, descripciones.txt, respuestas.txt, interfaz.txt.
//
// Languages: texts/<file> is Spanish, the base language; texts/<code>/<file> is the same file in
// another language ("en"), with the same keys. The keys, the choices and the side effects are
// the same in every language: only the texts differ. A text missing from the language chosen
// shows the base one, with one line on stderr for that key. One entry a line:
//
//     key = text
//
// - The key is everything before the first " = ", compared exactly (spaces and capitals count).
// - A line that starts with '#' is a comment; '#' anywhere else is part of the text (a line break
//   when shown). Blank lines are ignored. Trailing spaces of a text are dropped.
// - A text written exactly {blanco} is a single blank (the door replies that show nothing).
// - {field} inside a text is replaced, at lookup, by that game-state field as the automation
//   probe prints it: {pista_1_calle}, {dinero}. When the interface table of the language has an
//   entry "field/value" ("pista_1_calle/Santo = Saint"), that entry is shown for the value.
// - Interface texts may also hold {1} to {9}: the values the caller passes, in order.
//   Any other brace is an error at load.
// - A key twice in one table (in one file or across files) is an error at load.

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/game_state.h"
#include "frame/texts.h"

namespace lira {

// Generated at build time: every texts/ file under src/, as {path relative to src/, contents}.
const std::vector<std::pair<std::string_view, std::string_view>>& embedded_texts();

enum class Table { lines, options, remarks, replies, ui };
inline constexpr std::size_t kTableCount = 5;

std::string_view table_name(Table table);       // "lines", "options", "remarks", "replies", "interface"
std::string_view table_file_name(Table table);  // "lineas.txt", ..., "interfaz.txt"
// The table a file feeds, by its file name; empty for any other name.
std::optional<Table> table_for_file(std::string_view path);

// The language of a catalogue file by its folder: "en" for ".../texts/en/lineas.txt", the base
// language for ".../texts/lineas.txt"; empty when the folder is no language code (two or three
// lower-case letters).
std::string language_of_file(std::string_view path);
// The languages of the texts embedded in the binary: the base language first, then the others
// in alphabetical order.
std::vector<std::string> embedded_languages();

class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Catalogue : public Texts {
public:
    using Condition = std::function<bool(const GameState&)>;
    using Effect = std::function<void()>;

    // Every texts/ file embedded in the binary.
    static Catalogue from_embedded();

    // Adds the entries of one file to the table its name selects. Throws CatalogueError naming
    // the file and line for a malformed line, a duplicate key or an unknown placeholder.
    void load(std::string_view path, std::string_view contents);

    // True for a written entry of the base language or a key registered with choose().
    bool has(Table table, std::string_view key) const;
    // The written keys of a table, sorted (of the base language unless one is named).
    std::vector<std::string> keys(Table table) const;
    std::vector<std::string> keys(Table table, std::string_view language) const;
    // An entry as written (placeholders unfilled, no choice applied) in the language chosen, or
    // the base one when that language lacks it. Throws when the base language lacks it too.
    const std::string& raw(Table table, std::string_view key) const;
    // An entry as written in exactly that language; nullptr when it has none.
    const std::string* find(Table table, std::string_view key, std::string_view language) const;

    // Languages with at least one file loaded: the base language first, then the others in
    // alphabetical order.
    std::vector<std::string> languages() const override;
    // The language the texts are shown in (the base one until another is set). False, and
    // nothing changed, for a language with no texts.
    bool set_language(std::string_view language) override;
    const std::string& language() const override { return language_; }
    // What one language has and the base lacks, or the other way round, one line per key:
    // `lines: "bar_5" has no "en" text`. Empty when the two agree key for key.
    std::vector<std::string> gaps(std::string_view language) const;

    // `key` shows the entry `if_true` when the condition holds, else `if_false`; both are
    // entries of the same table. Naming habit for the two: "<key>/<case>", e.g.
    // "policia_82/con_foto". A key cannot be both written and chosen.
    void choose(Table table, std::string key, Condition condition, std::string if_true,
                std::string if_false);
    // Runs `effect` right after the text of `key` has been set (see look_up). Also allowed on
    // the entries a chosen key picks from, so an effect can belong to one case only.
    void on_text(Table table, std::string key, Effect effect);

    // The text that `key` shows in this state, in the language chosen: the choice made,
    // placeholders filled ({1}... from `values`). No side effects. Throws CatalogueError with
    // the key and the table when the key is missing.
    std::string text(Table table, std::string_view key, const GameState& state,
                     const std::vector<std::string>& values = {}) const;
    // text() for what is drawn every frame (names, labels, menus): a missing key shows the key
    // itself, with one line on stderr the first time.
    std::string shown(Table table, std::string_view key, const GameState& state,
                      const std::vector<std::string>& values = {}) const;
    std::string interface_text(std::string_view key, const GameState& state,
                               const std::vector<std::string>& values) const override {
        return shown(Table::ui, key, state, values);
    }
    // What the setup routines call: text(), then the effect of `key`, then the effect of the
    // entry a choice picked, if that one has its own.
    std::string look_up(Table table, std::string_view key, const GameState& state);

    // Every chosen key points at written entries and every effect at a key that exists.
    // Throws CatalogueError listing what is wrong.
    void check() const override;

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
    using Entries = std::map<std::string, Entry, std::less<>>;
    // What a key does, the same in every language.
    struct Rules {
        std::map<std::string, Choice, std::less<>> choices;
        std::map<std::string, Effect, std::less<>> effects;
    };
    using Books = std::array<Entries, kTableCount>;

    static std::size_t index(Table table) { return static_cast<std::size_t>(table); }
    const Entries& entries(Table table, std::string_view language) const;
    const Entries& base(Table table) const { return entries(table, kBaseLanguage); }
    Rules& rules(Table table) { return rules_[index(table)]; }
    const Rules& rules(Table table) const { return rules_[index(table)]; }
    // The written entry that `key` shows in this state (follows a choice).
    const std::string& resolve(Table table, std::string_view key, const GameState& state) const;
    void run_effect(Table table, std::string_view key);
    std::string fill(std::string_view text, const GameState& state,
                     const std::vector<std::string>& values) const;
    // One line on stderr, once per message.
    void warn_once(const std::string& message) const;

    std::map<std::string, Books, std::less<>> texts_;  // by language
    std::array<Rules, kTableCount> rules_;
    std::string language_{kBaseLanguage};
    mutable std::set<std::string> warned_;
};

class Game;
// The game's catalogue (made empty the first time it is asked for; the conversation folder's
// install loads the embedded texts into it).
Catalogue& catalogue(Game& game);

}  // namespace lira
