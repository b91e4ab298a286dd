// How the database names its records and objects in look-ups and messages.
#pragma once

#include <bvad/BvString.h>

#include <string>

class BvDbObject;

// Compares names of records, layouts and dictionary entries, ignoring letter case.
bool bvdbNamesEqual(const BvString& first, const BvString& second);
// A one-line description of an object for messages: class and handle.
std::string bvdbDescribe(const BvDbObject& object);
