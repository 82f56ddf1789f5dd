// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/diagnostic.h"

#include <algorithm>

namespace kvizor::check {

namespace {

std::string_view severityName(Severity severity)
{
    switch (severity) {
    case Severity::note: return "note";
    case Severity::warning: return "warning";
    case Severity::error: return "error";
    }
    return "note";
}

}  // namespace

std::string formatDiagnostic(std::string_view fileName, const Diagnostic& diagnostic)
{
    std::string text(fileName);
    if (diagnostic.line != 0) {
        text += ':' + std::to_string(diagnostic.line);
        text += ':' + std::to_string(diagnostic.column);
    }
    text += ": ";
    text += severityName(diagnostic.severity);
    text += ": ";
    text += diagnostic.message;
    return text;
}

int exitStatus(const std::vector<Diagnostic>& diagnostics)
{
    Severity worst = Severity::note;
    for (const Diagnostic& diagnostic : diagnostics) worst = std::max(worst, diagnostic.severity);
    return exitStatus(worst);
}

int exitStatus(Severity worst)
{
    switch (worst) {
    case Severity::note: return 0;
    case Severity::warning: return 1;
    case Severity::error: return 2;
    }
    return 2;
}

}  // namespace kvizor::check
