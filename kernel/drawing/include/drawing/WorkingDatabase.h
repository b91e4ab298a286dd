// The drawing the module works on: the host's working database.
#pragma once

class BvDbDatabase;

// Null when no drawing is open.
[[nodiscard]] BvDbDatabase* WorkingDatabase();
