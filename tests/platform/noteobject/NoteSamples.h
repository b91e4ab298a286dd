// One note of every class with a value of its own in every property, and a comparison of all
// properties of two notes.
#pragma once

#include <noteobject/QXNoteBase.h>

#include <memory>
#include <vector>

// Notes of the twelve classes, not resident, every property set away from its default.
std::vector<std::unique_ptr<QXNoteBase>> makeSampleNotes();

// Compares the class and every property the two notes have (through their getters).
void expectSameNote(const QXNoteBase& expected, const QXNoteBase& actual);
