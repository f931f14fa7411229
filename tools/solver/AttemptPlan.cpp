/*
 * Turns two fixed tables of search settings into attempt lists, one for two suits and one for
 * three or more. Expand starts from the default weights of a suit count, overwrites the tabled
 * ones and converts the size to bytes. PlannedAttempts builds the lists once and then returns
 * references to the same vectors, so callers share them read-only. Table order is kept, and with
 * it the order of trying.
 */
#include "solver/AttemptPlan.h"

namespace tessaly::solver {
namespace {

// One planned attempt: the weights that differ by suit count, and the size in KiB. With
// three or four suits the attempts are gain searches, as the solver's own.
struct Entry {
  // The tables fill these fields by position, so reordering them would give the numbers below
  // other meanings without a compile error.
  int faceDown, run, unsuited, broken, row, empty, suited, kib;
};

std::vector<PlannedAttempt> Expand(int suits, const std::vector<Entry>& entries) {
  std::vector<PlannedAttempt> plan;
  for (const Entry& e : entries) {
    // Weights that have no field in Entry keep the value ForSuits gives them.
    ScoreWeights w = ScoreWeights::ForSuits(suits);
    w.faceDown = e.faceDown;
    w.run = e.run;
    w.unsuited = e.unsuited;
    w.broken = e.broken;
    w.row = e.row;
    w.empty = e.empty;
    w.suited = e.suited;
    // The shift turns KiB into bytes, 512 becoming 524288, and the cast comes first so that it is
    // done in size_t. Two-suit attempts get gains false.
    plan.push_back(PlannedAttempt{w, static_cast<std::size_t>(e.kib) << 10, suits >= 3});
  }
  return plan;
}

// Made by `solver_plan` (see tools/solver/README.md); regenerate rather than edit by hand.
const std::vector<Entry> kTwoSuits = {
    {60, 1, 20, 30, 175, 50, 20, 512},
    {37, 1, 40, 38, 245, 28, 22, 512},
    {100, 2, 37, 29, 114, 31, 32, 512},
    {48, 2, 31, 31, 154, 29, 12, 512},
    {61, 2, 21, 18, 88, 28, 27, 512},
    {46, 2, 40, 48, 229, 40, 35, 512},
    {31, 1, 31, 32, 238, 35, 27, 512},
    {36, 2, 39, 23, 148, 42, 21, 512},
    {35, 2, 31, 32, 160, 60, 25, 512},
    {116, 2, 29, 29, 250, 33, 12, 512},
    {49, 1, 28, 43, 172, 28, 22, 512},
    {89, 1, 39, 38, 124, 39, 23, 512},
    {75, 1, 31, 20, 94, 70, 18, 512},
    {57, 2, 12, 39, 101, 33, 21, 512},
    {102, 1, 23, 20, 163, 53, 13, 512},
    {101, 1, 37, 54, 194, 79, 12, 1024},
    {38, 2, 11, 56, 203, 44, 18, 512},
    {30, 1, 29, 43, 276, 80, 14, 512},
    {105, 2, 18, 46, 339, 28, 27, 512},
    {84, 2, 11, 33, 92, 29, 24, 512},
    {58, 2, 30, 52, 270, 41, 34, 1024},
    {93, 3, 33, 29, 140, 56, 11, 1024},
    {55, 2, 15, 42, 115, 38, 34, 1024},
    {39, 2, 28, 23, 235, 62, 25, 512},
    {72, 2, 14, 32, 88, 33, 19, 512},
    {49, 1, 28, 43, 172, 28, 22, 1024},
    {76, 1, 30, 48, 119, 37, 16, 1024},
    {75, 2, 19, 21, 142, 89, 22, 1024},
    {36, 2, 39, 23, 148, 42, 21, 1024},
    {40, 2, 20, 58, 273, 37, 21, 1024},
    {75, 1, 19, 50, 106, 95, 21, 1024},
};
// A weight set may come back with more memory: the one starting 93, 4, 33 runs at 1024 KiB and
// again at 4096 among the last four entries.
const std::vector<Entry> kFourSuits = {
    {60, 2, 20, 30, 0, 50, 20, 1024},
    {39, 4, 31, 18, 0, 44, 13, 1024},
    {36, 2, 36, 20, 0, 40, 28, 1024},
    {93, 4, 33, 29, 0, 56, 11, 1024},
    {48, 3, 31, 31, 0, 29, 12, 1024},
    {36, 3, 39, 23, 0, 42, 21, 1024},
    {81, 4, 21, 28, 0, 40, 11, 1024},
    {77, 4, 38, 18, 0, 77, 18, 1024},
    {46, 4, 17, 47, 0, 41, 22, 1024},
    {116, 2, 36, 33, 0, 38, 13, 1024},
    {38, 2, 15, 19, 0, 31, 39, 1024},
    {38, 2, 15, 28, 0, 42, 16, 1024},
    {57, 2, 12, 39, 0, 33, 21, 1024},
    {59, 3, 23, 24, 0, 75, 31, 1024},
    {40, 2, 14, 38, 0, 86, 27, 1024},
    {46, 2, 40, 48, 0, 40, 35, 1024},
    {60, 2, 16, 28, 0, 52, 15, 1024},
    {57, 2, 21, 17, 0, 67, 14, 1024},
    {39, 4, 37, 17, 0, 53, 26, 1024},
    {50, 2, 40, 53, 0, 65, 24, 4096},
    {59, 3, 13, 36, 0, 27, 31, 4096},
    {93, 4, 33, 29, 0, 56, 11, 4096},
    {36, 3, 39, 23, 0, 42, 21, 4096},
};

}  // namespace

// Three suits share the four-suit list, including its ForSuits(4) defaults. One suit, or a smaller
// number, gets the empty list.
const std::vector<PlannedAttempt>& PlannedAttempts(int suits) {
  static const std::vector<PlannedAttempt> none;
  // The first call builds both lists whatever suits is, and C++ guards this against concurrent
  // first calls. The tables are themselves filled during program start, so that call has to come
  // later.
  static const std::vector<PlannedAttempt> two = Expand(2, kTwoSuits);
  static const std::vector<PlannedAttempt> four = Expand(4, kFourSuits);
  if (suits == 2) return two;
  if (suits >= 3) return four;
  return none;
}

}  // namespace tessaly::solver
