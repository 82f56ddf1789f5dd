// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One finding of the dictionary check, and how it is shown: a line in the form that
// compilers use, "FILE:LINE:COLUMN: error: ...", which editors and CI logs link to
// the place in the file.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kvizor::check {

// error: the program fails, or no question can come out right.
// warning: the program runs, but some questions come out wrong or never come.
// note: information only (the count the program draws from).
enum class Severity { note, warning, error };

struct Diagnostic {
    Severity severity = Severity::note;
    // Counted from 1; 0 when the finding is about the file as a whole.
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    std::string message;
};

// "FILE:LINE:COLUMN: severity: message", or "FILE: severity: message" without a place.
std::string formatDiagnostic(std::string_view fileName, const Diagnostic& diagnostic);

// Where a tool's findings go as they are found, so that it need not keep them.
using Report = std::function<void(const Diagnostic&)>;

// 0 when there are only notes, 1 when the worst is a warning, 2 with any error.
int exitStatus(const std::vector<Diagnostic>& diagnostics);
int exitStatus(Severity worst);

}  // namespace kvizor::check
