// A real main window on the offscreen platform, with the game's globals reset
// and waits at zero, plus the input a player would give it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "board.h"
#include "generator.h"
#include "platform/assets.h"
#include "platform/cues.h"
#include "platform/state_store.h"
#include "play/clock.h"
#include "play/print.h"
#include "play/state.h"
#include "random.h"
#include "rules.h"
#include "ui/UGlowny.h"
#include "ui/help.h"

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test keeps its game in a folder of its own: no test is offered
    // another's interrupted game.
    ResetStateStore();
    stateHome = std::make_unique<QTemporaryDir>();
    qputenv("XDG_STATE_HOME", stateHome->path().toUtf8());
    // The play clock stands still: a solved board says "0 s" on every run.
    ClockNowMs = [] { return int64_t(0); };
    ResetBoardModel();
    ResetPlayState();
    ScriptRandom({});
    ResetLastCue();
    OpenDocument = [this](const QString& path) { openedDocuments.push_back(path); };
    // "Drukuj" reached by a stray Tab and Return cancels at once; a test of
    // printing answers in its own way.
    AskPrintChoice = [](TPrintChoice&) { return false; };
    window = std::make_unique<TFGlowny>();
    window->show();
    Settle();
  }

  void TearDown() override {
    window.reset();
    ResetStateStore();
    ScriptRandom({});
  }

  // The game as started from a folder that holds its help page; returns the
  // page's path.
  QString PutHelpPage() {
    helpHome = std::make_unique<QTemporaryDir>();
    StartDir = helpHome->path();
    QDir(StartDir).mkpath("Help");
    QFile page(QDir(StartDir).filePath("Help/LomizaH.htm"));
    page.open(QIODevice::WriteOnly);
    return page.fileName();
  }

  // Lets posted events, timers and held input run.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  static void Click(QWidget* w, QPoint at = QPoint(2, 2)) {
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    Settle();
  }

  // A double click as a real desktop delivers it: press, release, then the
  // second press as a double-click event, and its release.
  static void DoubleClick(QWidget* w, QPoint at = QPoint(2, 2)) {
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    Settle();
  }

  // A key held down long enough to repeat, as X11 delivers it: each repeat a
  // release and a press with one time stamp, which Qt leaves unflagged when
  // they waited in its queue.
  void HoldKey(int key, const QString& text, int repeats) {
    static quint64 clock = 1000;
    auto send = [&](QEvent::Type type, quint64 at) {
      QKeyEvent e(type, key, {}, 0x100 + quint32(key & 0xff), 0, 0, text);
      e.setTimestamp(at);
      QCoreApplication::sendEvent(window.get(), &e);
    };
    send(QEvent::KeyPress, clock += 100);
    for (int i = 0; i < repeats; ++i) {
      send(QEvent::KeyRelease, clock += 40);
      send(QEvent::KeyPress, clock);
    }
    send(QEvent::KeyRelease, clock += 30);
    Settle();
  }

  // A press on the board surface at pixel (x, y).
  void PressBoard(int x, int y, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers mods = {}) {
    QTest::mousePress(window->ImPlansza, button, mods, QPoint(x, y));
    QTest::mouseRelease(window->ImPlansza, button, mods, QPoint(x, y));
    Settle();
  }

  // A press in the middle of cell (X, Y).
  void PressCell(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    PressBoard(27 + (x - 1) * 33 + 15, 45 + (y - 1) * 33 + 15, button);
  }

  void Key(int key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(window.get(), Qt::Key(key), mods);
    Settle();
  }

  void Type(char digit) {
    QTest::keyClick(window.get(), digit);
    Settle();
  }

  // One key event as the desktop sends it, auto-repeat flag and all.
  void SendKey(int key, const QString& text = {}, bool repeat = false,
               Qt::KeyboardModifiers mods = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text, repeat);
    QCoreApplication::sendEvent(window.get(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text, repeat);
    QCoreApplication::sendEvent(window.get(), &release);
    Settle();
  }

  // The first cell, X outer, that is not a given.
  static TCellPos FirstOpenCell() {
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y)
        if (!Board(x, y).Given) return {x, y};
    return {0, 0};
  }

  // The first digit that may go into the cursor's cell, or 0.
  static int FittingDigit() {
    for (int d = 1; d <= 9; ++d)
      if (CanPlace(Cursor, d)) return d;
    return 0;
  }

  // The colour of a pixel of the board surface.
  QColor BoardPixel(int x, int y) const { return window->ImPlansza->Canvas().pixelColor(x, y); }

  // True when the 30x30 square at (x, y) of the board equals the sprite square.
  bool SquareShows(int x, int y, const QImage* strip, int digit) const {
    const QImage cell = window->ImPlansza->Canvas().copy(x, y, 30, 30);
    return cell == strip->copy(30 * (digit - 1), 0, 30, 30);
  }

  // True when the cell at (x, y) shows the sprite's glyph, whatever frame rings it.
  bool GlyphShows(int x, int y, const QImage* strip, int digit) const {
    const QImage inner = window->ImPlansza->Canvas().copy(x + 2, y + 2, 26, 26);
    return inner == strip->copy(30 * (digit - 1) + 2, 2, 26, 26);
  }

  std::unique_ptr<QTemporaryDir> stateHome;
  std::unique_ptr<QTemporaryDir> helpHome;  // StartDir with a help page, once asked for
  std::unique_ptr<TFGlowny> window;
  std::vector<QString> openedDocuments;
};
