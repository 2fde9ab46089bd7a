// Tiny helpers for ordered lists kept in std::vector.
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace rt {

// Index of the first element equal to value, or -1.
template <class T, class U>
int index_of(const std::vector<T>& list, const U& value) {
  auto it = std::find(list.begin(), list.end(), value);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Removes the element at index; out-of-range indexes do nothing.
template <class T>
void remove_at(std::vector<T>& list, int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < list.size()) list.erase(list.begin() + index);
}

}  // namespace rt
