// The names (/NM) of the notes' annotations in an exported PDF.
#pragma once

#include <bvad/BvDbObjectId.h>

#include <map>
#include <string>

class BvDbDatabase;

// Each note of the drawing with its annotation's name: its ID, and "ID (N)" for the N-th note of
// one ID in drawing order (a copied note keeps its original's ID), so that a reply comes back to
// the note it was written on. The same drawing gives the same names at export and at import.
[[nodiscard]] std::map<BvDbObjectId, std::string> annotationNamesOfDrawing(BvDbDatabase& database);
