// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The folders the launcher and kvizor-import make for the user's Kvizor folder: the missing ones on the
// way to it, and never the home folder itself. A home that does not exist is a system
// user's (HOME=/nonexistent) or a mistake; making it would leave a home nobody owns.
// Each failure says why, naming what stands in the way.

#include <QString>
#include <QStringList>

namespace kvizor {

class MadeFolders {
public:
    // Makes `folder` and the folders above it that are missing, inside `home` or
    // anywhere when `home` is empty. Empty when the folder is there, otherwise why not.
    QString make(const QString& folder, const QString& home);
    // Why `folder` cannot be made because of `home` (missing, or not a folder), before
    // anything is made; empty when it can be tried.
    static QString homeProblem(const QString& folder, const QString& home);
    // Removes the folders this made that are still empty: an import that came to
    // nothing leaves no Kvizor folder either.
    void removeEmpty();

private:
    QStringList made_;
};

}  // namespace kvizor
