// The corner shop: its two doors, the shopkeeper's talk, the menu packed by what she carries and
// the purchases at the close of her line.
#include "frame/camera.h"
#include "frame/sound.h"
#include "inventory/inventario.h"
#include "player/walk_grid.h"
#include "shops/fixture.h"
#include "world/shops/tienda.h"

namespace lira::test {
namespace {

class Tienda : public ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    entrar("tienda", "calle_12");
  }
};

// In by the street door, out by the shop's: she comes in just inside the door facing into the
// shop, and comes out at the shop's door in calle_12 facing the street, on free cells.
TEST_F(Tienda, TheDoorsLeadInAndOutAndPlaceHerByTheDoorOnAFreeSpot) {
  entrar("calle_12", "calle_11");
  ASSERT_EQ(p().x, 80);
  usar("coger", "obj_puerta_tienda_fuera");
  ASSERT_TRUE(h->until([&] { return h->world().room_name() == "tienda"; }, 1500));
  h->frames(2);
  EXPECT_EQ(st().door_anterior, "calle_12");
  EXPECT_EQ(p().x, 344);
  EXPECT_EQ(p().y, 134);
  EXPECT_TRUE(facing_left(p()));
  EXPECT_TRUE(celda_libre(p().x, p().y));
  h->frames(110);

  usar("coger", "obj_puerta_tienda_dentro");
  ASSERT_TRUE(h->until([&] { return h->world().room_name() == "calle_12"; }, 1500));
  h->frames(2);
  EXPECT_EQ(st().door_anterior, "tienda");
  EXPECT_EQ(p().x, 480);
  EXPECT_EQ(p().y, 144);
  EXPECT_TRUE(facing_left(p()));
  EXPECT_TRUE(celda_libre(p().x, p().y));
  // The camera is on her and the door she came out of stands over her.
  const obj_camara* cam = h->first<obj_camara>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->x, 480);
  EXPECT_NEAR(uno("obj_puerta_tienda_fuera").x, p().x, 1);
}

// Every hover name stands over the top of what it names and inside the view.
TEST_F(Tienda, HoverNamesStandOverTheDoorsAndTheShopkeeper) {
  struct Caso { const char* room; const char* kind; const char* nombre; };
  for (const Caso c : {Caso{"tienda", "obj_puerta_tienda_dentro", "Salir de Ultramarinos Rosa"},
                       Caso{"tienda", "obj_tendero", "Tendero"},
                       Caso{"calle_12", "obj_puerta_tienda_fuera", "Entrar a Ultramarinos Rosa"}}) {
    SCOPED_TRACE(c.kind);
    entrar(c.room, c.room == std::string("tienda") ? "calle_12" : "tienda");
    rt::Entity& e = uno(c.kind);
    apuntar(e);
    h->frames(2);
    ASSERT_EQ(st().nombre_cabeza, static_cast<int>(e.id()));
    EXPECT_EQ(dynamic_cast<Interactable&>(e).nombre_visible(), c.nombre);
    const double alto = e.sprite_index ? e.sprite_index->height * std::fabs(e.image_yscale) : 0;
    const double arriba = e.y - alto + st().modificador_y;
    EXPECT_GE(arriba, e.bbox_top() - 20) << "far above it";
    EXPECT_LE(arriba, e.bbox_top() + 10) << "down on it";
    EXPECT_GE(arriba, h->world().view().y) << "above the screen";
  }
}

// Three lines, then the articles she has not got and the way out, packed from the bottom.
TEST_F(Tienda, TheMenuOffersWhatSheDoesNotCarryPackedFromTheBottom) {
  using M = std::map<std::string, int>;
  struct Caso { std::vector<std::string> lleva; M menu; };
  const Caso casos[] = {
      {{}, M{{"obj_dia_tendero_6_C", 1}, {"obj_dia_tendero_4_A", 2}, {"obj_dia_tendero_5_B", 3}}},
      {{"item_botella"}, M{{"obj_dia_tendero_6_C", 1}, {"obj_dia_tendero_5_B", 2}}},
      {{"item_tabaco"}, M{{"obj_dia_tendero_6_C", 1}, {"obj_dia_tendero_4_A", 2}}},
      {{"item_tabaco", "item_botella"}, M{{"obj_dia_tendero_6_C", 1}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(c.lleva));
    entrar("tienda", "calle_12", 100, c.lleva);
    EXPECT_EQ(hablar_hasta_menu("obj_tendero"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(menu(), c.menu);
    EXPECT_EQ(st().conversacion, 1);
    EXPECT_EQ(st().accion, 0);
  }
}

// The money goes and the article comes when her line closes, not when she picks it; with the
// exact price the sale is made, one short it is refused and nothing changes.
TEST_F(Tienda, EachPurchaseIsMadeWhenHerLineClosesWithTheExactPriceAndRefusedOneShort) {
  struct Caso {
    const char* opcion;
    int dinero;
    const char* item;  // what she takes away, or nullptr
    int linea;         // the line after hers: 7 the hand-over, 8 the refusal, 0 none
    const char* pose;  // his pose while line 7 shows
  };
  const Caso casos[] = {
      {"obj_dia_tendero_4_A", 30, "item_botella", 7, spr_vendedor_botella},
      {"obj_dia_tendero_4_A", 29, nullptr, 8, nullptr},
      {"obj_dia_tendero_5_B", 10, "item_tabaco", 7, spr_vendedor_tabaco},
      {"obj_dia_tendero_5_B", 9, nullptr, 8, nullptr},
      {"obj_dia_tendero_6_C", 100, nullptr, 0, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.opcion) + " with " + std::to_string(c.dinero));
    entrar("tienda", "calle_12", c.dinero);
    hablar_hasta_menu("obj_tendero");
    elegir(c.opcion);
    // Her line repeats the choice; nothing is bought yet.
    EXPECT_TRUE(hay_linea());
    EXPECT_EQ(st().dinero, c.dinero);
    EXPECT_TRUE(st().bolsillos.empty());
    cerrar_linea();
    if (c.linea == 0) {
      EXPECT_FALSE(hay_linea());
    } else {
      ASSERT_TRUE(hay_linea());
      EXPECT_EQ(st().talk, c.linea);
    }
    EXPECT_EQ(st().dinero, c.item ? 0 : c.dinero);
    EXPECT_EQ(st().bolsillos, c.item ? std::vector<std::string>{c.item} : std::vector<std::string>{});
    auto& tendero = dynamic_cast<Interactable&>(uno("obj_tendero"));
    if (c.pose) {
      EXPECT_TRUE(h->world().audio().is_playing("snd_moneda"));
      EXPECT_EQ(pose_of(tendero), c.pose);
      h->frames(3);
      EXPECT_DOUBLE_EQ(tendero.vel_animacion, st().velocidad_animaciones / 2);
      EXPECT_GT(tendero.image_speed, 0);
    }
    avanzar();
    EXPECT_TRUE(libre());
    EXPECT_EQ(pose_of(tendero), spr_vendedor_quieto);
    // Talking again starts over.
    EXPECT_EQ(hablar_hasta_menu("obj_tendero").front(), 1);
  }
}

// "coger" on the shopkeeper walks her up to the counter and, once there, she says she will not
// take him; the shop's talk does not open.
TEST_F(Tienda, TakingTheShopkeeperIsRefusedOnceSheIsThere) {
  usar("coger", "obj_tendero");
  ASSERT_TRUE(quieta());
  EXPECT_TRUE(h->until([&] { return h->first("obj_coger_no_A") != nullptr; }, 3)) << "nothing said on arrival";
  EXPECT_FALSE(hay_linea());
}

}  // namespace
}  // namespace lira::test
