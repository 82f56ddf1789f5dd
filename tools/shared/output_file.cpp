// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/output_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace kvizor::tools {

namespace {

QString qtPath(const std::string& path) { return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())); }

}  // namespace

bool fileExists(const std::string& path) { return QFileInfo::exists(qtPath(path)); }

void writeWhole(const std::string& path, std::string_view bytes)
{
    QSaveFile file(qtPath(path));
    if (!file.open(QIODevice::WriteOnly))
        throw OutputError("cannot write: " + file.errorString().toStdString());
    const qint64 size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        throw OutputError("cannot write: " + reason + "; the file is left as it was");
    }
    if (!file.commit()) throw OutputError("cannot write: " + file.errorString().toStdString() + "; the file is left as it was");
}

}  // namespace kvizor::tools
