// The window's Edit menu: undo, redo, delete and select all, as the host's commands.
#pragma once

class QMenuBar;

// Adds the menu. Each action runs its command at the command prompt (a line says so while
// another command runs): Undo (Ctrl+Z) U, Redo (Ctrl+Y, Ctrl+Shift+Z) REDO, Delete (Delete)
// ERASE of the selection when there is one, Select All (Ctrl+A) AI_SELALL.
void AddEditMenu(QMenuBar& menuBar);
