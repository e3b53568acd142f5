// Dates taken for the order by date taken: read off the GUI thread with a progress dialog, or given up
// on, the order then going back to the one chosen before.
#include "pages/numbering/numbering_page.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "gui/background_work.h"
#include "gui/dialogs.h"
#include "gui/qt_text.h"
#include "pages/numbering/numbering_order.h"

std::optional<numbering::ListingFacts> NumberingPage::read_dates_taken(numbering::ListingFacts facts) {
#if defined(Q_OS_WIN)
    // The Windows build has no helper, and so no way to read a date taken.
    if (find_read_photo_dates().isEmpty()) {
        fall_back_from_dates(
            numbering::dates_unavailable_message(words_->dates_unreadable_on_windows, order_without_dates_, *words_),
            true);
        return std::nullopt;
    }
#endif
    if (!date_reader_) date_reader_.emplace(find_read_photo_dates());
    PhotoDateReader& reader = *date_reader_;
    std::optional<numbering::ListingFacts> dated;
    std::string why_not;
    bool failed = false;
    reading_dates_ = true;
    try {
        dated = run_in_background<numbering::ListingFacts>(
            this, WorkKind::reading_dates_taken, [&](WorkProgress& progress) {
                return numbering::with_dates(facts,
                                             reader.dates_taken(facts.listing->folder, *facts.details, progress));
            });
    } catch (const PhotoDatesCancelled&) {
        why_not = numbering::dates_cancelled_message(order_without_dates_, *words_);
    } catch (const PhotoDatesUnavailable& e) {
        why_not = numbering::dates_unavailable_message(e.what(), order_without_dates_, *words_);
        failed = true;
    }
    reading_dates_ = false;
    if (!dated) fall_back_from_dates(why_not, failed);
    return dated;
}

void NumberingPage::fall_back_from_dates(const std::string& message, bool failed) {
    {
        const QSignalBlocker quiet(order_box_);
        order_box_->setCurrentIndex(std::max(0, order_box_->findData(static_cast<int>(order_without_dates_))));
    }
    // The preview of the order kept is asked for before the box, which waits for the user.
    refresh();
    if (failed) {
        dialogs_->error(tr("错误"), qstring_from_utf8(message));
    } else {
        dialogs_->information(tr("提示"), qstring_from_utf8(message));
    }
}
