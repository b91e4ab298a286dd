// The host's access to a dictionary's entries without opening the dictionary.
#pragma once

#include <bvad/BvDbDictionary.h>
#include <bvad/BvDbObjectId.h>
#include <bvad/BvString.h>

#include <utility>
#include <vector>

class BvDbDictionaryAccess {
public:
  // The entries in the order they were set, erased objects included.
  static std::vector<std::pair<BvString, BvDbObjectId>>& entries(BvDbDictionary& dictionary) {
    return dictionary.entries_;
  }
  static const std::vector<std::pair<BvString, BvDbObjectId>>&
  entries(const BvDbDictionary& dictionary) {
    return dictionary.entries_;
  }
};
