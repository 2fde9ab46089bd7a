/*
 * Parses the key and text files into one table set per language, and turns a key plus the game
 * state into finished text. A lookup runs in fixed stages: resolve settles which key is meant by
 * way of the choice rules, raw finds its text in the current language or falls back to the base
 * one, and fill replaces the placeholders. Only look_up goes on to run effects. Loading rejects
 * malformed lines and unknown placeholders, so the later stages rely on well-formed text. Choices,
 * effects and key existence are judged against the base language, whose tables define the set of
 * keys.
 */
#include "conversation/catalogue.h"

#include "frame/game.h"
#include "frame/state_probe.h"

namespace lira {

namespace {

// Both arrays are indexed by the numeric value of Table, and table_for_file casts a position back
// to a Table, so their order must follow the enum.
constexpr std::array<std::string_view, kTableCount> kTableNames = {"lines", "options", "remarks",
                                                                   "replies", "interface"};
constexpr std::array<std::string_view, kTableCount> kFileNames = {
    "lineas.txt", "opciones.txt", "descripciones.txt", "respuestas.txt", "interfaz.txt"};
// The spaces belong to the separator: "a=b" has none, while an equals sign without spaces may
// stand in a key or a text.
constexpr std::string_view kSeparator = " = ";
// Needed because load trims trailing blanks, which would leave a text of one space empty.
constexpr std::string_view kBlank = "{blanco}";
constexpr std::string_view kTextsFolder = "texts/";

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string where(Table table) { return "the " + std::string(table_name(table)) + " table"; }

// Two or three ASCII lower-case letters: "en" passes, "EN" and "en-us" do not.
bool is_language_code(std::string_view s) {
    if (s.size() < 2 || s.size() > 3) return false;
    for (const char c : s) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

// {1} to {9}: a value the caller passes.
int value_number(std::string_view name) {
    // Zero means "not a value", so "{0}" and "{10}" are treated as field names.
    return name.size() == 1 && name[0] >= '1' && name[0] <= '9' ? name[0] - '0' : 0;
}

// Checks that every brace opens a placeholder naming a game-state field (or, in the interface
// table, a value the caller passes). Returns the problem.
std::optional<std::string> placeholder_problem(std::string_view text, Table table) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '}') return "a '}' without its '{'";
        if (text[i] != '{') {
            ++i;
            continue;
        }
        // The name runs to the first closing brace, so braces do not nest: "{a{b}" yields the name
        // "a{b", which is then looked up as a field.
        const std::size_t close = text.find('}', i);
        if (close == std::string_view::npos) return "a '{' without its '}'";
        const std::string_view name = text.substr(i + 1, close - i - 1);
        // Numbered values are accepted in the interface table alone; elsewhere "{1}" has to be a
        // field name like the rest.
        const bool value = table == Table::ui && value_number(name) > 0;
        if (!value && !find_probe_field(name)) {
            return "{" + std::string(name) + "} is no game-state field";
        }
        i = close + 1;
    }
    return std::nullopt;
}

}  // namespace

std::string_view table_name(Table table) { return kTableNames[static_cast<std::size_t>(table)]; }

std::string_view table_file_name(Table table) {
    return kFileNames[static_cast<std::size_t>(table)];
}

// Only the part after the last '/' counts and it must match exactly, so the same file name serves
// each language folder.
std::optional<Table> table_for_file(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (std::size_t i = 0; i < kFileNames.size(); ++i) {
        if (kFileNames[i] == name) return static_cast<Table>(i);
    }
    return std::nullopt;
}

std::string language_of_file(std::string_view path) {
    // The last "texts/" in the path decides: "texts/lineas.txt" gives the base language,
    // "texts/en/lineas.txt" gives "en", and "texts/en/old/lineas.txt" gives an empty string, which
    // load reports as an error. A path with no such folder counts as base language.
    const std::size_t texts = path.rfind(kTextsFolder);
    if (texts == std::string_view::npos) return std::string(kBaseLanguage);
    const std::string_view rest = path.substr(texts + kTextsFolder.size());
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::string(kBaseLanguage);
    const std::string_view code = rest.substr(0, slash);
    if (!is_language_code(code) || rest.find('/', slash + 1) != std::string_view::npos) return {};
    return std::string(code);
}

std::vector<std::string> embedded_languages() {
    // The set sorts the codes and drops repeats, since a language usually brings several files.
    // The base language is kept out of it and put first by hand, even when nothing is embedded for
    // it.
    std::set<std::string> others;
    for (const auto& [path, contents] : embedded_texts()) {
        const std::string code = language_of_file(path);
        if (!code.empty() && code != kBaseLanguage) others.insert(code);
    }
    std::vector<std::string> out{std::string(kBaseLanguage)};
    out.insert(out.end(), others.begin(), others.end());
    return out;
}

Catalogue Catalogue::from_embedded() {
    Catalogue catalogue;
    for (const auto& [path, contents] : embedded_texts()) {
        // Embedded files outside the texts folder are skipped here, because load throws on a file
        // name it does not know.
        if (path.find(kTextsFolder) == std::string_view::npos) continue;
        catalogue.load(path, contents);
    }
    return catalogue;
}

// Adds to what is already loaded, so several calls build up one catalogue. Entries are stored line
// by line: when a line throws, those before it are already in the table.
void Catalogue::load(std::string_view path, std::string_view contents) {
    const std::optional<Table> table = table_for_file(path);
    if (!table) {
        throw CatalogueError(std::string(path) + ": not a catalogue file (lineas.txt, " +
                             "opciones.txt, descripciones.txt, respuestas.txt or interfaz.txt)");
    }
    const std::string language = language_of_file(path);
    if (language.empty()) {
        throw CatalogueError(std::string(path) +
                             ": not in texts/ or in texts/<language>/ (two or three lower-case "
                             "letters, \"en\")");
    }
    // Checked once for the whole file. The cuts made below fall on ASCII characters, so each key
    // and text remains valid UTF-8.
    if (!is_valid_utf8(contents)) throw CatalogueError(std::string(path) + ": not valid UTF-8");
    // A leading byte order mark would otherwise become part of the first key, or hide a '#' at the
    // start of the first line.
    if (contents.starts_with("\xEF\xBB\xBF")) contents.remove_prefix(3);

    // Indexing creates the language if it is new, so even a file holding nothing but comments
    // makes set_language accept it.
    Entries& b = texts_[language][index(*table)];
    std::size_t line_no = 0;
    while (!contents.empty()) {
        // Counted before comments and blank lines are skipped, so the origin in messages matches
        // the line an editor shows.
        ++line_no;
        const std::size_t nl = contents.find('\n');
        std::string_view line = contents.substr(0, nl);
        // The last line may lack its newline; then everything left is consumed and the loop ends.
        contents.remove_prefix(nl == std::string_view::npos ? contents.size() : nl + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        const std::string origin = std::string(path) + ":" + std::to_string(line_no);
        if (line.starts_with('#')) continue;
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;

        // The first separator splits the line, so a text may contain " = " but a key cannot: "a =
        // b = c" is key "a" with text "b = c".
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
        if (text == kBlank) {
            stored = " ";
        } else {
            if (const auto problem = placeholder_problem(text, *table)) {
                throw CatalogueError(origin + ": key " + quoted(key) + ": " + *problem);
            }
            stored = std::string(text);
        }
        // Duplicates are looked for within one table of one language; the same key may appear in
        // other tables and languages.
        if (const auto it = b.find(key); it != b.end()) {
            throw CatalogueError(origin + ": key " + quoted(key) + " is already in " +
                                 where(*table) + " (" + it->second.origin + ")");
        }
        // choose makes the matching test against written keys, so a clash with a base text is
        // caught whichever of the two comes first.
        if (rules(*table).choices.contains(key)) {
            throw CatalogueError(origin + ": key " + quoted(key) + " is a chosen key in " +
                                 where(*table));
        }
        b.emplace(std::string(key), Entry{std::move(stored), origin});
    }
}

const Catalogue::Entries& Catalogue::entries(Table table, std::string_view language) const {
    // Static so that a reference can be returned for a language with no texts; callers then see an
    // empty table.
    static const Entries none;
    const auto it = texts_.find(language);
    return it == texts_.end() ? none : it->second[index(table)];
}

bool Catalogue::has(Table table, std::string_view key) const {
    return base(table).contains(key) || rules(table).choices.contains(key);
}

std::vector<std::string> Catalogue::keys(Table table) const { return keys(table, kBaseLanguage); }

std::vector<std::string> Catalogue::keys(Table table, std::string_view language) const {
    std::vector<std::string> out;
    for (const auto& [key, entry] : entries(table, language)) out.push_back(key);
    return out;
}

const std::string* Catalogue::find(Table table, std::string_view key,
                                   std::string_view language) const {
    const Entries& e = entries(table, language);
    const auto it = e.find(key);
    return it == e.end() ? nullptr : &it->second.text;
}

// Returns a reference to the stored text, placeholders still in place. The warning can only appear
// when another language is set: with the base language both searches are the same, and a miss
// throws.
const std::string& Catalogue::raw(Table table, std::string_view key) const {
    if (const std::string* t = find(table, key, language_)) return *t;
    const std::string* t = find(table, key, kBaseLanguage);
    if (!t) throw CatalogueError("no key " + quoted(key) + " in " + where(table));
    warn_once("no " + quoted(language_) + " text for key " + quoted(key) + " in " + where(table) +
              ": the " + quoted(kBaseLanguage) + " one is shown");
    return *t;
}

std::vector<std::string> Catalogue::languages() const {
    std::vector<std::string> out{std::string(kBaseLanguage)};
    for (const auto& [language, books] : texts_) {
        if (language != kBaseLanguage) out.push_back(language);
    }
    return out;
}

// Refuses a language with no loaded file and leaves the current one as it was.
bool Catalogue::set_language(std::string_view language) {
    if (language != kBaseLanguage && !texts_.contains(language)) return false;
    language_ = std::string(language);
    return true;
}

// Compares both ways: base keys the language lacks, then keys it has that the base lacks. A
// language that was never loaded has every base key reported.
std::vector<std::string> Catalogue::gaps(std::string_view language) const {
    std::vector<std::string> out;
    for (std::size_t t = 0; t < kTableCount; ++t) {
        const Table table = static_cast<Table>(t);
        const Entries& other = entries(table, language);
        for (const auto& [key, entry] : base(table)) {
            if (!other.contains(key)) {
                out.push_back(std::string(table_name(table)) + ": " + quoted(key) + " has no " +
                              quoted(language) + " text (" + entry.origin + ")");
            }
        }
        for (const auto& [key, entry] : other) {
            if (!base(table).contains(key)) {
                out.push_back(std::string(table_name(table)) + ": " + quoted(key) + " has no " +
                              quoted(kBaseLanguage) + " text (" + entry.origin + ")");
            }
        }
    }
    return out;
}

// The two target keys are not verified here, so rules may be registered before their texts are
// loaded; check does it afterwards.
void Catalogue::choose(Table table, std::string key, Condition condition, std::string if_true,
                       std::string if_false) {
    Rules& r = rules(table);
    if (base(table).contains(key) || r.choices.contains(key)) {
        throw CatalogueError("key " + quoted(key) + " in " + where(table) +
                             " is already written or chosen");
    }
    r.choices.emplace(std::move(key),
                      Choice{std::move(condition), std::move(if_true), std::move(if_false)});
}

void Catalogue::on_text(Table table, std::string key, Effect effect) {
    Rules& r = rules(table);
    if (r.effects.contains(key)) {
        throw CatalogueError("key " + quoted(key) + " in " + where(table) +
                             " already has an effect");
    }
    r.effects.emplace(std::move(key), std::move(effect));
}

// Follows one choice at most. The picked key is returned without a search for its text, so a
// missing target surfaces in raw. The result refers to a string held by the catalogue, not to the
// argument.
const std::string& Catalogue::resolve(Table table, std::string_view key,
                                      const GameState& state) const {
    const Rules& r = rules(table);
    if (const auto it = r.choices.find(key); it != r.choices.end()) {
        const Choice& c = it->second;
        return c.condition(state) ? c.if_true : c.if_false;
    }
    const auto it = base(table).find(key);
    if (it == base(table).end()) {
        throw CatalogueError("no key " + quoted(key) + " in " + where(table));
    }
    return it->first;
}

std::string Catalogue::fill(std::string_view text, const GameState& state,
                            const std::vector<std::string>& values) const {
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
        // The search starts at the opening brace, and the result is used untested, so text given
        // to fill must have passed placeholder_problem or contain no '{'.
        const std::size_t close = text.find('}', open);  // checked at load
        const std::string_view name = text.substr(open + 1, close - open - 1);
        if (const int n = value_number(name); n > 0) {
            // Values count from 1: "{2}" takes values[1]. A number past the end of the list adds
            // nothing.
            if (static_cast<std::size_t>(n) <= values.size()) out += values[n - 1];
        } else {
            const std::string value = probe_get(state, name).value_or("");
            // A value with a text of its own in this language ("pista_1_calle/Santo").
            const std::string own = std::string(name) + "/" + value;
            // Uses find rather than raw because most values need no text of their own, and a miss
            // must neither warn nor throw. The inserted text is not scanned again, so placeholders
            // inside it would appear literally.
            if (const std::string* t = find(Table::ui, own, language_)) {
                out += *t;
            } else if (const std::string* b = find(Table::ui, own, kBaseLanguage)) {
                out += *b;
            } else {
                out += value;
            }
        }
        i = close + 1;
    }
    return out;
}

// Runs no effects, so asking for a text this way leaves the game alone; look_up is the call that
// triggers them.
std::string Catalogue::text(Table table, std::string_view key, const GameState& state,
                            const std::vector<std::string>& values) const {
    return fill(raw(table, resolve(table, key, state)), state, values);
}

std::string Catalogue::shown(Table table, std::string_view key, const GameState& state,
                             const std::vector<std::string>& values) const {
    if (has(table, key)) return text(table, key, state, values);
    warn_once("no text for key " + quoted(key) + " in " + where(table) + ": the key is shown");
    return std::string(key);
}

void Catalogue::warn_once(const std::string& message) const {
    // The whole message is the memory key, so the same missing text warns again under a different
    // language but not on each redraw.
    if (warned_.insert(message).second) aviso(message);
}

void Catalogue::run_effect(Table table, std::string_view key) {
    Rules& r = rules(table);
    if (const auto it = r.effects.find(key); it != r.effects.end()) it->second();
}

std::string Catalogue::look_up(Table table, std::string_view key, const GameState& state) {
    // A copy, so the key outlives whatever the effects below do to the catalogue.
    const std::string picked = resolve(table, key, state);
    // Filled before the effects run: the returned text shows the state as it was, and if the text
    // is missing the throw comes before any effect.
    std::string result = fill(raw(table, picked), state, {});
    run_effect(table, key);
    // The key asked for goes first, then the one picked. Without a choice they are equal, and the
    // test keeps the effect from running twice.
    if (picked != key) run_effect(table, picked);
    return result;
}

// Meant for when texts, choices and effects are all in place. It gathers every problem into one
// exception instead of stopping at the first. Choice targets must be written base texts, which
// rules out a choice that picks another choice; effects may sit on chosen keys too.
void Catalogue::check() const {
    std::string problems;
    for (std::size_t t = 0; t < kTableCount; ++t) {
        const Table table = static_cast<Table>(t);
        const Rules& r = rules_[t];
        for (const auto& [key, c] : r.choices) {
            for (const std::string& target : {c.if_true, c.if_false}) {
                if (!base(table).contains(target)) {
                    problems += "\n  chosen key " + quoted(key) + " picks " + quoted(target) +
                                ", which is not in " + where(table);
                }
            }
        }
        for (const auto& [key, effect] : r.effects) {
            if (!has(table, key)) {
                problems += "\n  effect on " + quoted(key) + ", which is not in " + where(table);
            }
        }
    }
    if (!problems.empty()) throw CatalogueError("catalogue:" + problems);
}

// The first call creates an empty catalogue, and later calls return the same one while the game
// holds it.
Catalogue& catalogue(Game& game) {
    if (!game.texts) game.texts = std::make_unique<Catalogue>();
    return static_cast<Catalogue&>(*game.texts);  // the only texts a game holds
}

}  // namespace lira
