// Filing object fields as named JSON members.
#include <bvad/BvDbDwgFiler.h>

#include <bvad/BvDbObject.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbSymbolTable.h>
#include <bvad/BvUtf8.h>

#include <db/BvDbObjectLookup.h>
#include <db/BvDbSameIdMapping.h>

#include <cmath>

namespace {

Json::Value pointValue(const BvGePoint3d& point) {
  Json::Value value(Json::arrayValue);
  value.append(point.x);
  value.append(point.y);
  value.append(point.z);
  return value;
}

bool isFinite(const Json::Value& value) {
  return value.isDouble() && std::isfinite(value.asDouble());
}

bool readPointValue(const Json::Value& value, BvGePoint3d& point) {
  if (!value.isArray() || value.size() != 3)
    return false;
  for (Json::ArrayIndex i = 0; i < 3; ++i)
    if (!isFinite(value[i]))
      return false;
  point = {value[0].asDouble(), value[1].asDouble(), value[2].asDouble()};
  return true;
}

Json::Value displayedReference(BvDbObjectId id) {
  if (id.isNull())
    return Json::Value();
  BvDbObjectPointer<BvDbObject> object(id, BvDb::kForRead, true);
  if (!object)
    return Json::Value();
  if (const auto* record = BvDbSymbolTableRecord::cast(object.get()))
    return bvToUtf8(record->getName());
  return bvToUtf8(object->handle().toString());
}

}  // namespace

BvDbDwgFiler::IdMapping BvDbDwgFiler::displayMapping() {
  return {displayedReference, [](const Json::Value&, BvDbObjectId&) { return false; }};
}

BvDbDwgFiler::IdMapping bvdb_internal::sameIdMapping() {
  return {[](BvDbObjectId id) { return Json::Value(Json::UInt64(id.serial())); },
          [](const Json::Value& value, BvDbObjectId& id) {
            if (!value.isUInt64())
              return false;
            id = BvDbObjectId::fromSerial(value.asUInt64());
            return true;
          }};
}

BvDbDwgFiler::BvDbDwgFiler(Json::Value& fields, IdMapping mapping)
    : fields_(fields), mapping_(std::move(mapping)) {}

void BvDbDwgFiler::writeBool(const char* name, bool value) { fields_[name] = value; }
void BvDbDwgFiler::writeInt(const char* name, std::int64_t value) {
  fields_[name] = Json::Int64(value);
}
void BvDbDwgFiler::checkWritable(const char* name, double value) {
  if (!std::isfinite(value))
    setError(std::string("member '") + name + "' is not a finite number");
}

void BvDbDwgFiler::writeDouble(const char* name, double value) {
  checkWritable(name, value);
  fields_[name] = value;
}
void BvDbDwgFiler::writeString(const char* name, const BvString& value) {
  fields_[name] = bvToUtf8(value);
}
void BvDbDwgFiler::writePoint(const char* name, const BvGePoint3d& value) {
  for (const double coordinate : {value.x, value.y, value.z})
    checkWritable(name, coordinate);
  fields_[name] = pointValue(value);
}

void BvDbDwgFiler::writePoints(const char* name, const BvArray<BvGePoint3d>& values) {
  Json::Value array(Json::arrayValue);
  for (const BvGePoint3d& point : values) {
    for (const double coordinate : {point.x, point.y, point.z})
      checkWritable(name, coordinate);
    array.append(pointValue(point));
  }
  fields_[name] = array;
}

void BvDbDwgFiler::writeDoubles(const char* name, const BvArray<double>& values) {
  Json::Value array(Json::arrayValue);
  for (const double value : values) {
    checkWritable(name, value);
    array.append(value);
  }
  fields_[name] = array;
}

void BvDbDwgFiler::writeStrings(const char* name, const BvArray<BvString>& values) {
  Json::Value array(Json::arrayValue);
  for (const BvString& value : values)
    array.append(bvToUtf8(value));
  fields_[name] = array;
}

void BvDbDwgFiler::writePointLists(const char* name,
                                   const std::vector<BvArray<BvGePoint3d>>& values) {
  Json::Value lists(Json::arrayValue);
  for (const BvArray<BvGePoint3d>& list : values) {
    Json::Value array(Json::arrayValue);
    for (const BvGePoint3d& point : list) {
      for (const double coordinate : {point.x, point.y, point.z})
        checkWritable(name, coordinate);
      array.append(pointValue(point));
    }
    lists.append(array);
  }
  fields_[name] = lists;
}

void BvDbDwgFiler::writeDoubleLists(const char* name, const std::vector<BvArray<double>>& values) {
  Json::Value lists(Json::arrayValue);
  for (const BvArray<double>& list : values) {
    Json::Value array(Json::arrayValue);
    for (const double value : list) {
      checkWritable(name, value);
      array.append(value);
    }
    lists.append(array);
  }
  fields_[name] = lists;
}

void BvDbDwgFiler::writeObjectId(const char* name, BvDbObjectId value) {
  fields_[name] = mapping_.toJson(value);
}

void BvDbDwgFiler::writeObjectIds(const char* name, const std::vector<BvDbObjectId>& values) {
  Json::Value array(Json::arrayValue);
  for (const BvDbObjectId id : values)
    array.append(mapping_.toJson(id));
  fields_[name] = array;
}

void BvDbDwgFiler::writeRecords(
    const char* name, std::size_t count,
    const std::function<void(BvDbDwgFiler&, std::size_t)>& writeRecord) {
  Json::Value array(Json::arrayValue);
  for (std::size_t i = 0; i < count; ++i) {
    Json::Value record(Json::objectValue);
    BvDbDwgFiler filer(record, mapping_);
    writeRecord(filer, i);
    if (!filer.error().empty())
      setError(std::string("member '") + name + "' record " + std::to_string(i) + ": " +
               filer.error());
    array.append(std::move(record));
  }
  fields_[name] = std::move(array);
}

bool BvDbDwgFiler::readOptionalRecords(const char* name,
                                       const std::function<bool(BvDbDwgFiler&)>& readRecord) {
  if (!has(name))
    return true;
  const Json::Value* found = member(name);
  if (found == nullptr)
    return false;
  if (!found->isArray()) {
    setError(std::string("member '") + name + "' is not an array of records");
    return false;
  }
  for (Json::ArrayIndex i = 0; i < found->size(); ++i) {
    Json::Value record = (*found)[i];
    if (!record.isObject()) {
      setError(std::string("member '") + name + "' record " + std::to_string(i) +
               " is not an object");
      return false;
    }
    BvDbDwgFiler filer(record, mapping_);
    if (!readRecord(filer) || !filer.error().empty()) {
      setError(std::string("member '") + name + "' record " + std::to_string(i) + ": " +
               (filer.error().empty() ? std::string("not valid") : filer.error()));
      return false;
    }
  }
  return true;
}

const Json::Value* BvDbDwgFiler::member(const char* name) {
  if (!error_.empty())
    return nullptr;
  const Json::Value* value = fields_.isObject()
                                 ? fields_.find(name, name + std::char_traits<char>::length(name))
                                 : nullptr;
  if (value == nullptr)
    setError(std::string("member '") + name + "' is missing");
  return value;
}

void BvDbDwgFiler::setError(const std::string& message) {
  if (error_.empty())
    error_ = message;
}

namespace {

std::string wrongType(const char* name, const char* expected) {
  return std::string("member '") + name + "' is not " + expected;
}

}  // namespace

bool BvDbDwgFiler::readBool(const char* name, bool& value) {
  const Json::Value* found = member(name);
  if (found == nullptr)
    return false;
  if (!found->isBool()) {
    setError(wrongType(name, "a boolean"));
    return false;
  }
  value = found->asBool();
  return true;
}

bool BvDbDwgFiler::readInt(const char* name, std::int64_t& value) {
  const Json::Value* found = member(name);
  if (found == nullptr)
    return false;
  if (!found->isInt64()) {
    setError(wrongType(name, "an integer"));
    return false;
  }
  value = found->asInt64();
  return true;
}

bool BvDbDwgFiler::readInt(const char* name, std::int64_t minimum, std::int64_t maximum,
                           std::int64_t& value) {
  std::int64_t read = 0;
  if (!readInt(name, read))
    return false;
  if (read < minimum || read > maximum) {
    setError(std::string("member '") + name + "' is out of range (" + std::to_string(minimum) +
             " to " + std::to_string(maximum) + ")");
    return false;
  }
  value = read;
  return true;
}

bool BvDbDwgFiler::readDouble(const char* name, double& value) {
  const Json::Value* found = member(name);
  if (found == nullptr)
    return false;
  if (!isFinite(*found)) {
    setError(wrongType(name, "a finite number"));
    return false;
  }
  value = found->asDouble();
  return true;
}

bool BvDbDwgFiler::readString(const char* name, BvString& value) {
  const Json::Value* found = member(name);
  if (found == nullptr)
    return false;
  if (!found->isString()) {
    setError(wrongType(name, "a string"));
    return false;
  }
  value = bvFromUtf8(found->asString());
  return true;
}

bool BvDbDwgFiler::readPoint(const char* name, BvGePoint3d& value) {
  const Json::Value* found = member(name);
  if (found == nullptr)
    return false;
  if (!readPointValue(*found, value)) {
    setError(wrongType(name, "a point of three numbers"));
    return false;
  }
  return true;
}

bool BvDbDwgFiler::readPoints(const char* name, BvArray<BvGePoint3d>& values) {
  const Json::Value* found = member(name);
  if (found == nullptr)
    return false;
  BvArray<BvGePoint3d> read;
  bool valid = found->isArray();
  for (Json::ArrayIndex i = 0; valid && i < found->size(); ++i) {
    BvGePoint3d point;
    valid = readPointValue((*found)[i], point);
    read.append(point);
  }
  if (!valid) {
    setError(wrongType(name, "an array of points"));
    return false;
  }
  values = read;
  return true;
}

bool BvDbDwgFiler::readDoubles(const char* name, BvArray<double>& values) {
  const Json::Value* found = member(name);
  if (found == nullptr)
    return false;
  BvArray<double> read;
  bool valid = found->isArray();
  for (Json::ArrayIndex i = 0; valid && i < found->size(); ++i) {
    valid = isFinite((*found)[i]);
    if (valid)
      read.append((*found)[i].asDouble());
  }
  if (!valid) {
    setError(wrongType(name, "an array of numbers"));
    return false;
  }
  values = read;
  return true;
}

bool BvDbDwgFiler::readStrings(const char* name, BvArray<BvString>& values) {
  const Json::Value* found = member(name);
  if (found == nullptr)
    return false;
  BvArray<BvString> read;
  bool valid = found->isArray();
  for (Json::ArrayIndex i = 0; valid && i < found->size(); ++i) {
    valid = (*found)[i].isString();
    if (valid)
      read.append(bvFromUtf8((*found)[i].asString()));
  }
  if (!valid) {
    setError(wrongType(name, "an array of strings"));
    return false;
  }
  values = read;
  return true;
}

namespace {

// An array of arrays, each element read by readElement into an item; false when the shape or an
// element is wrong.
template <typename Item, typename ReadElement>
bool readLists(const Json::Value& found, std::vector<BvArray<Item>>& lists,
               ReadElement readElement) {
  if (!found.isArray())
    return false;
  for (const Json::Value& array : found) {
    if (!array.isArray())
      return false;
    BvArray<Item> list;
    for (const Json::Value& element : array) {
      Item item{};
      if (!readElement(element, item))
        return false;
      list.append(item);
    }
    lists.push_back(list);
  }
  return true;
}

}  // namespace

bool BvDbDwgFiler::readPointLists(const char* name, std::vector<BvArray<BvGePoint3d>>& values) {
  const Json::Value* found = member(name);
  if (found == nullptr)
    return false;
  std::vector<BvArray<BvGePoint3d>> read;
  if (!readLists(*found, read, readPointValue)) {
    setError(wrongType(name, "an array of arrays of points"));
    return false;
  }
  values = read;
  return true;
}

bool BvDbDwgFiler::readDoubleLists(const char* name, std::vector<BvArray<double>>& values) {
  const Json::Value* found = member(name);
  if (found == nullptr)
    return false;
  std::vector<BvArray<double>> read;
  const auto readNumber = [](const Json::Value& element, double& number) {
    if (!isFinite(element))
      return false;
    number = element.asDouble();
    return true;
  };
  if (!readLists(*found, read, readNumber)) {
    setError(wrongType(name, "an array of arrays of numbers"));
    return false;
  }
  values = read;
  return true;
}

bool BvDbDwgFiler::mapId(const Json::Value& value, const BvRxClass* expectedClass,
                         BvDbObjectId& id) const {
  if (!mapping_.fromJson(value, id))
    return false;
  if (id.isNull() || expectedClass == nullptr)
    return true;
  BvDbObject* object = bvdb_internal::objectOf(id);
  return object != nullptr && object->isKindOf(expectedClass);
}

namespace {

std::string badReference(const char* name, const BvRxClass* expectedClass, bool many) {
  std::string text = std::string("member '") + name + "' is not " +
                     (many ? "an array of references" : "a reference");
  text += expectedClass != nullptr ? " to objects of class " + bvToUtf8(expectedClass->name())
                                   : std::string(" to objects of the drawing");
  return text;
}

}  // namespace

bool BvDbDwgFiler::readObjectId(const char* name, BvDbObjectId& value,
                                const BvRxClass* expectedClass) {
  const Json::Value* found = member(name);
  if (found == nullptr)
    return false;
  BvDbObjectId id;
  if (!mapId(*found, expectedClass, id)) {
    setError(badReference(name, expectedClass, false));
    return false;
  }
  value = id;
  return true;
}

bool BvDbDwgFiler::readObjectIds(const char* name, std::vector<BvDbObjectId>& values,
                                 const BvRxClass* expectedClass) {
  const Json::Value* found = member(name);
  if (found == nullptr)
    return false;
  std::vector<BvDbObjectId> read;
  bool valid = found->isArray();
  for (Json::ArrayIndex i = 0; valid && i < found->size(); ++i) {
    BvDbObjectId id;
    valid = mapId((*found)[i], expectedClass, id) && !id.isNull();
    read.push_back(id);
  }
  if (!valid) {
    setError(badReference(name, expectedClass, true));
    return false;
  }
  values = std::move(read);
  return true;
}
