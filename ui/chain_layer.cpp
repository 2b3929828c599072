// The layer belongs to the board's surface, so it moves and scales with it
// and goes with the window.
#include "ui/chain_layer.h"

#include <QPainter>
#include <QPointer>

#include "platform/widgets.h"
#include "render/chain_picture.h"
#include "ui/UGlowny.h"

// The board is the Qt parent, so it deletes this layer; the layer starts hidden until Show gets
// something to draw.
TChainLayer::TChainLayer(TImage* board) : QWidget(board), board(board) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
  setGeometry(board->rect());
  hide();
}

void TChainLayer::Show(const TChain& shown, const std::vector<TChain>& shownBranches) {
  chain = shown;
  branches = shownBranches;
  if (chain.empty() && branches.empty()) {
    hide();
    return;
  }
  // The size is taken again at each showing, since nothing here follows a resize of the board.
  setGeometry(board->rect());
  raise();
  show();
  // On a layer already visible, show() repaints nothing, so a changed chain needs this.
  update();
}

void TChainLayer::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintChain(p, *board, chain, branches);
}

void ShowHintChain(const TChain& chain, const std::vector<TChain>& branches) {
  static QPointer<TChainLayer> layer;
  if (!FGlowny) return;
  // QPointer turns null when a board takes its layer with it; the parent check catches a new board
  // while the old layer still lives.
  if (!layer || layer->parentWidget() != FGlowny->ImPlansza) {
    if (chain.empty() && branches.empty()) return;
    layer = new TChainLayer(FGlowny->ImPlansza);
  }
  layer->Show(chain, branches);
}
