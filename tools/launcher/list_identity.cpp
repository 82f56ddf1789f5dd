// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/list_identity.h"

#include <QCryptographicHash>
#include <QList>

#include <cerrno>
#include <unistd.h>

namespace kvizor {

namespace {

// BLAKE2b: not for secrecy here, only to see a change; it is the quickest of Qt's
// hashes that is not broken (about 560 MB/s here, against 230 MB/s for SHA-256).
constexpr auto hashKind = QCryptographicHash::Blake2b_256;
constexpr long long trustedAfterSeconds = 2;  // FAT keeps times to two seconds

bool operator==(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

QByteArray timeText(const timespec& time)
{
    return QByteArray::number(qlonglong(time.tv_sec)) + '.' + QByteArray::number(qlonglong(time.tv_nsec)).rightJustified(9, '0');
}

std::optional<timespec> timeFrom(const QByteArray& text)
{
    const QList<QByteArray> parts = text.split('.');
    if (parts.size() != 2 || parts[1].size() != 9) return std::nullopt;
    bool secondsRead = false;
    bool nanosecondsRead = false;
    timespec time{};
    time.tv_sec = time_t(parts[0].toLongLong(&secondsRead));
    time.tv_nsec = long(parts[1].toLong(&nanosecondsRead));
    if (!secondsRead || !nanosecondsRead) return std::nullopt;
    return time;
}

}  // namespace

bool ListIdentity::sameStatus(const ListIdentity& other) const
{
    return device == other.device && inode == other.inode && size == other.size && modified == other.modified &&
           changed == other.changed;
}

bool ListIdentity::timesTellChanges() const
{
    return changed.tv_sec + trustedAfterSeconds <= taken.tv_sec;
}

ListIdentity statusIdentity(const struct stat& status)
{
    ListIdentity identity;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    identity.size = status.st_size;
    identity.modified = status.st_mtim;
    identity.changed = status.st_ctim;
    ::clock_gettime(CLOCK_REALTIME, &identity.taken);
    return identity;
}

std::optional<QByteArray> hashOfFile(int fd)
{
    QCryptographicHash hash(hashKind);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, block.data(), std::size_t(block.size()), at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        hash.addData(QByteArrayView(block.constData(), got));
        at += got;
    }
    return hash.result().toHex();
}

QByteArray identityLine(const ListIdentity& identity)
{
    return QByteArray("list ") + QByteArray::number(qulonglong(identity.device)) + ' ' +
           QByteArray::number(qulonglong(identity.inode)) + ' ' + QByteArray::number(qlonglong(identity.size)) + ' ' +
           timeText(identity.modified) + ' ' + timeText(identity.changed) + ' ' + timeText(identity.taken) + ' ' +
           identity.hash;
}

std::optional<ListIdentity> identityFromLine(const QByteArray& line)
{
    const QList<QByteArray> fields = line.trimmed().split(' ');
    if (fields.size() != 8 || fields[0] != "list" || fields[7].isEmpty()) return std::nullopt;
    ListIdentity identity;
    bool read[3] = {};
    identity.device = dev_t(fields[1].toULongLong(&read[0]));
    identity.inode = ino_t(fields[2].toULongLong(&read[1]));
    identity.size = off_t(fields[3].toLongLong(&read[2]));
    const auto modified = timeFrom(fields[4]);
    const auto changed = timeFrom(fields[5]);
    const auto taken = timeFrom(fields[6]);
    if (!read[0] || !read[1] || !read[2] || !modified || !changed || !taken) return std::nullopt;
    identity.modified = *modified;
    identity.changed = *changed;
    identity.taken = *taken;
    identity.hash = fields[7];
    return identity;
}

bool isStillVersion(int fd, const ListIdentity& known)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !statusIdentity(status).sameStatus(known)) return false;
    if (known.timesTellChanges()) return true;
    const auto hash = hashOfFile(fd);
    return hash && *hash == known.hash;
}

}  // namespace kvizor
