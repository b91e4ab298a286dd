// The window's View menu: the switch between a dark and a light model space.
#pragma once

class DrawingCanvas;
class QMenuBar;

// Adds the menu; its switch shows the canvas's background, changes it and keeps the choice in
// the settings.
void AddViewMenu(QMenuBar& menuBar, DrawingCanvas& canvas);
