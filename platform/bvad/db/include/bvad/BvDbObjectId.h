// BvDbObjectId: the identity of a database object for the life of the process.
#pragma once

#include <bvad/BvDbHandle.h>

#include <compare>
#include <cstdint>
#include <functional>

class BvDbDatabase;

// An id is never reused in the process. It stays valid after its object is erased and answers
// isErased() true once the object is erased or its database is gone.
class BvDbObjectId {
public:
  constexpr BvDbObjectId() = default;

  static const BvDbObjectId kNull;

  constexpr bool isNull() const { return serial_ == 0; }
  // True when the object is erased, or no longer exists.
  bool isErased() const;
  // True when the id names an object that still exists (erased or not).
  bool isValid() const;
  // The database of the object; null for the null id or when the object no longer exists.
  BvDbDatabase* database() const;
  // The object's handle; the null handle when isValid() is false.
  BvDbHandle handle() const;

  constexpr std::uint64_t serial() const { return serial_; }
  constexpr auto operator<=>(const BvDbObjectId&) const = default;

  // For the database only: the id with that serial number.
  static constexpr BvDbObjectId fromSerial(std::uint64_t serial) { return BvDbObjectId(serial); }

private:
  constexpr explicit BvDbObjectId(std::uint64_t serial) : serial_(serial) {}
  std::uint64_t serial_ = 0;
};

inline constexpr BvDbObjectId BvDbObjectId::kNull{};

template <>
struct std::hash<BvDbObjectId> {
  std::size_t operator()(const BvDbObjectId& id) const noexcept {
    return std::hash<std::uint64_t>()(id.serial());
  }
};
