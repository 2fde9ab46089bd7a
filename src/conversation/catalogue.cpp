/*
 * Loads the text tables from their files, then answers lookups by following a choice, filling
 * placeholders and running effects. load() validates each line and stores it with its origin;
 * choose() and on_text() add rules on top, in the same per-table Book. A lookup goes through
 * resolve() to a written key, raw() to its text and fill() to the final string. Placeholders are
 * checked at load, but the targets of choices and effects only in check(), which therefore belongs
 * after all loading and registration.
 */
#include "conversation/catalogue.h"

#include "frame/state_probe.h"

namespace lira {

namespace {

// Both arrays are indexed by the numeric value of Table, so their order must follow the
// enumerators.
constexpr std::array<std::string_view, 4> kTableNames = {"lines", "options", "remarks", "replies"};
constexpr std::array<std::string_view, 4> kFileNames = {"lineas.txt", "opciones.txt",
                                                        "descripciones.txt", "respuestas.txt"};
constexpr std::string_view kSeparator = " = ";
constexpr std::string_view kBlank = "{blanco}";

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string where(Table table) { return "the " + std::string(table_name(table)) + " table"; }

// Checks that every brace opens a placeholder naming a game-state field. Returns the problem.
std::optional<std::string> placeholder_problem(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '}') return "a '}' without its '{'";
        if (text[i] != '{') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('}', i);
        if (close == std::string_view::npos) return "a '{' without its '}'";
        // An inner '{' stays part of the name, so "{a{b}" is looked up as "a{b".
        const std::string_view name = text.substr(i + 1, close - i - 1);
        if (!find_probe_field(name)) return "{" + std::string(name) + "} is no game-state field";
        i = close + 1;
    }
    return std::nullopt;
}

// Copies plain stretches and replaces each {field}. It does not test for a missing '}', so only
// text whose braces have been checked may come here. Values go in as they are; braces inside them
// are not expanded again.
std::string fill(std::string_view text, const GameState& state) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('{', i);
        if (open == std::string_view::npos) {
            out += text.substr(i);
            break;
        }
        out += text.substr(i, open - i);
        const std::size_t close = text.find('}', open);  // checked at load
        out += probe_get(state, text.substr(open + 1, close - open - 1)).value_or("");
        i = close + 1;
    }
    return out;
}

}  // namespace

std::string_view table_name(Table table) { return kTableNames[static_cast<std::size_t>(table)]; }

std::string_view table_file_name(Table table) {
    return kFileNames[static_cast<std::size_t>(table)];
}

// Only the part after the last '/' counts, so files from different folders can feed the same
// table.
std::optional<Table> table_for_file(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (std::size_t i = 0; i < kFileNames.size(); ++i) {
        if (kFileNames[i] == name) return static_cast<Table>(i);
    }
    return std::nullopt;
}

Catalogue Catalogue::from_embedded() {
    Catalogue catalogue;
    for (const auto& [path, contents] : embedded_texts()) {
        if (path.find("texts/") == std::string_view::npos) continue;
        catalogue.load(path, contents);
    }
    return catalogue;
}

// Reads the file line by line and adds to what is already in the table. An error throws at once,
// and the entries of earlier lines stay in the catalogue.
void Catalogue::load(std::string_view path, std::string_view contents) {
    const std::optional<Table> table = table_for_file(path);
    if (!table) {
        throw CatalogueError(std::string(path) + ": not a catalogue file (lineas.txt, " +
                             "opciones.txt, descripciones.txt or respuestas.txt)");
    }
    if (!is_valid_utf8(contents)) throw CatalogueError(std::string(path) + ": not valid UTF-8");
    if (contents.starts_with("\xEF\xBB\xBF")) contents.remove_prefix(3);

    Book& b = book(*table);
    std::size_t line_no = 0;
    while (!contents.empty()) {
        ++line_no;
        const std::size_t nl = contents.find('\n');
        std::string_view line = contents.substr(0, nl);
        contents.remove_prefix(nl == std::string_view::npos ? contents.size() : nl + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        const std::string origin = std::string(path) + ":" + std::to_string(line_no);
        if (line.starts_with('#')) continue;
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;

        // The first separator wins: "a = b = c" has key "a" and text "b = c". A line "a =" without
        // the trailing space has no separator at all.
        const std::size_t sep = line.find(kSeparator);
        if (sep == std::string_view::npos) {
            throw CatalogueError(origin + ": no \" = \" between key and text");
        }
        const std::string_view key = line.substr(0, sep);
        std::string_view text = line.substr(sep + kSeparator.size());
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
        if (key.empty()) throw CatalogueError(origin + ": empty key");
        if (text.empty()) {
            throw CatalogueError(origin + ": key " + quoted(key) +
                                 " has no text (write {blanco} for a single blank)");
        }
        std::string stored;
        // Tested before the placeholder check, which would otherwise look up blanco as a field
        // name.
        if (text == kBlank) {
            stored = " ";
        } else {
            if (const auto problem = placeholder_problem(text)) {
                throw CatalogueError(origin + ": key " + quoted(key) + ": " + *problem);
            }
            stored = std::string(text);
        }
        if (const auto it = b.entries.find(key); it != b.entries.end()) {
            throw CatalogueError(origin + ": key " + quoted(key) + " is already in " +
                                 where(*table) + " (" + it->second.origin + ")");
        }
        // resolve() looks at choices first, so a written entry under a chosen key would be hidden
        // from lookups.
        if (b.choices.contains(key)) {
            throw CatalogueError(origin + ": key " + quoted(key) + " is a chosen key in " +
                                 where(*table));
        }
        b.entries.emplace(std::string(key), Entry{std::move(stored), origin});
    }
}

bool Catalogue::has(Table table, std::string_view key) const {
    const Book& b = book(table);
    return b.entries.contains(key) || b.choices.contains(key);
}

std::vector<std::string> Catalogue::keys(Table table) const {
    std::vector<std::string> out;
    for (const auto& [key, entry] : book(table).entries) out.push_back(key);
    return out;
}

// Returns a reference into the table, valid as long as the entry is. Only written entries are
// searched, so a chosen key throws here.
const std::string& Catalogue::raw(Table table, std::string_view key) const {
    const Book& b = book(table);
    const auto it = b.entries.find(key);
    if (it == b.entries.end()) {
        throw CatalogueError("no key " + quoted(key) + " in " + where(table));
    }
    return it->second.text;
}

// The two targets are not looked up here, so they may be loaded later; check() finds the ones
// still absent.
void Catalogue::choose(Table table, std::string key, Condition condition, std::string if_true,
                       std::string if_false) {
    Book& b = book(table);
    if (b.entries.contains(key) || b.choices.contains(key)) {
        throw CatalogueError("key " + quoted(key) + " in " + where(table) +
                             " is already written or chosen");
    }
    b.choices.emplace(std::move(key),
                      Choice{std::move(condition), std::move(if_true), std::move(if_false)});
}

// One effect per key. The key need not exist yet; check() reports an effect whose key is neither
// written nor chosen.
void Catalogue::on_text(Table table, std::string key, Effect effect) {
    Book& b = book(table);
    if (b.effects.contains(key)) {
        throw CatalogueError("key " + quoted(key) + " in " + where(table) +
                             " already has an effect");
    }
    b.effects.emplace(std::move(key), std::move(effect));
}

// Follows one choice at most: the picked key is returned without looking for a further choice or
// for the entry itself, so raw() is what throws if it is missing. The reference is to a string
// held in the table, not to the caller's key.
const std::string& Catalogue::resolve(Table table, std::string_view key,
                                      const GameState& state) const {
    const Book& b = book(table);
    if (const auto it = b.choices.find(key); it != b.choices.end()) {
        const Choice& c = it->second;
        return c.condition(state) ? c.if_true : c.if_false;
    }
    const auto it = b.entries.find(key);
    if (it == b.entries.end()) throw CatalogueError("no key " + quoted(key) + " in " + where(table));
    return it->first;
}

std::string Catalogue::text(Table table, std::string_view key, const GameState& state) const {
    return fill(raw(table, resolve(table, key, state)), state);
}

void Catalogue::run_effect(Table table, std::string_view key) {
    Book& b = book(table);
    if (const auto it = b.effects.find(key); it != b.effects.end()) it->second();
}

// The text is finished before any effect runs, so a state change made by an effect cannot show in
// it. For "policia_82" picking "policia_82/con_foto", the effect of the first runs, then that of
// the second. A plain key resolves to itself, and the comparison keeps its effect from running
// twice.
std::string Catalogue::look_up(Table table, std::string_view key, const GameState& state) {
    const std::string picked = resolve(table, key, state);
    std::string result = fill(raw(table, picked), state);
    run_effect(table, key);
    if (picked != key) run_effect(table, picked);
    return result;
}

// Gathers the problems into one message instead of stopping at the first. A target must be a
// written entry, as resolve() would not follow a choice that points at another chosen key.
void Catalogue::check() const {
    std::string problems;
    for (std::size_t t = 0; t < books_.size(); ++t) {
        const Table table = static_cast<Table>(t);
        const Book& b = books_[t];
        for (const auto& [key, c] : b.choices) {
            for (const std::string& target : {c.if_true, c.if_false}) {
                if (!b.entries.contains(target)) {
                    problems += "\n  chosen key " + quoted(key) + " picks " + quoted(target) +
                                ", which is not in " + where(table);
                }
            }
        }
        for (const auto& [key, effect] : b.effects) {
            if (!has(table, key)) {
                problems += "\n  effect on " + quoted(key) + ", which is not in " + where(table);
            }
        }
    }
    if (!problems.empty()) throw CatalogueError("catalogue:" + problems);
}

}  // namespace lira
