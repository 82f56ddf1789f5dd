// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/worksheet_printing.h"

#include "dictionary/dictionary_file.h"
#include "tools/launcher/roomy_button.h"
#include "tools/worksheet/worksheet_document.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QVBoxLayout>

namespace kvizor {

namespace {

// Which sheet, and which way round; nothing when the person cancels.
std::optional<worksheet::SheetRequest> askForSheet(const ListEntry& list, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Kvizor"));
    dialog.setObjectName(QStringLiteral("printChoice"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    auto* listSheet = new QRadioButton(QCoreApplication::translate("Printing", "The &list, both words"));
    auto* testSheet = new QRadioButton(QCoreApplication::translate("Printing", "A &test, with its answer key on a last page"));
    listSheet->setChecked(true);
    auto* sheets = new QVBoxLayout;
    sheets->addWidget(listSheet);
    sheets->addWidget(testSheet);
    form->addRow(QCoreApplication::translate("Printing", "Print:"), sheets);
    auto* direction = new QComboBox;
    direction->addItem(QCoreApplication::translate("Printing", "English, then Slovak"));
    direction->addItem(QCoreApplication::translate("Printing", "Slovak, then English"));
    form->addRow(QCoreApplication::translate("Printing", "&Words:"), direction);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox;
    QPushButton* next = roomy(buttons->addButton(QCoreApplication::translate("Printing", "&Print…"), QDialogButtonBox::AcceptRole));
    next->setDefault(true);
    // Cancel would make itself the default button whenever it had the focus.
    roomy(buttons->addButton(QCoreApplication::translate("Printing", "Cancel"), QDialogButtonBox::RejectRole))->setAutoDefault(false);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    worksheet::SheetRequest request;
    request.title = list.name;
    request.kind = testSheet->isChecked() ? worksheet::SheetKind::test : worksheet::SheetKind::list;
    request.direction = direction->currentIndex() == 0 ? worksheet::SheetDirection::englishToSlovak
                                                       : worksheet::SheetDirection::slovakToEnglish;
    request.seed = QRandomGenerator::global()->generate64();
    return request;
}

}  // namespace

void printWorksheetOf(const ListEntry& list, QWidget* parent)
{
    const auto request = askForSheet(list, parent);
    if (!request) return;
    const QString dictionary = QDir(list.folder).filePath(QString::fromLatin1(dictionaryFileName));
    const worksheet::WorksheetWords words = worksheet::readWorksheetWords(QFile::encodeName(dictionary).toStdString());
    if (!words.failure.empty() || words.pairs.empty()) {
        QMessageBox::warning(parent, QStringLiteral("Kvizor"),
                             words.failure.empty()
                                 ? QCoreApplication::translate("Printing", "%1 has no pair of words to print.").arg(list.name)
                                 : QCoreApplication::translate("Printing", "%1 cannot be read: %2")
                                       .arg(list.name, QString::fromLocal8Bit(words.failure.c_str())));
        return;
    }
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(list.name);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::unique_ptr<QTextDocument> document = worksheet::makeWorksheet(words.pairs, *request);
    worksheet::printWorksheet(*document, printer, true);
}

}  // namespace kvizor
