// Iterated local search; see mask_search.h for the outline.
#include "mask_search.h"

#include <algorithm>
#include <random>
#include <utility>

// A mask that a half turn maps onto itself has at most one other orientation, so the mask and its
// quarter turn cover all four turns. If the two are equal, known_ turns the second away.
void TMaskPool::Add(const TMask& mask, int unique) {
  for (const TMask& m : {mask, QuarterTurn(mask)}) {
    const std::string text = m.to_string();
    if (known_.contains(text)) continue;
    // In a full pool a newcomer must beat the smallest (count, text) pair. With keep 2 and counts
    // 50 and 40 held, a 39 stops here, while a 45 enters and pushes the 40 out of both sets, which
    // must go on naming the same masks.
    if (ranked_.size() >= keep_ && std::make_pair(unique, text) <= *ranked_.begin()) continue;
    ranked_.emplace(unique, text);
    known_.insert(text);
    if (ranked_.size() > keep_) {
      known_.erase(ranked_.begin()->second);
      ranked_.erase(ranked_.begin());
    }
  }
}

void TMaskPool::Merge(const TMaskPool& other) {
  // Add offers the quarter turn again too, so a turn that the other pool had no room for can still
  // get in here.
  for (const auto& [unique, text] : other.ranked_) Add(TMask(text), unique);
}

std::vector<std::pair<TMask, int>> TMaskPool::Best() const {
  std::vector<std::pair<TMask, int>> best;
  for (auto it = ranked_.rbegin(); it != ranked_.rend(); ++it)
    best.emplace_back(TMask(it->second), it->first);
  return best;
}

namespace {

class TSearch {
 public:
  TSearch(TShareEvaluator& evaluator, const TSearchPlan& plan, TMaskPool& pool)
      : evaluator_(evaluator), plan_(plan), pool_(pool), engine_(plan.seed) {}

  void Run() {
    // A pair is named by its cell of lower index, 0..39 (the centre is 40).
    std::vector<int> pairs(40);
    for (int p = 0; p < 40; ++p) pairs[p] = p;
    if (plan_.start) {
      for (const int p : pairs) ((*plan_.start)[p] ? on_ : off_).push_back(p);
    } else {
      Shuffle(pairs);
      // For 25 givens this chooses 12 pairs and Mask() adds the centre. Later moves only swap
      // between on_ and off_, so the number of givens stays fixed.
      const size_t chosen = static_cast<size_t>(plan_.givens / 2);
      on_.assign(pairs.begin(), pairs.begin() + static_cast<long>(chosen));
      off_.assign(pairs.begin() + static_cast<long>(chosen), pairs.end());
    }
    score_ = FullScore(Mask());
    Climb();
    while (spent_ < plan_.budget) {
      const auto on = on_, off = off_;
      const double score = score_;
      const int moves = 1 + static_cast<int>(engine_() % static_cast<uint64_t>(plan_.shake));
      for (int m = 0; m < moves; ++m)
        std::swap(on_[engine_() % on_.size()], off_[engine_() % off_.size()]);
      score_ = FullScore(Mask());
      Climb();
      // A tie keeps the new mask, so the search can drift between masks of equal score. The old
      // score returns with its pairs because the next comparison relies on score_ matching on_ and
      // off_.
      if (score_ < score) {  // the shake led lower: back to the old top
        on_ = on;
        off_ = off;
        score_ = score;
      }
    }
  }

 private:
  TMask Mask() const {
    TMask mask;
    mask[40] = plan_.givens % 2 == 1;
    for (const int p : on_) mask[p] = mask[HalfTurnPartner(p)] = true;
    return mask;
  }

  template <typename T>
  void Shuffle(std::vector<T>& v) {
    for (size_t i = v.size() - 1; i > 0; --i) std::swap(v[i], v[engine_() % (i + 1)]);
  }

  double Score(const TShareEvaluator::TCount& count) const {
    return count.unique + plan_.nearWeight * count.missOne;
  }

  double FullScore(const TMask& mask) {
    const TShareEvaluator::TCount count = evaluator_.Count(mask, plan_.nearWeight > 0);
    spent_ += count.grids;
    // The pool ranks by one-solution grids alone, even when near misses steer the climb. Previews
    // stay out of it, since their counts cover just one slice.
    pool_.Add(mask, count.unique);
    return Score(count);
  }

  double PreviewScore(const TMask& mask, int part) {
    const TShareEvaluator::TCount count =
        evaluator_.Count(mask, part, plan_.parts, plan_.nearWeight > 0);
    spent_ += count.grids;
    return Score(count);
  }

  // Takes improving moves until none is left (or the budget is spent).
  void Climb() {
    // Moves are positions in on_ and off_, not pair numbers, so the list stays valid after swaps:
    // 12 chosen and 28 open pairs give 336 moves.
    std::vector<std::pair<size_t, size_t>> moves;
    for (size_t a = 0; a < on_.size(); ++a)
      for (size_t b = 0; b < off_.size(); ++b) moves.emplace_back(a, b);
    for (bool improved = true; improved && spent_ < plan_.budget;) {
      improved = false;
      // The current mask and its rivals must be previewed on the same slice to be comparable. Each
      // pass draws a slice anew, so a move that one slice rejects may pass on another.
      const int part = static_cast<int>(engine_() % static_cast<uint64_t>(plan_.parts));
      const double preview = PreviewScore(Mask(), part);
      Shuffle(moves);
      for (const auto& [a, b] : moves) {
        if (spent_ >= plan_.budget) return;
        std::swap(on_[a], off_[b]);
        if (PreviewScore(Mask(), part) >= preview) {
          const double score = FullScore(Mask());
          if (score > score_) {
            score_ = score;
            improved = true;
            // Leaving here skips the undo below, which keeps the improving swap. The pass must
            // restart because preview still describes the mask before it.
            break;
          }
        }
        std::swap(on_[a], off_[b]);
      }
    }
  }

  TShareEvaluator& evaluator_;
  const TSearchPlan& plan_;
  TMaskPool& pool_;
  std::mt19937_64 engine_;
  std::vector<int> on_, off_;  // chosen and open pairs
  double score_ = 0;           // of the current mask
  int64_t spent_ = 0;
};

}  // namespace

void RunSearch(TShareEvaluator& evaluator, const TSearchPlan& plan, TMaskPool& pool) {
  TSearch(evaluator, plan, pool).Run();
}

std::vector<TMask> CountNeighbours(const TMask& from, int givens) {
  const int have = static_cast<int>(from.count());
  if (have != givens + 1 && have != givens - 1) return {};
  TMask base = from;
  // Going from 25 to 24 givens, clearing the centre is enough. Going from 26 to 25, setting it
  // gives 27, so one of the 13 chosen pairs must then go, which yields 13 neighbours.
  base[40] = givens % 2 == 1;  // the centre alone sets the parity
  const int left = static_cast<int>(base.count());
  if (left == givens) return {base};
  std::vector<TMask> neighbours;
  for (int p = 0; p < 40; ++p) {
    // Two cells too many: drop a pair; two too few: add one.
    if (base[p] != (left > givens)) continue;
    TMask m = base;
    m[p] = m[HalfTurnPartner(p)] = left < givens;
    neighbours.push_back(m);
  }
  return neighbours;
}
