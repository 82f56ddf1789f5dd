// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text inside an OpenDocument paragraph as it is shown: <text:s text:c="3"/> as
// three blanks, <text:tab/> as a tab, <text:line-break/> as a line break, spans and
// links as their text, and what is no part of the text (notes, annotations, a change
// that was deleted) left out.

#include "tools/word_import/office_part.h"

#include <QString>

namespace kvizor::import {

class OdfText {
public:
    // Takes the element or text the part is at, inside a paragraph; true when it was
    // part of the paragraph's text or markup.
    bool take(const OfficePart& xml);
    // Whether the part is inside something whose text is not shown in place.
    bool skipping() const { return skipped_ > 0; }
    const QString& text() const { return text_; }
    void clear() { text_.clear(); }
    void lineBreak() { text_ += u'\n'; }

private:
    QString text_;
    int skipped_ = 0;
};

// Whether an element of that local name holds text that is not shown in the body.
bool isHiddenOdfText(QStringView name);

}  // namespace kvizor::import
