/*
 * Checks the start of a game: the values a new game writes, the random draw of the street to be
 * found, and the lookup between room names and numbers. Fields are read and written as text
 * through the probe, so one loop can cover integers, numbers, texts and item lists alike. The draw
 * takes its numbers from a RandomInts object, which lets one test script the answers exactly and
 * another make thousands of seeded draws. Both compare the drawn state with the rows of the street
 * table, whose street numbers are in turn checked against the room numbers.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "frame/state_probe.h"
#include "frame/target_street.h"

namespace lira {
namespace {

// The fields that a new game sets, with their start values as the probe prints them.
const std::map<std::string, std::string> kStartValues = {
    {"actividad", "hablar"}, {"puerta_lira", "1"},   {"dinero", "100"},
    {"accion", "1"},         {"trama", "0"},         {"bolso", "0"},
    {"talk", "1"},           {"velocidad_animaciones", "0.1"},
    {"bolsillos", ""},       {"parada", "0"},        {"door", "nivel_logo"},
    {"door_anterior", "camino_anterior"},            {"nevera", "0"},
    {"cabina", "0"},         {"mendigo", "0"},       {"bajar_bus", "0"},
    {"llaves", "0"},         {"foto_hijo", "0"},     {"teodor", "0"},
    {"grandote", "0"},       {"formulario", "0"},    {"carcel", "0"},
    {"operacion", "0"},      {"borrachos", "0"},
};

// A value for every field that differs from anything a new game writes.
std::string odd_value(const ProbeField& f) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when FieldType grows.
    switch (f.type()) {
        case FieldType::integer: return "7";
        case FieldType::number: return "0.75";
        case FieldType::text: return "xyz";
        case FieldType::items: return "item_revolver,item_tabaco";
    }
    return "";
}

// Every field is dirtied before the reset. On a fresh record, a reset that forgot a field would go
// unnoticed, because the field would hold its start value already.
TEST(NewGame, SetsEveryStartValueAndLeavesTheOtherFields) {
    GameState state;
    for (const ProbeField& f : probe_fields()) ASSERT_TRUE(probe_set(state, f.name, odd_value(f)));
    new_game_reset(state);

    // The loop runs over the probe's fields, not over the map, so a field missing from
    // kStartValues is expected to survive. If the reset starts to write another field, the map
    // needs an entry too.
    for (const ProbeField& f : probe_fields()) {
        const auto start = kStartValues.find(std::string(f.name));
        if (start != kStartValues.end()) {
            EXPECT_EQ(probe_get(state, f.name), start->second) << f.name;
        } else {
            // No start value: kept until the first room, the pacing controller or the draw.
            EXPECT_EQ(probe_get(state, f.name), odd_value(f)) << f.name << " must not be reset";
        }
    }
    // A fresh record already holds the start values.
    const GameState fresh;
    for (const auto& [name, value] : kStartValues) EXPECT_EQ(probe_get(fresh, name), value) << name;
    // These five are not in kStartValues: the record's own initial values supply them, and a new
    // game leaves them as they were.
    EXPECT_EQ(fresh.tempo, 1);
    EXPECT_EQ(fresh.vel_obj, 1);
    EXPECT_EQ(fresh.vel_alarm, 1);
    EXPECT_EQ(fresh.actividad_2, "nada");
    EXPECT_EQ(fresh.nombre_cabeza, -1);
}

class FixedRandom : public RandomInts {
public:
    explicit FixedRandom(unsigned seed) : engine_(seed) {}
    // Both ends are included, so irandom(2) can give 0, 1 or 2, and irandom(0) can only give 0.
    int irandom(int n) override { return std::uniform_int_distribution<int>(0, n)(engine_); }

private:
    std::mt19937 engine_;
};

// Hands out scripted answers and records the ranges asked for.
class ScriptedRandom : public RandomInts {
public:
    explicit ScriptedRandom(std::vector<int> answers) : answers_(std::move(answers)) {}
    int irandom(int n) override {
        asked.push_back(n);
        // The range was pushed just before, so size() - 1 is the index of this call. One draw more
        // than scripted makes at() throw instead of reading past the end.
        return answers_.at(asked.size() - 1);
    }
    std::vector<int> asked;

private:
    std::vector<int> answers_;
};

TEST(TargetStreet, DrawsClassThenStreetThenSide) {
    struct Case {
        std::vector<int> answers;
        std::vector<int> asked;
        const char* pista_1;
        const char* pista_2;
        const char* pista_3;
        int street;
    };
    // The third range is the number of sides less one. In the second case the street has a single
    // side, yet the draw is still made, with range 0. In the last case the answers 2, 4, 2 pick
    // Noble, then T, then the third of three sides, derecha.
    const Case cases[] = {
        {{0, 0, 1}, {2, 4, 1}, "Santo", "P", "derecha", 16},
        {{1, 1, 0}, {2, 4, 0}, "Doctor", "A", "izquierda", 17},
        {{2, 3, 1}, {2, 4, 1}, "Noble", "J", "centro", 15},
        {{2, 4, 2}, {2, 4, 2}, "Noble", "T", "derecha", 31},
    };
    for (const Case& c : cases) {
        GameState state;
        ScriptedRandom random(c.answers);
        draw_target_street(state, random);
        // Comparing the whole list also fixes the number and order of the draws, which a check of
        // the resulting clues alone would miss.
        EXPECT_EQ(random.asked, c.asked);
        EXPECT_EQ(state.pista_1_calle, c.pista_1);
        EXPECT_EQ(state.pista_2_calle, c.pista_2);
        EXPECT_EQ(state.pista_3_calle, c.pista_3);
        EXPECT_EQ(state.street, c.street);
    }
}

TEST(TargetStreet, EveryRowAboutOneInFifteenAndOnlyItsOwnSides) {
    // Held for the whole test, because the row pointer found in each pass points into it.
    const auto rows = target_street_rows();
    // The fixed seed makes a run repeatable with the same standard library.
    FixedRandom random(20240601);
    // Over 15 rows this gives 15000 / 15 = 1000 draws each, with a standard deviation of about 31.
    constexpr int kDraws = 15000;
    std::map<int, int> drawn;
    std::map<int, std::set<std::string>> sides_seen;
    for (int i = 0; i < kDraws; ++i) {
        GameState state;
        new_game_reset(state);
        draw_target_street(state, random);
        ++drawn[state.street];
        sides_seen[state.street].insert(state.pista_3_calle);

        const TargetStreetRow* row = nullptr;
        for (const TargetStreetRow& r : rows) {
            if (r.street == state.street) row = &r;
        }
        ASSERT_NE(row, nullptr) << state.street;
        EXPECT_EQ(state.pista_1_calle, row->pista_1_calle);
        EXPECT_EQ(state.pista_2_calle, row->pista_2_calle);
    }
    // Without this stop, a row that was never drawn would be added as 0 by the operator[] lookups
    // below.
    ASSERT_EQ(drawn.size(), 15u);
    for (const TargetStreetRow& row : rows) {
        // 1000 expected; the bounds are more than six standard deviations wide.
        EXPECT_GT(drawn[row.street], 800) << row.room;
        EXPECT_LT(drawn[row.street], 1200) << row.room;
        // Only the first side_count entries of sides are in use, so the rest must stay out of the
        // set.
        const std::set<std::string> allowed(row.sides.begin(), row.sides.begin() + row.side_count);
        // Equal sets prove two things: no side outside the row was drawn, and each side of the row
        // came up at least once.
        EXPECT_EQ(sides_seen[row.street], allowed) << row.room;
        if (row.side_count == 1) {
            EXPECT_EQ(*sides_seen[row.street].begin(), "izquierda");
        }
    }
}

TEST(TargetStreet, RowsNameRealStreetsByTheirRoomNumbers) {
    std::set<int> streets;
    for (const TargetStreetRow& row : target_street_rows()) {
        EXPECT_EQ(row.street, room_number(row.room)) << row.room;
        EXPECT_TRUE(row.room.starts_with("calle_")) << row.room;
        streets.insert(row.street);
    }
    // The set drops duplicates, so 15 also means that no two rows share a street.
    EXPECT_EQ(streets.size(), 15u);
    for (const char* never : {"calle_lira", "calle_comisaria", "calle_hospital"}) {
        EXPECT_FALSE(streets.contains(room_number(never))) << never;
    }
}

TEST(RoomNumbers, LookUpBothWays) {
    const std::pair<const char*, int> known[] = {
        {"nivel_logo", 0}, {"casa_lira", 1}, {"despacho", 13}, {"calle_lira", 14},
        {"calle_comisaria", 19}, {"calle_5", 20}, {"calle_hospital", 30}, {"calle_15", 31},
    };
    for (const auto& [name, number] : known) {
        EXPECT_EQ(room_number(name), number) << name;
        EXPECT_EQ(room_name(number), name);
    }
    // The round trip covers numbers 0 to 31 and would catch two rooms with the same name. Just
    // outside it, 32 and -1 have no name, and an unknown name gives -1.
    for (int i = 0; i < 32; ++i) EXPECT_EQ(room_number(room_name(i)), i);
    EXPECT_EQ(room_number("calle_16"), -1);
    EXPECT_EQ(room_number(""), -1);
    EXPECT_TRUE(room_name(32).empty());
    EXPECT_TRUE(room_name(-1).empty());
}

}  // namespace
}  // namespace lira
