// A one-line label that cuts its text with an ellipsis when it does not fit.
#pragma once

#include <QLabel>

class BvUiElidedLabel : public QLabel {
public:
  using QLabel::QLabel;

protected:
  void paintEvent(QPaintEvent* event) override;
};
