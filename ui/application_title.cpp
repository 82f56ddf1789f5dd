// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application_title.h"

namespace kvizor {

QString applicationTitle(const QString& programPath)
{
    // Without a slash lastIndexOf gives -1, so the slice starts at 0.
    const QString fileName = programPath.sliced(programPath.lastIndexOf(u'/') + 1);
    const QString name = fileName.section(u'.', 0, 0);
    if (name.isEmpty()) return name;
    // A surrogate pair is one character in two units, so both stay out of the lowering.
    const qsizetype first = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.first(first) + name.sliced(first).toLower();
}

}  // namespace kvizor
