// Walk grid (4 x 4 px cells from the room origin) and paths.
#pragma once
#include <vector>

#include "runtime/types.h"

namespace rt {

class Entity;

struct Path {
  std::vector<Point> points;
  void clear() { points.clear(); }
  void add(double x, double y) { points.push_back({x, y}); }
  int size() const { return static_cast<int>(points.size()); }
  double length() const;
  Point at_distance(double d) const;  // clamped to the path
};

class Grid {
 public:
  static constexpr int cell = 4;
  Grid() = default;
  // floor(room_w / 4) x floor(room_h / 4) cells.
  Grid(int room_width, int room_height);
  int columns() const { return cols_; }
  int rows() const { return rows_; }
  bool blocked(int col, int row) const;  // outside the grid counts as blocked
  bool blocked_at(double x, double y) const;
  void clear();
  void set(int col, int row, bool blocked);
  // Cells the room rectangle touches (right/bottom exclusive).
  void mark_rect(double left, double top, double right, double bottom);
  void mark_box(const Entity& e);   // by its bounding box
  void mark_mask(const Entity& e);  // by the cells its precise mask touches (the box if not precise)

  // A* over 8 neighbours (4 without diagonals); a diagonal step needs both orthogonal
  // neighbours free. Fills `out` with the exact start, the centres of the cells between and
  // the exact target. False (out cleared) when start or target is blocked, outside or unreachable.
  bool find_path(Point from, Point to, bool allow_diagonal, Path& out) const;

 private:
  // Search buffers kept between searches (a walk searches every frame the button is held).
  // Per grid, never shared: a copied grid starts with empty buffers of its own.
  struct Open { double f, h; unsigned seq; int node; };
  struct Scratch {
    std::vector<double> g, h;
    std::vector<int> came, heap_pos;
    std::vector<Open> heap;
    std::vector<unsigned> stamp;  // stamp == generation: the node was reached this search
    unsigned generation = 0;
    Scratch() = default;
    Scratch(const Scratch&) {}
    Scratch& operator=(const Scratch&) { return *this; }
  };
  int cols_ = 0, rows_ = 0;
  std::vector<unsigned char> cells_;
  mutable Scratch scratch_;
};

}  // namespace rt
