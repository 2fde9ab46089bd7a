// The black-market seller, created by name in a street as a spawner creates him: his talk, his
// goods on show while the menu is up, the menu packed by what she carries, the sales.
#include "inventory/inventario.h"
#include "shops/fixture.h"
#include "world/shops/art/shops_art.h"
#include "world/shops/mercadonegro.h"

namespace lira::test {
namespace {

class Mercadonegro : public ShopsTest {
 protected:
  // A street with nobody in it but him, at a spawn point ahead of her.
  Interactable& en_la_calle(const std::string& calle, int dinero = 100, std::vector<std::string> lleva = {}) {
    entrar(calle, "????", dinero, std::move(lleva));
    calle_vacia();
    p().x = 80;
    p().y = 144;
    rt::Entity* m = h->world().create("obj_mercadonegro", 220, 142);
    if (!m) throw std::runtime_error("obj_mercadonegro is not registered");
    h->frames(2);
    return dynamic_cast<Interactable&>(*m);
  }
};

// In any street he turns to her, talks, and opens his coat when the menu comes up; while it
// stays up the display goes on from frame 22 and never starts over; her next line puts it away.
TEST_F(Mercadonegro, InAnyStreetHeTurnsToHerAndShowsHisGoodsWhileTheMenuIsUp) {
  namespace F = assets::shops_frames;
  for (const char* calle : {"calle_3", "calle_14"}) {
    SCOPED_TRACE(calle);
    Interactable& m = en_la_calle(calle);
    usar("hablar", "obj_mercadonegro");
    ASSERT_TRUE(h->until([&] { return hay_linea(); }, 3000));
    // She came from his left: he looks at her, not away.
    EXPECT_TRUE(facing_left(m));
    EXPECT_FALSE(facing_left(p()));
    EXPECT_EQ(avanzar(), (std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_TRUE(hay_opciones());
    EXPECT_EQ(pose_of(m), spr_mercadonegro_mercancia);
    ASSERT_GE(m.image_number(), F::kMercanciaBucle + 1);
    double menor = 1e9;
    bool paso_por_el_bucle = false;
    for (int i = 0; i < 1200; ++i) {
      h->tick();
      if (m.image_index >= F::kMercanciaBucle) paso_por_el_bucle = true;
      if (paso_por_el_bucle) menor = std::min(menor, m.image_index);
    }
    EXPECT_TRUE(paso_por_el_bucle);
    EXPECT_GE(menor, F::kMercanciaBucle);
    elegir("obj_dia_mercadonegro_9_D");
    EXPECT_EQ(pose_of(m), spr_mercadonegro_quieto);
    avanzar();
    EXPECT_TRUE(libre());
  }
}

// Pepper spray, knife and revolver from slot 2 up, each only while not carried, the way out in
// slot 1: no gaps, whatever she has.
TEST_F(Mercadonegro, TheMenuOffersOnlyWhatSheDoesNotCarryWithoutGaps) {
  using M = std::map<std::string, int>;
  const std::string gas = "obj_dia_mercadonegro_8_C", cuchillo = "obj_dia_mercadonegro_7_B",
                    revolver = "obj_dia_mercadonegro_6_A", nada = "obj_dia_mercadonegro_9_D";
  struct Caso { std::vector<std::string> lleva; M menu; };
  const Caso casos[] = {
      {{}, M{{nada, 1}, {gas, 2}, {cuchillo, 3}, {revolver, 4}}},
      {{"item_gas_pimienta"}, M{{nada, 1}, {cuchillo, 2}, {revolver, 3}}},
      {{"item_cuchillo"}, M{{nada, 1}, {gas, 2}, {revolver, 3}}},
      {{"item_cuchillo", "item_gas_pimienta"}, M{{nada, 1}, {revolver, 2}}},
      {{"item_pistola"}, M{{nada, 1}, {gas, 2}, {cuchillo, 3}}},
      {{"item_pistola", "item_gas_pimienta", "item_cuchillo"}, M{{nada, 1}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(c.lleva));
    en_la_calle("calle_5", 100, c.lleva);
    hablar_hasta_menu("obj_mercadonegro");
    EXPECT_EQ(menu(), c.menu);
  }
}

TEST_F(Mercadonegro, EachWeaponIsSoldAtItsPriceAndRefusedOneShort) {
  struct Caso { const char* opcion; const char* item; int precio; };
  for (const Caso c : {Caso{"obj_dia_mercadonegro_6_A", "item_pistola", 100},
                       Caso{"obj_dia_mercadonegro_7_B", "item_cuchillo", 80},
                       Caso{"obj_dia_mercadonegro_8_C", "item_gas_pimienta", 50}}) {
    for (const int dinero : {c.precio, c.precio - 1}) {
      SCOPED_TRACE(std::string(c.item) + " with " + std::to_string(dinero));
      en_la_calle("calle_9", dinero);
      hablar_hasta_menu("obj_mercadonegro");
      elegir(c.opcion);
      EXPECT_TRUE(st().bolsillos.empty()) << "bought before her line closed";
      cerrar_linea();
      const bool vende = dinero == c.precio;
      EXPECT_EQ(st().talk, vende ? 10 : 11);
      EXPECT_EQ(st().dinero, vende ? 0 : dinero);
      EXPECT_EQ(bolsillo_tiene(st(), c.item), vende);
      avanzar();
      EXPECT_TRUE(libre());
    }
  }
}

// All three bought in turn: the offer shrinks to the way out. A weapon spent in a hold-up is for
// sale again at the next talk.
TEST_F(Mercadonegro, BuyingAllThreeShrinksTheMenuAndASpentWeaponIsOfferedAgain) {
  en_la_calle("calle_11", 230);
  const std::pair<const char*, std::size_t> compras[] = {
      {"obj_dia_mercadonegro_6_A", 4}, {"obj_dia_mercadonegro_7_B", 3}, {"obj_dia_mercadonegro_8_C", 2}};
  for (const auto& [compra, ofrecidas] : compras) {
    SCOPED_TRACE(compra);
    hablar_hasta_menu("obj_mercadonegro");
    EXPECT_EQ(menu().size(), ofrecidas);
    elegir(compra);
    avanzar();
    EXPECT_TRUE(libre());
  }
  EXPECT_EQ(st().dinero, 0);
  hablar_hasta_menu("obj_mercadonegro");
  EXPECT_EQ(menu(), (std::map<std::string, int>{{"obj_dia_mercadonegro_9_D", 1}}));
  elegir("obj_dia_mercadonegro_9_D");
  avanzar();

  bolsillo_quitar(st(), std::string("item_cuchillo"));
  hablar_hasta_menu("obj_mercadonegro");
  EXPECT_EQ(menu(), (std::map<std::string, int>{{"obj_dia_mercadonegro_9_D", 1}, {"obj_dia_mercadonegro_7_B", 2}}));
}

// "coger" on him walks her up to him and, once there, she says she will not take him; his
// goods stay under his coat.
TEST_F(Mercadonegro, TakingHimIsRefusedOnceSheIsThere) {
  en_la_calle("calle_3");
  usar("coger", "obj_mercadonegro");
  ASSERT_TRUE(quieta());
  EXPECT_TRUE(h->until([&] { return h->first("obj_coger_no_A") != nullptr; }, 3)) << "nothing said on arrival";
  EXPECT_FALSE(hay_linea());
}

}  // namespace
}  // namespace lira::test
