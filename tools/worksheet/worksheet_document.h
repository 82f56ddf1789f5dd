// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A worksheet on paper for a teacher: the list (a two-column table of both words
// under the list's name) or a test (the words to ask numbered, in an order drawn
// from a seed, with an empty answer column to write in and a line for the pupil's
// name, and the answer key on a page of its own at the end). A QTextDocument
// whose tables repeat their header on every page they run over, printed on A4 by
// kvizor-worksheet (a PDF file) and the launcher's chooser (a printer, through
// Qt's print dialog). The headings are in the user's language.

#include "tools/worksheet/worksheet_words.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QTextDocument;

namespace kvizor::worksheet {

enum class SheetKind { list, test };
enum class SheetDirection { englishToSlovak, slovakToEnglish };

struct SheetRequest {
    QString title;  // the list's name
    SheetKind kind = SheetKind::list;
    SheetDirection direction = SheetDirection::englishToSlovak;
    quint64 seed = 0;  // the test's order
};

// The order a test asks the pairs in: the indices 0 to count - 1 shuffled by the
// seed, the same order for the same seed.
std::vector<std::size_t> drawnOrder(std::size_t count, quint64 seed);

std::unique_ptr<QTextDocument> makeWorksheet(const std::vector<WordPair>& pairs, const SheetRequest& request);

// The document printed on A4 in portrait with 2 cm margins, each page numbered, or
// with `keepDevicePage` on the page the device has (a printer the person chose).
void printWorksheet(QTextDocument& document, QPagedPaintDevice& device, bool keepDevicePage = false);

}  // namespace kvizor::worksheet
