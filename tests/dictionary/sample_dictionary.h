// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace kvizor::testing {

// A dictionary of realistic lines ("17 ice cream zmrzlina", code page 1250 letters,
// CR LF), numbered from 1, at least `bytes` long.
std::string sampleDictionary(std::size_t bytes);

}  // namespace kvizor::testing
