// Walk grid, A* and path following.
#include <gtest/gtest.h>

#include "runtime/grid.h"
#include "runtime/world.h"

namespace {

struct Case {
  const char* what;
  rt::Point from, to;
  bool found;
};

// 20 x 10 cells; a wall at column 10 from row 0 to row 8, leaving row 9 open.
rt::Grid walled() {
  rt::Grid g(80, 40);
  g.mark_rect(40, 0, 44, 36);
  return g;
}

TEST(Grid, FindsOrRefusesPaths) {
  rt::Grid g = walled();
  const Case cases[] = {
      {"around the wall", {2, 2}, {70, 2}, true},
      {"same cell", {1, 1}, {3, 3}, true},
      {"target blocked", {2, 2}, {41, 10}, false},
      {"start blocked", {42, 10}, {2, 2}, false},
      {"target outside the grid", {2, 2}, {90, 2}, false},
      {"negative coordinates", {2, 2}, {-1, 2}, false},
  };
  for (const Case& c : cases) {
    rt::Path p;
    EXPECT_EQ(g.find_path(c.from, c.to, true, p), c.found) << c.what;
    if (c.found) {
      ASSERT_GE(p.size(), 2) << c.what;
      EXPECT_EQ(p.points.front(), c.from) << c.what;
      EXPECT_EQ(p.points.back(), c.to) << c.what;
    } else {
      EXPECT_EQ(p.size(), 0) << c.what;
    }
  }
  g.mark_rect(40, 36, 44, 40);  // close the gap
  rt::Path p;
  EXPECT_FALSE(g.find_path({2, 2}, {70, 2}, true, p)) << "unreachable";
}

TEST(Grid, PathGoesThroughCellCentresAndAroundTheWall) {
  rt::Grid g = walled();
  rt::Path p;
  ASSERT_TRUE(g.find_path({2, 2}, {70, 2}, true, p));
  for (int i = 1; i + 1 < p.size(); ++i) {
    EXPECT_DOUBLE_EQ(std::fmod(p.points[i].x, 4), 2);
    EXPECT_DOUBLE_EQ(std::fmod(p.points[i].y, 4), 2);
    EXPECT_FALSE(g.blocked_at(p.points[i].x, p.points[i].y));
  }
  bool through_gap = false;
  for (auto& pt : p.points) through_gap |= pt.x == 42 && pt.y == 38;
  EXPECT_TRUE(through_gap);
}

TEST(Grid, NoCornerCutting) {
  // Two blocked cells touching at a corner: (1,0) and (0,1). From (0,0) to (1,1) the diagonal
  // would squeeze between them, so there is no way.
  rt::Grid g(8, 8);
  g.set(1, 0, true);
  g.set(0, 1, true);
  rt::Path p;
  EXPECT_FALSE(g.find_path({2, 2}, {6, 6}, true, p));
  // With one of them free, the path goes round through it instead of diagonally.
  g.set(1, 0, false);
  ASSERT_TRUE(g.find_path({2, 2}, {6, 6}, true, p));
  EXPECT_EQ(p.size(), 3);
  EXPECT_EQ(p.points[1], (rt::Point{6, 2}));
}

TEST(Grid, DiagonalsShortenPathsWhenAllowed) {
  rt::Grid g(40, 40);
  rt::Path d, o;
  ASSERT_TRUE(g.find_path({2, 2}, {38, 38}, true, d));
  ASSERT_TRUE(g.find_path({2, 2}, {38, 38}, false, o));
  EXPECT_EQ(d.size(), 10);  // start, 8 centres, target
  EXPECT_EQ(o.size(), 19);
}

TEST(Grid, RoomNotAMultipleOfFourStopsShort) {
  rt::Grid g(30, 18);  // 7 x 4 cells: x from 28 and y from 16 are outside
  EXPECT_EQ(g.columns(), 7);
  EXPECT_EQ(g.rows(), 4);
  rt::Path p;
  EXPECT_TRUE(g.find_path({1, 1}, {27, 15}, true, p));
  EXPECT_FALSE(g.find_path({1, 1}, {29, 1}, true, p));
  EXPECT_FALSE(g.find_path({1, 1}, {1, 17}, true, p));
}

TEST(Grid, MarksEntitiesByBoxOrByMask) {
  rt::World w;
  struct Thing : rt::Entity { RT_KIND(Thing, rt::Entity) };
  // An 8x8 sprite whose only solid pixels are a diagonal.
  std::vector<std::uint8_t> px(8 * 8 * 4, 0);
  for (int i = 0; i < 8; ++i) px[(i * 8 + i) * 4 + 3] = 255;
  auto diag = rt::Sprite::from_strip("diag", 8, 8, 1, px, 0, 0, true);
  auto* t = w.create<Thing>(8, 8);
  t->sprite_index = diag.get();
  rt::Grid g(32, 32);
  g.mark_mask(*t);
  EXPECT_TRUE(g.blocked(2, 2));
  EXPECT_TRUE(g.blocked(3, 3));
  EXPECT_FALSE(g.blocked(3, 2));
  g.clear();
  g.mark_box(*t);
  EXPECT_TRUE(g.blocked(3, 2));
  EXPECT_FALSE(g.blocked(4, 2));  // the box ends at x = 16, a cell boundary
}

struct Walker : rt::Entity {
  RT_KIND(Walker, rt::Entity)
  int ends = 0;
  void on_path_end() override { ++ends; }
};

TEST(PathFollowing, AbsoluteAndRelativeWithChangingSpeed) {
  rt::World w;
  rt::RoomDef r;
  r.name = "r";
  w.add_room(r);
  w.start();
  rt::Path p;
  p.add(10, 10);
  p.add(20, 10);
  p.add(20, 20);
  auto* a = w.create<Walker>(0, 0);
  a->path_start(p, 4, true);
  EXPECT_EQ(a->x, 10);
  w.tick();
  EXPECT_DOUBLE_EQ(a->x, 14);
  a->path_speed = 8;  // from the next frame on
  w.tick();
  EXPECT_DOUBLE_EQ(a->x, 20);
  EXPECT_DOUBLE_EQ(a->y, 12);
  for (int i = 0; i < 3; ++i) w.tick();
  EXPECT_EQ(a->ends, 1);
  EXPECT_FALSE(a->path_active);
  EXPECT_DOUBLE_EQ(a->y, 20);

  auto* b = w.create<Walker>(100, 100);
  b->path_start(p, 100, false);  // relative: first point at the entity
  w.tick();
  EXPECT_DOUBLE_EQ(b->x, 110);
  EXPECT_DOUBLE_EQ(b->y, 110);
  EXPECT_EQ(b->ends, 1);

  auto* c = w.create<Walker>(0, 0);
  c->path_start(p, 1, true);
  w.tick();
  c->path_end();
  w.tick();
  EXPECT_DOUBLE_EQ(c->x, 11);
  EXPECT_EQ(c->ends, 0);
}

}  // namespace
