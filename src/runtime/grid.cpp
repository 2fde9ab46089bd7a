#include "runtime/grid.h"

#include <algorithm>
#include <climits>
#include <bit>
#include <cstdlib>
#include <cmath>
#include <cstring>

#include "runtime/entity.h"

namespace rt {

double Path::length() const {
  double d = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    d += point_distance(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  return d;
}

Point Path::at_distance(double d) const {
  if (points.empty()) return {};
  if (d <= 0) return points.front();
  for (std::size_t i = 1; i < points.size(); ++i) {
    double seg = point_distance(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    if (d <= seg && seg > 0) {
      double t = d / seg;
      return {points[i - 1].x + (points[i].x - points[i - 1].x) * t, points[i - 1].y + (points[i].y - points[i - 1].y) * t};
    }
    d -= seg;
  }
  return points.back();
}

Grid::Grid(int w, int h) : cols_(std::max(0, w / cell)), rows_(std::max(0, h / cell)) {
  // Rows a power of two apart, so that a cell's column and row are a mask and a shift away.
  while ((1 << shift_) < cols_ + 2) ++shift_;
  stride_ = 1 << shift_;
  cells_.assign(static_cast<std::size_t>(stride_) * (rows_ + 2), 1);
  clear();
}

bool Grid::blocked(int c, int r) const {
  if (c < 0 || r < 0 || c >= cols_ || r >= rows_) return true;
  return cells_[index(c, r)] != 0;
}

bool Grid::blocked_at(double x, double y) const {
  return blocked(static_cast<int>(std::floor(x / cell)), static_cast<int>(std::floor(y / cell)));
}

void Grid::clear() {
  for (int r = 0; r < rows_; ++r) std::fill_n(cells_.begin() + index(0, r), cols_, 0);
}

void Grid::set(int c, int r, bool b) {
  if (c < 0 || r < 0 || c >= cols_ || r >= rows_) return;
  cells_[index(c, r)] = b ? 1 : 0;
}

void Grid::mark_rect(double l, double t, double r, double b) {
  if (r <= l || b <= t) return;
  int c0 = std::max(0, static_cast<int>(std::floor(l / cell)));
  int r0 = std::max(0, static_cast<int>(std::floor(t / cell)));
  // Right/bottom edges are exclusive: a box ending on a cell boundary does not touch the next cell.
  int c1 = std::min(cols_ - 1, static_cast<int>(std::ceil(r / cell)) - 1);
  int r1 = std::min(rows_ - 1, static_cast<int>(std::ceil(b / cell)) - 1);
  if (c1 < c0) return;
  for (int y = r0; y <= r1; ++y) std::fill_n(cells_.begin() + index(c0, y), c1 - c0 + 1, 1);
}

void Grid::mark_box(const Entity& e) {
  Box b = e.bbox();
  mark_rect(b.left, b.top, b.right, b.bottom);
}

void Grid::mark_mask(const Entity& e) {
  const Sprite* s = e.collision_sprite();
  if (!s || !s->precise) {
    mark_box(e);
    return;
  }
  int frame = s->frame_for(e.image_index);
  for (int py = s->bbox_top; py <= s->bbox_bottom; ++py)
    for (int px = s->bbox_left; px <= s->bbox_right; ++px) {
      if (!s->solid_at(frame, px, py)) continue;
      double x1 = e.x + (px - s->xorigin) * e.image_xscale, x2 = e.x + (px + 1 - s->xorigin) * e.image_xscale;
      double y1 = e.y + (py - s->yorigin) * e.image_yscale, y2 = e.y + (py + 1 - s->yorigin) * e.image_yscale;
      mark_rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    }
}

bool Grid::find_path(Point from, Point to, bool diag, Path& out) const {
  out.clear();
  auto cell_of = [](double v) { return static_cast<int>(std::floor(v / cell)); };
  const int sc = cell_of(from.x), sr = cell_of(from.y), tc = cell_of(to.x), tr = cell_of(to.y);
  if (blocked(sc, sr) || blocked(tc, tr)) return false;
  const int start = index(sc, sr), goal = index(tc, tr);
  const int st = stride_, shift = shift_;
  auto answer = [&](bool found) {
    if (!found) return false;
    out.points.reserve(last_.chain.size() + 2);
    out.add(from.x, from.y);
    for (int i : last_.chain) out.add(((i & (st - 1)) - 1) * cell + cell / 2.0, ((i >> shift) - 1) * cell + cell / 2.0);
    out.add(to.x, to.y);
    return true;
  };
  if (last_.start == start && last_.goal == goal && last_.diagonal == diag && last_.cells == cells_)
    return answer(last_.found);
  ++searches_;

  Scratch& s = scratch_;
  const std::size_t n = cells_.size();
  if (s.state.size() != n) {
    s.state.resize(n);
    s.g.resize(n);
    s.came.resize(n);
    s.now.resize(n);
    s.entry.resize(n);
  }
  // 1 blocked or closed (blocked cells start out as closed ones), else 0; a cell not reached yet
  // has the largest route.
  unsigned char* state = s.state.data();
  std::memcpy(state, cells_.data(), n);
  std::fill(std::begin(s.filled), std::end(s.filled), 0);
  std::fill(s.g.begin(), s.g.end(), INT_MAX);
  int* g = s.g.data();
  int* came = s.came.data();
  int* head = s.head;
  std::uint64_t* filled = s.filled;
  const unsigned char* cells = cells_.data();

  // The estimate of every cell, kept while the target and the moves stay (a held walk asks
  // again and again with the same target). Octile distance: consistent with the step costs, so
  // the estimated total of the cells taken never falls, a cell is final once taken, and no cell
  // opened while the cells of one total are being taken gets a lower total than theirs.
  if (s.goal != goal || s.diagonal != diag || s.shift != shift || s.estimate.size() != n) {
    s.estimate.resize(n);
    s.goal = goal;
    s.diagonal = diag;
    s.shift = shift;
    // Along a row the estimate falls by one step at a time towards the target's column and rises
    // after it: by a straight step while the column is farther than the row (dx > dy), else by
    // the diagonal's extra over a straight one (dx <= dy); without diagonals always by a straight
    // step. So a row is four runs of evenly spaced values.
    const int side = diag ? diagonal_cost - straight_cost : straight_cost;
    const int c0 = tc + 1;  // the target's column in the bordered row
    for (int r = 0; r < rows_ + 2; ++r) {
      const int dy = std::abs(r - 1 - tr);
      int* row = s.estimate.data() + (static_cast<std::size_t>(r) << shift);
      const int far_left = std::clamp(c0 - dy, 0, st), near_right = std::clamp(c0 + dy + 1, 0, st);
      const int c1 = std::min(c0, st);
      for (int c = 0; c < far_left; ++c) row[c] = straight_cost * (c0 - c) + side * dy;
      for (int c = far_left; c < c1; ++c) row[c] = straight_cost * dy + side * (c0 - c);
      for (int c = c1; c < near_right; ++c) row[c] = straight_cost * dy + side * (c - c0);
      for (int c = near_right; c < st; ++c) row[c] = straight_cost * (c - c0) + side * dy;
    }
  }
  const int* estimate = s.estimate.data();

  // The open cells by estimated total: a ring of buckets, each a list of entries, newest first.
  // A cell given a shorter route is entered again in its new bucket; its old entry stays where it
  // was and is passed over when it comes up (the cell was taken from its new bucket before).
  // Cells opened with the very total being taken go on a stack of their own (`now`): they are
  // the newest of that total, so they are taken before the rest of its bucket.
  Scratch::Entry* entry = s.entry.data();
  int entries = 0, waiting = 0;
  auto enter = [&](int i, int b) {
    const std::uint64_t bit = std::uint64_t{1} << (b & 63);
    std::uint64_t& word = filled[b >> 6];
    entry[entries] = {i, (word & bit) ? head[b] : -1};
    head[b] = entries++;
    word |= bit;
    ++waiting;
  };
  // The first filled bucket at or after `from` (one exists while entries are waiting).
  auto next_bucket = [&](int from_b) {
    int w = from_b >> 6;
    std::uint64_t bits = filled[w] & (~std::uint64_t{0} << (from_b & 63));
    while (!bits) {
      w = (w + 1) & (ring_size / 64 - 1);
      bits = filled[w];
    }
    return (w << 6) | std::countr_zero(bits);
  };

  // Up, down, left, right, then down-right, up-right, down-left, up-left.
  const int offset[8] = {-st, st, -1, 1, st + 1, -st + 1, st - 1, -st - 1};
  constexpr int mask = ring_size - 1;
  int* now = s.now.data();
  int on_now = 0;
  int total = estimate[start];  // the estimated total being taken
  int bucket = total & mask;
  int walk = -1;                // the next entry of the bucket being taken
  g[start] = 0;
  came[start] = -1;
  enter(start, bucket);
  bool found = false;
  for (;;) {
    int cur;
    if (on_now > 0) {
      cur = now[--on_now];
    } else {
      if (walk < 0) {
        if (waiting == 0) break;
        // A bucket gets no entries while it is taken: its list is walked as it stands.
        bucket = next_bucket(bucket);
        walk = head[bucket];
        filled[bucket >> 6] &= ~(std::uint64_t{1} << (bucket & 63));
        total = -1;
      }
      cur = entry[walk].cell;
      walk = entry[walk].next;
      --waiting;
      if (state[cur] == 1) continue;  // an old entry
      if (total < 0) total = g[cur] + estimate[cur];
    }
    state[cur] = 1;
    if (cur == goal) { found = true; break; }
    // Room for the entries this cell may add.
    if (entries + 8 > static_cast<int>(s.entry.size())) {
      s.entry.resize(s.entry.size() * 2);
      entry = s.entry.data();
    }
    // The neighbours worth a look, as bits: not closed, and a diagonal only past two free
    // straight cells (no corner cutting).
    const unsigned char* sc_ = state + cur;
    unsigned look = unsigned{sc_[-st] != 1} | unsigned{sc_[st] != 1} << 1 | unsigned{sc_[-1] != 1} << 2 |
                    unsigned{sc_[1] != 1} << 3;
    if (diag) {
      const bool up = !cells[cur - st], down = !cells[cur + st], left = !cells[cur - 1], right = !cells[cur + 1];
      look |= unsigned{down && right && sc_[st + 1] != 1} << 4 | unsigned{up && right && sc_[-st + 1] != 1} << 5 |
              unsigned{down && left && sc_[st - 1] != 1} << 6 | unsigned{up && left && sc_[-st - 1] != 1} << 7;
    }
    const int gc = g[cur];
    while (look) {
      const int k = std::countr_zero(look);
      look &= look - 1;
      const int ni = cur + offset[k];
      const int ng = gc + (k < 4 ? straight_cost : diagonal_cost);
      if (ng >= g[ni]) continue;  // a cell keeps its first route unless a shorter one comes
      g[ni] = ng;
      came[ni] = cur;
      const int f = ng + estimate[ni];
      if (f == total) now[on_now++] = ni;
      else enter(ni, f & mask);
    }
  }
  last_.start = start;
  last_.goal = goal;
  last_.diagonal = diag;
  last_.found = found;
  last_.cells = cells_;
  last_.chain.clear();
  if (found) {
    for (int i = came[goal]; i != -1 && i != start; i = came[i]) last_.chain.push_back(i);
    std::reverse(last_.chain.begin(), last_.chain.end());
  }
  return answer(found);
}

}  // namespace rt
