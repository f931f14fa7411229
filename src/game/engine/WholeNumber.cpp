/*
 * Does long arithmetic on 32-bit words, using 64-bit intermediates to pass a carry, borrow or
 * remainder from word to word. Zero is the empty list, and operations that can leave zero words at
 * the top trim them, because comparison relies on the word count.
 */
#include "game/engine/WholeNumber.h"

#include <algorithm>

namespace tessaly {

WholeNumber::WholeNumber(std::uint32_t value) {
  if (value != 0) words_.push_back(value);
}

void WholeNumber::Multiply(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& word : words_) {
    // The largest product plus the largest carry still fits in 64 bits, so nothing is lost.
    const std::uint64_t product = std::uint64_t{word} * factor + carry;
    word = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) words_.push_back(static_cast<std::uint32_t>(carry));
  // A factor of 0 leaves only zero words, which must go for IsZero to hold.
  Trim();
}

void WholeNumber::Add(std::uint32_t term) { Add(WholeNumber(term)); }

void WholeNumber::Add(const WholeNumber& term) {
  if (words_.size() < term.words_.size()) words_.resize(term.words_.size(), 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < words_.size(); ++i) {
    const std::uint64_t sum =
        std::uint64_t{words_[i]} + (i < term.words_.size() ? term.words_[i] : 0) + carry;
    words_[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
  if (carry != 0) words_.push_back(static_cast<std::uint32_t>(carry));
}

void WholeNumber::Subtract(const WholeNumber& term) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < words_.size(); ++i) {
    std::int64_t difference = std::int64_t{words_[i]} -
                              (i < term.words_.size() ? std::int64_t{term.words_[i]} : 0) - borrow;
    borrow = difference < 0 ? 1 : 0;
    // Borrowing adds 2^32 to this word and takes 1 from the next: 2^32 - 1 has words {0, 1} and
    // becomes {4294967295, 0}, trimmed to one word.
    if (difference < 0) difference += std::int64_t{1} << 32;
    words_[i] = static_cast<std::uint32_t>(difference);
  }
  Trim();
}

std::uint32_t WholeNumber::Divide(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  // Runs from the top word down; the remainder stays below the divisor, so each quotient fits in
  // one word.
  for (std::size_t i = words_.size(); i-- > 0;) {
    const std::uint64_t part = (remainder << 32) | words_[i];
    words_[i] = static_cast<std::uint32_t>(part / divisor);
    remainder = part % divisor;
  }
  Trim();
  return static_cast<std::uint32_t>(remainder);
}

std::strong_ordering WholeNumber::operator<=>(const WholeNumber& other) const {
  // Without leading zero words, the longer number is the larger.
  if (words_.size() != other.words_.size()) return words_.size() <=> other.words_.size();
  return std::lexicographical_compare_three_way(words_.rbegin(), words_.rend(),
                                                other.words_.rbegin(), other.words_.rend());
}

void WholeNumber::Trim() {
  while (!words_.empty() && words_.back() == 0) words_.pop_back();
}

}  // namespace tessaly
