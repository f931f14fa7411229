#pragma once
// A lookup table that remembers the order in which keys were added. The statistics record
// keeps its daily and theme tables in these; their stored texts list entries in that order.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tessaly {

template <class K, class V>
class OrderedTable {
 public:
  using Entry = std::pair<K, V>;

  // Adds a new key; false (and no change) when the key is already present.
  bool Add(const K& key, const V& value) {
    if (index_.count(key) != 0) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, value);
    return true;
  }

  // Sets the value of a key, adding it at the end when absent.
  void Set(const K& key, const V& value) {
    if (V* existing = Find(key)) {
      *existing = value;
    } else {
      Add(key, value);
    }
  }

  // The value of a key, first adding `initial` when the key is absent.
  V& GetOrAdd(const K& key, const V& initial) {
    if (V* existing = Find(key)) return *existing;
    Add(key, initial);
    return entries_.back().second;
  }

  V* Find(const K& key) {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(const K& key) const { return index_.count(key) != 0; }

  // Removes a key, keeping the order of the others; false when it was absent.
  bool Remove(const K& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
    Reindex();
    return true;
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }
  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedTable& other) const { return entries_ == other.entries_; }

 private:
  void Reindex() {
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
  }

  std::vector<Entry> entries_;
  std::unordered_map<K, std::size_t> index_;
};

}  // namespace tessaly
