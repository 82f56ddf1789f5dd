// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Giving a file or folder that is complete its name, in one step that never
// replaces what has that name: how two launchers that start at the same moment
// share the user's folders without either losing or breaking the other's work.

#include <QString>

namespace kvizor {

enum class NewName { given, takenAlready, failed };

// Renames `from` to `to` unless `to` exists (renameat2 with RENAME_NOREPLACE). On
// a file system without that flag a file is linked to its new name instead (link
// never replaces either) and a folder is renamed where nothing has the name.
// `failed` leaves the reason in errno.
NewName giveNewName(const QString& from, const QString& to);

// Gives `path`, made as a temporary file (0600) or folder (0700), the mode that
// open(2) or mkdir(2) would have given it: 0666 or 0777 less the umask.
bool giveCreationMode(const QString& path);

// strerror(errno), for the launcher's messages.
QString lastSystemError();

}  // namespace kvizor
