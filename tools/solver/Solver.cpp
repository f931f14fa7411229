#include "solver/Solver.h"

#include "platform/Log.h"
#include "solver/AttemptPlan.h"

#include <algorithm>

namespace tessaly::solver {

namespace {

constexpr std::size_t kFirstAttemptBytes = std::size_t{1} << 20;
// Attempts grow to this and no further: many restarts with varied weights find more wins
// than a few large searches stuck on one bad ordering.
constexpr std::size_t kMostAttemptBytes = std::size_t{4} << 20;
// The gain searches after the plan: with two suits small ones decide the most deals the plan
// leaves open; with more, a few sizes did about alike.
constexpr std::size_t AfterPlanBytes(int suits) {
  return suits == 2 ? std::size_t{512} << 10 : std::size_t{2} << 20;
}
// Planned attempts larger than this are left out: the jittered gain searches after the plan
// decide more deals with the nodes one of 4 MiB takes (about a million on a hard deal).
constexpr std::size_t kMostPlannedBytes = std::size_t{2} << 20;
// How far the gain searches after the plan let each position's place in the queue stray
// at random (a new draw each attempt): repeating the plan's weights, or varying them, with
// this decides far more of the deals the plan leaves open than either does without it.
constexpr int AfterPlanJitter(int suits) { return suits == 2 ? 15 : 30; }
// The full best-first search hands over to the depth-first one halfway through what the
// win-finding attempts left (Budget::findShare). Proving a random deal lost rarely fits any
// budget, so by default finding gets most of it; small lost positions end the attempts early
// anyway.
double FullShare(double findShare) { return findShare + (1 - findShare) / 2; }
// Moves the many-suit search looks ahead for a gain.
constexpr int kLookahead = 2;
// Every other attempt after the plan resumes part way along the line to the furthest
// position any gain attempt reached, at a point drawn between these shares (in percent) of
// its length. A hard deal needs a long run of right choices, and an attempt that got far
// made most of its early ones right: resuming there spends the next attempt on the rest,
// and resuming early enough leaves room to undo the choices that led it astray.
constexpr int kResumeFrom = 30;
constexpr int kResumeTo = 80;

// With two suits the plain gain searches after the plan did better on their own (tuning
// seeds 11 and 13: 7 deals of 4,000 left open within 0.9 s, against 11 with resuming).
constexpr bool ResumesAfterPlan(int suits) { return suits >= 3; }

std::size_t ResumePoint(std::size_t length, std::uint64_t attempt) {
  std::uint64_t draw = (attempt * 0x9e3779b97f4a7c15ULL) >> 40;
  return length * (kResumeFrom + draw % (kResumeTo - kResumeFrom + 1)) / 100;
}

// The line from the start to the furthest position the gain attempts expanded so far.
struct FurthestLine {
  std::vector<Action> actions;
  int progress;
};

}  // namespace

const char* VerdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::Winnable:
      return "winnable";
    case Verdict::NotWinnable:
      return "not winnable";
    case Verdict::Undecided:
      return "undecided";
  }
  return "undecided";
}

Solver::Solver(std::size_t memoryBytes)
    : progress_(memoryBytes - memoryBytes / 4),
      bestFirst_(memoryBytes - memoryBytes / 4),
      depthFirst_(memoryBytes / 4) {}

bool Solver::Replays(Position position, const std::vector<Action>& actions) {
  for (const Action& action : actions) {
    if (!position.IsLegal(action)) return false;
    position.Apply(action);
  }
  return position.IsWon();
}

Solver::AttemptEnd Solver::Attempt(const Position& start, bool gains,
                                   const ScoreWeights& weights, std::size_t memoryBytes,
                                   double share, SearchClock& clock,
                                   std::vector<Action>& solution) {
  if (gains) {
    switch (progress_.Run(start, weights, kLookahead, memoryBytes, share, clock, solution)) {
      case ProgressSearch::Outcome::Won:
        return AttemptEnd::Won;
      case ProgressSearch::Outcome::Exhausted:
        return AttemptEnd::Exhausted;
      case ProgressSearch::Outcome::OutOfMemory:
        return AttemptEnd::OutOfMemory;
      case ProgressSearch::Outcome::OutOfBudget:
        return AttemptEnd::OutOfBudget;
    }
  }
  switch (bestFirst_.Run(start, weights, memoryBytes, share, true, clock, solution)) {
    case BestFirstSearch::Outcome::Won:
      return AttemptEnd::Won;
    case BestFirstSearch::Outcome::Exhausted:
      return AttemptEnd::Exhausted;
    case BestFirstSearch::Outcome::OutOfMemory:
      return AttemptEnd::OutOfMemory;
    case BestFirstSearch::Outcome::OutOfBudget:
      break;
  }
  return AttemptEnd::OutOfBudget;
}

SolveResult Solver::Solve(const Position& start, const Budget& budget) {
  SearchClock clock(budget);
  std::vector<Action> solution;
  bool won = false;
  bool exhausted = false;
  const int suits = start.SuitsInPlay();
  const ScoreWeights base = ScoreWeights::ForSuits(suits);

  // Short attempts with different weights: most deals fall to one of them quickly, and a
  // stuck attempt is not waited on. The planned ones come first.
  std::vector<PlannedAttempt> plan;
  for (const PlannedAttempt& planned : PlannedAttempts(suits)) {
    if (planned.memoryBytes <= kMostPlannedBytes) plan.push_back(planned);
  }
  const std::size_t mostMemory = std::min(kMostAttemptBytes, bestFirst_.MemoryBytes());
  std::size_t memory = plan.empty() ? kFirstAttemptBytes : AfterPlanBytes(suits);
  FurthestLine furthest{{}, ProgressSearch::Progress(start)};
  std::size_t fromStart = 0;  // attempts made from the start
  std::size_t resumes = 0;    // attempts resumed along the furthest line
  for (std::size_t attempt = 0; !won && !clock.PastShare(budget.findShare); ++attempt) {
    // Unplanned: the weights vary at random and each attempt may use more memory than the
    // last, up to a cap.
    bool gains = suits >= 3;
    ScoreWeights weights = ScoreWeights::Varied(base, attempt);
    std::size_t bytes = memory;
    memory = std::min(gains ? memory * 2 : memory + memory / 8, mostMemory);
    const bool resume = ResumesAfterPlan(suits) && !plan.empty() && attempt >= plan.size() &&
                        (attempt - plan.size()) % 2 == 1 && !furthest.actions.empty();
    const std::size_t rooted = resume ? 0 : fromStart++;
    if (!resume && rooted < plan.size()) {
      gains = plan[rooted].gains;
      weights = plan[rooted].weights;
      bytes = std::min(plan[rooted].memoryBytes, mostMemory);
    } else if (!plan.empty()) {
      // After the plan, small gain searches, with the plan's weights once more and then at
      // random: the deals the plan leaves open mostly need a few rearranging moves before
      // anything scores better. Every other one resumes along the furthest line, and those
      // go through the plan's weights on their own.
      gains = true;
      const std::size_t again = resume ? resumes++ : rooted - plan.size();
      if (again < plan.size()) weights = plan[again].weights;
      weights.jitter = AfterPlanJitter(suits);
      weights.jitterSeed = attempt * 0xd1b54a32d192ed03ULL;
      bytes = AfterPlanBytes(suits);
    }
    std::size_t resumed = 0;
    Position from = start;
    if (resume) {
      resumed = ResumePoint(furthest.actions.size(), attempt);
      for (std::size_t i = 0; i < resumed; ++i) from.Apply(furthest.actions[i]);
    }
    AttemptEnd end = Attempt(from, gains, weights, bytes, budget.findShare, clock, solution);
    won = end == AttemptEnd::Won;
    if (won) {
      solution.insert(solution.begin(), furthest.actions.begin(), furthest.actions.begin() + resumed);
    } else if (gains && progress_.FurthestProgress() > furthest.progress) {
      furthest.progress = progress_.FurthestProgress();
      furthest.actions.resize(resumed);
      furthest.actions.insert(furthest.actions.end(), progress_.FurthestLine().begin(),
                              progress_.FurthestLine().end());
    }
    // Running out of positions part way along proves nothing about the start.
    if (end == AttemptEnd::OutOfBudget || (end == AttemptEnd::Exhausted && resumed == 0)) break;
  }
  // Every move from here on: a search that runs out of positions proves a loss.
  if (!won && !clock.Spent()) {
    BestFirstSearch::Outcome outcome = bestFirst_.Run(
        start, base, bestFirst_.MemoryBytes(), FullShare(budget.findShare), false, clock, solution);
    won = outcome == BestFirstSearch::Outcome::Won;
    exhausted = outcome == BestFirstSearch::Outcome::Exhausted;
  }
  // What is left goes to the depth-first search, which can also prove a loss when the
  // positions do not fit in memory.
  if (!won && !exhausted && !clock.Spent()) {
    DepthFirstSearch::Outcome outcome = depthFirst_.Run(start, base, clock, solution);
    won = outcome == DepthFirstSearch::Outcome::Won;
    exhausted = outcome == DepthFirstSearch::Outcome::Exhausted;
  }

  SolveResult result;
  result.nodes = clock.Nodes();
  result.seconds = clock.Elapsed();
  if (won && Replays(start, solution)) {
    result.verdict = Verdict::Winnable;
    result.solution = std::move(solution);
  } else if (won) {
    Log("solver: a found solution did not replay; reporting the deal undecided");
  } else if (exhausted) {
    result.verdict = Verdict::NotWinnable;
  }
  return result;
}

}  // namespace tessaly::solver
