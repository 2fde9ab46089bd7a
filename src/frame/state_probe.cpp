/*
 * Gives text access to the game state through one table that pairs each name with a pointer to its
 * member. Reading, writing and dumping look up or walk that table, then visit the pointer's
 * variant, so the member's type picks the conversion. Writes are parsed in full before the state
 * is touched, which is why a rejected value changes nothing. The dump escapes text itself and
 * relies on the writing side to refuse invalid UTF-8.
 */
#include "frame/state_probe.h"

#include "runtime/excerpt.h"
#include "runtime/number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>

namespace lira {

namespace {

// T is deduced from the member, which selects the variant alternative; a member of a type outside
// those four does not compile.
template <typename T>
constexpr ProbeField field(std::string_view name, T GameState::*member) {
    return ProbeField{name, member};
}

// A member left out here can't be read, written or dumped by name. The array size is deduced, so a
// new field needs just its line, and its position sets its place in the dump.
const std::array kFields = {
    field("accion", &GameState::accion),
    field("conversacion", &GameState::conversacion),
    field("actividad", &GameState::actividad),
    field("actividad_2", &GameState::actividad_2),
    field("seleccionado", &GameState::seleccionado),
    field("nombre_cabeza", &GameState::nombre_cabeza),
    field("vivo", &GameState::vivo),
    field("modificador_x", &GameState::modificador_x),
    field("modificador_y", &GameState::modificador_y),
    field("talk", &GameState::talk),
    field("trama", &GameState::trama),
    field("bolso", &GameState::bolso),
    field("nevera", &GameState::nevera),
    field("puerta_lira", &GameState::puerta_lira),
    field("llaves", &GameState::llaves),
    field("foto_hijo", &GameState::foto_hijo),
    field("cabina", &GameState::cabina),
    field("mendigo", &GameState::mendigo),
    field("teodor", &GameState::teodor),
    field("formulario", &GameState::formulario),
    field("grandote", &GameState::grandote),
    field("carcel", &GameState::carcel),
    field("operacion", &GameState::operacion),
    field("borrachos", &GameState::borrachos),
    field("bolsillos", &GameState::bolsillos),
    field("dinero", &GameState::dinero),
    field("door", &GameState::door),
    field("door_anterior", &GameState::door_anterior),
    field("linea", &GameState::linea),
    field("bajar_bus", &GameState::bajar_bus),
    field("parada", &GameState::parada),
    field("en_marcha", &GameState::en_marcha),
    field("tempo", &GameState::tempo),
    field("vel_obj", &GameState::vel_obj),
    field("vel_alarm", &GameState::vel_alarm),
    field("velocidad_animaciones", &GameState::velocidad_animaciones),
    field("pista_1_calle", &GameState::pista_1_calle),
    field("pista_2_calle", &GameState::pista_2_calle),
    field("pista_3_calle", &GameState::pista_3_calle),
    field("street", &GameState::street),
};

// Succeeds when the whole text is one number in range: "12" passes, while "12a", "+5", " 7" and an
// overflowing value fail.
template <typename T>
bool parse_whole(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parse_number(std::string_view text, double& out) { return rt::parse_finite(text, out); }

// The dump must stay valid JSON whatever a script writes.
bool valid_utf8(std::string_view s) { return rt::valid_utf8(s); }

// Splits on commas into a local list and hands it over only on success, so a failure leaves `out`
// as it was. Empty text gives an empty list; "a,,b", "a," and "a b" are rejected.
bool parse_items(std::string_view text, std::vector<std::string>& out) {
    std::vector<std::string> items;
    if (!text.empty()) {
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = text.find(',', start);
            // For the last item `comma` is npos, and the huge count that results is cut by substr
            // to the end of the text.
            const std::string_view item = text.substr(start, comma - start);
            if (item.empty() || item.find(' ') != std::string_view::npos) return false;
            items.emplace_back(item);
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
    if (!valid_utf8(text)) return false;
    out = std::move(items);
    return true;
}

void append_json_string(std::string& out, std::string_view s) {
    out += '"';
    for (const char ch : s) {
        // Plain char may be signed; without the cast, UTF-8 bytes above 0x7F could turn negative
        // and be taken for control characters.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += ch;  // UTF-8 bytes pass through untouched
                }
        }
    }
    out += '"';
}

// Reverses parse_items for lists it accepted; an item that itself held a comma would read back as
// two.
std::string join_items(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        out += items[i];
    }
    return out;
}

}  // namespace

std::span<const ProbeField> probe_fields() { return kFields; }

bool is_valid_utf8(std::string_view text) { return valid_utf8(text); }

// Exact, case-sensitive match; the pointer leads into the static table, so callers may keep it but
// don't own it.
const ProbeField* find_probe_field(std::string_view name) {
    for (const ProbeField& f : kFields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

std::string format_number(double value) {
    // Negative zero compares equal to 0, so this assignment drops its sign.
    if (value == 0) value = 0;  // no "-0"
    // Shortest digits that read back exactly, never in exponent form: 1000000, not 1e+06.
    return rt::format_shortest(value);
}

// An unknown name gives nullopt, which differs from a known field whose text is empty.
std::optional<std::string> probe_get(const GameState& state, std::string_view name) {
    const ProbeField* f = find_probe_field(name);
    if (!f) return std::nullopt;
    return std::visit(
        [&](auto member) -> std::string {
            const auto& v = state.*member;
            using V = std::decay_t<decltype(v)>;
            // The branches must be `if constexpr`: the lambda is compiled once for each member
            // type, and the others' conversions would not compile for it.
            if constexpr (std::is_same_v<V, int>) return std::to_string(v);
            else if constexpr (std::is_same_v<V, double>) return format_number(v);
            else if constexpr (std::is_same_v<V, std::string>) return v;
            else return join_items(v);
        },
        f->member);
}

// The field's type decides what is accepted: "3.5" is refused by an integer field but taken by a
// double one, and empty text is valid for strings and lists but not for integers.
bool probe_set(GameState& state, std::string_view name, std::string_view value) {
    const ProbeField* f = find_probe_field(name);
    if (!f) return false;
    return std::visit(
        [&](auto member) -> bool {
            auto& v = state.*member;
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>) {
                int parsed = 0;
                if (!parse_whole(value, parsed)) return false;
                v = parsed;
            } else if constexpr (std::is_same_v<V, double>) {
                double parsed = 0;
                if (!parse_number(value, parsed)) return false;
                v = parsed;
            } else if constexpr (std::is_same_v<V, std::string>) {
                if (!valid_utf8(value)) return false;
                v = std::string(value);
            } else {
                // Can write straight into the field because parse_items assigns only after every
                // check has passed.
                if (!parse_items(value, v)) return false;
            }
            return true;
        },
        f->member);
}

// Integers and doubles go out bare, strings quoted and lists as arrays, so an int field holding 3
// reads "name":3. The comma is written before each entry but the first, which avoids a trailing
// one that JSON forbids.
std::string probe_dump(const GameState& state) {
    std::string out = "{";
    bool first = true;
    for (const ProbeField& f : kFields) {
        if (!first) out += ',';
        first = false;
        append_json_string(out, f.name);
        out += ':';
        std::visit(
            [&](auto member) {
                const auto& v = state.*member;
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>) {
                    out += std::to_string(v);
                } else if constexpr (std::is_same_v<V, double>) {
                    out += format_number(v);
                } else if constexpr (std::is_same_v<V, std::string>) {
                    append_json_string(out, v);
                } else {
                    // An empty list still yields [], so the key is present in the dump whatever
                    // the field holds.
                    out += '[';
                    for (std::size_t i = 0; i < v.size(); ++i) {
                        if (i) out += ',';
                        append_json_string(out, v[i]);
                    }
                    out += ']';
                }
            },
            f.member);
    }
    out += '}';
    return out;
}

}  // namespace lira
