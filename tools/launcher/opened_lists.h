// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// When each list's folder was last quizzed in, for the chooser's "practised last
// first". Kept apart from the folders (which hold only what the quiz and the import
// need), as the base-directory rules keep a program's state: in
// $XDG_STATE_HOME/kvizor/opened-lists.json (~/.local/state without it), one entry a
// folder, written whole by one launcher at a time; nothing without a home folder.

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kvizor {

// The folder's quiz starts now. Failing to note it costs only the order of the
// chooser, so it is never an error.
void noteOpened(const QString& folder);

class OpenedLists {
public:
    // As noted when made.
    OpenedLists();
    std::optional<QDateTime> lastOpened(const QString& folder) const;
    // The folder is gone (removed from the chooser): forgotten.
    static void forget(const QString& folder);

private:
    QVariantMap opened_;
};

}  // namespace kvizor
