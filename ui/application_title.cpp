// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application_title.h"

#include "layout/application_title.h"

#include <QStringView>

namespace kvizor {
namespace {

QString fromView(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString applicationTitle(const QString& programPath)
{
    const QStringView view(programPath);
    const std::u16string_view path(view.utf16(), static_cast<std::size_t>(view.size()));
    const ApplicationTitleParts parts = applicationTitleParts(path, u"/");
    return fromView(parts.first) + fromView(parts.rest).toLower();
}

}  // namespace kvizor
