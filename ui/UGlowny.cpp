#include "ui/UGlowny.h"

TFGlowny* FGlowny = nullptr;

TFGlowny::TFGlowny(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
  setFixedSize(700, 500);
  setWindowTitle("Lomiza v");
}
