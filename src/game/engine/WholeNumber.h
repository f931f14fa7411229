#pragma once
// A non-negative whole number of any size, with only what deal codes need: small factors and
// divisors, sums and differences, and comparison.

#include <compare>
#include <cstdint>
#include <vector>

namespace tessaly {

class WholeNumber {
 public:
  WholeNumber() = default;
  explicit WholeNumber(std::uint32_t value);

  bool IsZero() const { return words_.empty(); }
  void Multiply(std::uint32_t factor);
  void Add(std::uint32_t term);
  void Add(const WholeNumber& term);
  // Takes `term` away; the number must be at least `term`.
  void Subtract(const WholeNumber& term);
  // Divides by `divisor` (not 0) and gives the remainder.
  std::uint32_t Divide(std::uint32_t divisor);

  std::strong_ordering operator<=>(const WholeNumber& other) const;
  bool operator==(const WholeNumber& other) const = default;

 private:
  std::vector<std::uint32_t> words_;  // least significant first, no leading zero words
  void Trim();
};

}  // namespace tessaly
