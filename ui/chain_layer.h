// The layer that shows a hint's chain over the board: a widget the size of
// the board's surface, above it and under every panel, that the mouse goes
// through and a screen reader never meets (the chain is said in words). It
// shows only while a chain stands, so the board's pixels are as ever
// without one.
#pragma once

#include <QWidget>
#include <vector>

#include "techniques.h"

class TImage;

class TChainLayer : public QWidget {
  Q_OBJECT
 public:
  explicit TChainLayer(TImage* board);
  // The chain or the branches to show; both empty hides the layer.
  void Show(const TChain& chain, const std::vector<TChain>& branches);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  TImage* board;
  TChain chain;
  std::vector<TChain> branches;
};

// The board's layer, made the first time a chain stands.
void ShowHintChain(const TChain& chain, const std::vector<TChain>& branches);
