// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/byte_survey.h"

#include "dictionary/dictionary_file.h"

namespace kvizor::check {

ByteSurvey surveyBytes(const std::string& path, FileAccess& access)
{
    ByteSurvey survey;
    DictionaryFile file(path, access);
    file.open();
    std::uint64_t line = 1;
    std::uint64_t lineStart = 0;  // file offset of the current line's first byte
    std::uint64_t offset = 0;     // file offset of the buffer's first byte
    bool pendingCarriageReturn = false;
    std::uint64_t pendingColumn = 0;
    bool first = true;
    while (const std::size_t size = file.fill()) {
        const unsigned char* data = file.data();
        if (first && size >= 2) {
            if (data[0] == 0xFF && data[1] == 0xFE) survey.utf16 = "UTF-16LE";
            if (data[0] == 0xFE && data[1] == 0xFF) survey.utf16 = "UTF-16BE";
        }
        first = false;
        for (std::size_t i = 0; i < size; ++i) {
            const unsigned char byte = data[i];
            if (pendingCarriageReturn && byte != '\n') {
                if (survey.loneCarriageReturns++ == 0) {
                    survey.firstLoneLine = line;
                    survey.firstLoneColumn = pendingColumn;
                }
            }
            pendingCarriageReturn = byte == '\r';
            if (pendingCarriageReturn) pendingColumn = offset + i - lineStart + 1;
            if (byte == '\n') {
                ++survey.lineFeeds;
                ++line;
                lineStart = offset + i + 1;
            }
        }
        offset += size;
    }
    file.close();
    return survey;
}

}  // namespace kvizor::check
