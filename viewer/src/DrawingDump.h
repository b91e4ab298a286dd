// The text of the "@dump" directive: a drawing's symbol table records and entities as JSON.
#pragma once

#include <string>
#include <vector>

class BvDbDatabase;

// One JSON object per line, without line ends: every symbol table record (blocks, layers,
// linetypes, text styles), then every entity that is not erased, block by block. An entity's own
// properties are what it files, under its filed member names, with references to table records
// given by name.
std::vector<std::string> drawingDump(BvDbDatabase& database);
