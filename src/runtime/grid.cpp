#include "runtime/grid.h"

#include <algorithm>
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
    s.node.resize(n + 1);  // and one that stands for "none", so that links need no tests
  }
  // 0 not reached, 1 blocked or closed, 2 open: blocked cells start out as closed ones.
  unsigned char* state = s.state.data();
  std::memcpy(state, cells_.data(), n);
  const int none = static_cast<int>(n);
  std::fill(std::begin(s.filled), std::end(s.filled), 0);
  std::fill(s.head.begin(), s.head.end(), none);
  Scratch::Node* node = s.node.data();
  int* head = s.head.data();
  std::uint64_t* filled = s.filled;
  const unsigned char* cells = cells_.data();

  // Octile distance: consistent with the step costs, so the estimated total of the cells taken
  // from the ring never falls and a cell is final once taken.
  auto estimate = [&](int i) {
    const int dx = std::abs((i & (st - 1)) - 1 - tc), dy = std::abs((i >> shift) - 1 - tr);
    return diag ? straight_cost * (dx + dy) + (diagonal_cost - 2 * straight_cost) * std::min(dx, dy)
                : straight_cost * (dx + dy);
  };
  // Each open cell is in exactly one bucket's list, newest first; an empty bucket's head is none.
  auto link = [&](int i, int b) {
    const int q = head[b];
    node[i].next = q;
    node[i].prev = none;
    node[q].prev = i;
    head[b] = i;
    filled[b >> 6] |= std::uint64_t{1} << (b & 63);
  };
  auto unlink = [&](int i, int b) {
    const int p = node[i].prev, q = node[i].next;
    node[q].prev = p;
    (p == none ? head[b] : node[p].next) = q;
    filled[b >> 6] &= ~(std::uint64_t{head[b] == none} << (b & 63));
  };
  // The first filled bucket at or after `from` (one exists while cells are open).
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
  node[start].g = 0;
  node[start].came = -1;
  state[start] = 2;
  int bucket = estimate(start) & mask;
  link(start, bucket);
  int open = 1;
  bool found = false;
  while (open > 0) {
    bucket = next_bucket(bucket);
    const int cur = head[bucket];
    unlink(cur, bucket);
    --open;
    state[cur] = 1;
    if (cur == goal) { found = true; break; }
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
    const int gc = node[cur].g;
    while (look) {
      const int k = std::countr_zero(look);
      look &= look - 1;
      const int ni = cur + offset[k];
      const int ng = gc + (k < 4 ? straight_cost : diagonal_cost);
      const bool was_open = state[ni] == 2;
      if (was_open && ng >= node[ni].g) continue;  // a cell keeps its first route unless a shorter one comes
      const int h = estimate(ni);
      if (was_open) {
        unlink(ni, (node[ni].g + h) & mask);
      } else {
        state[ni] = 2;
        ++open;
      }
      node[ni].g = ng;
      node[ni].came = cur;
      link(ni, (ng + h) & mask);
    }
  }
  last_.start = start;
  last_.goal = goal;
  last_.diagonal = diag;
  last_.found = found;
  last_.cells = cells_;
  last_.chain.clear();
  if (found) {
    for (int i = node[goal].came; i != -1 && i != start; i = node[i].came) last_.chain.push_back(i);
    std::reverse(last_.chain.begin(), last_.chain.end());
  }
  return answer(found);
}

}  // namespace rt
