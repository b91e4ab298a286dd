// The media player control of dialogs: a picture area and, in the "full" mode, play and stop
// buttons; one playlist; play-state events to its dialog (OnMediaPlayStateChange).
#pragma once

#include <bvad/BvString.h>
#include <bvad/BvUiWnd.h>

// Play states the dialog hears of.
namespace BvUiPlayState {
inline constexpr int Stopped = 1;
inline constexpr int Paused = 2;
inline constexpr int Playing = 3;
inline constexpr int MediaEnded = 8;
}  // namespace BvUiPlayState

// One medium: its path and its length, read when it was made.
class CBvUiMedia {
public:
  CBvUiMedia() = default;
  CBvUiMedia(BvString sourceUrl, double seconds)
      : sourceUrl_(std::move(sourceUrl)), seconds_(seconds) {}

  [[nodiscard]] const BvString& sourceURL() const { return sourceUrl_; }
  // Length in seconds; 0 when it could not be read.
  [[nodiscard]] double duration() const { return seconds_; }
  // "MM:SS", or "H:MM:SS" from an hour on.
  [[nodiscard]] BvString durationString() const;

private:
  BvString sourceUrl_;
  double seconds_ = 0.0;
};

class CBvUiMediaPlayer : public CBvUiWnd {
public:
  // A medium for the file at path (its length read from the file); nothing is played.
  [[nodiscard]] CBvUiMedia newMedia(const BvString& path) const;
  // The current playlist: emptied (which stops playing) and extended.
  void currentPlaylistClear();
  void currentPlaylistAppend(const CBvUiMedia& media);
  // The controls: play the first medium of the playlist, or stop.
  void play();
  void stop();
  [[nodiscard]] int playState() const;

  [[nodiscard]] BvString uiMode() const;
  void setUiMode(const BvString& mode);
  [[nodiscard]] bool enableErrorDialogs() const;
  void setEnableErrorDialogs(bool enable);
};
