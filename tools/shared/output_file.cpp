// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/output_file.h"

#include "tools/shared/held_signals.h"
#include "tools/shared/regular_file.h"
#include "tools/shared/tool_text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace kvizor::tools {

namespace {

std::string systemError(int error) { return std::strerror(error); }

[[noreturn]] void fail(const std::string& what, int error)
{
    throw OutputError(
        withArgs(toolText("kvizor-tools", "%1: %2; the file is left as it was"), {what, systemError(error)}));
}

OutputPlace placeOf(const std::string& path, struct stat& status)
{
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return OutputPlace::free;
        throw OutputError(withArgs(toolText("kvizor-tools", "cannot write: %1"), {systemError(errno)}));
    }
    if (S_ISLNK(status.st_mode)) return OutputPlace::symbolicLink;
    if (S_ISREG(status.st_mode)) return OutputPlace::regularFile;
    throw OutputError(withArgs(toolText("kvizor-tools",
                                        "is %1, not a regular file: nothing is written to it, --force or not; it is "
                                        "left as it is"),
                               {fileKindName(status.st_mode)}));
}

// The folder the output stands in and its name there.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name beside the output that nothing has: ".NAME.XXXXXX", hidden as editors and
// sed -i name theirs.
std::string temporaryName(const std::string& path)
{
    static std::mt19937 random{std::random_device{}()};
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = folderOf(path) + "/." + nameOf(path) + ".";
    for (int i = 0; i < 6; ++i) name += letters[random() % (sizeof letters - 1)];
    return name;
}

void writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            fail(toolText("kvizor-tools", "cannot write"), errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The new file's contents, complete and on the disk, with the mode it is to have.
void fill(int fd, std::string_view bytes, std::optional<mode_t> keptMode)
{
    writeAll(fd, bytes);
    if (keptMode && ::fchmod(fd, *keptMode) != 0) fail(toolText("kvizor-tools", "cannot write"), errno);
    if (::fsync(fd) != 0) fail(toolText("kvizor-tools", "cannot write"), errno);
}

// Gives the finished file, already linked at `temporary`, the output's name: when the
// path still holds what the rule allows to be replaced.
void renameOver(const std::string& temporary, const std::string& path, const OutputRule& rule)
{
    struct stat status {};
    const OutputPlace now = placeOf(path, status);
    if (rule.readFile) {
        const FileIdentity found{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
        if (now != OutputPlace::regularFile || !(found == *rule.readFile))
            throw OutputError(toolText("kvizor-tools",
                                       "changed while it was read and the new file made: another program writes to "
                                       "it; nothing is appended, and it is left as that program left it"));
    } else if (!rule.replace && now != OutputPlace::free) {
        throw OutputError(toolText("kvizor-tools",
                                   "was made by another program meanwhile: it is left as it is; --force replaces it"));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) fail(toolText("kvizor-tools", "cannot write"), errno);
}

// Links the finished file at a free name beside the output; the name.
std::string linkBeside(const std::string& path, const std::string& fdPath)
{
    for (int attempt = 0;; ++attempt) {
        std::string name = temporaryName(path);
        if (::linkat(AT_FDCWD, fdPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return name;
        if (errno != EEXIST || attempt == 100) fail(toolText("kvizor-tools", "cannot write"), errno);
    }
}

// Without a name until it is complete (O_TMPFILE): a signal, even SIGKILL, leaves
// nothing behind. False when the file system cannot make such a file.
bool writeUnnamed(const std::string& path, std::string_view bytes, const OutputRule& rule,
                  std::optional<mode_t> keptMode)
{
    if (::access("/proc/self/fd", X_OK) != 0) return false;
    const Descriptor file(::open(folderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return false;
        fail(toolText("kvizor-tools", "cannot write"), errno);
    }
    fill(file.get(), bytes, keptMode);
    const std::string fdPath = "/proc/self/fd/" + std::to_string(file.get());
    if (!rule.replace && !rule.readFile) {
        // The link fails if anything has come to the path meanwhile, and replaces nothing.
        if (::linkat(AT_FDCWD, fdPath.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno == EEXIST)
            throw OutputError(toolText(
                "kvizor-tools", "was made by another program meanwhile: it is left as it is; --force replaces it"));
        fail(toolText("kvizor-tools", "cannot write"), errno);
    }
    const HeldSignals held;  // the named moment between the link and the rename
    const std::string temporary = linkBeside(path, fdPath);
    try {
        renameOver(temporary, path, rule);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    return true;
}

// With a name from the start, on a file system without unnamed files: the signals
// that end a process wait until the name is gone again.
void writeNamed(const std::string& path, std::string_view bytes, const OutputRule& rule,
                std::optional<mode_t> keptMode)
{
    const HeldSignals held;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = temporaryName(path);
        fd = ::open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) fail(toolText("kvizor-tools", "cannot write"), errno);
    }
    const Descriptor file(fd);
    try {
        fill(file.get(), bytes, keptMode);
        if (!rule.replace && !rule.readFile) {
            if (::link(temporary.c_str(), path.c_str()) != 0) {
                if (errno == EEXIST)
                    throw OutputError(
                        toolText("kvizor-tools",
                                 "was made by another program meanwhile: it is left as it is; --force replaces it"));
                fail(toolText("kvizor-tools", "cannot write"), errno);
            }
            ::unlink(temporary.c_str());
            return;
        }
        renameOver(temporary, path, rule);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

// The rename is on the disk only once the folder is.
void syncFolder(const std::string& path)
{
    const Descriptor folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
}

}  // namespace

std::optional<std::string> outputIsAnInput(const std::string& output, const std::vector<std::string>& inputs)
{
    struct stat written {};
    // Nothing there yet, or a link to nothing: no input's file.
    if (::stat(output.c_str(), &written) != 0) return std::nullopt;
    for (const std::string& input : inputs) {
        struct stat read {};
        const int found = input == "-" ? ::fstat(STDIN_FILENO, &read) : ::stat(input.c_str(), &read);
        if (found != 0 || read.st_dev != written.st_dev || read.st_ino != written.st_ino) continue;
        if (input == "-")
            return toolText("kvizor-tools",
                            "is the same file as standard input: a tool never writes over what it reads, --force or "
                            "not; it is left as it is");
        return withArgs(toolText("kvizor-tools",
                                 "is the same file as the input %1: a tool never writes over what it reads, --force or "
                                 "not; it is left as it is"),
                        {input});
    }
    return std::nullopt;
}

OutputPlace inspectOutput(const std::string& path)
{
    struct stat status {};
    return placeOf(path, status);
}

void writeWhole(const std::string& path, std::string_view bytes, const OutputRule& rule)
{
    struct stat status {};
    const OutputPlace place = placeOf(path, status);
    std::optional<mode_t> keptMode;
    if (place == OutputPlace::regularFile) keptMode = status.st_mode & 0777;
    if (!writeUnnamed(path, bytes, rule, keptMode)) writeNamed(path, bytes, rule, keptMode);
    syncFolder(path);
}

std::optional<std::string> outputRefusal(const std::string& path, const std::vector<std::string>& inputs,
                                         bool replaces, Appending appending)
{
    if (auto input = outputIsAnInput(path, inputs)) return input;
    OutputPlace place;
    try {
        place = inspectOutput(path);
    } catch (const OutputError& error) {
        return error.what();
    }
    if (replaces || place == OutputPlace::free) return std::nullopt;
    if (place == OutputPlace::symbolicLink)
        return toolText("kvizor-tools",
                        "exists, as a symbolic link: --force replaces the link itself, never the file it points to; "
                        "it is left as it is");
    if (appending == Appending::offered)
        return toolText("kvizor-tools", "exists: --force replaces it, --append adds to it; it is left as it is");
    return toolText("kvizor-tools", "exists: --force replaces it; it is left as it is");
}

}  // namespace kvizor::tools
