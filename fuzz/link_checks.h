// Whether a chain's links hold on a table of candidates, checked from the
// table alone and not from the finders' own graph, for solver_fuzz and the
// chains' tests alike.
#pragma once

#include <algorithm>
#include <vector>

#include "techniques.h"

// A node's cells: its own, then a group's others.
inline std::vector<int> CellsOfLink(const TLink& link) {
  std::vector<int> cells = link.group;
  cells.insert(cells.begin(), link.cell);
  return cells;
}

// A strong link: the two nodes are a cell's only two candidates, or together
// all of a digit's places in some unit.
inline bool StrongHolds(const TCandidates& k, const TLink& a, const TLink& b) {
  std::vector<int> both = CellsOfLink(a);
  const std::vector<int> cb = CellsOfLink(b);
  if (both.size() == 1 && cb.size() == 1 && both[0] == cb[0])
    return a.digit != b.digit && k.open[both[0]] == ((1u << a.digit) | (1u << b.digit));
  if (a.digit != b.digit) return false;
  both.insert(both.end(), cb.begin(), cb.end());
  std::sort(both.begin(), both.end());
  for (const TUnit& unit : Units()) {
    std::vector<int> places;
    for (int c : unit)
      if (k.open[c] >> a.digit & 1) places.push_back(c);
    std::sort(places.begin(), places.end());
    if (places == both) return true;
  }
  return false;
}

// A weak link: the two nodes cannot both be true.
inline bool WeakHolds(const TLink& a, const TLink& b) {
  const std::vector<int> ca = CellsOfLink(a), cb = CellsOfLink(b);
  if (ca.size() == 1 && cb.size() == 1 && ca[0] == cb[0]) return a.digit != b.digit;
  if (a.digit != b.digit) return false;
  for (int x : ca)
    for (int y : cb)
      if (x == y || !Sees(x, y)) return false;
  return true;
}
