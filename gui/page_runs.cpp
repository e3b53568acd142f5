/*
 * Makes a page's undo button and shortcut and takes its last run back. Whether undo is possible is
 * not stored: can_undo() reads it from the journal file named by last_journal_, which
 * PageRuns::run sets.
 */
#include "gui/page_runs.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "gui/form_widgets.h"

PageRuns::PageRuns(QWidget* page, std::filesystem::path journal_folder)
    : page_(page), journal_folder_(std::move(journal_folder)) {}

QPushButton* PageRuns::make_undo_button(const char* object_name, const std::function<void()>& on_undo) {
    undo_button_ =
        make_button<QPushButton>(QCoreApplication::translate("PageRuns", "撤销上次重命名"), object_name, page_);
    undo_button_->setEnabled(false);
    undo_button_->setToolTip(QCoreApplication::translate("PageRuns", "把本页上一次重命名的项目改回原名称（Ctrl+Z）"));
    QObject::connect(undo_button_, &QPushButton::clicked, page_, on_undo);
    // Disabling the button leaves this shortcut active, so Ctrl+Z can call on_undo while
    // can_undo() is false.
    auto* shortcut = new QShortcut(QKeySequence::Undo, page_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, page_, on_undo);
    return undo_button_;
}

void PageRuns::show_whether_undoable() {
    if (undo_button_) undo_button_->setEnabled(can_undo());
}

bool PageRuns::can_undo() const {
    if (last_journal_.empty()) return false;
    // The journal is read again on each call, so an undo recorded in it counts at once.
    const engine::JournalRecord record = engine::describe_journal(last_journal_);
    return !record.damaged && record.finished && !record.undone && record.renamed > 0;
}

engine::TakeBack PageRuns::undo() {
    // The background work reads this copy, not the member.
    const std::filesystem::path journal = last_journal_;
    engine::TakeBack back = run_in_background<engine::TakeBack>(page_, WorkKind::undoing, [&](WorkProgress& progress) {
        return engine::undo_run(journal, progress.run_options({}));
    });
    // last_journal_ stays set after an undo; the button follows what its journal says now.
    show_whether_undoable();
    return back;
}
