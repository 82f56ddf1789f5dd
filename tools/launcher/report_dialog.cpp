// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/report_dialog.h"

#include "tools/launcher/disclosure_button.h"
#include "tools/launcher/roomy_button.h"
#include "tools/word_import/pair_collector.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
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

// A count as a number of pairs, the plural form the language has for it.
int asCount(std::uint64_t count) { return static_cast<int>(std::min<std::uint64_t>(count, 1'000'000'000)); }

// "line 3, “dog,”": the line of the person's own list, with its text where it is known.
QString atLine(std::uint64_t line, const std::string& text)
{
    if (text.empty()) return QCoreApplication::translate("ReportDialog", "line %1").arg(line);
    return QCoreApplication::translate("ReportDialog", "line %1, “%2”").arg(line).arg(QString::fromStdString(text));
}

// Why a pair was left out, in a pupil's words where the import's are a programmer's.
QString plainReason(const import::ReportedPlace& place)
{
    switch (static_cast<import::LeftOut>(place.why)) {
    case import::LeftOut::noSecondField:
        return QCoreApplication::translate("ReportDialog", "the line has no dash or tab between the two words");
    case import::LeftOut::noForm:
        if (!place.symbol.empty())
            return QCoreApplication::translate("ReportDialog", "the symbol %1 can't be written with the quiz's letters")
                .arg(QString::fromStdString(place.symbol));
        break;
    case import::LeftOut::repeat:
        if (place.firstLine > 0)
            return QCoreApplication::translate("ReportDialog", "the same pair as on line %1").arg(place.firstLine);
        break;
    default:
        break;
    }
    return QString::fromStdString(place.reason);
}

// “ cat ” → “cat”, for each word of the pair that changed.
QString changeOf(const import::ReportedChange& change)
{
    QStringList words;
    auto word = [&](const std::string& before, const std::string& after) {
        if (before != after)
            words << QStringLiteral("“%1” → “%2”").arg(QString::fromStdString(before), QString::fromStdString(after));
    };
    word(change.englishBefore, change.englishAfter);
    word(change.slovakBefore, change.slovakAfter);
    return words.join(QStringLiteral(", "));
}

// Every change the import made, in the order of the person's lines: each pair left
// out with why, each word changed before → after; and how many more there were than
// were kept.
QString leftOutDetails(const import::ImportReport& report)
{
    std::vector<std::pair<std::uint64_t, QString>> lines;
    for (const import::ReportedPlace& pair : report.leftOut) {
        lines.emplace_back(pair.line, pair.line == 0 ? plainReason(pair)
                                                     : QCoreApplication::translate("ReportDialog", "%1: left out: %2")
                                                           .arg(atLine(pair.line, pair.lineText), plainReason(pair)));
    }
    for (const import::ReportedChange& change : report.changes) {
        const QString words = changeOf(change);
        if (words.isEmpty()) continue;
        lines.emplace_back(change.line, QCoreApplication::translate("ReportDialog", "%1: changed: %2")
                                            .arg(atLine(change.line, change.lineText), words));
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList shown;
    for (const auto& line : lines) shown << line.second;
    if (report.leftOutTotal > report.leftOut.size())
        shown << QCoreApplication::translate("ReportDialog", "and %n more pair(s) left out", nullptr,
                                             asCount(report.leftOutTotal - report.leftOut.size()));
    if (report.changed > report.changes.size())
        shown << QCoreApplication::translate("ReportDialog", "and %n more pair(s) changed", nullptr,
                                             asCount(report.changed - report.changes.size()));
    return shown.join(QLatin1Char('\n'));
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
        // The body is a label of its own, which a screen reader reads: as the
        // dialog's description as well, it would be read twice.
        dialog_.setAccessibleName(spoken(heading));
        auto* layout = new QVBoxLayout(&dialog_);
        QLabel* title = addLabel(layout, heading);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        addLabel(layout, body);

        if (!details.isEmpty()) {
            auto* toggle = new DisclosureButton(QCoreApplication::translate("ReportDialog", "&Details"));
            roomy(toggle);
            toggle->setObjectName(QStringLiteral("details"));
            toggle->setAutoDefault(false);
            auto* list = new QPlainTextEdit(details);
            list->setObjectName(QStringLiteral("leftOutPairs"));
            list->setReadOnly(true);
            list->setTabChangesFocus(true);
            list->setAccessibleName(QCoreApplication::translate("ReportDialog", "Changes, line by line"));
            list->setVisible(false);
            QObject::connect(toggle, &DisclosureButton::openChanged, &dialog_, [this, list](bool open) {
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
    // A button that closes the box with `result`, neither accepting nor rejecting it.
    void addClosing(const QString& caption, int result)
    {
        QPushButton* button = roomy(buttons_->addButton(caption, QDialogButtonBox::ActionRole));
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, &dialog_, [this, result] { dialog_.done(result); });
    }
    // How the box was closed: QDialog::Accepted, Rejected or an addClosing result.
    int result() const { return dialog_.result(); }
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
    return askAboutImport(listName, report, false) == ReportAnswer::start;
}

ReportAnswer askAboutImport(const QString& listName, const import::ImportReport& report, bool offerAdjusting)
{
    constexpr int adjusting = QDialog::Accepted + 1;
    const QString body = QStringList{QCoreApplication::translate("ReportDialog", "In the quiz: %n pair(s)", nullptr, asCount(report.written)),
                                     QCoreApplication::translate("ReportDialog", "With a changed word: %n pair(s)", nullptr,
                                                                 asCount(report.changed)),
                                     QCoreApplication::translate("ReportDialog", "Left out: %n pair(s)", nullptr,
                                                                 asCount(report.leftOutTotal))}
                             .join(QLatin1Char('\n'));
    ReportBox box(readyHeading(listName, report),
                  body + QStringLiteral("\n\n") +
                      QCoreApplication::translate("ReportDialog", "A word is changed where the quiz could not ask it as it was written, and a pair is "
                           "left out where the quiz could not ask it at all. Details lists each at its line of your list."),
                  leftOutDetails(report));
    box.addDefault(QCoreApplication::translate("ReportDialog", "&Start the quiz"), QDialogButtonBox::AcceptRole);
    if (offerAdjusting) box.addClosing(QCoreApplication::translate("ReportDialog", "&Adjust…"), adjusting);
    box.add(QCoreApplication::translate("ReportDialog", "Cancel"), QDialogButtonBox::RejectRole);
    if (box.run()) return ReportAnswer::start;
    return box.result() == adjusting ? ReportAnswer::adjust : ReportAnswer::cancel;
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

bool confirmMended(const QString& listName, const QStringList& reasons, const import::ImportReport& report,
                   const QString& kept)
{
    QStringList body;
    body << QCoreApplication::translate("ReportDialog", "The list was changed in an editor in a way the quiz could not read:");
    for (const QString& reason : reasons) body << QStringLiteral("• ") + reason;
    body << QString()
         << QCoreApplication::translate("ReportDialog", "Kvizor brought it back to the quiz's letters and numbered its pairs 1 to %1. "
                                                        "The version as edited is kept as %2.")
                .arg(report.written)
                .arg(QFileInfo(kept).fileName())
         << QString()
         << QCoreApplication::translate("ReportDialog", "To change a list you opened from your own file, edit that file: Kvizor "
                                                        "takes it in again the next time you open it.");
    ReportBox box(QCoreApplication::translate("ReportDialog", "%1 was mended for the quiz.").arg(headingName(listName)),
                  body.join(QLatin1Char('\n')), leftOutDetails(report));
    box.addDefault(QCoreApplication::translate("ReportDialog", "&Start the quiz"), QDialogButtonBox::AcceptRole);
    box.add(QCoreApplication::translate("ReportDialog", "Cancel"), QDialogButtonBox::RejectRole);
    return box.run();
}

void showUnmendable(const QString& listName, const QStringList& reasons, const QString& problem)
{
    QStringList body;
    body << QCoreApplication::translate("ReportDialog", "The list was changed in an editor in a way the quiz could not read:");
    for (const QString& reason : reasons) body << QStringLiteral("• ") + reason;
    body << QString()
         << QCoreApplication::translate("ReportDialog", "It cannot be brought back (%1), so no quiz starts: it would show wrong "
                                                        "letters. Save it again as it was, or open your own list again.")
                .arg(problem);
    ReportBox box(QCoreApplication::translate("ReportDialog", "%1 cannot be opened for a quiz.").arg(headingName(listName)),
                  body.join(QLatin1Char('\n')), {});
    box.addDefault(QCoreApplication::translate("ReportDialog", "Close"), QDialogButtonBox::RejectRole);
    box.run();
}

bool confirmPersonsOwn(const QString& listName, const QStringList& reasons, bool readable)
{
    QStringList body;
    body << QCoreApplication::translate("ReportDialog", "The list was changed in an editor in a way the quiz cannot read well:");
    for (const QString& reason : reasons) body << QStringLiteral("• ") + reason;
    body << QString()
         << (readable ? QCoreApplication::translate("ReportDialog", "It is your own file, so Kvizor leaves it as it is. Some "
                                                                    "questions may come out empty or never come.")
                      : QCoreApplication::translate("ReportDialog", "It is your own file, so Kvizor leaves it as it is, and no quiz "
                                                                    "starts: it would show wrong letters. In your editor, save it "
                                                                    "with the encoding Windows-1250 (Central European), or open it "
                                                                    "under another name with Open a list… to have Kvizor take it in."));
    ReportBox box(QCoreApplication::translate("ReportDialog", "%1 needs mending.").arg(headingName(listName)),
                  body.join(QLatin1Char('\n')), {});
    if (!readable) {
        box.addDefault(QCoreApplication::translate("ReportDialog", "Close"), QDialogButtonBox::RejectRole);
        box.run();
        return false;
    }
    box.addDefault(QCoreApplication::translate("ReportDialog", "&Start the quiz"), QDialogButtonBox::AcceptRole);
    box.add(QCoreApplication::translate("ReportDialog", "Cancel"), QDialogButtonBox::RejectRole);
    return box.run();
}

void showLaunchProblem(const QString& listName, const QString& problem)
{
    ReportBox box(QCoreApplication::translate("ReportDialog", "%1 cannot be opened for a quiz.").arg(headingName(listName)), problem, {});
    box.addDefault(QCoreApplication::translate("ReportDialog", "Close"), QDialogButtonBox::RejectRole);
    box.run();
}

}  // namespace kvizor
