// BvDbProxyEntity: an entity of a class that is not loaded, kept as the record it was read as.
#pragma once

#include <bvad/BvDbEntity.h>

#include <json/value.h>

#include <string>

// It is written back unchanged, under its own class name, and cannot be copied or transformed.
class BvDbProxyEntity : public BvDbEntity {
  BVRX_DECLARE_MEMBERS(BvDbProxyEntity);

public:
  BvDbProxyEntity(std::string className, Json::Value fields)
      : className_(std::move(className)), fields_(std::move(fields)) {}

  const std::string& originalClassName() const { return className_; }
  const Json::Value& originalFields() const { return fields_; }

  BvRxObject* clone() const override { return nullptr; }

private:
  std::string className_;
  Json::Value fields_;
};
