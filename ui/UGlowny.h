// The main window TFGlowny: a frameless 700x500 form whose components sit at
// fixed pixel positions and whose event handlers forward to the game's roles.
#pragma once

#include <QWidget>

class TFGlowny : public QWidget {
  Q_OBJECT
 public:
  explicit TFGlowny(QWidget* parent = nullptr);
};

extern TFGlowny* FGlowny;
