#pragma once
// Score, moves and clock of the running game with their captions, the game-kind label and
// the hint line. The values live in the progress record; this keeps the labels in step
// and lays the strip out for the orientation.

#include <array>
#include <string>

namespace tessaly {

class Node;
class Text;
struct TableContext;

class TableCounters {
 public:
  explicit TableCounters(TableContext& context) : ctx_(context) {}

  void Build();
  // Portrait: one strip across the top bar. Landscape: a narrow card right of the columns.
  // Either is sized by SetStrip first.
  void Layout(bool portrait);
  void SetStrip(float width, float height);
  float StripWidth() const;
  // The still-winnable mark takes the strip's end (portrait) or the top row's (landscape).
  void MakeRoomForMark(bool room);
  static float LandscapeHeight();
  // The height of the landscape card's top row (game kind, the mark) above its middle.
  static float LandscapeTopRowY();
  // The still-winnable mark's distance from the portrait strip's end.
  static float PortraitMarkInset();
  // The top of the game-kind label over the portrait buttons, in the bottom bar's units.
  static float PortraitInfoTop();
  // In landscape the hint line borrows the game kind's row.
  void RefreshInfoLine();

  int Score() const { return score_; }
  float ClockTime() const { return static_cast<float>(clockTime_); }
  const std::string& ClockText() const { return clockText_; }

  // Adds to the score and the move count, into the record and on screen.
  void ScoreModify(int score);
  void StepModify(int step);
  // The counters of a game that starts from the record's values.
  void StartFrom(int score, float seconds);
  // A resumed game: the record's score, clock and clock text as they were.
  void ResumeFrom(int score, float seconds, const std::string& clockText);
  // Every counter at zero (no game on the table).
  void Clear();
  // The clock runs once the player has acted; its text changes once a second.
  void Tick(float dt);

  void SetGameKind(const std::string& text);
  void SetHintLine(const std::string& text);

 private:
  TableContext& ctx_;
  int score_ = 0;
  // Summed frame by frame for hours: a float would lose seconds of every hour.
  double clockTime_ = 0;
  double lasttotalTime_ = -1;  // the time the clock text shows
  std::string clockText_ = "00:00:00";
  bool portrait_ = true;
  bool roomForMark_ = false;
  Node* countersStrip_ = nullptr;
  std::array<Node*, 3> counterCells_{};  // score, moves, time
  Text* scoreValueNumber_ = nullptr;
  Text* stepCountsNumber_ = nullptr;
  Text* clockValueNumber_ = nullptr;
  Text* hintText_ = nullptr;
  Text* gameInfoText_ = nullptr;

  void CalculateTime(double totalTime, bool reset);
  void LayoutPortrait();
  void LayoutLandscape();
};

}  // namespace tessaly
