#include "runtime/grid.h"

#include <algorithm>
#include <cmath>
#include <queue>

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
  const int n = cols_ * rows_;
  const int start = sr * cols_ + sc, goal = tr * cols_ + tc;
  constexpr double sqrt2 = 1.41421356237309504880;
  auto h = [&](int idx) {
    double dx = std::abs(idx % cols_ - tc), dy = std::abs(idx / cols_ - tr);
    return diag ? (std::max(dx, dy) - std::min(dx, dy)) + sqrt2 * std::min(dx, dy) : dx + dy;
  };
  std::vector<double> g(static_cast<std::size_t>(n), 1e300);
  std::vector<int> came(static_cast<std::size_t>(n), -1);
  std::vector<unsigned char> closed(static_cast<std::size_t>(n), 0);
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
  static constexpr int dc[8] = {1, -1, 0, 0, 1, 1, -1, -1};
  static constexpr int dr[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  bool found = false;
  while (!open.empty()) {
    Node cur = open.top();
    open.pop();
    if (closed[cur.idx]) continue;
    closed[cur.idx] = 1;
    if (cur.idx == goal) { found = true; break; }
    const int c = cur.idx % cols_, r = cur.idx / cols_;
    for (int k = 0; k < (diag ? 8 : 4); ++k) {
      int nc = c + dc[k], nr = r + dr[k];
      if (blocked(nc, nr)) continue;
      if (k >= 4 && (blocked(c + dc[k], r) || blocked(c, r + dr[k]))) continue;  // no corner cutting
      int ni = nr * cols_ + nc;
      if (closed[ni]) continue;
      double ng = g[cur.idx] + (k >= 4 ? sqrt2 : 1.0);
      if (ng < g[ni] - 1e-9) {
        g[ni] = ng;
        came[ni] = cur.idx;
        open.push({ng + h(ni), h(ni), seq++, ni});
      }
    }
  }
  if (!found) return false;
  std::vector<int> chain;
  for (int i = came[goal]; i != -1 && i != start; i = came[i]) chain.push_back(i);
  out.add(from.x, from.y);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    out.add((*it % cols_) * cell + cell / 2.0, (*it / cols_) * cell + cell / 2.0);
  out.add(to.x, to.y);
  return true;
}

}  // namespace rt
