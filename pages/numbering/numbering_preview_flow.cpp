// How the preview follows the settings: asked for at every change, made off the GUI thread from the
// listing kept for the folder, shown when made, and marked while the one on the view is not current.
#include "pages/numbering/numbering_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileSystemWatcher>
#include <QGroupBox>
#include <QLineEdit>
#include <QTimer>

#include "engine/fs/file_system.h"
#include "engine/text/path_text.h"
#include "engine/text/unicode_text.h"
#include "gui/key_release_filter.h"
#include "gui/qt_text.h"
#include "gui/run_texts.h"
#include "pages/numbering/line_text_view.h"
#include "pages/numbering/preview_worker.h"

namespace {

// Below about a tenth of a second a change reads as immediate; a mark that came and went within it at
// every keystroke would only flicker.
constexpr int updating_mark_delay_ms = 150;

}  // namespace

void NumberingPage::follow_typing() {
    preview_worker_ =
        new PreviewWorker(this, [this](numbering::PreviewMade made) { on_preview_made(std::move(made)); });
    updating_timer_ = new QTimer(this);
    updating_timer_->setObjectName(QStringLiteral("t1_updating_timer"));
    updating_timer_->setSingleShot(true);
    updating_timer_->setInterval(updating_mark_delay_ms);
    connect(updating_timer_, &QTimer::timeout, this, [this] { mark_updating(preview_pending()); });
    // At the key's press, not only at its release: the preview is made while the finger is still down.
    for (QLineEdit* field : {digits_field_, prefix_field_, ext_field_, start_field_})
        connect(field, &QLineEdit::textEdited, this, [this] { refresh(); });
    new KeyReleaseFilter(start_field_, [this] { refresh(); });
    // Read where the window shows names in the user's language, as a file manager sorts them.
    const QString locale = QLocale::system().name();
    collation_locale_ = locale == QStringLiteral("C") ? std::string() : utf8_from_qstring(locale);
}

numbering::PageSettings NumberingPage::chosen_settings() const {
    numbering::PageSettings s;
    s.listing = {utf8_from_qstring(folder()),
                 target() == QStringLiteral("dir") ? engine::TargetKind::dir : engine::TargetKind::file,
                 use_ext_filter(), utf8_from_qstring(ext()),
                 skip_hidden() ? engine::HiddenEntries::skipped : engine::HiddenEntries::listed};
    s.prefix = utf8_from_qstring(prefix());
    s.pad_zero = pad_zero();
    s.digits = utf8_from_qstring(digits());
    s.start = utf8_from_qstring(start_number());
    s.order = order();
    s.reversed = reversed();
    s.locale = collation_locale_;
    s.remove_enable = remove_enable();
    s.remove_text = utf8_from_qstring(remove_text());
    return s;
}

void NumberingPage::refresh() {
    refresh_timer_->stop();
    request_preview();
}

bool NumberingPage::preview_pending() const {
    return preview_deferred_ || preview_worker_->pending() || reading_dates_;
}

bool NumberingPage::event(QEvent* event) {
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        if (preview_deferred_) {
            QTimer::singleShot(0, this, [this] {
                preview_deferred_ = false;
                request_preview();
            });
        }
    }
    return QWidget::event(event);
}

void NumberingPage::request_preview() {
    // A folder set before the window first shows (one remembered from the last session) is listed once
    // the window is drawn: on two cores the listing would hold the first paint up by a quarter.
    if (!painted_) {
        preview_deferred_ = true;
        return;
    }
    numbering::PageSettings wanted = chosen_settings();
    // A key release after the press that changed the text, or a modifier's, asks for nothing new: the
    // preview of the same settings over the same listing is being made or shown. A folder that could not be
    // listed is looked at again each time.
    const bool listing_kept = facts_.listing && facts_.request == wanted.listing &&
                              facts_.listing->outcome == numbering::ListingOutcome::listed;
    const bool same = requested_ && requested_->first == wanted && requested_->second == listing_epoch_;
    if (same && (listing_kept || preview_worker_->pending())) return;
    if (reading_dates_) return;
    watch_folder(wanted.listing.folder_text);
    preview_worker_->request([known = facts_, wanted, words = words_](const PreviewWorker::Superseded& superseded) {
        return numbering::make_preview(known, wanted, superseded, unlisted_temporary_note, *words);
    });
    requested_.emplace(std::move(wanted), listing_epoch_);
    if (!updating_timer_->isActive()) updating_timer_->start();
}

void NumberingPage::on_preview_made(numbering::PreviewMade made) {
    // A listing read before the folder last changed is not the folder's.
    if (requested_ && requested_->second == listing_epoch_) facts_ = made.facts;
    if (made.state == numbering::OrderState::needs_dates) {
        const std::uint64_t epoch = listing_epoch_;
        // Given up on, the order has gone back and its preview has been asked for.
        std::optional<numbering::ListingFacts> dated = read_dates_taken(std::move(made.facts));
        if (!dated) return;
        if (epoch == listing_epoch_) facts_ = *std::move(dated);
        requested_.reset();
        request_preview();
        return;
    }
    show_preview(made.preview);
}

void NumberingPage::show_preview(const numbering::PagePreview& preview) {
    if (preview.lines) {
        preview_->set_line_source(preview.lines);
    } else {
        preview_->set_plain_text(qstring_from_utf8(preview.message));
    }
    updating_timer_->stop();
    mark_updating(false);
    emit preview_shown();
}

void NumberingPage::mark_updating(bool updating) {
    QString title = preview_group_->title();
    //: After the preview's title while the preview shown is not the settings' yet.
    const QString mark = tr("（正在更新…）");
    if (title.endsWith(mark)) title.chop(mark.size());
    preview_group_->setTitle(updating ? title + mark : title);
}

void NumberingPage::watch_folder(const std::string& folder_text) {
    const std::filesystem::path folder = engine::path_from_utf8(engine::text::trim_view(folder_text));
    if (!watched_folder_.empty() && folder == watched_folder_) return;
    if (!folder_watcher_->directories().isEmpty()) folder_watcher_->removePaths(folder_watcher_->directories());
    watched_folder_.clear();
    // Watched before it is listed: a change made after the listing began then makes it be read again.
    if (!folder.empty() && engine::fs::is_existing_folder(folder) &&
        folder_watcher_->addPath(qstring_from_path(folder)))
        watched_folder_ = folder;
}

void NumberingPage::forget_listing() {
    facts_ = {};
    ++listing_epoch_;
    // A folder removed and made again is another folder, which the watch on the old one does not see.
    watched_folder_.clear();
}
