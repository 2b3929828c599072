// The help page, opened with the desktop's viewer for HTML.
#pragma once

#include <QString>
#include <functional>

// Opens the help page with the desktop's viewer for HTML.
void OpenHelpPage();
// Where the help page is: Help/LomizaH.htm under startDir when it is there,
// else in the data folder installed beside programDir (share/lomiza below the
// prefix of bin/), else under startDir all the same.
QString FindHelpPage(const QString& startDir, const QString& programDir);
// Who opens a document; tests replace it to see the path without a browser.
extern std::function<void(const QString& path)> OpenDocument;
