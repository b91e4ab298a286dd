// The line of "@notes": how many notes a drawing holds and how many of them are hidden.
#pragma once

#include <string>

class BvDbDatabase;

// "notes: N (M hidden)": the entities of the note module's classes in every block of the
// drawing, those not erased; hidden ones are invisible. Without the note module, N is 0.
std::string noteCountLine(BvDbDatabase& database);
