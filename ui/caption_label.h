// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/form_layout.h"

#include <QLabel>

#include <string_view>

namespace kvizor {

// The most characters a label shows of its text (layout/form_layout.h). Qt measures
// and lays out a label's whole text in int pixels, at every change and every paint: a
// word of hundreds of millions of characters overflows them (a crash in the text
// layout) and one of tens of millions takes seconds and gigabytes. A longer text is
// shown, measured and spoken cut to this length, its last character an ellipsis.
inline constexpr qsizetype longestShownCaption = static_cast<qsizetype>(longestCaption);

// `caption` as a label shows it: whole up to longestShownCaption characters, else its
// first longestShownCaption - 1 and "…".
QString cutCaption(QString caption);

// The code page 1250 `leading` and `text` one after the other, as a label shows them
// (cutCaption): only what can be shown is converted, however long the text.
QString captionFromCp1250(std::string_view leading, std::string_view text);

// A label of the window: opaque in the button face colour, its text drawn literally
// from the top-left corner (an "&" is an "&", no rich text), and always exactly the
// size of its text, so a long word grows to the right over whatever lies there (up
// to longestShownCaption characters of it).
class CaptionLabel final : public QLabel {
public:
    explicit CaptionLabel(QWidget* parent);

    // Sets the text, cut as cutCaption() cuts it, and takes its size at once, keeping
    // the top-left corner. The accessible name says what the label shows, after its
    // role if it has one.
    void setCaption(const QString& caption);
    // What a screen reader calls the label before its text ("Otázka"), for a label
    // whose text alone does not say what it is; empty for one whose text does.
    void setSpokenRole(const QString& role);
    // The size `caption` takes in this label's font: one block, tabs expanded,
    // trailing blanks counted; an empty caption takes the size of one blank.
    QSize captionSize(const QString& caption) const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateAccessibleName();

    QString spokenRole_;
    static constexpr int textFlags =
        Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextIncludeTrailingSpaces;
};

}  // namespace kvizor
