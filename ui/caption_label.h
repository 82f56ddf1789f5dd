// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace kvizor {

// A label of the window: opaque in the button face colour, its text drawn literally
// from the top-left corner (an "&" is an "&", no rich text), and always exactly the
// size of its text, so a long word grows to the right over whatever lies there.
class CaptionLabel final : public QLabel {
public:
    explicit CaptionLabel(QWidget* parent);

    // Sets the text and takes its size at once, keeping the top-left corner. The
    // accessible name says what the label shows, after its role if it has one.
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
