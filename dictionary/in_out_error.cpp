// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/in_out_error.h"

#include <cerrno>

namespace kvizor {

// Builds each error from an errno value or a failed number parse, through the two factories that
// reach this private constructor.
InOutError::InOutError(int code, const std::string& message)
    : std::runtime_error(message), code_(code)
{
}

InOutError InOutError::fromErrno(int error)
{
    switch (error) {
    case ENOENT: return {fileNotFound, "File not found"};
    case ENOTDIR: return {invalidFilename, "Invalid filename"};
    case EMFILE:
    case ENFILE: return {tooManyOpenFiles, "Too many open files"};
    case EACCES:
    case EPERM: return {accessDenied, "File access denied"};
    // A folder opens but fails its first read with EISDIR, 21 on Linux, which gives code 21 and
    // "I/O error 21".
    default: return {error, "I/O error " + std::to_string(error)};
    }
}

InOutError InOutError::fromCode(int code)
{
    switch (code) {
    case fileNotFound: return {code, "File not found"};
    case invalidFilename: return {code, "Invalid filename"};
    case tooManyOpenFiles: return {code, "Too many open files"};
    case accessDenied: return {code, "File access denied"};
    default: return {code, "I/O error " + std::to_string(code)};
    }
}

InOutError InOutError::invalidNumber()
{
    return {invalidNumericInput, "Invalid numeric input"};
}

}  // namespace kvizor
