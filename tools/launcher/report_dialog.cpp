// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/report_dialog.h"

#include "tools/launcher/roomy_button.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kvizor {

namespace {

// The widest a list's name is shown in a heading: a name without blanks cannot wrap,
// and one wider than the box would be cut off at its edge.
constexpr int widestName = 360;

// The list's name as a heading shows it: elided in its middle (where two names of
// one folder differ least) to fit the box, and isolated (U+2068 ... U+2069) so that
// right-to-left characters or a U+202E in it cannot reorder the heading's own words.
QString headingName(const QString& name)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QString fitted = QFontMetrics(bold).elidedText(name, Qt::ElideMiddle, widestName);
    return QChar(0x2068) + fitted + QChar(0x2069);
}

// What a screen reader is given: the text without the isolating marks, which only
// order what is drawn and which a synthesizer would otherwise have to pass over.
QString spoken(QString text)
{
    return text.remove(QChar(0x2068)).remove(QChar(0x2069));
}

// "line 4: the Slovak side is empty", or the reason alone for the file as a whole.
QString placed(const import::ReportedPlace& place)
{
    const QString reason = QString::fromStdString(place.reason);
    return place.line == 0 ? reason : QCoreApplication::translate("ReportDialog", "line %1: %2").arg(place.line).arg(reason);
}

// Each left-out pair, one a line, and how many more there were than were kept.
QString leftOutDetails(const import::ImportReport& report)
{
    QStringList lines;
    for (const import::ReportedPlace& pair : report.leftOut) lines << placed(pair);
    if (report.leftOutTotal > report.leftOut.size())
        lines << QCoreApplication::translate("ReportDialog", "and %1 more").arg(report.leftOutTotal - report.leftOut.size());
    return lines.join(QLatin1Char('\n'));
}

// A label that a screen reader reads as its text, and whose text a person can
// select and copy.
QLabel* addLabel(QLayout* layout, const QString& shown)
{
    auto* label = new QLabel(shown);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAccessibleName(spoken(shown));
    layout->addWidget(label);
    return label;
}

// The report's box: a heading, what came of the import, the pairs left out behind
// a Details button (Tab reaches it, Space opens them), and the buttons.
class ReportBox {
public:
    ReportBox(const QString& heading, const QString& body, const QString& details)
    {
        dialog_.setWindowTitle(QStringLiteral("Kvizor"));
        // Wide enough that a heading and the counts keep to a line or two.
        dialog_.setMinimumWidth(440);
        dialog_.setAccessibleName(spoken(heading));
        dialog_.setAccessibleDescription(body);
        auto* layout = new QVBoxLayout(&dialog_);
        QLabel* title = addLabel(layout, heading);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        addLabel(layout, body);

        if (!details.isEmpty()) {
            auto* toggle = roomy(new QPushButton(QCoreApplication::translate("ReportDialog", "&Details")));
            toggle->setCheckable(true);
            toggle->setAutoDefault(false);
            auto* list = new QPlainTextEdit(details);
            list->setObjectName(QStringLiteral("leftOutPairs"));
            list->setReadOnly(true);
            list->setTabChangesFocus(true);
            list->setAccessibleName(QCoreApplication::translate("ReportDialog", "Pairs left out"));
            list->setVisible(false);
            QObject::connect(toggle, &QPushButton::toggled, &dialog_, [this, list](bool open) {
                list->setVisible(open);
                fitToTexts();
            });
            layout->addWidget(toggle, 0, Qt::AlignLeft);
            layout->addWidget(list);
        }
        buttons_ = new QDialogButtonBox;
        layout->addWidget(buttons_);
        QObject::connect(buttons_, &QDialogButtonBox::accepted, &dialog_, &QDialog::accept);
        QObject::connect(buttons_, &QDialogButtonBox::rejected, &dialog_, &QDialog::reject);
    }

    // The button Return presses; it has the focus when the box opens.
    void addDefault(const QString& caption, QDialogButtonBox::ButtonRole role)
    {
        QPushButton* button = roomy(buttons_->addButton(caption, role));
        button->setDefault(true);
        button->setFocus();
    }
    void add(const QString& caption, QDialogButtonBox::ButtonRole role)
    {
        roomy(buttons_->addButton(caption, role))->setAutoDefault(false);
    }
    // True when the box was accepted; Escape and closing the window reject it.
    bool run()
    {
        // Without a window manager nothing activates a new window: the box asks for
        // the keyboard itself once it shows (exec shows it modal; shown before,
        // it would stay modeless).
        QTimer::singleShot(0, &dialog_, [this] { dialog_.activateWindow(); });
        return dialog_.exec() == QDialog::Accepted;
    }

private:
    // A window's layout does not make the window as tall as its wrapped labels need at
    // its width; it only keeps it from being smaller than their least size. So when
    // the details open or shut, the box takes the height its texts need at its width,
    // and no label is squeezed to fewer lines than its text.
    void fitToTexts()
    {
        QLayout* layout = dialog_.layout();
        layout->activate();
        const int width = dialog_.width();
        dialog_.resize(width, std::max(layout->totalMinimumSize().height(), layout->totalHeightForWidth(width)));
    }

    QDialog dialog_;
    QDialogButtonBox* buttons_ = nullptr;
};

// What the import did to the list, as the heading says it.
QString readyHeading(const QString& listName, const import::ImportReport& report)
{
    // Only findings of other kinds (a line of more than two fields, say).
    const char* heading = QT_TRANSLATE_NOOP("ReportDialog", "%1 is ready for the quiz, with changes.");
    if (report.changed > 0 && report.leftOutTotal > 0)
        heading = QT_TRANSLATE_NOOP("ReportDialog",
                                    "%1 is ready for the quiz, but some words had to be changed and some pairs left out.");
    else if (report.leftOutTotal > 0)
        heading = QT_TRANSLATE_NOOP("ReportDialog", "%1 is ready for the quiz, but some pairs had to be left out.");
    else if (report.changed > 0)
        heading = QT_TRANSLATE_NOOP("ReportDialog", "%1 is ready for the quiz, but some words had to be changed.");
    return QCoreApplication::translate("ReportDialog", heading).arg(headingName(listName));
}

}  // namespace

bool confirmImportReport(const QString& listName, const import::ImportReport& report)
{
    const QString body = QCoreApplication::translate("ReportDialog", "Pairs in the quiz: %1\nPairs with a changed word: %2\nPairs left out: %3")
                             .arg(report.written)
                             .arg(report.changed)
                             .arg(report.leftOutTotal);
    ReportBox box(readyHeading(listName, report),
                  body + QStringLiteral("\n\n") +
                      QCoreApplication::translate("ReportDialog", "A word is changed where the quiz could not ask it as it was written, and a pair is "
                           "left out where the quiz could not ask it at all."),
                  leftOutDetails(report));
    box.addDefault(QCoreApplication::translate("ReportDialog", "&Start the quiz"), QDialogButtonBox::AcceptRole);
    box.add(QCoreApplication::translate("ReportDialog", "Cancel"), QDialogButtonBox::RejectRole);
    return box.run();
}

void showNothingToAsk(const QString& listName, const import::ImportReport& report)
{
    // What stopped the import: the list's own errors by line, others (the folder's
    // dictionary could not be written, say) by the file they are about.
    QStringList reasons;
    for (const import::ReportedPlace& error : report.errors) {
        const bool aboutTheList = QString::fromStdString(error.file).endsWith(QLatin1Char('/') + listName) ||
                                  QString::fromStdString(error.file) == listName;
        if (aboutTheList)
            reasons << placed(error);
        else if (report.written > 0)
            reasons << QStringLiteral("%1: %2").arg(QString::fromStdString(error.file), QString::fromStdString(error.reason));
    }
    if (reasons.isEmpty()) {
        reasons << (report.leftOutTotal > 0
                        ? QCoreApplication::translate("ReportDialog", "Every pair of the list was left out; the details say why.")
                        : QCoreApplication::translate("ReportDialog", "The list holds no pairs of words."));
    }
    const QString heading =
        report.written == 0
            ? QCoreApplication::translate("ReportDialog", "%1 has nothing the quiz can ask, so no quiz starts.").arg(headingName(listName))
            : QCoreApplication::translate("ReportDialog", "%1 could not be made ready for the quiz.").arg(headingName(listName));
    ReportBox box(heading, reasons.join(QLatin1Char('\n')), leftOutDetails(report));
    box.addDefault(QCoreApplication::translate("ReportDialog", "Close"), QDialogButtonBox::RejectRole);
    box.run();
}

void showLaunchProblem(const QString& listName, const QString& problem)
{
    ReportBox box(QCoreApplication::translate("ReportDialog", "%1 cannot be opened for a quiz.").arg(headingName(listName)), problem, {});
    box.addDefault(QCoreApplication::translate("ReportDialog", "Close"), QDialogButtonBox::RejectRole);
    box.run();
}

}  // namespace kvizor
