// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/import_preview_dialog.h"

#include "tools/launcher/list_import.h"
#include "tools/launcher/roomy_button.h"
#include "tools/word_import/import_preview.h"
#include "tools/word_import/separators.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <vector>

namespace kvizor {

namespace {

// A text marked with QT_TRANSLATE_NOOP, in the person's language.
QString translated(const char* source)
{
    return QCoreApplication::translate("ImportPreview", source);
}

// How long the choices rest before the list is read again: one reading for a run
// of arrow keys through a choice's items, not one for each.
constexpr int settleMs = 150;
// Columns offered beyond those of the widest line read; a list rarely has more.
constexpr int offeredColumns = 8;
// The widest a list's name is shown in the heading.
constexpr int widestName = 360;
// The width of the note on how the import read the list, beside the choices.
constexpr int readAsWidth = 320;

// The pairs as the quiz will hold them, a row each.
class PairsModel : public QAbstractTableModel {
public:
    void setPairs(std::vector<import::PreviewPair> pairs)
    {
        beginResetModel();
        pairs_ = std::move(pairs);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(pairs_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
        const import::PreviewPair& pair = pairs_[static_cast<std::size_t>(index.row())];
        return QString::fromStdString(index.column() == 0 ? pair.english : pair.slovak);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Vertical) return section + 1;
        return section == 0 ? QCoreApplication::translate("ImportPreview", "English") : QCoreApplication::translate("ImportPreview", "Slovak");
    }

private:
    std::vector<import::PreviewPair> pairs_;
};

// One choice: its items, the first of which leaves it to the import, each with the
// value it stands for.
struct Offer {
    QString shown;
    QString value;  // empty: left to the import
};

class PreviewDialog {
public:
    PreviewDialog(const QString& listName, const QByteArray& list, const ListChoices& start) : list_(list)
    {
        dialog_.setObjectName(QStringLiteral("importPreview"));
        dialog_.setWindowTitle(QStringLiteral("Kvizor"));
        dialog_.setAccessibleName(QCoreApplication::translate("ImportPreview", "How %1 is read").arg(listName));
        auto* layout = new QVBoxLayout(&dialog_);
        // The name elided in its middle, as a name without blanks cannot wrap, and
        // isolated (U+2068 ... U+2069), so that right-to-left characters in it cannot
        // turn the heading's own words around; read to a screen reader without the marks.
        auto* heading = new QLabel(&dialog_);
        const QString shownName =
            QChar(0x2068) + heading->fontMetrics().elidedText(listName, Qt::ElideMiddle, widestName) + QChar(0x2069);
        heading->setText(QCoreApplication::translate("ImportPreview", "How %1 is read: change a choice and the pairs follow.").arg(shownName));
        heading->setAccessibleName(heading->text().remove(QChar(0x2068)).remove(QChar(0x2069)));
        heading->setTextFormat(Qt::PlainText);
        heading->setWordWrap(true);
        layout->addWidget(heading);

        auto* sides = new QHBoxLayout;
        layout->addLayout(sides, 1);
        auto* form = new QFormLayout;
        sides->addLayout(form);
        encoding_ = addChoice(form, "encodingChoice", QCoreApplication::translate("ImportPreview", "&Encoding:"), encodingOffers());
        separator_ = addChoice(form, "separatorChoice", QCoreApplication::translate("ImportPreview", "&Separator:"), separatorOffers());
        english_ = addChoice(form, "englishColumnChoice", QCoreApplication::translate("ImportPreview", "E&nglish column:"), columnOffers(offeredColumns));
        slovak_ = addChoice(form, "slovakColumnChoice", QCoreApplication::translate("ImportPreview", "S&lovak column:"), columnOffers(offeredColumns));
        header_ = addChoice(form, "headerChoice", QCoreApplication::translate("ImportPreview", "First line a &header:"),
                            {{QCoreApplication::translate("ImportPreview", "As the import tells"), {}},
                             {QCoreApplication::translate("ImportPreview", "Yes: it names the columns"), QStringLiteral("yes")},
                             {QCoreApplication::translate("ImportPreview", "No: it is a pair"), QStringLiteral("no")}});
        decoration_ = addChoice(form, "decorationChoice", QCoreApplication::translate("ImportPreview", "&Marks to drop:"),
                                {{QCoreApplication::translate("ImportPreview", "As the import finds them"), {}},
                                 {QCoreApplication::translate("ImportPreview", "None: keep each line whole"), QStringLiteral("none")},
                                 {QCoreApplication::translate("ImportPreview", "Bullets and symbols"), QStringLiteral("bullet")},
                                 {QCoreApplication::translate("ImportPreview", "Running numbers"), QStringLiteral("number")},
                                 {QCoreApplication::translate("ImportPreview", "Check boxes"), QStringLiteral("check-box")},
                                 {QCoreApplication::translate("ImportPreview", "A chat's time and name"), QStringLiteral("chat")}});
        sheet_ = addChoice(form, "sheetChoice", QCoreApplication::translate("ImportPreview", "Shee&t:"), {{QCoreApplication::translate("ImportPreview", "Every sheet"), {}}});
        readAs_ = new QLabel;
        readAs_->setObjectName(QStringLiteral("readAs"));
        readAs_->setWordWrap(true);
        readAs_->setTextFormat(Qt::PlainText);
        readAs_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        readAs_->setFixedWidth(readAsWidth);
        form->addRow(readAs_);

        auto* pairsSide = new QVBoxLayout;
        sides->addLayout(pairsSide, 1);
        auto* pairsLabel = new QLabel(QCoreApplication::translate("ImportPreview", "&Pairs as the quiz will ask them:"));
        pairsSide->addWidget(pairsLabel);
        table_ = new QTableView;
        table_->setObjectName(QStringLiteral("previewPairs"));
        table_->setModel(&pairs_);
        table_->setAccessibleName(QCoreApplication::translate("ImportPreview", "Pairs as the quiz will ask them"));
        // Tab goes on to the next control; the arrow keys move in the table.
        table_->setTabKeyNavigation(false);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setSelectionBehavior(QAbstractItemView::SelectRows);
        table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table_->setMinimumSize(360, 260);
        pairsLabel->setBuddy(table_);
        pairsSide->addWidget(table_, 1);
        summary_ = new QLabel;
        summary_->setObjectName(QStringLiteral("previewSummary"));
        summary_->setTextFormat(Qt::PlainText);
        summary_->setWordWrap(true);
        pairsSide->addWidget(summary_);
        auto* leftOutLabel = new QLabel(QCoreApplication::translate("ImportPreview", "Lines left &out:"));
        pairsSide->addWidget(leftOutLabel);
        leftOut_ = new QPlainTextEdit;
        leftOut_->setObjectName(QStringLiteral("leftOutLines"));
        leftOut_->setReadOnly(true);
        leftOut_->setTabChangesFocus(true);
        leftOut_->setAccessibleName(QCoreApplication::translate("ImportPreview", "Lines left out"));
        leftOut_->setMaximumHeight(110);
        leftOutLabel->setBuddy(leftOut_);
        pairsSide->addWidget(leftOut_);

        auto* buttons = new QDialogButtonBox;
        use_ = roomy(buttons->addButton(QCoreApplication::translate("ImportPreview", "&Use these choices"), QDialogButtonBox::AcceptRole));
        use_->setObjectName(QStringLiteral("useChoices"));
        use_->setDefault(true);
        roomy(buttons->addButton(QCoreApplication::translate("ImportPreview", "Cancel"), QDialogButtonBox::RejectRole))->setAutoDefault(false);
        layout->addWidget(buttons);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog_, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog_, &QDialog::reject);

        select(start);
        settle_.setSingleShot(true);
        settle_.setInterval(settleMs);
        QObject::connect(&settle_, &QTimer::timeout, &dialog_, [this] { readAgain(); });
        QObject::connect(&reading_, &QFutureWatcher<Reading>::finished, &dialog_, [this] { readingDone(); });
        for (QComboBox* choice : {encoding_, separator_, english_, slovak_, header_, decoration_, sheet_})
            QObject::connect(choice, &QComboBox::currentIndexChanged, &dialog_, [this] { settle_.start(); });
        // The window opens with the pairs: the list was just imported, and takes
        // no longer to read once more.
        if (const auto choices = choicesShown())
            show(*choices, import::previewImport(importInputName(list_), choices->read, choices->encoding));
        else
            readAgain();
    }
    ~PreviewDialog() { reading_.waitForFinished(); }
    PreviewDialog(const PreviewDialog&) = delete;
    PreviewDialog& operator=(const PreviewDialog&) = delete;

    std::optional<ListChoices> run()
    {
        QTimer::singleShot(0, &dialog_, [this] {
            dialog_.activateWindow();
            encoding_->setFocus();
        });
        if (dialog_.exec() != QDialog::Accepted) return std::nullopt;
        // As the window shows them, whether or not their pairs were shown yet.
        return choicesShown().value_or(shown_);
    }

private:
    static std::vector<Offer> encodingOffers()
    {
        return {{QCoreApplication::translate("ImportPreview", "As the import tells it"), {}},
                {QStringLiteral("UTF-8"), QStringLiteral("UTF-8")},
                {QStringLiteral("UTF-16LE"), QStringLiteral("UTF-16LE")},
                {QStringLiteral("UTF-16BE"), QStringLiteral("UTF-16BE")},
                {QCoreApplication::translate("ImportPreview", "Code page 1250 (Windows)"), QStringLiteral("windows-1250")},
                {QStringLiteral("ISO-8859-2"), QStringLiteral("ISO-8859-2")},
                {QCoreApplication::translate("ImportPreview", "IBM 852 (DOS Latin 2)"), QStringLiteral("IBM852")},
                {QCoreApplication::translate("ImportPreview", "Kamenický (KEYBCS2)"), QStringLiteral("KEYBCS2")},
                {QCoreApplication::translate("ImportPreview", "Mac Central European"), QStringLiteral("macce")},
                {QStringLiteral("KOI8-CS"), QStringLiteral("KOI-8_CS_2")}};
    }

    static QString separatorShown(std::string_view name, std::string_view separator)
    {
        static const std::pair<std::string_view, const char*> names[] = {
            {"tab", QT_TRANSLATE_NOOP("ImportPreview", "Tab")},
            {"semicolon", QT_TRANSLATE_NOOP("ImportPreview", "Semicolon ;")},
            {"comma", QT_TRANSLATE_NOOP("ImportPreview", "Comma ,")},
            {"equals", QT_TRANSLATE_NOOP("ImportPreview", "Equals sign between blanks \" = \"")},
            {"en-dash", QT_TRANSLATE_NOOP("ImportPreview", "En dash between blanks \" – \"")},
            {"em-dash", QT_TRANSLATE_NOOP("ImportPreview", "Em dash between blanks \" — \"")},
            {"dash", QT_TRANSLATE_NOOP("ImportPreview", "Hyphen between blanks \" - \"")},
            {"arrow", QT_TRANSLATE_NOOP("ImportPreview", "Arrow between blanks \" → \"")},
            {"ascii-arrow", QT_TRANSLATE_NOOP("ImportPreview", "Arrow of a hyphen between blanks \" -> \"")},
            {"double-arrow", QT_TRANSLATE_NOOP("ImportPreview", "Arrow of an equals sign between blanks \" => \"")},
            {"spaced-colon", QT_TRANSLATE_NOOP("ImportPreview", "Colon between blanks \" : \"")},
            {"colon-blank", QT_TRANSLATE_NOOP("ImportPreview", "Colon and a blank \": \"")},
            {"spaced-pipe", QT_TRANSLATE_NOOP("ImportPreview", "Vertical bar between blanks \" | \"")},
            {"blanks", QT_TRANSLATE_NOOP("ImportPreview", "Two blanks or more (aligned columns)")},
            {"pipe", QT_TRANSLATE_NOOP("ImportPreview", "Vertical bar |")},
            {"colon", QT_TRANSLATE_NOOP("ImportPreview", "Colon :")},
            {"space", QT_TRANSLATE_NOOP("ImportPreview", "A blank")},
        };
        for (const auto& [known, shown] : names)
            if (known == name) return translated(shown);
        return QStringLiteral("\"%1\"").arg(QString::fromUtf8(separator.data(), qsizetype(separator.size())));
    }

    static std::vector<Offer> separatorOffers()
    {
        std::vector<Offer> offers{{QCoreApplication::translate("ImportPreview", "As the import finds it"), {}}};
        for (const import::SeparatorKind& kind : import::separatorKinds())
            offers.push_back({separatorShown(kind.name, kind.text),
                              QString::fromUtf8(kind.text.data(), qsizetype(kind.text.size()))});
        return offers;
    }

    static QString columnName(int column)
    {
        QString name;
        for (int n = column + 1; n > 0; n = (n - 1) / 26) name.prepend(QChar(u'A' + (n - 1) % 26));
        return name;
    }

    static std::vector<Offer> columnOffers(int count)
    {
        std::vector<Offer> offers{{QCoreApplication::translate("ImportPreview", "As the import finds it"), {}}};
        for (int column = 0; column < count; ++column)
            offers.push_back({QCoreApplication::translate("ImportPreview", "Column %1").arg(columnName(column)), QString::number(column)});
        return offers;
    }

    QComboBox* addChoice(QFormLayout* form, const char* name, const QString& caption, const std::vector<Offer>& offers)
    {
        auto* choice = new QComboBox;
        choice->setObjectName(QString::fromLatin1(name));
        for (const Offer& offer : offers) choice->addItem(offer.shown, offer.value);
        auto* label = new QLabel(caption);
        // A screen reader names a combo box by its label; its own name is its current item.
        label->setBuddy(choice);
        form->addRow(label, choice);
        return choice;
    }

    // Selects the item of `value`, adding one when the list has none (a choice kept
    // from a file of more columns, say).
    static void selectItem(QComboBox* choice, const QString& value, const QString& shown)
    {
        int at = choice->findData(value);
        if (at < 0) {
            choice->addItem(shown, value);
            at = choice->count() - 1;
        }
        choice->setCurrentIndex(at);
    }

    static QString chosen(const QComboBox* choice) { return choice->currentData().toString(); }

    void select(const ListChoices& choices)
    {
        const import::ReadChoices& read = choices.read;
        if (choices.encoding) {
            const QString name = QString::fromStdString(*choices.encoding);
            selectItem(encoding_, name, name);
        }
        if (read.separator) {
            const QString separator = QString::fromStdString(*read.separator);
            selectItem(separator_, separator, QStringLiteral("\"%1\"").arg(separator));
        }
        std::optional<std::size_t> english = read.englishColumn;
        std::optional<std::size_t> slovak = read.slovakColumn;
        // The order alone, as kvizor-import --swap gives it, is the first two columns.
        if (!english && read.columnOrder == import::ColumnOrder::slovakFirst) {
            english = 1;
            slovak = 0;
        }
        if (!english && read.columnOrder == import::ColumnOrder::englishFirst) {
            english = 0;
            slovak = 1;
        }
        if (english) selectItem(english_, QString::number(*english), QCoreApplication::translate("ImportPreview", "Column %1").arg(columnName(int(*english))));
        if (slovak) selectItem(slovak_, QString::number(*slovak), QCoreApplication::translate("ImportPreview", "Column %1").arg(columnName(int(*slovak))));
        if (read.header) header_->setCurrentIndex(*read.header ? 1 : 2);
        if (read.decoration) {
            const QString decoration = QString::fromStdString(*read.decoration);
            selectItem(decoration_, decoration, decoration);
        }
        if (read.sheet) {
            const QString sheet = QString::fromStdString(*read.sheet);
            selectItem(sheet_, sheet, sheet);
        }
    }

    void offerSheets(const std::vector<std::string>& sheets)
    {
        for (const std::string& sheet : sheets) {
            const QString name = QString::fromStdString(sheet);
            if (sheet_->findData(name) < 0) sheet_->addItem(name, name);
        }
        // A list of one sheet, or of none, has nothing to choose.
        sheet_->setEnabled(sheet_->count() > 2 || sheet_->currentIndex() > 0);
    }

    // The choices as the window shows them; none when they cannot be had (one column
    // chosen for both words).
    std::optional<ListChoices> choicesShown() const
    {
        ListChoices choices;
        import::ReadChoices& read = choices.read;
        if (const QString encoding = chosen(encoding_); !encoding.isEmpty()) choices.encoding = encoding.toStdString();
        if (const QString separator = chosen(separator_); !separator.isEmpty()) read.separator = separator.toStdString();
        const QString english = chosen(english_);
        const QString slovak = chosen(slovak_);
        if (!english.isEmpty() || !slovak.isEmpty()) {
            // One column chosen: the other word is in the first column, or the second
            // when the first is the chosen one, as kvizor-import --columns counts.
            const std::size_t e = english.isEmpty() ? (slovak.toUInt() == 0 ? 1 : 0) : english.toUInt();
            const std::size_t s = slovak.isEmpty() ? (e == 0 ? 1 : 0) : slovak.toUInt();
            if (e == s) return std::nullopt;
            read.englishColumn = e;
            read.slovakColumn = s;
        }
        if (const QString header = chosen(header_); !header.isEmpty()) read.header = header == QLatin1String("yes");
        if (const QString decoration = chosen(decoration_); !decoration.isEmpty())
            read.decoration = decoration.toStdString();
        if (const QString sheet = chosen(sheet_); !sheet.isEmpty()) read.sheet = sheet.toStdString();
        return choices;
    }

    // Reads the list as the window's choices say: in a thread of its own, the window
    // answering the keyboard meanwhile (a list of a million pairs takes a second),
    // and once more when they changed while it read.
    void readAgain()
    {
        settle_.stop();
        const std::optional<ListChoices> choices = choicesShown();
        if (!choices) {
            summary_->setText(QCoreApplication::translate("ImportPreview", "Choose two different columns for the English and the Slovak words."));
            summary_->setAccessibleName(summary_->text());
            use_->setEnabled(false);
            return;
        }
        if (reading_.isRunning()) {
            readOnceMore_ = true;
            return;
        }
        reading_.setFuture(QtConcurrent::run([list = importInputName(list_), choices = *choices] {
            return Reading{choices, import::previewImport(list, choices.read, choices.encoding)};
        }));
    }

    void readingDone()
    {
        Reading done = reading_.result();
        show(done.choices, std::move(done.preview));
        if (readOnceMore_) {
            readOnceMore_ = false;
            readAgain();
        }
    }

    void show(const ListChoices& choices, import::ImportPreview preview)
    {
        shown_ = choices;
        // What the sheets of a workbook are named is known once it is read whole.
        if (!choices.read.sheet) offerSheets(preview.report.sheets);
        const import::ImportReport& report = preview.report;
        pairs_.setPairs(std::move(preview.pairs));

        // The import's own choices, each with its reason.
        QStringList readAs;
        for (const std::string& note : report.explained) readAs << QString::fromStdString(note);
        if (readAs.isEmpty())
            for (const std::string& note : report.readAs) readAs << QString::fromStdString(note);
        readAs_->setText(readAs.isEmpty() ? QString()
                                          : QCoreApplication::translate("ImportPreview", "What the import chose:") +
                                                QLatin1Char('\n') + readAs.join(QLatin1Char('\n')));
        readAs_->setAccessibleName(readAs_->text());
        // A form gives a wrapped label no more height than one line: it is given the
        // height its text takes at its width.
        readAs_->setMinimumHeight(readAs_->heightForWidth(readAsWidth));

        // The counts, and what stopped the import when it wrote nothing.
        QStringList summary{QCoreApplication::translate("ImportPreview", "Pairs in the quiz: %1; pairs left out: %2")
                                .arg(report.written)
                                .arg(report.leftOutTotal)};
        for (const import::ReportedPlace& error : report.errors)
            summary << (error.line == 0 ? QString::fromStdString(error.reason)
                                        : QCoreApplication::translate("ImportPreview", "line %1: %2")
                                              .arg(error.line)
                                              .arg(QString::fromStdString(error.reason)));
        QStringList lines;
        for (const import::ReportedPlace& pair : report.leftOut)
            lines << QCoreApplication::translate("ImportPreview", "line %1: %2").arg(pair.line).arg(QString::fromStdString(pair.reason));
        if (report.leftOutTotal > report.leftOut.size())
            lines << QCoreApplication::translate("ImportPreview", "and %1 more").arg(report.leftOutTotal - report.leftOut.size());
        summary_->setText(summary.join(QLatin1Char('\n')));
        summary_->setAccessibleName(summary_->text());
        leftOut_->setPlainText(lines.join(QLatin1Char('\n')));
        use_->setEnabled(preview.status != 2 && report.written > 0);
    }

    QDialog dialog_;
    QByteArray list_;
    PairsModel pairs_;
    QComboBox* encoding_ = nullptr;
    QComboBox* separator_ = nullptr;
    QComboBox* english_ = nullptr;
    QComboBox* slovak_ = nullptr;
    QComboBox* header_ = nullptr;
    QComboBox* decoration_ = nullptr;
    QComboBox* sheet_ = nullptr;
    QLabel* readAs_ = nullptr;
    QLabel* summary_ = nullptr;
    QTableView* table_ = nullptr;
    QPlainTextEdit* leftOut_ = nullptr;
    QPushButton* use_ = nullptr;
    QTimer settle_;
    struct Reading {
        ListChoices choices;
        import::ImportPreview preview;
    };
    QFutureWatcher<Reading> reading_;
    bool readOnceMore_ = false;
    ListChoices shown_;
};

}  // namespace

std::optional<ListChoices> adjustListReading(const QString& listName, const QByteArray& list,
                                             const ListChoices& choices)
{
    PreviewDialog dialog(listName, list, choices);
    return dialog.run();
}

}  // namespace kvizor
