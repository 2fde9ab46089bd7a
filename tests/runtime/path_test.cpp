// Walk grid, A* and path following.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <queue>
#include <random>
#include <tuple>

#include "runtime/grid.h"
#include "runtime/rng.h"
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

// The path of a finished search: the exact start, the centres of the cells between, the target.
void walk_back(const std::vector<int>& came, int start, int goal, int cols, rt::Point from, rt::Point to, rt::Path& out) {
  const int cell = rt::Grid::cell;
  std::vector<int> chain;
  for (int i = came[goal]; i != -1 && i != start; i = came[i]) chain.push_back(i);
  out.add(from.x, from.y);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    out.add((*it % cols) * cell + cell / 2.0, (*it / cols) * cell + cell / 2.0);
  out.add(to.x, to.y);
}

// The first A* of the game: true step lengths in doubles, a lazy priority queue. The walks it
// chose are the ones the players know; the bucket search must find walks exactly as short.
bool first_astar(const rt::Grid& grid, rt::Point from, rt::Point to, bool diag, rt::Path& out) {
  out.clear();
  const int cols = grid.columns(), rows = grid.rows(), cell = rt::Grid::cell;
  auto cell_of = [&](double v) { return static_cast<int>(std::floor(v / cell)); };
  const int sc = cell_of(from.x), sr = cell_of(from.y), tc = cell_of(to.x), tr = cell_of(to.y);
  if (grid.blocked(sc, sr) || grid.blocked(tc, tr)) return false;
  const int n = cols * rows, start = sr * cols + sc, goal = tr * cols + tc;
  const double sqrt2 = std::sqrt(2.0);
  auto h = [&](int idx) {
    double dx = std::abs(idx % cols - tc), dy = std::abs(idx / cols - tr);
    return diag ? (std::max(dx, dy) - std::min(dx, dy)) + sqrt2 * std::min(dx, dy) : dx + dy;
  };
  std::vector<double> g(n, 1e300);
  std::vector<int> came(n, -1);
  std::vector<char> closed(n, 0);
  struct Node { double f, h; unsigned seq; int idx; };
  auto worse = [](const Node& a, const Node& b) {
    if (a.f != b.f) return a.f > b.f;
    if (a.h != b.h) return a.h > b.h;
    return a.seq > b.seq;
  };
  std::priority_queue<Node, std::vector<Node>, decltype(worse)> open(worse);
  unsigned seq = 0;
  g[start] = 0;
  open.push({h(start), h(start), seq++, start});
  const int dc[8] = {1, -1, 0, 0, 1, 1, -1, -1}, dr[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  bool found = false;
  while (!open.empty()) {
    Node cur = open.top();
    open.pop();
    if (closed[cur.idx]) continue;
    closed[cur.idx] = 1;
    if (cur.idx == goal) { found = true; break; }
    const int c = cur.idx % cols, r = cur.idx / cols;
    for (int k = 0; k < (diag ? 8 : 4); ++k) {
      int nc = c + dc[k], nr = r + dr[k];
      if (grid.blocked(nc, nr)) continue;
      if (k >= 4 && (grid.blocked(c + dc[k], r) || grid.blocked(c, r + dr[k]))) continue;
      int ni = nr * cols + nc;
      if (closed[ni]) continue;
      double ng = g[cur.idx] + (k >= 4 ? sqrt2 : 1.0);
      if (ng < g[ni] - 1e-9) {
        g[ni] = ng;
        came[ni] = cur.idx;
        open.push({ng + h(ni), h(ni), seq++, ni});
      }
    }
  }
  if (found) walk_back(came, start, goal, cols, from, to, out);
  return found;
}

// The walk's rule written plainly (a priority queue by estimated total, then the cell opened
// last; neighbours opened up, down, left, right, then the diagonals): the bucket search must
// choose exactly its paths, ties included.
bool plain_rule(const rt::Grid& grid, rt::Point from, rt::Point to, bool diag, rt::Path& out) {
  out.clear();
  const int cols = grid.columns(), rows = grid.rows(), cell = rt::Grid::cell;
  const int d1 = rt::Grid::straight_cost, d2 = rt::Grid::diagonal_cost;
  auto cell_of = [&](double v) { return static_cast<int>(std::floor(v / cell)); };
  const int sc = cell_of(from.x), sr = cell_of(from.y), tc = cell_of(to.x), tr = cell_of(to.y);
  if (grid.blocked(sc, sr) || grid.blocked(tc, tr)) return false;
  const int n = cols * rows, start = sr * cols + sc, goal = tr * cols + tc;
  auto h = [&](int idx) {
    const int dx = std::abs(idx % cols - tc), dy = std::abs(idx / cols - tr);
    return diag ? d1 * std::max(dx, dy) + (d2 - d1) * std::min(dx, dy) : d1 * (dx + dy);
  };
  std::vector<int> g(n, INT32_MAX), came(n, -1);
  std::vector<char> closed(n, 0);
  using Node = std::tuple<int, int, int>;  // estimated total, minus the opening order, cell
  std::priority_queue<Node, std::vector<Node>, std::greater<>> open;
  int seq = 0;
  g[start] = 0;
  open.push({h(start), -seq++, start});
  const int dc[8] = {0, 0, -1, 1, 1, 1, -1, -1}, dr[8] = {-1, 1, 0, 0, 1, -1, 1, -1};
  bool found = false;
  while (!open.empty()) {
    const int cur = std::get<2>(open.top());
    open.pop();
    if (closed[cur]) continue;
    closed[cur] = 1;
    if (cur == goal) { found = true; break; }
    const int c = cur % cols, r = cur / cols;
    for (int k = 0; k < (diag ? 8 : 4); ++k) {
      const int nc = c + dc[k], nr = r + dr[k];
      if (grid.blocked(nc, nr)) continue;
      if (k >= 4 && (grid.blocked(nc, r) || grid.blocked(c, nr))) continue;
      const int ni = nr * cols + nc;
      if (closed[ni]) continue;
      const int ng = g[cur] + (k >= 4 ? d2 : d1);
      if (ng < g[ni]) {
        g[ni] = ng;
        came[ni] = cur;
        open.push({ng + h(ni), -seq++, ni});
      }
    }
  }
  if (found) walk_back(came, start, goal, cols, from, to, out);
  return found;
}

// The length of the chain of cells a path walks (from the start cell's centre to the target
// cell's centre): what "shortest" means for the search.
double chain_length(rt::Path p) {
  auto centre = [](double v) { return std::floor(v / rt::Grid::cell) * rt::Grid::cell + rt::Grid::cell / 2.0; };
  p.points.front() = {centre(p.points.front().x), centre(p.points.front().y)};
  p.points.back() = {centre(p.points.back().x), centre(p.points.back().y)};
  return p.length();
}

TEST(Grid, BucketSearchFollowsItsRuleAndWalksAsShortAsTheFirstSearch) {
  // Open rooms (many equal paths: ties decide), cluttered ones, a zig-zag, odd sizes; the same
  // grid searched many times in a row (buffers reused), then a copy searched.
  rt::Rng rng;
  rng.set_fixed_seed(7);
  int compared = 0;
  for (int layout = 0; layout < 12; ++layout) {
    const int w = 40 + rng.irandom(400), h = 20 + rng.irandom(140);
    rt::Grid g(w, h);
    const int blocks = layout % 3 == 0 ? 0 : 5 + rng.irandom(60);
    for (int b = 0; b < blocks; ++b) {
      const double x = rng.irandom(w), y = rng.irandom(h);
      g.mark_rect(x, y, x + 4 + rng.irandom(40), y + 4 + rng.irandom(30));
    }
    if (layout == 11)
      for (int i = 1; i * 40 < w; ++i)
        i % 2 ? g.mark_rect(i * 40, 0, i * 40 + 4, h - 8) : g.mark_rect(i * 40, 8, i * 40 + 4, h);
    for (int q = 0; q < 30; ++q) {
      const rt::Point from{rng.irandom(w - 1) + 0.5, rng.irandom(h - 1) + 0.5};
      const rt::Point to{rng.irandom(w - 1) + 0.25, rng.irandom(h - 1) + 0.75};
      for (bool diag : {true, false}) {
        rt::Path want, got, first;
        const bool ok = plain_rule(g, from, to, diag, want);
        ASSERT_EQ(g.find_path(from, to, diag, got), ok) << "layout " << layout << " query " << q;
        ASSERT_EQ(got.points, want.points) << "layout " << layout << " query " << q;
        ASSERT_EQ(first_astar(g, from, to, diag, first), ok) << "layout " << layout << " query " << q;
        if (ok) {
          EXPECT_NEAR(chain_length(got), chain_length(first), 1e-9) << "layout " << layout << " query " << q;
        }
        compared += ok;
      }
    }
    rt::Grid copy = g;
    rt::Path a, b;
    EXPECT_EQ(copy.find_path({1, 1}, {w - 2.0, h - 2.0}, true, a), plain_rule(g, {1, 1}, {w - 2.0, h - 2.0}, true, b));
    EXPECT_EQ(a.points, b.points);
  }
  EXPECT_GT(compared, 200);  // most queries found a path, so paths were really compared
}

// A walk asks for its path on every frame the button is held: while both cells and the grid are
// as they were, the last answer is given again (between the new exact points) without a search;
// any change of cell or grid searches anew.
TEST(Grid, TheSameQuestionOnTheSameGridIsAnsweredWithoutASearch) {
  rt::Grid g(200, 80);
  g.mark_rect(60, 0, 68, 60);
  rt::Path first, again;
  ASSERT_TRUE(g.find_path({10, 30}, {150, 20}, true, first));
  const long long searched = g.searches();
  struct Case {
    const char* what;
    rt::Point from, to;
    std::function<void(rt::Grid&)> change;
    bool searches;
  };
  const Case cases[] = {
      {"the same points", {10, 30}, {150, 20}, nullptr, false},
      {"other points in the same cells", {9, 29.5}, {151.5, 22}, nullptr, false},
      {"the grid rebuilt the same", {10, 30}, {150, 20}, [](rt::Grid& x) { x.clear(); x.mark_rect(60, 0, 68, 60); }, false},
      {"a cell of the grid changed", {10, 30}, {150, 20}, [](rt::Grid& x) { x.set(30, 19, true); }, true},
      {"the start one cell on", {14, 30}, {150, 20}, nullptr, true},
      {"the target one cell on", {14, 30}, {154, 20}, nullptr, true},
  };
  long long before = searched;
  for (const Case& c : cases) {
    if (c.change) c.change(g);
    rt::Path got, fresh;
    const bool ok = g.find_path(c.from, c.to, true, got);
    EXPECT_EQ(g.searches() - before, c.searches ? 1 : 0) << c.what;
    before = g.searches();
    rt::Grid copy = g;  // a copy searches afresh: the answer it must give
    EXPECT_EQ(ok, copy.find_path(c.from, c.to, true, fresh)) << c.what;
    EXPECT_EQ(got.points, fresh.points) << c.what;
  }
}

// What a grid keeps between searches belongs to its own shape: a grid given the cells of one
// whose rows are another number of cells apart (as many cells in all, the target at the same
// index) searches them as a fresh grid does.
TEST(Grid, AGridGivenAnotherShapeSearchesItsOwnCells) {
  rt::Grid g(1000, 40);  // 250 x 10 cells, rows 256 apart
  rt::Path p;
  ASSERT_TRUE(g.find_path({2, 2}, {42, 22}, true, p));
  rt::Grid tall(500, 88);  // 125 x 22 cells, rows 128 apart: the cell of (42, 46) has that index
  tall.mark_rect(20, 8, 24, 80);
  tall.mark_rect(28, 0, 32, 40);
  rt::Grid fresh = tall;
  g = tall;
  rt::Path got, want;
  ASSERT_TRUE(fresh.find_path({2, 2}, {42, 46}, true, want));
  ASSERT_TRUE(g.find_path({2, 2}, {42, 46}, true, got));
  EXPECT_EQ(got.points, want.points);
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

// A world in one empty room.
struct PathFollowing : ::testing::Test {
  rt::World w;
  void SetUp() override {
    rt::RoomDef r;
    r.name = "r";
    w.add_room(r);
    w.start();
  }
};

struct Chain : rt::Entity {
  RT_KIND(Chain, rt::Entity)
  std::vector<std::pair<std::int64_t, rt::Point>> ends;  // frame and place of each end
  rt::Path next;
  bool relative_next = false;
  void on_path_end() override {
    ends.push_back({world().frame(), {x, y}});
    if (!next.points.empty()) {
      rt::Path p = next;
      next.clear();
      path_start(p, 2, !relative_next);
    }
  }
};

TEST_F(PathFollowing, EndsOnceAtTheLastPointAndAPathStartedAtTheEndIsFollowed) {
  rt::Path unit;
  unit.add(0, 0);
  unit.add(1, 0);
  // 0.1 a frame adds up to 0.9999999999999999 after ten frames: the end is still the tenth.
  auto* slow = w.create<Chain>(0, 0);
  slow->path_start(unit, 0.1, true);
  for (int i = 0; i < 30; ++i) w.tick();
  ASSERT_EQ(slow->ends.size(), 1u);
  EXPECT_EQ(slow->ends[0].first, 9);  // frame() counts from 0
  EXPECT_EQ(slow->ends[0].second, (rt::Point{1, 0}));

  rt::Path second;
  second.add(0, 0);
  second.add(0, 4);
  for (bool relative : {false, true}) {
    auto* c = w.create<Chain>(50, 50);
    c->next = second;
    c->relative_next = relative;
    rt::Path first;
    first.add(50, 50);
    first.add(54, 50);
    c->path_start(first, 2, true);
    const std::int64_t f0 = w.frame();
    for (int i = 0; i < 10; ++i) w.tick();
    ASSERT_EQ(c->ends.size(), 2u) << relative;
    EXPECT_EQ(c->ends[0].first - f0, 1);
    EXPECT_EQ(c->ends[1].first - f0, 3);
    // Relative: the second path begins where the first ended.
    EXPECT_EQ(c->ends[1].second, relative ? (rt::Point{54, 54}) : (rt::Point{0, 4})) << relative;
    EXPECT_FALSE(c->path_active);
  }
}

TEST_F(PathFollowing, AbsoluteAndRelativeWithChangingSpeed) {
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
