// Walk grid (4 x 4 px cells from the room origin) and paths.
#pragma once
#include <cstdint>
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
  //
  // Steps cost 408 straight and 577 diagonally (577 / 408 is the square root of two to within
  // two millionths), so the paths are the shortest ones by true length and the open cells sit
  // in a ring of buckets by cost instead of a heap. Ties: among open cells of equal estimated
  // total, the one opened last is expanded first; a cell keeps the first route that reached it
  // unless a strictly shorter one comes; a cell opens its neighbours up, down, left, right, then
  // down-right, up-right, down-left, up-left. So of equally short walks she takes the one whose
  // diagonal steps come first, and a horizontal step before a vertical one.
  //
  // The answer depends on the start and target cells and the grid alone: asked again with both
  // cells and every cell of the grid as they were (a walk asks on every frame the button is
  // held), the last search's cells are given again, between the new exact start and target.
  bool find_path(Point from, Point to, bool allow_diagonal, Path& out) const;
  // Searches made, the answers given again not counted (to measure).
  long long searches() const { return searches_; }

  static constexpr int straight_cost = 408, diagonal_cost = 577;

 private:
  // Cells are kept with a border of blocked cells around the grid, so that a neighbour is
  // always an index into the array.
  int index(int col, int row) const { return ((row + 1) << shift_) + col + 1; }

  // Search buffers kept between searches (a walk searches every frame the button is held).
  // Per grid, never shared: a copied grid starts with empty buffers of its own.
  static constexpr int ring_size = 2048;  // more than the largest rise of cost plus estimate in one step
  struct Scratch {
    struct Entry { int cell, next; };  // next: the entry below it in its bucket, -1 for none
    std::vector<unsigned char> state;  // closed or blocked
    std::vector<int> g, came;          // the best route yet to each cell and where it came from
    std::vector<int> now;              // the cells opened with the estimated total being taken
    std::vector<Entry> entry;
    int head[ring_size];  // a filled bucket's newest entry
    std::uint64_t filled[ring_size / 64] = {};
    // The estimate of every cell to the target `goal` by the moves `diagonal`, on rows 1 << shift
    // cells apart.
    std::vector<int> estimate;
    int goal = -1, shift = 0;
    bool diagonal = false;
    Scratch() = default;
    Scratch(const Scratch&) {}
    Scratch& operator=(const Scratch&) { return *this; }
  };
  // The last search: its cells, moves, answer and chain of cells, and the grid it was made on.
  // Not copied: a copied grid searches afresh.
  struct Last {
    int start = -1, goal = -1;
    bool diagonal = false, found = false;
    std::vector<unsigned char> cells;
    std::vector<int> chain;  // cell indices from the start's neighbour to the target's
    Last() = default;
    Last(const Last&) {}
    Last& operator=(const Last&) { return *this; }
  };
  int cols_ = 0, rows_ = 0, shift_ = 1, stride_ = 2;
  std::vector<unsigned char> cells_ = std::vector<unsigned char>(4, 1);
  mutable Scratch scratch_;
  mutable Last last_;
  mutable long long searches_ = 0;
};

}  // namespace rt
