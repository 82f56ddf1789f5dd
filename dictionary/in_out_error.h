// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace kvizor {

// The one kind of failure the program raises: a failed action on the dictionary
// file. It carries a code and the message for its cause. The message follows the
// cause, not the code alone: EACCES and EIO both give code 5, but only the first
// reads "File access denied".
class InOutError : public std::runtime_error {
public:
    static constexpr int fileNotFound = 2;
    static constexpr int invalidFilename = 3;
    static constexpr int tooManyOpenFiles = 4;
    static constexpr int accessDenied = 5;
    static constexpr int invalidNumericInput = 106;

    // A failed open, read or close that set errno to `error`.
    static InOutError fromErrno(int error);
    // A failed open, read or close on a platform whose own error numbers are the
    // codes (Windows: GetLastError's 2, 3, 4 and 5 mean what the codes do). A 106
    // from the platform is its own failure, "I/O error 106", not a bad number.
    static InOutError fromCode(int code);
    // An entry whose number does not parse.
    static InOutError invalidNumber();

    int code() const noexcept { return code_; }

private:
    InOutError(int code, const std::string& message);

    int code_;
};

}  // namespace kvizor
