// Puzzle text through the clipboard. A pasted puzzle runs the assistant's own
// two commands, so every flag, mode and copy of the board (StartBoard,
// LockedBoard) is what a player typing it in would have left.
#include "play/clipboard.h"

#include <QMimeData>
#include <QString>
#include <QUrl>

#include "board.h"
#include "play/boardfile.h"
#include "play/bookmarks.h"
#include "play/commands.h"
#include "play/hint.h"
#include "play/placement.h"
#include "play/starts.h"
#include "play/state.h"
#include "play/view.h"

namespace {

// "pole", "pola" or "pól" after a count, as Polish counts them.
QString CellsWord(int n) {
  if (n == 1) return "pole";
  const int tens = n % 100, units = n % 10;
  if (units >= 2 && units <= 4 && !(tens >= 12 && tens <= 14)) return "pola";
  return "pól";
}

// The character as the player can see it; an unprintable one, or one that no
// installed font draws, by its code, and a byte that is no UTF-8 by its value.
QString Shown(const std::string& stray) {
  const QByteArray bytes(stray.data(), qsizetype(stray.size()));
  const QString text = QString::fromUtf8(bytes);
  if (text.toUtf8() != bytes) return "bajt 0x" + QString::number(uchar(stray[0]), 16).toUpper();
  const char32_t code = text.toUcs4().value(0);
  if (QChar::isPrint(code) && View->CanShow(code)) return "„" + text + "”";
  return "U+" + QString("%1").arg(uint(code), 4, 16, QChar('0')).toUpper();
}

// Each digit goes in through the one placement, as typed ones do; the text's
// reader has already refused a digit twice in a line, so none clashes. A
// paste is not play: the 81st digit completes nothing.
void PutDigits(const TBoard& puzzle) {
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (puzzle(x, y).Filled) PutDigit({x, y}, puzzle(x, y).Value, dsBronze);
}

}  // namespace

QString RefusalText(const TPuzzleText& read) {
  switch (read.Verdict) {
    case tvStrayCharacter:
      return QString("To nie plansza: znak %1 w linii %2").arg(Shown(read.Stray)).arg(read.Line);
    case tvCellCount:
      return QString("To nie plansza: %1 %2 zamiast 81").arg(read.Cells).arg(CellsWord(read.Cells));
    case tvRepeatedDigit: {
      const char* unit = read.Unit == ukRow      ? "wierszu"
                         : read.Unit == ukColumn ? "kolumnie"
                                                 : "kwadracie";
      return QString("To nie plansza: cyfra %1 dwa razy w %2 %3")
          .arg(read.Digit)
          .arg(unit)
          .arg(read.UnitNumber);
    }
    case tvTaken: break;
  }
  return {};
}

bool TakePuzzleText(const QString& text) {
  HidePopups();
  const QByteArray utf8 = text.toUtf8();
  const TPuzzleText read = ReadPuzzleText(std::string_view(utf8.constData(), utf8.size()));
  if (read.Verdict != tvTaken) {
    ShowStatus(RefusalText(read));
    return false;
  }
  if (MenuMode == mmGame || MenuMode == mmGameFile) {
    MenuMode = MenuMode == mmGame ? mmAssist : mmAssistFile;
    View->Menu(MenuMode, true);
  }
  NewEmptyBoard();
  PutDigits(read.Puzzle);
  LockPastedDigits();
  // The empty board framed its cursor before there were givens; a board start
  // never leaves it on one.
  if (Board(Cursor.X, Cursor.Y).Given) {
    View->Frame(Cursor, fkErase);
    PlaceCursorRandomly();
  }
  if (FilledCount == 81) {
    // A whole grid leaves nothing to solve: it stands as a finished board,
    // out of play like a completed one, without the congratulation a solve
    // earns.
    EndPlay();
    SetMenuFlags(false, false, false, false, true, false);
    View->Menu(MenuMode, false);
    DropHint();
    ShowStatus("Plansza jest już rozwiązana");
  }
  View->BoardStarted(bsPaste);
  return true;
}

QString CopyText(TLineCells cells) {
  if (!BoardShown) return {};
  return QString::fromStdString(PuzzleLine(Board, cells));
}

std::function<void()> DropCommand(const QMimeData& data) {
  // The path as the bytes the file manager percent-encoded, so a name that is
  // no UTF-8 reaches open() as it is on the disk.
  for (const QUrl& url : data.urls())
    if (url.isLocalFile())
      return [path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())] {
        OpenBoardFile(path);
      };
  if (data.hasText()) return [text = data.text()] { TakePuzzleText(text); };
  return {};
}
