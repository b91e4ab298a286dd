// Loading linetype definitions from a linetype file.
#pragma once

#include <bvad/BvErrorStatus.h>

class BvDbDatabase;

// Adds the linetype name (letter case ignored; "*" for all) from fileName to database. A file
// name without a folder is looked up beside the host library. eDuplicateKey when the database
// has the linetype already, eKeyNotFound when the file lacks it, eFileNotFound, eBadDwgFile
// for a malformed definition.
Bvad::ErrorStatus bvdbLoadLineTypeFile(const wchar_t* name, const wchar_t* fileName,
                                       BvDbDatabase* database);
