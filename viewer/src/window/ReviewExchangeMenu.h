// The File menu's review exchange: Export ▸ PDF, Export ▸ Notes List (CSV) and Import Review from
// PDF, on the current drawing, through the exchange library.
#pragma once

#include <functional>

class QMenu;
class QWidget;

// Adds the actions to file. Each asks for its file in a file dialog over parent and prints the
// exchange's one line; refused with a line while a command runs or when no drawing is open.
// refresh runs after an import.
void AddReviewExchangeActions(QMenu& file, QWidget& parent, std::function<void()> refresh);
