#pragma once
// Completed suits leave the table: a king-to-ace run of one suit at the end of a column
// flies to the collection, input waits while it goes, and then the card it uncovered turns.

namespace tessaly {

struct TableContext;

class SuitCollector {
 public:
  explicit SuitCollector(TableContext& context) : ctx_(context) {}

  // Collects every completed suit on the table (after a row deal); releases the deal mask
  // when there is none.
  void CheckCanCollect();
  void CollectCard(int column);

 private:
  TableContext& ctx_;
};

}  // namespace tessaly
