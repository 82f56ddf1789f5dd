#pragma once

#include <QLabel>

namespace kvizor {

// A label of the window: opaque in the button face colour, its text drawn literally
// from the top-left corner (an "&" is an "&", no rich text), and always exactly the
// size of its text, so a long word grows to the right over whatever lies there.
class CaptionLabel final : public QLabel {
public:
    explicit CaptionLabel(QWidget* parent);

    // Sets the text and takes its size at once, keeping the top-left corner.
    void setCaption(const QString& caption);
    // The size `caption` takes in this label's font: one block, tabs expanded,
    // trailing blanks counted; an empty caption takes the size of one blank.
    QSize captionSize(const QString& caption) const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int textFlags =
        Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextIncludeTrailingSpaces;
};

}  // namespace kvizor
