// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which version of a word list a folder's dictionary was imported from. A newer
// modification time is not enough to tell: `cp -p`, `mv`, `tar x`, unzipping and
// `touch -r` give a changed list an older time, a file system of whole seconds gives
// an edit within the second the same time, and a time in the future would make every
// opening import again. So the list is known by its device, inode, size, modification
// and change times to the nanosecond, and a hash of its bytes; any difference is a
// new version.
//
// The change time cannot be set back by the user: a list whose change time lies two
// seconds or more before the moment its identity was taken has not changed since if
// its times are the same. Only one changed nearer to that moment (which a file system
// of coarse times cannot tell apart) is read again, to compare its hash.

#include <QByteArray>

#include <optional>
#include <sys/stat.h>
#include <time.h>

namespace kvizor {

struct ListIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    timespec taken{};  // the clock when the file's status was taken, before its read
    QByteArray hash;   // of its bytes, hex

    // Device, inode, size and times all the same: the hash and `taken` are not compared.
    bool sameStatus(const ListIdentity& other) const;
    // The times can be trusted to show any change since the identity was taken.
    bool timesTellChanges() const;
};

// The identity of the open file as it is now, with no hash.
ListIdentity statusIdentity(const struct stat& status);

// The hash of every byte the open file holds, read from its start; nothing when a
// read fails.
std::optional<QByteArray> hashOfFile(int fd);

// One line of text, and back; nothing for a line that is not one of these.
QByteArray identityLine(const ListIdentity& identity);
std::optional<ListIdentity> identityFromLine(const QByteArray& line);

// Whether the open file is still the version `known` was taken of.
bool isStillVersion(int fd, const ListIdentity& known);

}  // namespace kvizor
