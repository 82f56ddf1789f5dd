// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kvizor {

// Makes `folder` (with its parents, but never `home` itself) if it is missing and, if it holds no
// slovnik.txt yet, gives it a copy of `sampleDictionary`. Anything already named
// slovnik.txt there (a file, a folder, a symbolic link, even a broken one) is the
// user's and stays as it is. Returns an empty string when the folder is ready,
// otherwise what went wrong, for the launcher's message.
QString prepareUserFolder(const QString& folder, const QString& home, const QString& sampleDictionary);

}  // namespace kvizor
