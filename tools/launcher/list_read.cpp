// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/list_read.h"

#include <future>
#include <sys/stat.h>

namespace kvizor {

namespace {

// The name still names the open file: nothing was renamed over it.
bool nameStillOpensIt(const QByteArray& list, const ListIdentity& opened)
{
    struct stat named {};
    return ::stat(list.constData(), &named) == 0 && named.st_dev == opened.device && named.st_ino == opened.inode;
}

}  // namespace

ListRead readListVersion(const QByteArray& list, int fd, const std::function<ListImport()>& import)
{
    ListRead read;
    struct stat status {};
    if (::fstat(fd, &status) != 0) return read;
    ListIdentity before = statusIdentity(status);
    std::optional<QByteArray> hash;
    if (before.timesTellChanges()) {
        // The status before and after bounds the read: the bytes hashed meanwhile are
        // the ones the import reads, and the hash, on a core of its own, costs no time.
        auto hashing = std::async(std::launch::async, [fd] { return hashOfFile(fd); });
        read.imported = import();
        hash = hashing.get();
    } else {
        const auto hashBefore = hashOfFile(fd);
        if (!hashBefore) return read;
        read.imported = import();
        hash = hashOfFile(fd);
        if (hash && *hash != *hashBefore) return read;
    }
    if (!hash) return read;
    if (::fstat(fd, &status) != 0 || !statusIdentity(status).sameStatus(before) || !nameStillOpensIt(list, before))
        return read;
    before.hash = *hash;
    read.version = before;
    return read;
}

}  // namespace kvizor
