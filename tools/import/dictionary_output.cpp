// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/import/dictionary_output.h"

#include "dictionary/reading_passes.h"
#include "tools/check/dictionary_check.h"
#include "tools/import/read_outcome.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace kvizor::import {

namespace {

constexpr char ctrlZ = 26;

QString qtPath(const std::string& path) { return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())); }

}  // namespace

std::size_t readLength(std::string_view bytes)
{
    bool beforeNumber = true;  // only blank bytes since the last line end
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n') beforeNumber = true;
        else if (byte == ctrlZ && beforeNumber) return i;
        else if (byte > 32) beforeNumber = false;
    }
    return bytes.size();
}

bool fileExists(const std::string& path) { return QFileInfo::exists(qtPath(path)); }

AppendBase readAppendBase(const std::string& path, const std::function<void(const check::Diagnostic&)>& report)
{
    AppendBase base;
    if (!fileExists(path)) return base;
    const auto findings = check::checkDictionary(path);
    if (check::exitStatus(findings) == 2) {
        for (const check::Diagnostic& finding : findings)
            if (finding.severity == check::Severity::error) report(finding);
        throw ImportError("has errors: nothing is appended to it (kvizor-check " + path +
                          " lists them; kvizor-import --format kvizor repairs the numbering)");
    }
    QFile file(qtPath(path));
    if (!file.open(QIODevice::ReadOnly)) throw ImportError("cannot read: " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    base.bytes.assign(bytes.constData(), readLength(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    if (!base.bytes.empty() && base.bytes.back() != '\n') base.bytes += '\n';

    std::int32_t entryCount = 0;
    DictionaryFile dictionary(path);
    try {
        countEntries(dictionary, entryCount);
    } catch (const InOutError& error) {
        throw ImportError(std::string("cannot read: ") + error.what());
    }
    base.nextNumber = static_cast<std::int64_t>(entryCount) + 1;
    return base;
}

void writeWhole(const std::string& path, std::string_view bytes)
{
    QSaveFile file(qtPath(path));
    if (!file.open(QIODevice::WriteOnly))
        throw ImportError("cannot write: " + file.errorString().toStdString());
    const qint64 size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        throw ImportError("cannot write: " + reason + "; the file is left as it was");
    }
    if (!file.commit()) throw ImportError("cannot write: " + file.errorString().toStdString() + "; the file is left as it was");
}

}  // namespace kvizor::import
