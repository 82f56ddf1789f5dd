// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/chooser_dialog.h"

#include "tools/launcher/list_catalogue.h"
#include "tools/launcher/list_file_types.h"
#include "tools/launcher/opened_lists.h"
#include "tools/launcher/roomy_button.h"
#include "tools/launcher/worksheet_printing.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace kvizor {

namespace {

// The one local file that a drag carries, if it carries exactly one.
QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile() ? url.toLocalFile() : QString();
}

class ChooserDialog : public QDialog {
public:
    ChooserDialog(const QString& userFolder, const QString& sample) : userFolder_(userFolder), sample_(sample)
    {
        setWindowTitle(QStringLiteral("Kvizor"));
        setObjectName(QStringLiteral("chooser"));
        setAcceptDrops(true);
        setMinimumWidth(560);
        auto* layout = new QVBoxLayout(this);

        auto* heading = new QLabel(QCoreApplication::translate("Chooser", "Choose a list to practise"));
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        layout->addWidget(heading);

        auto* listsLabel = new QLabel(QCoreApplication::translate("Chooser", "&Your lists in %1:").arg(QDir::toNativeSeparators(userFolder)));
        listsLabel->setWordWrap(true);
        layout->addWidget(listsLabel);
        lists_ = new QTreeWidget;
        lists_->setObjectName(QStringLiteral("lists"));
        lists_->setRootIsDecorated(false);
        lists_->setUniformRowHeights(true);
        lists_->setAllColumnsShowFocus(true);
        lists_->setHeaderLabels({QCoreApplication::translate("Chooser", "List"), QCoreApplication::translate("Chooser", "Pairs"),
                                 QCoreApplication::translate("Chooser", "Last practised")});
        lists_->setAccessibleName(QCoreApplication::translate("Chooser", "Your lists"));
        lists_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        lists_->header()->setStretchLastSection(false);
        listsLabel->setBuddy(lists_);
        layout->addWidget(lists_);

        auto* hint = new QLabel(QCoreApplication::translate(
            "Chooser",
            "To change a list, edit your own file (Edit the list): Kvizor takes it in again the next time you open "
            "it. The copy in the Kvizor folder is Kvizor's own. A list dropped onto this window opens too."));
        hint->setWordWrap(true);
        hint->setObjectName(QStringLiteral("hint"));
        layout->addWidget(hint);

        auto* actions = new QHBoxLayout;
        open_ = addButton(actions, QCoreApplication::translate("Chooser", "&Open a list…"), "openList");
        showFolder_ = addButton(actions, QCoreApplication::translate("Chooser", "Show in &folder"), "showInFolder");
        edit_ = addButton(actions, QCoreApplication::translate("Chooser", "&Edit the list"), "editList");
        remove_ = addButton(actions, QCoreApplication::translate("Chooser", "&Remove"), "removeList");
        print_ = addButton(actions, QCoreApplication::translate("Chooser", "&Print…"), "printList");
        actions->addStretch();
        layout->addLayout(actions);

        auto* buttons = new QDialogButtonBox;
        start_ = roomy(buttons->addButton(QCoreApplication::translate("Chooser", "&Start"), QDialogButtonBox::AcceptRole));
        start_->setObjectName(QStringLiteral("start"));
        start_->setDefault(true);
        // A caption of ours: Qt's own translations lack the standard buttons' in Slovak.
        QPushButton* close = roomy(buttons->addButton(QCoreApplication::translate("Chooser", "Close"), QDialogButtonBox::RejectRole));
        close->setAutoDefault(false);
        layout->addWidget(buttons);

        connect(buttons, &QDialogButtonBox::accepted, this, &ChooserDialog::startSelected);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // Return is the default button's (the view passes it on); a double-click starts too.
        connect(lists_, &QTreeWidget::itemDoubleClicked, this, &ChooserDialog::startSelected);
        connect(lists_, &QTreeWidget::currentItemChanged, this, &ChooserDialog::updateButtons);
        connect(open_, &QPushButton::clicked, this, &ChooserDialog::openList);
        connect(showFolder_, &QPushButton::clicked, this, &ChooserDialog::showInFolder);
        connect(edit_, &QPushButton::clicked, this, &ChooserDialog::editList);
        connect(remove_, &QPushButton::clicked, this, &ChooserDialog::removeList);
        connect(print_, &QPushButton::clicked, this, [this] {
            if (const ListEntry* entry = selected()) printWorksheetOf(*entry, this);
        });
        fill();
        lists_->setFocus();
    }

    ChooserChoice choice() const { return choice_; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (!droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override
    {
        const QString file = droppedFile(event->mimeData());
        if (file.isEmpty()) return;
        event->acceptProposedAction();
        choose({ChooserChoice::Kind::openList, file});
    }

private:
    QPushButton* addButton(QHBoxLayout* row, const QString& caption, const char* name)
    {
        QPushButton* button = roomy(new QPushButton(caption));
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    }

    void fill()
    {
        const QString current = selected() ? selected()->folder : QString();
        entries_ = catalogueLists(userFolder_, sample_);
        lists_->clear();
        const QLocale locale;
        for (const ListEntry& entry : entries_) {
            const QString when = entry.lastOpened ? locale.toString(entry.lastOpened->toLocalTime(), QLocale::ShortFormat)
                                                  : QCoreApplication::translate("Chooser", "not yet");
            auto* item = new QTreeWidgetItem(lists_, {entry.name, QString::number(entry.pairs), when});
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(0, QDir::toNativeSeparators(entry.original.isEmpty() ? entry.folder : entry.original));
        }
        for (int column = 1; column < lists_->columnCount(); ++column) lists_->resizeColumnToContents(column);
        int row = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].folder == current) row = int(i);
        if (lists_->topLevelItemCount() > 0) lists_->setCurrentItem(lists_->topLevelItem(row));
        updateButtons();
    }

    const ListEntry* selected() const
    {
        const int row = lists_ ? lists_->indexOfTopLevelItem(lists_->currentItem()) : -1;
        return row >= 0 && std::size_t(row) < entries_.size() ? &entries_[std::size_t(row)] : nullptr;
    }

    void updateButtons()
    {
        const ListEntry* entry = selected();
        for (QPushButton* button : {start_, showFolder_, print_}) button->setEnabled(entry != nullptr);
        edit_->setEnabled(entry && !entry->original.isEmpty());
        // The Kvizor folder itself is never removed: it is where the lists live.
        remove_->setEnabled(entry && entry->kind == ListKind::listFolder);
    }

    void choose(const ChooserChoice& choice)
    {
        choice_ = choice;
        accept();
    }

    void startSelected()
    {
        if (const ListEntry* entry = selected()) choose({ChooserChoice::Kind::quizFolder, entry->folder});
    }

    void openList()
    {
        const QString file = QFileDialog::getOpenFileName(this, QCoreApplication::translate("Chooser", "Open a list"),
                                                          QDir::homePath(), listFileFilter());
        if (!file.isEmpty()) choose({ChooserChoice::Kind::openList, file});
    }

    void showInFolder()
    {
        if (const ListEntry* entry = selected()) QDesktopServices::openUrl(QUrl::fromLocalFile(entry->folder));
    }

    void editList()
    {
        const ListEntry* entry = selected();
        if (!entry || entry->original.isEmpty()) return;
        if (!QFileInfo(entry->original).isFile()) {
            QMessageBox::information(this, QStringLiteral("Kvizor"),
                                     QCoreApplication::translate("Chooser", "Your own file %1 is no longer there, so it cannot be edited. "
                                                        "Open the list again where it is now.")
                                         .arg(QDir::toNativeSeparators(entry->original)));
            return;
        }
        QDesktopServices::openUrl(QUrl::fromLocalFile(entry->original));
    }

    void removeList()
    {
        const ListEntry* entry = selected();
        if (!entry || entry->kind != ListKind::listFolder) return;
        const QString question =
            entry->original.isEmpty()
                ? QCoreApplication::translate("Chooser", "Remove %1 from your lists? Its folder goes to the trash.").arg(entry->name)
                : QCoreApplication::translate("Chooser", "Remove %1 from your lists? Its folder goes to the trash; your own file %2 stays "
                     "where it is.")
                      .arg(entry->name, QDir::toNativeSeparators(entry->original));
        QMessageBox confirm(QMessageBox::Question, QStringLiteral("Kvizor"), question, QMessageBox::NoButton, this);
        QPushButton* removeIt = confirm.addButton(QCoreApplication::translate("Chooser", "&Remove"), QMessageBox::AcceptRole);
        QPushButton* keepIt = confirm.addButton(QCoreApplication::translate("Chooser", "&Keep it"), QMessageBox::RejectRole);
        confirm.setDefaultButton(keepIt);
        confirm.setEscapeButton(keepIt);
        confirm.exec();
        if (confirm.clickedButton() != removeIt) return;
        const QString folder = entry->folder;
        if (!QFile::moveToTrash(folder)) {
            QMessageBox::warning(this, QStringLiteral("Kvizor"),
                                 QCoreApplication::translate("Chooser", "%1 could not be moved to the trash.").arg(QDir::toNativeSeparators(folder)));
            return;
        }
        OpenedLists::forget(folder);
        fill();
    }

    QString userFolder_;
    QString sample_;
    std::vector<ListEntry> entries_;
    QTreeWidget* lists_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* showFolder_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* print_ = nullptr;
    ChooserChoice choice_;
};

}  // namespace

ChooserChoice chooseList(const QString& userFolder, const QString& sample)
{
    ChooserDialog dialog(userFolder, sample);
    // Without a window manager nothing activates a new window: the chooser asks for
    // the keyboard itself once it shows.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.activateWindow(); });
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.choice();
}

}  // namespace kvizor
