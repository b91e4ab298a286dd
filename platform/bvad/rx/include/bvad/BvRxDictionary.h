// BvRxDictionary: named objects, and the host's system registry.
#pragma once

#include <bvad/BvRxObject.h>
#include <bvad/BvString.h>

#include <map>

// A dictionary of run-time objects by exact name. It does not own its objects.
class BvRxDictionary : public BvRxObject {
  BVRX_DECLARE_MEMBERS(BvRxDictionary);

public:
  // The object of that name, or null.
  BvRxObject* at(const wchar_t* name) const;
  // Stores object under name and returns the object it replaces (or null).
  BvRxObject* atPut(const wchar_t* name, BvRxObject* object);
  // Removes the entry and returns its object (or null).
  BvRxObject* remove(const wchar_t* name);
  bool has(const wchar_t* name) const { return at(name) != nullptr; }
  int numEntries() const { return static_cast<int>(entries_.size()); }

private:
  std::map<BvString, BvRxObject*> entries_;
};

// The host's system registry: "DynamicLinker", "BvEditor", "ACRX_REGISTERED_COMMANDS", ...
BvRxDictionary* bvrxSysRegistry();
