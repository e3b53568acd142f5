#pragma once

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QString>

#include "pages/numbering/line_text_view.h"
#include "pages/numbering/numbering_page.h"

// The Numbering page's preview once the one asked for last is shown: the page makes it off the GUI thread,
// and only once it has been drawn.
inline QString shown_numbering_preview(NumberingPage& page) {
    QSignalSpy shown(&page, &NumberingPage::preview_shown);
    while (page.preview_pending()) {
        if (!shown.wait(60'000)) {
            ADD_FAILURE() << "no preview within a minute";
            break;
        }
    }
    return page.findChild<LineTextView*>(QStringLiteral("t1_preview"))->plain_text();
}
