// The members of a JSON object that a reader wants, found in one walk over the object instead
// of one look-up by name each. The JSON library keeps an object's members sorted by name (byte
// for byte, a name before the longer names it begins), so walking them beside a list of wanted
// names sorted the same way takes one comparison a step.
#pragma once

#include <json/value.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace store_detail {

template <std::size_t N>
using MemberNames = std::array<std::string_view, N>;

// Whether names are sorted as the JSON library sorts member names, each once.
template <std::size_t N>
constexpr bool InMemberOrder(const MemberNames<N>& names) {
  return std::adjacent_find(names.begin(), names.end(), [](std::string_view a, std::string_view b) {
           return !(a < b);
         }) == names.end();
}

// The place of name in names; used in constant expressions, where a name not listed does not
// compile.
template <std::size_t N>
consteval std::size_t MemberSlot(const MemberNames<N>& names, std::string_view name) {
  for (std::size_t slot = 0; slot < N; ++slot)
    if (names[slot] == name)
      return slot;
  throw std::logic_error("the member is not among the wanted names");
}

template <std::size_t N>
class ObjectMembers {
public:
  // object may be null (every member is then absent); another type than an object throws
  // Json::LogicError, as looking a member up in it by name does.
  ObjectMembers(const Json::Value& object, const MemberNames<N>& names) {
    found_.fill(nullptr);
    if (object.isNull())
      return;
    if (!object.isObject())
      throw Json::LogicError("a member is looked up in a value that is no object");
    std::size_t wanted = 0;
    const Json::Value::const_iterator last = object.end();
    for (auto member = object.begin(); member != last && wanted < N; ++member) {
      const char* nameEnd = nullptr;
      const char* nameBegin = member.memberName(&nameEnd);
      const std::string_view name(nameBegin, static_cast<std::size_t>(nameEnd - nameBegin));
      while (wanted < N && names[wanted] < name)
        ++wanted;
      if (wanted < N && names[wanted] == name)
        found_[wanted++] = &*member;
    }
  }

  // The member in that slot of the names; the null value when the object has none.
  const Json::Value& operator[](std::size_t slot) const {
    return found_[slot] != nullptr ? *found_[slot] : Json::Value::nullSingleton();
  }

private:
  std::array<const Json::Value*, N> found_;
};

}  // namespace store_detail
