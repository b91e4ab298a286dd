// The media player item: Qt Multimedia playing through GStreamer, with an audio output always
// attached so that playback runs (into a null sink) on a machine without a sound card.
#include "BvUiMediaPlayerWidget.h"

#include <bvad/BvUiMediaPlayer.h>
#include <bvad/BvUiMessageBox.h>

#include "BvUiQt.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QEvent>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

constexpr char kFullMode[] = "full";

// The media backend is chosen when the first player is made.
void chooseGStreamerBackend() {
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

// Where a jump to the end lands: just before it, so the medium plays out and ends as it would.
qint64 nearTheEnd(qint64 duration) { return std::max<qint64>(0, duration - 200); }

}  // namespace

BvUiMediaPlayerWidget::BvUiMediaPlayerWidget(const BvUiMediaPlayerProperties& properties,
                                             QWidget* parent, std::function<void(int)> onPlayState)
    : QWidget(parent), uiMode_(bvui::toQString(properties.uiMode)),
      errorDialogs_(properties.enableErrorDialogs), onPlayState_(std::move(onPlayState)) {
  chooseGStreamerBackend();
  player_ = new QMediaPlayer(this);
  audio_ = new QAudioOutput(this);
  audio_->setVolume(static_cast<float>(properties.volume) / 100.0f);
  audio_->setMuted(properties.mute);
  player_->setAudioOutput(audio_);
  player_->setPlaybackRate(properties.rate);

  video_ = new QVideoWidget(this);
  video_->setAspectRatioMode(properties.stretchToFit ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
  video_->installEventFilter(this);
  // Black where no picture is shown yet, as a player's screen.
  QPalette screen = video_->palette();
  screen.setColor(QPalette::Window, Qt::black);
  video_->setPalette(screen);
  video_->setAutoFillBackground(true);
  player_->setVideoOutput(video_);

  controls_ = new QWidget(this);
  auto* buttons = new QHBoxLayout(controls_);
  buttons->setContentsMargins(2, 2, 2, 2);
  auto* playButton = new QPushButton(QStringLiteral("▶"), controls_);
  auto* stopButton = new QPushButton(QStringLiteral("■"), controls_);
  for (QPushButton* button : {playButton, stopButton}) {
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  connect(playButton, &QPushButton::clicked, this, [this] { play(); });
  connect(stopButton, &QPushButton::clicked, this, [this] { stop(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(video_, 1);
  layout->addWidget(controls_);
  setUiMode(uiMode_);

  connect(player_, &QMediaPlayer::playbackStateChanged, this,
          [this](QMediaPlayer::PlaybackState state) {
            if (state == QMediaPlayer::PlayingState)
              report(BvUiPlayState::Playing);
            else if (state == QMediaPlayer::PausedState)
              report(BvUiPlayState::Paused);
            else if (player_->mediaStatus() != QMediaPlayer::EndOfMedia)
              report(BvUiPlayState::Stopped);
          });
  connect(player_, &QMediaPlayer::mediaStatusChanged, this,
          [this](QMediaPlayer::MediaStatus status) { onStatus(status); });
  connect(player_, &QMediaPlayer::positionChanged, this, [this] { seekToEnd(); });
  connect(player_, &QMediaPlayer::errorOccurred, this,
          [this](QMediaPlayer::Error error, const QString& text) { onError(error, text); });

  if (!properties.url.empty()) {
    appendToPlaylist(bvui::toQString(properties.url));
    if (properties.autoStart)
      play();
  }
}

BvUiMediaPlayerWidget::~BvUiMediaPlayerWidget() {
  onPlayState_ = nullptr;
  player_->stop();
}

void BvUiMediaPlayerWidget::report(int state) {
  if (state == playState_)
    return;
  playState_ = state;
  if (onPlayState_)
    onPlayState_(state);
}

void BvUiMediaPlayerWidget::onStatus(QMediaPlayer::MediaStatus status) {
  if (status == QMediaPlayer::EndOfMedia)
    report(BvUiPlayState::MediaEnded);
}

void BvUiMediaPlayerWidget::onError(QMediaPlayer::Error, const QString& text) {
  if (!errorDialogs_)
    return;
  (void)bvuiMessageBox(bvui::handleOf(window()), bvui::toBvString(text), L"Media player",
                       BvUiMessageButtons::Ok);
}

void BvUiMediaPlayerWidget::clearPlaylist() {
  playlist_.clear();
  endWhenLoaded_ = false;
  player_->stop();
  player_->setSource(QUrl());
}

void BvUiMediaPlayerWidget::appendToPlaylist(const QString& path) { playlist_.push_back(path); }

void BvUiMediaPlayerWidget::play() {
  if (playlist_.empty())
    return;
  const QUrl first = QUrl::fromLocalFile(playlist_.front());
  if (player_->source() != first)
    player_->setSource(first);
  player_->play();
}

void BvUiMediaPlayerWidget::stop() {
  if (!playlist_.empty() && player_->source().isEmpty())
    player_->setSource(QUrl::fromLocalFile(playlist_.front()));
  player_->stop();
}

void BvUiMediaPlayerWidget::jumpToEnd() {
  if (player_->playbackState() != QMediaPlayer::PlayingState)
    return;
  endWhenLoaded_ = true;
  seekToEnd();
}

// A seek before the pipeline plays may be dropped: the jump is asked again as playing goes on,
// until the position is near the end.
void BvUiMediaPlayerWidget::seekToEnd() {
  const qint64 target = nearTheEnd(player_->duration());
  if (!endWhenLoaded_ || player_->duration() <= 0)
    return;
  if (player_->position() >= target - 1000) {
    endWhenLoaded_ = false;
    return;
  }
  player_->setPosition(target);
}

QString BvUiMediaPlayerWidget::currentMedia() const { return player_->source().toLocalFile(); }

void BvUiMediaPlayerWidget::setUiMode(const QString& mode) {
  uiMode_ = mode;
  controls_->setVisible(mode == QLatin1String(kFullMode));
}

// In the full mode a double-click on the picture switches full screen on and off.
bool BvUiMediaPlayerWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == video_ && event->type() == QEvent::MouseButtonDblClick &&
      uiMode_ == QLatin1String(kFullMode)) {
    video_->setFullScreen(!video_->isFullScreen());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
