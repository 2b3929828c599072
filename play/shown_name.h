// A file name as the player may safely see it. Names are bytes: an old disk
// or archive may hold names in ISO-8859-2 or any other code, and a hostile one
// may hold control characters or bidirectional marks that would turn the
// status line around. None of that is shown as it is.
#pragma once

#include <QByteArray>
#include <QString>

// The last part of path (after its last "/") as text: valid UTF-8 as the
// characters it spells; every byte that is no part of valid UTF-8 as \xB3;
// control characters (C0, DEL, C1) and bidirectional marks and embeddings as
// \u202E. A name longer than maxLength characters so shown keeps its start and
// end with "…" between.
QString ShownFileName(const QByteArray& path, int maxLength = 24);
