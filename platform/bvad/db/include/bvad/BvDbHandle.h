// BvDbHandle: the 64-bit handle of an object, unique in its database and kept in the drawing file.
#pragma once

#include <bvad/BvString.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>

class BvDbHandle {
public:
  constexpr BvDbHandle() = default;
  constexpr explicit BvDbHandle(std::uint64_t value) : value_(value) {}
  // From hexadecimal text (either letter case, no prefix); text that is not a handle gives the
  // null handle.
  explicit BvDbHandle(const wchar_t* hexText);

  // The handle of hexadecimal text of 1 to 16 digits, or nothing.
  static std::optional<BvDbHandle> fromText(const BvString& hexText);

  constexpr std::uint64_t value() const { return value_; }
  constexpr bool isNull() const { return value_ == 0; }

  // Upper-case hexadecimal without leading zeros ("0" for the null handle).
  BvString toString() const;
  // Writes toString() with its terminating zero into buffer; false when it does not fit
  // (17 characters always do).
  bool getIntoAsciiBuffer(wchar_t* buffer, std::size_t size) const;

  constexpr auto operator<=>(const BvDbHandle&) const = default;

private:
  std::uint64_t value_ = 0;
};
