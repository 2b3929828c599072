// The board to a screen reader: a 9x9 table "Plansza" of cells in rows, each
// named by its row, column, digit and kind. The view hears of each cell shown
// before the move that showed it has written the board, so names are
// compared and sent from the event loop, once the move is done; a cursor
// that passes over givens on one arrow gets one focus event, on the cell
// where it stops. What a move changed is said as well (ui/speech.h): the cell
// a digit or note went into or left, a clash, a board start's kind and where
// the cursor stands, the palette's digits, the pictures' words, every status
// text. Each meaning is heard here, so a new one needs a line here and no
// more.
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <bitset>

#include "play/hint.h"
#include "play/lit.h"
#include "play/notes.h"
#include "play/state.h"
#include "play/status.h"
#include "play/view.h"
#include "render/painter.h"
#include "solver.h"
#include "ui/UGlowny.h"
#include "ui/access.h"
#include "ui/keyboard.h"
#include "ui/speech.h"

namespace {

class BoardAccess;
BoardAccess* boardAccess = nullptr;  // the board's interface while it exists

TCellPos framed{0, 0};  // the cell ringed by the cursor frame
struct {
  bool on = false;
  TCellPos at{0, 0};  // the cell that already holds the digit
} clash;
struct {
  std::bitset<81> cells;  // drawn since the last sending
  bool focus = false;     // the cursor frame moved since
  QString started;        // the words of a board start that ended since
  QString told;           // what the game told since (a hint, a locked puzzle)
  bool posted = false;
} pending;

// Tables count row by row from 0; the board counts column-major from 1.
int IndexOf(TCellPos pos) {
  return 9 * (pos.Y - 1) + (pos.X - 1);
}
TCellPos PosOf(int index) {
  return {index % 9 + 1, index / 9 + 1};
}
bool OnBoard(TCellPos pos) {
  return IsDigit(pos.X) && IsDigit(pos.Y);
}

class CellAccess : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CellAccess(QAccessibleInterface* owner, TCellPos pos) : owner(owner), pos(pos), sent(Name()) {}

  // The name as last told to the client; true when it differs from now.
  bool TakeNameChange() {
    QString now = Name();
    if (now == sent) return false;
    sent = std::move(now);
    return true;
  }

  bool isValid() const override { return owner->isValid(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return owner; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Name();
    if (t == QAccessible::Description && pos == framed) return ClashDescription();
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QWidget* surface = FGlowny->ImPlansza;
    return {surface->mapToGlobal(CellOrigin(pos)), QSize(30, 30)};
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = pos == framed && BoardHoldsFocus();
    s.readOnly = true;
    s.invisible = !FGlowny->ImPlansza->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return pos.X - 1; }
  int rowIndex() const override { return pos.Y - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return owner; }

 private:
  QString Name() const { return CellName(pos); }

  QAccessibleInterface* owner;
  TCellPos pos;
  QString sent;
};

// Cells are made when first asked for and live as long as the table.
class BoardAccess : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardAccess(QWidget* surface) : QAccessibleWidget(surface, QAccessible::Table) {
    boardAccess = this;
  }
  ~BoardAccess() override {
    for (QAccessible::Id id : ids)
      if (id) QAccessible::deleteAccessibleInterface(id);
    if (boardAccess == this) boardAccess = nullptr;
  }

  CellAccess* Cell(int index) const {
    if (index < 0 || index >= 81) return nullptr;
    if (!ids[index]) {
      auto* cell = new CellAccess(const_cast<BoardAccess*>(this), PosOf(index));
      ids[index] = QAccessible::registerAccessibleInterface(cell);
    }
    return static_cast<CellAccess*>(QAccessible::accessibleInterface(ids[index]));
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return "Plansza";
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return 81; }
  QAccessibleInterface* child(int index) const override { return Cell(index); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (int i = 0; i < 81; ++i)
      if (ids[i] == id) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < 81; ++i)
      if (Cell(i)->rect().contains(x, y)) return Cell(i);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return OnBoard(framed) ? Cell(IndexOf(framed)) : nullptr;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row > 8 || column < 0 || column > 8) return nullptr;
    return Cell(9 * row + column);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override {
    return QString("Kolumna %1").arg(column + 1);
  }
  QString rowDescription(int row) const override { return QString("Wiersz %1").arg(row + 1); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return 9; }
  int rowCount() const override { return 9; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  mutable std::array<QAccessible::Id, 81> ids{};
};

// The board's interface, made now if no client has asked for it yet: focus
// must reach a client that has not looked at the board.
BoardAccess* BoardInterface() {
  if (!boardAccess && FGlowny) QAccessible::queryAccessibleInterface(FGlowny->ImPlansza);
  return boardAccess;
}

void Send(QAccessibleInterface* cell, QAccessible::Event type) {
  QAccessibleEvent event(cell, type);
  QAccessible::updateAccessibility(&event);
}

void SendPending() {
  pending.posted = false;
  const auto cells = std::exchange(pending.cells, {});
  const bool focus = std::exchange(pending.focus, false);
  const QString started = std::exchange(pending.started, {});
  const QString told = std::exchange(pending.told, {});
  if (!QAccessible::isActive() || !BoardInterface()) return;
  int changed = -1, changes = 0;
  bool cursorChanged = false;
  for (int i = 0; i < 81; ++i)
    if (cells[i] && boardAccess->Cell(i)->TakeNameChange()) {
      Send(boardAccess->Cell(i), QAccessible::NameChanged);
      changed = i;
      ++changes;
      cursorChanged = cursorChanged || PosOf(i) == framed;
    }
  if (focus && BoardHoldsFocus()) {
    if (OnBoard(framed))
      Send(boardAccess->Cell(IndexOf(framed)), QAccessible::Focus);
    else if (FocusStop())
      Send(boardAccess, QAccessible::Focus);
  }
  // Said after the focus has moved, so the reader's own account of the cell
  // it lands on does not cut the result off. A placement that also took
  // notes from other cells is told by the cursor's cell.
  // What the game told comes last, in the same utterance, so the reader
  // does not cut one off with the other.
  QString words;
  if (!started.isEmpty())
    words = OnBoard(framed) ? started + ". " + CellName(framed) : started;
  else if (cursorChanged)
    words = CellName(framed);
  else if (changes == 1)
    words = CellName(PosOf(changed));
  else if (changes > 1)
    words = QString("Zmienione pola: %1").arg(changes);
  if (!told.isEmpty()) words = words.isEmpty() ? told : words + ". " + told;
  Speak(words);
}

void Post() {
  if (pending.posted) return;
  pending.posted = true;
  QMetaObject::invokeMethod(qApp, SendPending, Qt::QueuedConnection);
}

void SendClashChange() {
  if (!QAccessible::isActive() || !OnBoard(framed) || !BoardInterface()) return;
  Send(boardAccess->Cell(IndexOf(framed)), QAccessible::DescriptionChanged);
  if (clash.on) Speak(ClashDescription());
}

// What kind of board a start put up.
QString StartWords(TBoardStart kind) {
  const char* levels[] = {"łatwy", "trudniejszy", "trudny"};
  const QString level = levels[std::clamp(Level, 1, 3) - 1];
  switch (kind) {
    case bsDeal: return "Nowa gra, poziom " + level;
    case bsRestart: return "Od początku, poziom " + level;
    case bsEmpty: return "Pusta plansza";
    case bsLoaded: return "Plansza z pliku";
    case bsBookmark: return "Plansza z zakładki";
    case bsResumed: return "Wznowiona gra";
    default: return PlayMode == pmNone ? "Plansza ze schowka, rozwiązana" : "Plansza ze schowka";
  }
}

// The palette's digits that may go into its cell, as the bronze ones show,
// each with what is left of it, as the count beside it shows.
QString PaletteWords() {
  QStringList offered;
  for (int d = 1; d <= 9; ++d)
    if (!Excluded[d]) offered << QString("%1 (%2)").arg(d).arg(LeftWords(DigitsLeft(d)));
  return offered.isEmpty() ? "Paleta: żadna cyfra" : "Paleta: " + offered.join(", ");
}

}  // namespace

QAccessibleInterface* NewBoardAccess(QWidget* surface) {
  return new BoardAccess(surface);
}

QAccessibleInterface* FocusHolder() {
  if (!FGlowny) return nullptr;
  if (!BoardHoldsFocus()) return QAccessible::queryAccessibleInterface(FocusStop());
  if (!BoardInterface()) return nullptr;
  if (OnBoard(framed)) return boardAccess->Cell(IndexOf(framed));
  return FocusStop() ? boardAccess : QAccessible::queryAccessibleInterface(FGlowny);
}

namespace {

// What the hint's marks make of a cell: the digits a stage removes there,
// and what its chain says of the cell's candidates.
QString MarkWords(TCellPos pos) {
  const auto has = [pos](const std::vector<TCellPos>& cells) {
    return std::find(cells.begin(), cells.end(), pos) != cells.end();
  };
  QStringList removed, chained;
  for (const TElimination& e : HintRemovals)
    if (CellPos(e.cell) == pos) removed << QString::number(e.digit);
  for (const TChain& chain : HintChains)
    for (size_t i = 0; i < chain.size(); ++i) {
      const TLink& link = chain[i];
      const bool here =
          CellPos(link.cell) == pos || std::any_of(link.group.begin(), link.group.end(),
                                                   [pos](int c) { return CellPos(c) == pos; });
      const bool holds = i == 0 ? !link.strong : link.strong;
      if (here) chained << QString("%1 %2").arg(link.digit).arg(holds ? "stoi" : "nie stoi");
    }
  QString words;
  if (!removed.isEmpty())
    words += ", podpowiedź usuwa stąd " + removed.join(", ");
  else if (has(HintTargets))
    words += ", wskazana przez podpowiedź";
  else if (has(HintReasons))
    words += ", powód podpowiedzi";
  if (!chained.isEmpty()) words += ", łańcuch: " + chained.join(", ");
  return words;
}

}  // namespace

QString CellName(TCellPos pos) {
  const TCell& cell = Board(pos.X, pos.Y);
  const QString place = QString("Wiersz %1, kolumna %2: ").arg(pos.Y).arg(pos.X);
  if (cell.Filled && IsDigit(cell.Value))
    return place + QString("%1, %2").arg(cell.Value).arg(cell.Given ? "podana" : "wpisana") +
           MarkWords(pos);
  QString name = place + "pusta";
  const int32_t solution = StartBoard(pos.X, pos.Y).Value;
  if (SolutionShown && IsDigit(solution)) name += QString(", w rozwiązaniu %1").arg(solution);
  QStringList noted;
  for (int d = 1; d <= 9; ++d)
    if (Noted(pos, d)) noted << QString::number(d);
  if (!noted.isEmpty()) name += ", notatki " + noted.join(", ");
  return name + MarkWords(pos);
}

QString ClashDescription() {
  if (!clash.on) return {};
  return QString("Konflikt: %1 stoi już w polu wiersz %2, kolumna %3")
      .arg(Board(clash.at.X, clash.at.Y).Value)
      .arg(clash.at.Y)
      .arg(clash.at.X);
}

TCellPos FramedCursor() {
  return framed;
}

namespace {

// The screen reader's view: the meanings the window has just shown, turned
// into names, descriptions and focus for the client.
class TAccessView : public TView {
 public:
  void StartPicture() override { BoardPictureShown(); }
  void BoardPicture() override { BoardPictureShown(); }
  void Digit(TCellPos pos, TDigitStyle, int) override { CellChanged(pos); }
  void Empty(TCellPos pos) override { CellChanged(pos); }
  void Notes(TCellPos pos, uint16_t) override { CellChanged(pos); }
  void Frame(TCellPos pos, TFrameKind kind) override {
    if (kind == fkCursor) {
      if (pos == framed) return;
      framed = pos;
      pending.focus = true;
    } else if (kind == fkClash) {
      clash = {true, pos};
      SendClashChange();
    } else if (clash.on && pos == clash.at) {
      clash.on = false;
      SendClashChange();
    } else if (pos == framed) {
      framed = {0, 0};
    }
    if (QAccessible::isActive()) Post();
  }
  // A board start takes focus, as a click on the board would; a bookmark
  // chosen by keys leaves it there itself.
  void BoardStarted(TBoardStart kind) override {
    if (kind != bsBookmark) FocusBoard();
    if (!QAccessible::isActive()) return;
    pending.started = StartWords(kind);
    pending.focus = true;
    Post();
  }
  void PanelOpened(TPanel panel) override {
    if (!QAccessible::isActive()) return;
    if (panel == pnPalette)
      Speak(PaletteWords());
    else if (panel == pnRequest)
      Speak(FGlowny->Image1->accessibleName());
    else if (panel == pnCongratulation)
      Speak(FGlowny->Image2->accessibleName());
  }
  void Status(const QString& text) override { Speak(text); }
  // Note mode said as it goes on and as it goes off, and a solved board's
  // time once, as it comes.
  void StandingStatus(const QString& /*text*/) override {
    if (NoteMode != std::exchange(noteMode, NoteMode))
      Speak(NoteMode ? "Notatki" : "Notatki wyłączone");
    if (SolvedWords != std::exchange(solved, SolvedWords) && !SolvedWords.isEmpty())
      Speak(SolvedWords);
    if (Paused != std::exchange(paused, Paused))
      Speak(Paused ? "Pauza: dowolny klawisz wraca do gry" : "Plansza wraca");
  }
  void Message(const QString& text) override { Speak(text); }
  void Told(const QString& text) override {
    if (!QAccessible::isActive()) return;
    pending.told = text;
    Post();
  }

 private:
  static void CellChanged(TCellPos pos) {
    if (!QAccessible::isActive() || !OnBoard(pos)) return;
    pending.cells.set(IndexOf(pos));
    Post();
  }
  bool noteMode = false;
  bool paused = false;
  QString solved;

  static void BoardPictureShown() {
    framed = {0, 0};
    clash.on = false;
    if (!QAccessible::isActive()) return;
    pending.cells.set();
    Post();
  }
};

}  // namespace

TView& AccessView() {
  static TAccessView view;
  return view;
}

void NoteFocusMoved() {
  if (!QAccessible::isActive()) return;
  if (!BoardHoldsFocus()) {
    QAccessibleEvent event(FocusStop(), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
    return;
  }
  pending.focus = true;
  Post();
}
