// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/user_folder/user_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace kvizor {

QString userFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // QDir takes an empty path as the current directory, so without this check the result would be
    // a folder there, not empty.
    if (documents.isEmpty())
        return {};
    return QDir(documents).filePath(QStringLiteral("Kvizor"));
}

}  // namespace kvizor
