// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A tool's output file: a regular file or nothing at its path, replaced whole or not
// at all. A symbolic link at the path is a file of its own: it is replaced, never
// written through, and its target is never opened. A folder, FIFO, device or socket
// is never replaced: renaming a new file over /dev/null would break the machine's.

#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <ctime>
#include <optional>
#include <vector>

namespace kvizor::tools {

// An output that could not be written; what was at its path is left as it was.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What stands at an output path, as lstat(2) sees it: a link is not followed.
enum class OutputPlace { free, regularFile, symbolicLink };

// Throws OutputError when nothing may be written at `path`, whatever the options:
// it is a folder, a FIFO, a device or a socket, or it cannot be looked at (a folder
// on the way is missing or may not be searched).
OutputPlace inspectOutput(const std::string& path);

// Why the output may not be written when it is one of the tool's `inputs` (the same
// device and inode, links followed; "-" is standard input): the new file would take
// the place of the list it was made from, and what the tool left out of it would be
// lost. Refused with --force too. None when the output is no input.
std::optional<std::string> outputIsAnInput(const std::string& output, const std::vector<std::string>& inputs);

// Whether a tool's --append could add to a file that is there, which its refusal of
// the file then says.
enum class Appending { notOffered, offered };

// Why nothing may be written at `path`, if anything stands in the way: one of the
// tool's `inputs` (outputIsAnInput) or what inspectOutput refuses, whatever the
// options, and, unless the tool `replaces` what is there (--force, or --append, which
// adds to it), a file or a link already there. In the user's language.
std::optional<std::string> outputRefusal(const std::string& path, const std::vector<std::string>& inputs,
                                         bool replaces, Appending appending = Appending::notOffered);

// Which file a path names, and whether it has changed: another program that writes
// to it changes its length or its time, one that replaces it changes its inode.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    friend bool operator==(const FileIdentity& a, const FileIdentity& b)
    {
        return a.device == b.device && a.inode == b.inode && a.size == b.size &&
               a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
    }
};

// What the new file may take the place of.
struct OutputRule {
    // --force: a regular file or a symbolic link at the path is replaced. Without it
    // (and without `readFile`) the path must be free until the new file is there.
    bool replace = false;
    // --append: the path must still be this file, unchanged, when the new one takes
    // its place.
    std::optional<FileIdentity> readFile;
};

// Writes `bytes` to `path`: into a file in the same folder, synced, that takes the
// place of `path` only once it is complete, by a link where `path` was free and a
// rename where it replaces a file. A failure or a signal leaves `path` as it was and
// no file of the tool's beside it. A regular file replaced passes its permission bits
// on; a new file has those the umask leaves of 0666. Throws OutputError.
void writeWhole(const std::string& path, std::string_view bytes, const OutputRule& rule);

}  // namespace kvizor::tools
