#include "solver/ScoreWeights.h"

#include <cmath>
#include <random>

namespace tessaly::solver {

ScoreWeights ScoreWeights::Varied(std::uint64_t attempt) {
  ScoreWeights weights;
  if (attempt == 0) return weights;
  std::mt19937_64 random(attempt * 0x9e3779b97f4a7c15ULL);
  // Each weight between half and double its default.
  auto vary = [&](int base) {
    double factor = std::exp2(static_cast<double>(random() % 2001) / 1000.0 - 1.0);
    return static_cast<int>(base * factor + 0.5);
  };
  weights.faceDown = vary(weights.faceDown);
  weights.run = vary(weights.run * 4) / 4 + 1;
  weights.unsuited = vary(weights.unsuited);
  weights.broken = vary(weights.broken);
  weights.row = weights.broken * 9;
  weights.empty = vary(weights.empty);
  return weights;
}

}  // namespace tessaly::solver
