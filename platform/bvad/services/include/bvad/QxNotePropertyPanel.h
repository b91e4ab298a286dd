// CQxNotePropertyPanel: the host's note property panel, where the user chooses the display
// properties of the note being created. A plain model: the window shows it (as a dock), the
// script mode drives it headless; both watch it through its change listeners.
#pragma once

#include <bvad/BvString.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CQxNotePropertyPanel {
public:
  // Bits of the categories: which properties the panel shows.
  enum Category : int {
    kLinetype = 1,
    kLineWeight = 2,
    kColor = 4,
    kBackground = 8,  // the draw-background switch and the background colour
    kTextColor = 16,
  };

  // What a change listener is told.
  enum class Change { Values, Shown, Hidden };
  using ChangeListener = std::function<void(const CQxNotePropertyPanel& panel, Change change)>;

  CQxNotePropertyPanel() = default;
  CQxNotePropertyPanel(const CQxNotePropertyPanel&) = delete;
  CQxNotePropertyPanel& operator=(const CQxNotePropertyPanel&) = delete;

  void SetCategories(int categories);
  [[nodiscard]] int GetCategories() const { return categories_; }

  // Each setter refuses (false, nothing changed) a value the panel cannot take: a linetype
  // the working drawing does not have (any name while no drawing is open, but the empty one),
  // a colour index outside 0-256, a line weight that is negative or not finite.
  bool SetLinetypeName(const BvString& name);
  [[nodiscard]] BvString GetLinetypeName() const { return linetypeName_; }
  bool SetLineWeight(double lineWeight);
  [[nodiscard]] double GetLineWeight() const { return lineWeight_; }
  bool SetColorIndex(int colorIndex);
  [[nodiscard]] int GetColorIndex() const { return colorIndex_; }
  void SetDrawBackground(bool drawBackground);
  [[nodiscard]] bool IsDrawBackground() const { return drawBackground_; }
  bool SetBackgroundColorIndex(int colorIndex);
  [[nodiscard]] int GetBackgroundColorIndex() const { return backgroundColorIndex_; }
  bool SetTextColorIndex(int colorIndex);
  [[nodiscard]] int GetTextColorIndex() const { return textColorIndex_; }

  // Shows the panel with its categories; mode 0 shows it beside the drawing, the only mode.
  // Prints "[panel] show CATEGORIES NAME=VALUE ..." with the values of the shown categories.
  void Show(int mode);
  // Hides it; prints "[panel] hide" when it was shown.
  void Hide();
  [[nodiscard]] bool IsShown() const { return shown_; }

  // The line that Show prints, for the panel as it is now.
  [[nodiscard]] std::string ShowLine() const;

  // Listeners are called after every change, in the order they were added; the answer of
  // AddChangeListener takes the listener away again through RemoveChangeListener.
  int AddChangeListener(ChangeListener listener);
  void RemoveChangeListener(int token);

  [[nodiscard]] static bool IsValidColorIndex(int colorIndex);

  // Whether a window shows the panel (as its dock): then the module may show it for the notes
  // selected at the command prompt and give them what changes there. Off by default, and so in
  // scripts and at a terminal.
  void SetEditsSelection(bool editsSelection) { editsSelection_ = editsSelection; }
  [[nodiscard]] bool EditsSelection() const { return editsSelection_; }

private:
  void changed(Change change);

  // The values a new host starts with; they stay for the life of the process.
  int categories_ = 0;
  BvString linetypeName_ = L"Continuous";
  double lineWeight_ = 2.0;
  int colorIndex_ = 240;
  bool drawBackground_ = false;
  int backgroundColorIndex_ = 7;
  int textColorIndex_ = 255;
  bool shown_ = false;
  bool editsSelection_ = false;
  std::vector<std::pair<int, ChangeListener>> listeners_;
  int nextToken_ = 1;
};
