// The per-user registry in the host settings file: one setting per key, under the group
// "Registry", holding the key's values as a JSON object ({"NAME": {"dword": N} or
// {"string": "TEXT"}}).
#include <bvad/BvUserRegistry.h>

#include <bvad/BvHostSettings.h>
#include <bvad/BvUtf8.h>

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr char kRegistryGroup[] = "Registry/";
constexpr char kDwordMember[] = "dword";
constexpr char kStringMember[] = "string";

struct OpenKey {
  std::string settingKey;
  BvRegAccess access;
};

OpenKey* openKeyOf(BvRegKey key) { return reinterpret_cast<OpenKey*>(key); }

// The setting of a key path: separators and the characters the settings file treats as such
// are escaped, so that the whole path is one setting name.
std::string settingKeyOf(const BvString& path) {
  std::string key = kRegistryGroup;
  for (const char c : bvToUtf8(path)) {
    if (c == '\\' || c == '/' || c == '%') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      key += '%';
      key += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      key += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      key += c;
    }
  }
  return key;
}

// The values of a key; an unreadable setting counts as a key without values.
Json::Value readValues(const std::string& settingKey) {
  Json::Value values(Json::objectValue);
  Json::Value parsed;
  if (Json::Reader().parse(BvHostSettings::instance().value(settingKey), parsed) &&
      parsed.isObject())
    values = parsed;
  return values;
}

void writeValues(const std::string& settingKey, const Json::Value& values) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  BvHostSettings::instance().setValue(settingKey, Json::writeString(builder, values));
}

long openKey(const BvString& path, BvRegAccess access, BvRegKey* key) {
  *key = reinterpret_cast<BvRegKey>(new OpenKey{settingKeyOf(path), access});
  return BV_REG_OK;
}

bool isValidPath(const BvString& path) { return !path.empty(); }

}  // namespace

long bvRegOpenKey(const BvString& path, BvRegAccess access, BvRegKey* key) {
  if (key == nullptr || !isValidPath(path))
    return BV_REG_BAD_ARGUMENT;
  *key = nullptr;
  if (!BvHostSettings::instance().contains(settingKeyOf(path)))
    return BV_REG_NOT_FOUND;
  return openKey(path, access, key);
}

long bvRegCreateKey(const BvString& path, BvRegKey* key) {
  if (key == nullptr || !isValidPath(path))
    return BV_REG_BAD_ARGUMENT;
  const std::string settingKey = settingKeyOf(path);
  if (!BvHostSettings::instance().contains(settingKey))
    writeValues(settingKey, Json::Value(Json::objectValue));
  return openKey(path, BvRegAccess::SetValue, key);
}

long bvRegQueryValue(BvRegKey key, const BvString& name, BvRegType* type, void* data,
                     std::uint32_t* size) {
  const OpenKey* open = openKeyOf(key);
  if (open == nullptr || size == nullptr)
    return BV_REG_BAD_ARGUMENT;
  if (open->access != BvRegAccess::Query)
    return BV_REG_ACCESS_DENIED;
  const Json::Value value = readValues(open->settingKey)[bvToUtf8(name)];
  std::u16string text;
  std::uint32_t dword = 0;
  BvRegType found = BvRegType::Dword;
  if (value.isObject() && value[kDwordMember].isUInt()) {
    dword = value[kDwordMember].asUInt();
  } else if (value.isObject() && value[kStringMember].isString()) {
    found = BvRegType::String;
    for (const wchar_t c : bvFromUtf8(value[kStringMember].asString()))
      text += static_cast<char16_t>(c);
    text += u'\0';
  } else {
    return BV_REG_NOT_FOUND;
  }
  const std::uint32_t needed = found == BvRegType::Dword
                                   ? sizeof dword
                                   : static_cast<std::uint32_t>(text.size() * sizeof(char16_t));
  if (type != nullptr)
    *type = found;
  const std::uint32_t room = *size;
  *size = needed;
  if (data == nullptr)
    return BV_REG_OK;
  if (room < needed)
    return BV_REG_MORE_DATA;
  std::memcpy(data, found == BvRegType::Dword ? static_cast<const void*>(&dword) : text.data(),
              needed);
  return BV_REG_OK;
}

long bvRegSetValue(BvRegKey key, const BvString& name, BvRegType type, const void* data,
                   std::uint32_t size) {
  const OpenKey* open = openKeyOf(key);
  if (open == nullptr || data == nullptr)
    return BV_REG_BAD_ARGUMENT;
  if (open->access != BvRegAccess::SetValue)
    return BV_REG_ACCESS_DENIED;
  Json::Value stored(Json::objectValue);
  if (type == BvRegType::Dword) {
    if (size != sizeof(std::uint32_t))
      return BV_REG_BAD_ARGUMENT;
    std::uint32_t dword = 0;
    std::memcpy(&dword, data, sizeof dword);
    stored[kDwordMember] = Json::UInt(dword);
  } else {
    std::u16string units(size / sizeof(char16_t), u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    if (!units.empty() && units.back() == u'\0')
      units.pop_back();
    stored[kStringMember] = bvToUtf8(BvString(units.begin(), units.end()));
  }
  Json::Value values = readValues(open->settingKey);
  values[bvToUtf8(name)] = stored;
  writeValues(open->settingKey, values);
  return BV_REG_OK;
}

long bvRegCloseKey(BvRegKey key) {
  if (key == nullptr)
    return BV_REG_BAD_ARGUMENT;
  delete openKeyOf(key);
  return BV_REG_OK;
}

std::optional<BvString> bvRegValueText(const BvString& valuePath) {
  const std::size_t separator = valuePath.rfind(L'\\');
  if (separator == BvString::npos)
    return std::nullopt;
  BvRegKey key = nullptr;
  if (bvRegOpenKey(valuePath.substr(0, separator), BvRegAccess::Query, &key) != BV_REG_OK)
    return std::nullopt;
  const BvString name = valuePath.substr(separator + 1);
  std::uint32_t size = 0;
  BvRegType type = BvRegType::Dword;
  std::optional<BvString> text;
  if (bvRegQueryValue(key, name, &type, nullptr, &size) == BV_REG_OK) {
    std::u16string buffer(size / sizeof(char16_t) + 2, u'\0');
    if (bvRegQueryValue(key, name, &type, buffer.data(), &size) == BV_REG_OK) {
      if (type == BvRegType::Dword) {
        std::uint32_t dword = 0;
        std::memcpy(&dword, buffer.data(), sizeof dword);
        text = std::to_wstring(dword);
      } else {
        text = BvString(buffer.begin(), buffer.begin() + (size / sizeof(char16_t)) - 1);
      }
    }
  }
  (void)bvRegCloseKey(key);
  return text;
}
