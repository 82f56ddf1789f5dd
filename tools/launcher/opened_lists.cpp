// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/opened_lists.h"

#include "tools/user_folder/user_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>

#include <functional>

namespace kvizor {

namespace {

// A state file stays small: a few hundred folders at most.
constexpr qint64 largestStateFile = 1 << 20;

// Nothing without a home folder that is there: noting when a list was practised
// never makes one.
QString stateFolder()
{
    const QString home = homeFolder();
    if (home.isEmpty() || !QFileInfo(home).isDir()) return {};
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.startsWith(QLatin1Char('/'))) return QDir::cleanPath(state) + QStringLiteral("/kvizor");
    return home + QStringLiteral("/.local/state/kvizor");
}

QString stateFile(const QString& folder) { return folder + QStringLiteral("/opened-lists.json"); }

QVariantMap readState(const QString& folder)
{
    QFile file(stateFile(folder));
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestStateFile) return {};
    return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
}

// Reads, changes and writes the state under a lock, so that two launchers that note
// at the same moment both keep theirs.
void changeState(const std::function<void(QVariantMap&)>& change)
{
    const QString folder = stateFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) return;
    QLockFile lock(folder + QStringLiteral("/opened-lists.lock"));
    if (!lock.tryLock(2000)) return;
    QVariantMap state = readState(folder);
    change(state);
    QSaveFile file(stateFile(folder));
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QJsonDocument(QJsonObject::fromVariantMap(state)).toJson(QJsonDocument::Compact));
    file.commit();
}

QString key(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

}  // namespace

void noteOpened(const QString& folder)
{
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    changeState([&](QVariantMap& state) {
        // Folders removed outside the chooser are forgotten at the next start.
        for (auto entry = state.begin(); entry != state.end();)
            entry = QDir(entry.key()).exists() ? std::next(entry) : state.erase(entry);
        state.insert(key(folder), now);
    });
}

OpenedLists::OpenedLists()
{
    const QString folder = stateFolder();
    if (!folder.isEmpty()) opened_ = readState(folder);
}

std::optional<QDateTime> OpenedLists::lastOpened(const QString& folder) const
{
    const auto found = opened_.constFind(key(folder));
    if (found == opened_.constEnd()) return std::nullopt;
    const QDateTime when = QDateTime::fromString(found->toString(), Qt::ISODateWithMs);
    if (!when.isValid()) return std::nullopt;
    return when;
}

void OpenedLists::forget(const QString& folder)
{
    changeState([&](QVariantMap& state) { state.remove(key(folder)); });
}

}  // namespace kvizor
