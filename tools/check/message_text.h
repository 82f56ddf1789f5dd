#pragma once

// Dictionary bytes and file names as they appear inside the checker's messages.

#include <string>
#include <string_view>

namespace kvizor::check {

// The code page 1250 bytes in double quotes, converted to UTF-8 for the terminal;
// control bytes, quotes, backslashes and the few bytes that code page 1250 leaves
// unassigned are written as C escapes, so every byte of the word can be seen.
std::string quotedWord(std::string_view cp1250);

// The file name as one shell word, in single quotes when it needs them, for the
// commands that a message suggests.
std::string shellWord(std::string_view fileName);

}  // namespace kvizor::check
