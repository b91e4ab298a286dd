// A one-line label that cuts its text with an ellipsis when it does not fit.
#include "BvUiElidedLabel.h"

#include <QPainter>

void BvUiElidedLabel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect area = contentsRect();
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
  painter.drawText(area, static_cast<int>(alignment()), shown);
}
