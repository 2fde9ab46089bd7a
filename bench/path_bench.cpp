// The walk search across the widest room with a long detour, against breadth-first searches of
// the same grid in the same run (the floor for any search that visits every cell), and across
// an open street.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <queue>
#include <vector>

#include "headless_game.h"
#include "player/player.h"
#include "runtime/grid.h"

namespace {

constexpr int kCell = rt::Grid::cell;

// 960 x 160 room (240 x 40 cells) with walls that force a zig-zag detour across the room.
rt::Grid detour_grid() {
  rt::Grid g(960, 160);
  for (int i = 1; i < 12; ++i) {
    const double x = i * 80;
    if (i % 2) g.mark_rect(x, 0, x + 8, 148);   // open at the bottom
    else g.mark_rect(x, 12, x + 8, 160);        // open at the top
  }
  g.mark_rect(300, 60, 340, 100);
  return g;
}
const rt::Point kFrom{6, 80}, kTo{954, 80};

// Every iteration a search of its own: the start alternates between two neighbouring cells (the
// grid gives its last answer again when asked the same).
void BM_DetourSearch(benchmark::State& state) {
  rt::Grid g = detour_grid();
  rt::Path p;
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    bool ok = g.find_path({kFrom.x + (odd ? rt::Grid::cell : 0), kFrom.y}, kTo, true, p);
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("no path");
  }
  state.counters["points"] = p.size();
  state.counters["length"] = p.length();
}
BENCHMARK(BM_DetourSearch)->Unit(benchmark::kMicrosecond);

// The same, with the target alternating between two neighbouring cells too: nothing kept for
// the target serves (a click elsewhere rather than a held walk).
void BM_DetourSearchNewTarget(benchmark::State& state) {
  rt::Grid g = detour_grid();
  rt::Path p;
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    bool ok = g.find_path({kFrom.x + (odd ? rt::Grid::cell : 0), kFrom.y}, {kTo.x, kTo.y + (odd ? rt::Grid::cell : 0)}, true, p);
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("no path");
  }
  state.counters["points"] = p.size();
}
BENCHMARK(BM_DetourSearchNewTarget)->Unit(benchmark::kMicrosecond);

// Breadth-first over the same moves (8 neighbours, no corner cutting), written plainly.
bool simple_bfs(const rt::Grid& g, rt::Point from, rt::Point to, rt::Path& out) {
  out.clear();
  const int cols = g.columns();
  const int sc = static_cast<int>(from.x) / kCell, sr = static_cast<int>(from.y) / kCell;
  const int tc = static_cast<int>(to.x) / kCell, tr = static_cast<int>(to.y) / kCell;
  if (g.blocked(sc, sr) || g.blocked(tc, tr)) return false;
  std::vector<int> came(static_cast<std::size_t>(cols) * g.rows(), -2);
  std::queue<int> q;
  const int start = sr * cols + sc, goal = tr * cols + tc;
  came[start] = -1;
  q.push(start);
  static constexpr int dc[8] = {1, -1, 0, 0, 1, 1, -1, -1}, dr[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  while (!q.empty()) {
    const int cur = q.front();
    q.pop();
    if (cur == goal) break;
    const int c = cur % cols, r = cur / cols;
    for (int k = 0; k < 8; ++k) {
      const int nc = c + dc[k], nr = r + dr[k];
      if (g.blocked(nc, nr) || (k >= 4 && (g.blocked(nc, r) || g.blocked(c, nr)))) continue;
      const int ni = nr * cols + nc;
      if (came[ni] != -2) continue;
      came[ni] = cur;
      q.push(ni);
    }
  }
  if (came[goal] == -2) return false;
  std::vector<int> chain;
  for (int i = came[goal]; i != -1 && i != start; i = came[i]) chain.push_back(i);
  out.add(from.x, from.y);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    out.add((*it % cols) * kCell + kCell / 2.0, (*it / cols) * kCell + kCell / 2.0);
  out.add(to.x, to.y);
  return true;
}

// Breadth-first as tight as it gets: a copy of the grid with a blocked border (no bounds
// checks), flat arrays reused between searches, a byte per cell for "seen".
class TightBfs {
 public:
  explicit TightBfs(const rt::Grid& g) : cols_(g.columns()), rows_(g.rows()), stride_(cols_ + 2) {
    cells_.assign(static_cast<std::size_t>(stride_) * (rows_ + 2), 1);
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < cols_; ++c) cells_[index(c, r)] = g.blocked(c, r) ? 1 : 0;
    seen_.resize(cells_.size());
    came_.resize(cells_.size());
    queue_.resize(cells_.size());
  }
  bool search(rt::Point from, rt::Point to, rt::Path& out) {
    out.clear();
    const int start = index(static_cast<int>(from.x) / kCell, static_cast<int>(from.y) / kCell);
    const int goal = index(static_cast<int>(to.x) / kCell, static_cast<int>(to.y) / kCell);
    if (cells_[start] || cells_[goal]) return false;
    std::memcpy(seen_.data(), cells_.data(), cells_.size());  // blocked cells count as seen
    const int s = stride_;
    const int off[8] = {1, -1, s, -s, s + 1, -s + 1, s - 1, -s - 1};
    const unsigned char* cell = cells_.data();
    int head = 0, tail = 0;
    queue_[tail++] = start;
    seen_[start] = 1;
    came_[start] = -1;
    while (head < tail) {
      const int cur = queue_[head++];
      if (cur == goal) break;
      const bool e = !cell[cur + 1], w = !cell[cur - 1], so = !cell[cur + s], n = !cell[cur - s];
      const bool ok[8] = {e, w, so, n, so && e, n && e, so && w, n && w};
      for (int k = 0; k < 8; ++k) {
        const int ni = cur + off[k];
        if (!ok[k] || seen_[ni]) continue;
        seen_[ni] = 1;
        came_[ni] = cur;
        queue_[tail++] = ni;
      }
    }
    if (!seen_[goal]) return false;
    chain_.clear();
    for (int i = came_[goal]; i != -1 && i != start; i = came_[i]) chain_.push_back(i);
    out.points.reserve(chain_.size() + 2);
    out.add(from.x, from.y);
    for (auto it = chain_.rbegin(); it != chain_.rend(); ++it)
      out.add((*it % s - 1) * kCell + kCell / 2.0, (*it / s - 1) * kCell + kCell / 2.0);
    out.add(to.x, to.y);
    return true;
  }

 private:
  int index(int c, int r) const { return (r + 1) * stride_ + c + 1; }
  int cols_, rows_, stride_;
  std::vector<unsigned char> cells_, seen_;
  std::vector<int> came_, queue_, chain_;
};

void BM_DetourBreadthFirstSimple(benchmark::State& state) {
  rt::Grid g = detour_grid();
  rt::Path p;
  for (auto _ : state) {
    bool ok = simple_bfs(g, kFrom, kTo, p);
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("no path");
  }
  state.counters["points"] = p.size();
}
BENCHMARK(BM_DetourBreadthFirstSimple)->Unit(benchmark::kMicrosecond);

void BM_DetourBreadthFirstTight(benchmark::State& state) {
  rt::Grid g = detour_grid();
  TightBfs bfs(g);
  rt::Path p;
  for (auto _ : state) {
    bool ok = bfs.search(kFrom, kTo, p);
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("no path");
  }
  state.counters["points"] = p.size();
}
BENCHMARK(BM_DetourBreadthFirstTight)->Unit(benchmark::kMicrosecond);

// Today's streets: an open 960 x 160 room, walked from one end of the pavement to the other.
void BM_StreetSearch(benchmark::State& state) {
  rt::Grid g(960, 160);
  g.mark_rect(0, 0, 960, 122);  // house fronts
  rt::Path p;
  for (auto _ : state) {
    bool ok = g.find_path({10, 150}, {950, 126}, true, p);
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("no path");
  }
}
BENCHMARK(BM_StreetSearch)->Unit(benchmark::kMicrosecond);

// A walk with the button held: every frame she asks for her path to the pointer again (the grid
// rebuilt first). Measured per frame of the held walk across the widest street; `searches` is
// the searches a frame makes (where the grid can say).
template <class G>
double searches_of(const G& g) {
  if constexpr (requires { g.searches(); }) return static_cast<double>(g.searches());
  else return -1;
}

void BM_HeldWalkFrame(benchmark::State& state) {
  rt::BackendOptions o;
  bench::HeadlessGame g(o);
  g.frames(300);  // the logo, then the title
  auto& st = lira::game(*g.world).st;
  st.trama = 3;
  st.bolso = 1;
  g.enter("calle_6");
  g.frames(30);
  const double start_searches = searches_of(lira::game(*g.world).grid);
  long long frames = 0;
  bool right = true;
  g.world->input().left_button(true);
  for (auto _ : state) {
    // Along the pavement between two points and back, the pointer on the road ahead of her
    // (each search falls back to the walk line), clear of the passages at the street's ends.
    const double target = right ? 760 : 200;
    const auto* her = g.world->first<lira::obj_player>();
    if (her && std::abs(her->x - target) < 20) right = !right;
    g.world->input().move_pointer_view(std::clamp(target - g.world->view().x, 0.0, 283.0), 158);
    g.backend->frame(*g.world);
    ++frames;
  }
  state.counters["room"] = g.world->room_number();  // still calle_6
  const double searched = searches_of(lira::game(*g.world).grid) - start_searches;
  state.counters["searches_per_frame"] = start_searches < 0 ? -1 : searched / static_cast<double>(frames);
}
BENCHMARK(BM_HeldWalkFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

