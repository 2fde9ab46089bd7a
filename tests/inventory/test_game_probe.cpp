/*
 * Checks which pocket lists and door keys the game's probe takes, by setting them on a started
 * game and reading the game state back. A refused value has to leave the state as it was, and an
 * accepted key has to lead through the fade to its room.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/fades.h"
#include "inventory/game_probe.h"
#include "support/harness.h"

namespace lira {
namespace {

// The game's probe: the pockets take item kinds only, each once, at most eight, or nothing;
// room changes take door keys and the two endings.
TEST(GameProbe, PocketsAndDoorKeys) {
    test::Harness h;
    h.start();
    GameProbe& probe = static_cast<GameProbe&>(*h.game().probe());
    const std::pair<const char*, bool> pockets[] = {
        {"item_foto_hijo,item_llaves_casa", true},
        {"item_tabaco", true},
        {"", true},
        {"item_foto_hijo,obj_player", false},
        {"obj_item_base", false},
        {"item_no_such_thing", false},
        {"item_tabaco,item_tabaco", false},
        {"item_foto_hijo,item_formulario,item_formulario_rellenado,item_llaves_casa,item_dinero,"
         "item_botella,item_gas_pimienta,item_pistola",
         true},
        {"item_foto_hijo,item_formulario,item_formulario_rellenado,item_llaves_casa,item_dinero,"
         "item_botella,item_gas_pimienta,item_pistola,item_cuchillo",
         false},
    };
    for (const auto& [value, ok] : pockets) {
        // Reset before each row, so a refused list can be told from one that was half applied: the
        // knife must still be there alone.
        h.st().bolsillos = {"item_cuchillo"};
        EXPECT_EQ(probe.set("bolsillos", value), ok) << value;
        if (ok) EXPECT_EQ(probe.get("bolsillos"), value);
        else EXPECT_EQ(h.st().bolsillos, std::vector<std::string>{"item_cuchillo"}) << value;
    }

    EXPECT_EQ(probe.go("calle_99", "????"), std::optional<bool>(false));
    EXPECT_EQ(probe.go("trepanaciones", "????"), std::optional<bool>(false));  // a room, not a key
    // Neither refusal above may have started the fade that leads out of a room.
    EXPECT_EQ(h.count<obj_fundido_negro_salir>(), 0);
    EXPECT_EQ(probe.go("operacion", "consulta"), std::optional<bool>(true));
    // The change is accepted at once but takes place later, so the room is awaited for up to 120
    // frames.
    EXPECT_TRUE(h.until([&] { return h.world().room_name() == "trepanaciones"; }, 120));
    EXPECT_EQ(h.st().door_anterior, "consulta");
    EXPECT_EQ(probe.go("muerte", "????"), std::optional<bool>(true));
}

}  // namespace
}  // namespace lira
