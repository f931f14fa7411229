#include "solver/ScoreWeights.h"

#include <cmath>
#include <random>

namespace tessaly::solver {

ScoreWeights ScoreWeights::ForSuits(int suits) {
  ScoreWeights weights;
  // Valuing an empty column much more than the runs it could hold keeps the search
  // emptying columns instead of building; with one suit every card builds, so even less.
  weights.empty = suits == 1 ? 25 : 50;
  if (suits >= 2) {
    // With more suits a card on another suit's card must still move before its suit can be
    // collected, and long runs are what frees columns.
    weights.unsuited = 20;
    weights.run = suits >= 3 ? 2 : 1;
  }
  if (suits >= 3) weights.row = 0;
  // With two suits an early row still pays, but less: the hard deals fell to weights that
  // held a row back until the table was tidier.
  if (suits == 2) weights.row = 175;
  return weights;
}

ScoreWeights ScoreWeights::Varied(const ScoreWeights& base, std::uint64_t attempt) {
  ScoreWeights weights = base;
  if (attempt == 0) return weights;
  std::mt19937_64 random(attempt * 0x9e3779b97f4a7c15ULL);
  // Each weight between 2^-spread and 2^spread times its base.
  auto vary = [&](int value) {
    double factor =
        std::exp2(base.spread * (static_cast<double>(random() % 2001) / 1000.0 - 1.0));
    return static_cast<int>(value * factor + 0.5);
  };
  weights.faceDown = vary(weights.faceDown);
  weights.run = vary(weights.run * 4) / 4 + 1;
  weights.unsuited = vary(weights.unsuited);
  weights.broken = vary(weights.broken);
  weights.row = vary(weights.row);
  weights.empty = vary(weights.empty);
  weights.suited = vary(weights.suited);
  return weights;
}

}  // namespace tessaly::solver
