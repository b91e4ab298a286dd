// The media player item of a dialog on Qt Multimedia (GStreamer): a video widget, a row of play
// and stop buttons in the "full" mode, one playlist, and play-state reports.
#pragma once

#include <bvad/BvUiResource.h>

#include <QMediaPlayer>
#include <QWidget>

#include <functional>
#include <vector>

class QAudioOutput;
class QVideoWidget;

class BvUiMediaPlayerWidget : public QWidget {
  Q_OBJECT

public:
  // onPlayState hears each new play state (BvUiPlayState).
  BvUiMediaPlayerWidget(const BvUiMediaPlayerProperties& properties, QWidget* parent,
                        std::function<void(int)> onPlayState);
  ~BvUiMediaPlayerWidget() override;

  void clearPlaylist();
  void appendToPlaylist(const QString& path);
  void play();
  void stop();
  // Jumps to the end of the medium being played, which ends it as playing to the end would.
  void jumpToEnd();
  [[nodiscard]] int playState() const { return playState_; }
  // The medium loaded into the player; empty when none.
  [[nodiscard]] QString currentMedia() const;

  [[nodiscard]] QString uiMode() const { return uiMode_; }
  void setUiMode(const QString& mode);
  [[nodiscard]] bool errorDialogs() const { return errorDialogs_; }
  void setErrorDialogs(bool enable) { errorDialogs_ = enable; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void report(int state);
  void seekToEnd();
  void onStatus(QMediaPlayer::MediaStatus status);
  void onError(QMediaPlayer::Error error, const QString& text);

  QMediaPlayer* player_;
  QAudioOutput* audio_;
  QVideoWidget* video_;
  QWidget* controls_;
  std::vector<QString> playlist_;
  QString uiMode_;
  bool errorDialogs_;
  int playState_ = 0;
  bool endWhenLoaded_ = false;  // a jump to the end not yet done
  std::function<void(int)> onPlayState_;
};
