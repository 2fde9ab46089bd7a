#include "runtime/grid.h"

#include <algorithm>
#include <cmath>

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

Grid::Grid(int w, int h) : cols_(std::max(0, w / cell)), rows_(std::max(0, h / cell)),
                           cells_(static_cast<std::size_t>(cols_) * rows_, 0) {}

bool Grid::blocked(int c, int r) const {
  if (c < 0 || r < 0 || c >= cols_ || r >= rows_) return true;
  return cells_[static_cast<std::size_t>(r) * cols_ + c] != 0;
}

bool Grid::blocked_at(double x, double y) const {
  return blocked(static_cast<int>(std::floor(x / cell)), static_cast<int>(std::floor(y / cell)));
}

void Grid::clear() { std::fill(cells_.begin(), cells_.end(), 0); }

void Grid::set(int c, int r, bool b) {
  if (c < 0 || r < 0 || c >= cols_ || r >= rows_) return;
  cells_[static_cast<std::size_t>(r) * cols_ + c] = b ? 1 : 0;
}

void Grid::mark_rect(double l, double t, double r, double b) {
  if (r <= l || b <= t) return;
  int c0 = std::max(0, static_cast<int>(std::floor(l / cell)));
  int r0 = std::max(0, static_cast<int>(std::floor(t / cell)));
  // Right/bottom edges are exclusive: a box ending on a cell boundary does not touch the next cell.
  int c1 = std::min(cols_ - 1, static_cast<int>(std::ceil(r / cell)) - 1);
  int r1 = std::min(rows_ - 1, static_cast<int>(std::ceil(b / cell)) - 1);
  for (int y = r0; y <= r1; ++y)
    for (int x = c0; x <= c1; ++x) cells_[static_cast<std::size_t>(y) * cols_ + x] = 1;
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
  const std::size_t n = static_cast<std::size_t>(cols_) * rows_;
  const int start = sr * cols_ + sc, goal = tr * cols_ + tc;
  constexpr double sqrt2 = 1.41421356237309504880;

  Scratch& s = scratch_;
  if (s.stamp.size() != n) {
    s.g.assign(n, 0);
    s.h.assign(n, 0);
    s.came.assign(n, -1);
    s.heap_pos.assign(n, -1);
    s.stamp.assign(n, 0);
    s.generation = 0;
  }
  if (++s.generation == 0) {  // wrapped: forget every old stamp
    std::fill(s.stamp.begin(), s.stamp.end(), 0u);
    s.generation = 1;
  }
  const unsigned gen = s.generation;
  s.heap.clear();

  // Open nodes ordered by f, then h, then the order they were last improved in; closed nodes
  // have heap_pos -2. The order is total, so the search is the same whatever the heap shape.
  // Heap entries carry their keys so that sifting reads one array.
  auto better = [](const Open& a, const Open& b) {
    if (a.f != b.f) return a.f < b.f;
    if (a.h != b.h) return a.h < b.h;
    return a.seq < b.seq;
  };
  auto place = [&](std::size_t i, const Open& o) {
    s.heap[i] = o;
    s.heap_pos[o.node] = static_cast<int>(i);
  };
  auto sift_up = [&](std::size_t i) {
    const Open o = s.heap[i];
    while (i > 0) {
      const std::size_t parent = (i - 1) / 2;
      if (!better(o, s.heap[parent])) break;
      place(i, s.heap[parent]);
      i = parent;
    }
    place(i, o);
  };
  auto sift_down = [&](std::size_t i) {
    const Open o = s.heap[i];
    const std::size_t size = s.heap.size();
    while (true) {
      std::size_t child = 2 * i + 1;
      if (child >= size) break;
      if (child + 1 < size && better(s.heap[child + 1], s.heap[child])) ++child;
      if (!better(s.heap[child], o)) break;
      place(i, s.heap[child]);
      i = child;
    }
    place(i, o);
  };

  unsigned seq = 0;
  auto heuristic = [&](int c, int r) {
    const double dx = std::abs(c - tc), dy = std::abs(r - tr);
    return diag ? (std::max(dx, dy) - std::min(dx, dy)) + sqrt2 * std::min(dx, dy) : dx + dy;
  };
  auto open_node = [&](int node, int c, int r, double g, int parent) {
    if (s.stamp[node] != gen) {
      s.stamp[node] = gen;
      s.h[node] = heuristic(c, r);
      s.heap_pos[node] = -1;
    }
    s.g[node] = g;
    s.came[node] = parent;
    const Open o{g + s.h[node], s.h[node], seq++, node};
    if (s.heap_pos[node] < 0) {
      s.heap.push_back(o);
      sift_up(s.heap.size() - 1);
    } else {
      const std::size_t at = static_cast<std::size_t>(s.heap_pos[node]);
      s.heap[at] = o;
      sift_up(at);
    }
  };

  static constexpr int dc[8] = {1, -1, 0, 0, 1, 1, -1, -1};
  static constexpr int dr[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  open_node(start, sc, sr, 0, -1);
  bool found = false;
  while (!s.heap.empty()) {
    const int cur = s.heap.front().node;
    const Open last = s.heap.back();
    s.heap.pop_back();
    if (!s.heap.empty()) {
      s.heap[0] = last;
      sift_down(0);
    }
    s.heap_pos[cur] = -2;
    if (cur == goal) { found = true; break; }
    const int c = cur % cols_, r = cur / cols_;
    const double gc = s.g[cur];
    for (int k = 0; k < (diag ? 8 : 4); ++k) {
      const int nc = c + dc[k], nr = r + dr[k];
      if (blocked(nc, nr)) continue;
      if (k >= 4 && (blocked(c + dc[k], r) || blocked(c, r + dr[k]))) continue;  // no corner cutting
      const int ni = nr * cols_ + nc;
      const bool seen = s.stamp[ni] == gen;
      if (seen && s.heap_pos[ni] == -2) continue;
      const double ng = gc + (k >= 4 ? sqrt2 : 1.0);
      if (!seen || ng < s.g[ni] - 1e-9) open_node(ni, nc, nr, ng, cur);
    }
  }
  if (!found) return false;
  std::vector<int> chain;
  for (int i = s.came[goal]; i != -1 && i != start; i = s.came[i]) chain.push_back(i);
  out.points.reserve(chain.size() + 2);
  out.add(from.x, from.y);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    out.add((*it % cols_) * cell + cell / 2.0, (*it / cols_) * cell + cell / 2.0);
  out.add(to.x, to.y);
  return true;
}

}  // namespace rt
