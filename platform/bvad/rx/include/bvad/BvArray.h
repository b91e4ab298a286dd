// BvArray: the host's growable array. Its physical length grows geometrically, by at least the
// set step, so that appending n items costs O(n) in all.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

template <typename T>
class BvArray {
public:
  explicit BvArray(int initialPhysicalLength = 0, int growLength = 8) : growLength_(growLength) {
    assert(initialPhysicalLength >= 0 && growLength > 0 && "BvArray: bad lengths");
    items_.reserve(static_cast<std::size_t>(initialPhysicalLength));
  }

  int length() const { return static_cast<int>(items_.size()); }
  int logicalLength() const { return length(); }
  int physicalLength() const { return static_cast<int>(items_.capacity()); }
  int growLength() const { return growLength_; }
  bool isEmpty() const { return items_.empty(); }

  // Appends and returns the index of the new item.
  int append(const T& item) {
    if (items_.size() < items_.capacity()) {
      items_.push_back(item);
      return length() - 1;
    }
    // Copied first: item may be one of the items that growing moves.
    T copy(item);
    items_.reserve(items_.capacity() +
                   std::max(items_.capacity(), static_cast<std::size_t>(growLength_)));
    items_.push_back(std::move(copy));
    return length() - 1;
  }
  void removeAt(int index) {
    assert(index >= 0 && index < length() && "BvArray index out of range");
    items_.erase(items_.begin() + index);
  }
  void removeAll() { items_.clear(); }

  T& at(int index) {
    assert(index >= 0 && index < length() && "BvArray index out of range");
    return items_[static_cast<std::size_t>(index)];
  }
  const T& at(int index) const {
    assert(index >= 0 && index < length() && "BvArray index out of range");
    return items_[static_cast<std::size_t>(index)];
  }
  T& operator[](int index) { return at(index); }
  const T& operator[](int index) const { return at(index); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const BvArray& other) const { return items_ == other.items_; }

private:
  std::vector<T> items_;
  int growLength_;
};
