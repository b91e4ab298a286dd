// The media player wrapper over the dialog's player item.
#include <bvad/BvUiMediaPlayer.h>

#include <bvad/BvUtf8.h>

#include "BvUiMediaPlayerWidget.h"
#include "BvUiQt.h"
#include "MediaDuration.h"

#include <cmath>
#include <cstdio>

namespace {

// Forwards player calls to the BvUiMediaPlayerWidget behind the attached widget, which is looked
// up again on each call. Without such a widget, commands do nothing and queries give 0, an empty
// string or false. A medium is made by newMedia, which needs no widget, then handed over by
// currentPlaylistAppend and started by play, which has no effect while the playlist is empty.
BvUiMediaPlayerWidget* playerOf(QWidget* widget) {
  return dynamic_cast<BvUiMediaPlayerWidget*>(widget);
}

}  // namespace

// Rounds to whole seconds before splitting, so that a fraction carries over properly: 59.6 gives
// 60 and "01:00", not "00:60". From an hour on, the hours lead without padding: 3725 gives
// "1:02:05". A negative length counts as zero.
BvString CBvUiMedia::durationString() const {
  const long total = std::lround(std::max(seconds_, 0.0));
  wchar_t text[32];
  if (total >= 3600)
    std::swprintf(text, 32, L"%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  else
    std::swprintf(text, 32, L"%02ld:%02ld", total / 60, total % 60);
  return text;
}

CBvUiMedia CBvUiMediaPlayer::newMedia(const BvString& path) const {
  return CBvUiMedia(path, MediaDurationSeconds(bvToUtf8(path)));
}

void CBvUiMediaPlayer::currentPlaylistClear() {
  if (BvUiMediaPlayerWidget* player = playerOf(widget()))
    player->clearPlaylist();
}

// Only the path goes to the player, which plays the front entry of its playlist. To play this
// medium, clear the playlist before appending.
void CBvUiMediaPlayer::currentPlaylistAppend(const CBvUiMedia& media) {
  if (BvUiMediaPlayerWidget* player = playerOf(widget()))
    player->appendToPlaylist(bvui::toQString(media.sourceURL()));
}

void CBvUiMediaPlayer::play() {
  if (BvUiMediaPlayerWidget* player = playerOf(widget()))
    player->play();
}

void CBvUiMediaPlayer::stop() {
  if (BvUiMediaPlayerWidget* player = playerOf(widget()))
    player->stop();
}

int CBvUiMediaPlayer::playState() const {
  const BvUiMediaPlayerWidget* player = playerOf(widget());
  return player != nullptr ? player->playState() : 0;
}

BvString CBvUiMediaPlayer::uiMode() const {
  const BvUiMediaPlayerWidget* player = playerOf(widget());
  return player != nullptr ? bvui::toBvString(player->uiMode()) : BvString();
}

void CBvUiMediaPlayer::setUiMode(const BvString& mode) {
  if (BvUiMediaPlayerWidget* player = playerOf(widget()))
    player->setUiMode(bvui::toQString(mode));
}

bool CBvUiMediaPlayer::enableErrorDialogs() const {
  const BvUiMediaPlayerWidget* player = playerOf(widget());
  return player != nullptr && player->errorDialogs();
}

void CBvUiMediaPlayer::setEnableErrorDialogs(bool enable) {
  if (BvUiMediaPlayerWidget* player = playerOf(widget()))
    player->setErrorDialogs(enable);
}
