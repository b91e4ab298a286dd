// BvDbDwgFiler: what an object class files of itself, as named members of one record.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbObjectId.h>
#include <bvad/BvErrorStatus.h>
#include <bvad/BvGePoint3d.h>
#include <bvad/BvRxObject.h>
#include <bvad/BvString.h>

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Each class writes its fields in dwgOutFields and reads them back in dwgInFields, under
// member names that are unique along its class chain. A read of a missing member or of a
// member of another type fails, keeps the target unchanged and is remembered: the first
// failure is reported by status() and error(). Writing a number that is not finite is a
// failure too, since no file could hold it. Object ids are filed as handles in a drawing
// file and as themselves in a copy (clone).
class BvDbDwgFiler {
public:
  // Maps ids to their filed text and back; the database gives one per file, clone its own.
  struct IdMapping {
    std::function<Json::Value(BvDbObjectId)> toJson;
    std::function<bool(const Json::Value&, BvDbObjectId&)> fromJson;
  };

  // For showing fields to a person: a table record by its name, any other object by its handle,
  // the null id as null; nothing is read back through it.
  static IdMapping displayMapping();

  BvDbDwgFiler(Json::Value& fields, IdMapping mapping);

  void writeBool(const char* name, bool value);
  void writeInt(const char* name, std::int64_t value);
  void writeDouble(const char* name, double value);
  void writeString(const char* name, const BvString& value);
  void writePoint(const char* name, const BvGePoint3d& value);
  void writePoints(const char* name, const BvArray<BvGePoint3d>& values);
  void writeDoubles(const char* name, const BvArray<double>& values);
  void writeStrings(const char* name, const BvArray<BvString>& values);
  void writePointLists(const char* name, const std::vector<BvArray<BvGePoint3d>>& values);
  void writeDoubleLists(const char* name, const std::vector<BvArray<double>>& values);
  void writeObjectId(const char* name, BvDbObjectId value);
  void writeObjectIds(const char* name, const std::vector<BvDbObjectId>& values);
  // An array of records (JSON objects), record i filed by writeRecord through a filer of its own.
  void writeRecords(const char* name, std::size_t count,
                    const std::function<void(BvDbDwgFiler&, std::size_t)>& writeRecord);

  [[nodiscard]] bool readBool(const char* name, bool& value);
  [[nodiscard]] bool readInt(const char* name, std::int64_t& value);
  // An integer member that must lie within [minimum, maximum].
  [[nodiscard]] bool readInt(const char* name, std::int64_t minimum, std::int64_t maximum,
                             std::int64_t& value);
  [[nodiscard]] bool readDouble(const char* name, double& value);
  [[nodiscard]] bool readString(const char* name, BvString& value);
  [[nodiscard]] bool readPoint(const char* name, BvGePoint3d& value);
  [[nodiscard]] bool readPoints(const char* name, BvArray<BvGePoint3d>& values);
  [[nodiscard]] bool readDoubles(const char* name, BvArray<double>& values);
  [[nodiscard]] bool readStrings(const char* name, BvArray<BvString>& values);
  [[nodiscard]] bool readPointLists(const char* name, std::vector<BvArray<BvGePoint3d>>& values);
  [[nodiscard]] bool readDoubleLists(const char* name, std::vector<BvArray<double>>& values);
  // A reference to an object of expectedClass (when given) or to nothing.
  [[nodiscard]] bool readObjectId(const char* name, BvDbObjectId& value,
                                  const BvRxClass* expectedClass = nullptr);
  [[nodiscard]] bool readObjectIds(const char* name, std::vector<BvDbObjectId>& values,
                                   const BvRxClass* expectedClass = nullptr);

  bool has(const char* name) const { return fields_.isMember(name); }
  // Optional members: a member that is missing keeps the target (its default) and succeeds; one
  // that is there is read as by the plain read.
  [[nodiscard]] bool readOptionalBool(const char* name, bool& value) {
    return !has(name) || readBool(name, value);
  }
  [[nodiscard]] bool readOptionalInt(const char* name, std::int64_t minimum, std::int64_t maximum,
                                     std::int64_t& value) {
    return !has(name) || readInt(name, minimum, maximum, value);
  }
  [[nodiscard]] bool readOptionalDouble(const char* name, double& value) {
    return !has(name) || readDouble(name, value);
  }
  [[nodiscard]] bool readOptionalPoint(const char* name, BvGePoint3d& value) {
    return !has(name) || readPoint(name, value);
  }
  [[nodiscard]] bool readOptionalDoubles(const char* name, BvArray<double>& values) {
    return !has(name) || readDoubles(name, values);
  }
  // Each record of an array of records, in order, through a filer of its own; readRecord
  // answers false on a failure, which is reported with the record's place. A missing member
  // reads as no records.
  [[nodiscard]] bool readOptionalRecords(const char* name,
                                         const std::function<bool(BvDbDwgFiler&)>& readRecord);
  [[nodiscard]] bool readOptionalObjectIds(const char* name, std::vector<BvDbObjectId>& values,
                                           const BvRxClass* expectedClass = nullptr) {
    return !has(name) || readObjectIds(name, values, expectedClass);
  }

  // eOk, or eBadDwgFile after the first failed read.
  Bvad::ErrorStatus status() const { return error_.empty() ? Bvad::eOk : Bvad::eBadDwgFile; }
  // The first failure, e.g. "member 'startPoint' is missing or not a point".
  const std::string& error() const { return error_; }
  // Records a failure of the caller's own checks (the first one counts).
  void setError(const std::string& message);

private:
  // The member of that name; null (and the failure remembered) when missing or after a failure.
  const Json::Value* member(const char* name);
  void checkWritable(const char* name, double value);
  bool mapId(const Json::Value& value, const BvRxClass* expectedClass, BvDbObjectId& id) const;

  Json::Value& fields_;
  IdMapping mapping_;
  std::string error_;
};
