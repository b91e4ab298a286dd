// The players' initial properties: the host's defaults but for the ones set here.
#include "MediaPlayerProperties.h"

BvUiMediaPlayerProperties NotePlayerProperties(bool contextMenu, int extentWidth,
                                               int extentHeight) {
  BvUiMediaPlayerProperties properties;
  properties.rate = 1.0;
  properties.playCount = 1;
  properties.autoStart = true;
  properties.volume = 50;
  properties.mute = false;
  properties.uiMode = L"full";
  properties.stretchToFit = false;
  properties.enableContextMenu = contextMenu;
  properties.enableErrorDialogs = false;
  properties.extentWidth = extentWidth;
  properties.extentHeight = extentHeight;
  return properties;
}
