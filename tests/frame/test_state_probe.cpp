/*
 * Checks the access by name to GameState: which fields are listed, their types, how numbers print,
 * and how values are set, read and dumped. Values go in as text through probe_set and come out
 * through probe_get or as one JSON line from probe_dump. A small strict JSON reader closes the
 * circle by feeding a dump back into a second record and comparing the two dumps. The tests need
 * no running world, and each builds the records it uses, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "frame/game_state.h"
#include "frame/state_probe.h"
#include "support/harness.h"

namespace lira {
namespace {

TEST(Probe, ListsEveryFieldOnce) {
    // The walk grid belongs to the room and is not a probe field.
    const std::set<std::string> expected = {
        "accion", "conversacion", "actividad", "actividad_2", "seleccionado", "nombre_cabeza",
        "vivo", "modificador_x", "modificador_y", "talk", "trama", "bolso", "nevera",
        "puerta_lira", "llaves", "foto_hijo", "cabina", "mendigo", "teodor", "formulario",
        "grandote", "carcel", "operacion", "borrachos", "bolsillos", "dinero", "door",
        "door_anterior", "linea", "bajar_bus", "parada", "en_marcha", "tempo", "vel_obj",
        "vel_alarm", "velocidad_animaciones", "pista_1_calle", "pista_2_calle", "pista_3_calle",
        "street",
    };
    std::set<std::string> listed;
    for (const ProbeField& f : probe_fields()) {
        // The set comparison below cannot see duplicates, so a repeated name has to be caught
        // here, by the failed insert.
        EXPECT_TRUE(listed.insert(std::string(f.name)).second) << "twice: " << f.name;
        // Compares addresses: the lookup must return the very element of the list, not a copy of
        // it.
        EXPECT_EQ(find_probe_field(f.name), &f);
    }
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(find_probe_field("grid"), nullptr);
    EXPECT_EQ(find_probe_field("player.x"), nullptr);
}

TEST(Probe, TypesFollowTheRecord) {
    const std::map<std::string, FieldType> some = {
        {"trama", FieldType::number},      {"tempo", FieldType::number},
        {"dinero", FieldType::integer},    {"nombre_cabeza", FieldType::integer},
        {"door", FieldType::text},         {"pista_2_calle", FieldType::text},
        {"bolsillos", FieldType::items},
    };
    // Each name in the map must be a listed field, since the lookup gives null for other names and
    // its result is used directly.
    for (const auto& [name, type] : some) EXPECT_EQ(find_probe_field(name)->type(), type) << name;
}

TEST(Probe, NumbersPrintPlainly) {
    // Covers the shortest form (0.1 without trailing digits), no exponent for 1e6 or 0.00001, and
    // negative zero printed without its sign.
    const std::pair<double, const char*> cases[] = {
        {0.3, "0.3"}, {0.1, "0.1"}, {1, "1"}, {100, "100"}, {-1, "-1"},
        {1.5, "1.5"}, {2.1, "2.1"}, {0.25, "0.25"}, {-0.0, "0"}, {1e6, "1000000"}, {0.00001, "0.00001"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(format_number(value), text) << value;
}

TEST(Probe, SetThenGet) {
    // read_back is separate from value because numbers are stored as numbers, not text: "0.30"
    // comes back as "0.3".
    struct Case {
        const char* field;
        const char* value;
        const char* read_back;
    };
    const Case cases[] = {
        {"trama", "0.3", "0.3"},
        {"trama", "0.30", "0.3"},
        {"trama", "2", "2"},
        {"trama", "-1", "-1"},
        {"vel_alarm", "0.25", "0.25"},
        {"dinero", "-5", "-5"},
        {"accion", "2", "2"},
        {"nombre_cabeza", "42", "42"},
        {"door", "calle_3", "calle_3"},
        {"door_anterior", "????", "????"},
        {"pista_2_calle", "Ñ", "Ñ"},
        {"actividad_2", "", ""},
        {"bolsillos", "item_foto_hijo,item_llaves_casa", "item_foto_hijo,item_llaves_casa"},
        {"bolsillos", "item_foto_hijo", "item_foto_hijo"},
        {"bolsillos", "", ""},
    };
    for (const Case& c : cases) {
        GameState state;
        // Starts with an item in the pockets to show that setting the list replaces it instead of
        // adding to it; an empty value must leave no items.
        state.bolsillos = {"item_tabaco"};
        ASSERT_TRUE(probe_set(state, c.field, c.value)) << c.field << " " << c.value;
        EXPECT_EQ(probe_get(state, c.field), c.read_back) << c.field << " " << c.value;
    }
    GameState state;
    ASSERT_TRUE(probe_set(state, "bolsillos", "item_foto_hijo,item_llaves_casa"));
    // Looks at the record itself, since probe_get alone would not show that the text was split
    // into two items.
    EXPECT_EQ(state.bolsillos, (std::vector<std::string>{"item_foto_hijo", "item_llaves_casa"}));
    ASSERT_TRUE(probe_set(state, "trama", "1.5"));
    EXPECT_EQ(state.trama, 1.5);
    // An unknown field gives no value at all, which differs from the empty text an empty field
    // returns.
    EXPECT_EQ(probe_get(state, "nope"), std::nullopt);
}

TEST(Probe, MalformedValuesAreRefusedAndChangeNothing) {
    // Numbers must use the whole text, so spaces, a plus sign and a decimal comma are refused, as
    // are values out of range. An empty value is refused for numbers, though text and lists accept
    // it. A list may not have empty items. Text must be UTF-8: \xff cannot occur in it, and \xc3
    // lacks its second byte.
    const std::pair<const char*, const char*> cases[] = {
        {"accion", "1.5"},  {"accion", "abc"},      {"accion", ""},
        {"accion", " 1"},   {"accion", "1 "},       {"accion", "+1"},
        {"dinero", "99999999999"},                  {"trama", "nan"},
        {"trama", "inf"},   {"trama", "0,3"},       {"trama", ""},
        {"trama", "1e999"}, {"bolsillos", "a,,b"},  {"bolsillos", ",a"},
        {"bolsillos", "a,"}, {"bolsillos", "item foto"}, {"door", "\xff\xfe"},
        {"door", "\xc3"},   {"no_such_field", "1"}, {"grid", "0"},
    };
    GameState state;
    state.bolsillos = {"item_tabaco"};
    // Taken after the pockets are filled, so that a list such as "a,,b", if stored in part before
    // being refused, would show in the dump.
    const std::string before = probe_dump(state);
    for (const auto& [field, value] : cases) {
        EXPECT_FALSE(probe_set(state, field, value)) << field << " '" << value << "'";
        EXPECT_EQ(probe_dump(state), before) << field << " '" << value << "'";
    }
}

// Reads the flat objects the dump writes: strings, numbers and lists of strings. Values come
// back as the probe's text form, so they can be fed to probe_set.
std::map<std::string, std::string> parse_flat_json(const std::string& s) {
    std::map<std::string, std::string> out;
    std::size_t i = 0;
    // Every read moves the shared position i. There is no skipping of spaces, so the dump must be
    // compact; a mismatch throws, which fails the test.
    auto expect = [&](char c) {
        if (i >= s.size() || s[i] != c) throw std::runtime_error("expected " + std::string(1, c));
        ++i;
    };
    auto string = [&] {
        expect('"');
        std::string v;
        while (s.at(i) != '"') {
            if (s[i] == '\\') {
                const char e = s.at(++i);
                if (e == 'n') v += '\n';
                else if (e == 't') v += '\t';
                else if (e == 'r') v += '\r';
                else if (e == 'u') {
                    v += static_cast<char>(std::stoi(s.substr(i + 1, 4), nullptr, 16));
                    i += 4;
                } else v += e;
                ++i;
            } else {
                v += s[i++];
            }
        }
        ++i;
        return v;
    };
    expect('{');
    while (true) {
        const std::string key = string();
        expect(':');
        std::string value;
        if (s.at(i) == '"') {
            value = string();
        } else if (s[i] == '[') {
            ++i;
            while (s.at(i) != ']') {
                // Joins the items with commas, the form probe_set takes: ["a","b"] becomes a,b and
                // [] stays empty.
                if (!value.empty()) value += ',';
                value += string();
                if (s.at(i) == ',') ++i;
            }
            ++i;
        } else {
            // A bare number runs up to the next comma or brace, which is left unread for the
            // checks that follow.
            const std::size_t end = s.find_first_of(",}", i);
            value = s.substr(i, end - i);
            i = end;
        }
        if (!out.emplace(key, value).second) throw std::runtime_error("twice: " + key);
        if (s.at(i) == '}') break;
        expect(',');
    }
    if (i + 1 != s.size()) throw std::runtime_error("text after the object");
    return out;
}

TEST(Probe, DumpIsOneJsonLineThatReadsBack) {
    GameState state;
    state.trama = 0.3;
    state.dinero = 35;
    state.bolsillos = {"item_foto_hijo", "item_llaves_casa"};
    // Holds a quote, a backslash and a line break, each of which must be escaped to keep the dump
    // valid and on one line.
    state.door = "a \"quoted\" \\ key\nwith a break";
    state.pista_2_calle = "Ñ";
    state.actividad_2 = std::string("tab\there\x01");
    state.vel_alarm = 0.25;

    const std::string dump = probe_dump(state);
    EXPECT_EQ(dump.find('\n'), std::string::npos);
    // The comma in the searched text pins the end of the number, so 0.30000000000000004 would not
    // match.
    EXPECT_NE(dump.find("\"trama\":0.3,"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"dinero\":35,"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"vel_alarm\":0.25,"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"bolsillos\":[\"item_foto_hijo\",\"item_llaves_casa\"]"),
              std::string::npos) << dump;
    EXPECT_NE(dump.find("\"door\":\"a \\\"quoted\\\" \\\\ key\\nwith a break\""),
              std::string::npos) << dump;
    EXPECT_NE(dump.find("\"actividad_2\":\"tab\\there\\u0001\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"pista_2_calle\":\"Ñ\""), std::string::npos) << dump;  // kept as UTF-8

    const auto parsed = parse_flat_json(dump);
    EXPECT_EQ(parsed.size(), probe_fields().size());
    GameState copy;
    copy.bolsillos = {"item_tabaco"};
    // The map yields names in alphabetical order, not in the order of the dump, so setting one
    // field must not disturb another.
    for (const auto& [name, value] : parsed) {
        ASSERT_TRUE(probe_set(copy, name, value)) << name << " = " << value;
    }
    EXPECT_EQ(probe_dump(copy), dump);

    GameState empty_pockets;
    EXPECT_NE(probe_dump(empty_pockets).find("\"bolsillos\":[],"), std::string::npos);
}

}  // namespace
}  // namespace lira
