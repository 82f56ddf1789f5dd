// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/file_access.h"

#include <algorithm>
#include <optional>
#include <string>
#include <windows.h>

namespace kvizor {

namespace {

// The path's bytes are the ANSI code page's, as a name given on the command line
// or written in the program is; the wide call opens it the same under any code page.
// None for a name that does not convert, with the system's error for it.
std::optional<std::wstring> widePath(const char* path)
{
    const int length = ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path, -1, nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path, -1, wide.data(), length) != length) return std::nullopt;
    wide.pop_back();  // the terminating zero the count included
    return wide;
}

// The error of this thread's last failed call of the access.
thread_local DWORD lastError = ERROR_SUCCESS;

int failed(DWORD error)
{
    lastError = error;
    return -1;
}

// A handle passed as the reader's descriptor: the kernel's handles fit in 32 bits by
// the system's own promise (HandleToLong/LongToHandle), and are never -1.
int descriptorOf(HANDLE handle) { return static_cast<int>(::HandleToLong(handle)); }
HANDLE handleOf(int fd) { return ::LongToHandle(fd); }

// CreateFileW, ReadFile and CloseHandle themselves. Failures are told by GetLastError,
// whose numbers are the dictionary's failure codes as they are (2, 3, 4, 5 and the
// platform's own for the rest); errno is never read, for the C run time's EINTR is 4,
// which is also ERROR_TOO_MANY_OPEN_FILES. The error is taken the moment a call
// fails, before anything else can call the system and change it.
class WindowsFileAccess final : public FileAccess {
public:
    int openForReading(const char* path) override
    {
        const std::optional<std::wstring> name = widePath(path);
        if (!name) return failed(::GetLastError());
        // Others may read the file meanwhile, and rename or delete it (an editor
        // that saves by renaming a new copy over it), but not write it: a program
        // that holds it open for writing makes the open fail with a sharing
        // violation, 32. A folder fails here with 5, access denied, as Windows
        // opens no folder without backup semantics.
        const HANDLE handle = ::CreateFileW(name->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return failed(::GetLastError());
        // A console, a pipe or a device (CON, NUL, COM1) is no dictionary: it would
        // wait for input or never end, as a FIFO or /dev/zero would on POSIX.
        if (::GetFileType(handle) != FILE_TYPE_DISK) {
            ::CloseHandle(handle);
            return failed(ERROR_BAD_FILE_TYPE);
        }
        return descriptorOf(handle);
    }

    ssize_t read(int fd, void* buffer, std::size_t size) override
    {
        DWORD got = 0;
        const auto asked = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
        if (!::ReadFile(handleOf(fd), buffer, asked, &got, nullptr)) return failed(::GetLastError());
        return static_cast<ssize_t>(got);
    }

    int close(int fd) override { return ::CloseHandle(handleOf(fd)) ? 0 : failed(::GetLastError()); }

    std::optional<std::uint64_t> sizeOf(int fd) override
    {
        LARGE_INTEGER size{};
        if (!::GetFileSizeEx(handleOf(fd), &size) || size.QuadPart < 0) return std::nullopt;
        return static_cast<std::uint64_t>(size.QuadPart);
    }

    // Windows interrupts no read of a file.
    bool interrupted() override { return false; }
    InOutError failure() override { return InOutError::fromCode(static_cast<int>(lastError)); }
};

}  // namespace

FileAccess& systemFileAccess()
{
    static WindowsFileAccess access;
    return access;
}

}  // namespace kvizor
