// The help page, opened with the desktop's viewer for HTML.
#pragma once

#include <QString>
#include <functional>

// Opens the help page with the desktop's viewer for HTML. A page that is not
// there, or a desktop with nothing to show it, is said in the status line
// with the page's path, so the player can open it by hand.
void OpenHelpPage();
// Where the help page is: Help/LomizaH.htm under startDir when it is there,
// else in the data folder installed beside programDir (share/lomiza below the
// prefix of bin/), else under startDir all the same.
QString FindHelpPage(const QString& startDir, const QString& programDir);
// Who opens a document: OpenWithDesktop, which tests replace to see the path
// without a browser.
extern std::function<void(const QString& path)> OpenDocument;
// Hands path to the desktop's opener (xdg-open) and says in the status line
// when it could not start or found no program to show the page; the answer
// comes from the event loop, after the command that asked.
void OpenWithDesktop(const QString& path);
