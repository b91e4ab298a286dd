// NoteChangeLog: whether the notes of one drawing changed since its baseline was last set, as
// the module's database reactor hears it, so that a save can tell that nothing changed without
// reading every note. It knows only while it heard every change since then.
#pragma once

class NoteChangeLog {
public:
  // A baseline was set: from now on every change is heard.
  void Restart();
  // A note was appended, erased, unerased or changed.
  void NoteChanged();
  // Something the notes' records depend on changed (a layout's name), or a change may have
  // gone unheard: only a walk of the notes can tell until the next baseline.
  void Forget();

  // Whether every change since the last baseline was heard and none touched a note.
  [[nodiscard]] bool KnownUnchanged() const { return known_ && !changed_; }

  // While a Pause lives, what happens to the notes is not the user's change (the save hooks
  // erase the notes around the drawing's write and unerase them after it): nothing is logged,
  // and what does not come back as it was is told after it.
  class [[nodiscard]] Pause {
  public:
    explicit Pause(NoteChangeLog* log);
    ~Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

  private:
    NoteChangeLog* log_;
  };

private:
  bool known_ = false;
  int pauses_ = 0;
  bool changed_ = false;
};
