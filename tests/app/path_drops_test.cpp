/*
 * Sends drag and drop events to the fields of the application's window and checks which path a
 * field takes, what its page does next and which message box results. Payloads are built as URLs
 * or as plain text and delivered synchronously, so the effects can be checked as soon as the drop
 * returns. Boxes go to a recorder instead of the screen, and a fixed folder of files and
 * subfolders supplies the things to drop. The splitting of dropped text into paths is also tested
 * directly, without a window.
 */
#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QSignalSpy>
#include <QTreeView>
#include <QUrl>

#include "app/file_renamer_app.h"
#include "gui/drop_paths.h"
#include "pages/name_list/name_list_page.h"
#include "pages/numbering/line_text_view.h"
#include "pages/numbering/numbering_page.h"
#include "tests/pages/workbook/workbook_writer.h"
#include "tests/support/numbering_preview.h"
#include "tests/support/qt_paths.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_folder.h"

namespace {

// Keeps the order of the paths, which matters because the fields look for the first suitable one.
// A temporary passed straight to drop_on lives until that call has returned, long enough for both
// events.
std::unique_ptr<QMimeData> urls_of(std::initializer_list<QString> paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const auto& p : paths) urls.push_back(QUrl::fromLocalFile(p));
    data->setUrls(urls);
    return data;
}

std::unique_ptr<QMimeData> text_of(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

// Delivers a drag entering the field and then the drop, as the platform would.
bool drop_on(QWidget* field, const QMimeData& data) {
    const QPoint at = field->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    // A refused drag gets no drop, so false means that the field did not accept the drag. True
    // says nothing about whether a path was taken: a refused file or a blank text also returns
    // true.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
    return true;
}

class PathDrops : public ::testing::Test {
protected:
    PathDrops() : app(&window) {
        auto recorder = std::make_unique<RecordingDialogs>();
        // Taken before the move, after which `recorder` is empty.
        dialogs = recorder.get();
        app.set_dialogs(std::move(recorder));
        // The Numbering page makes its previews once the window has been drawn.
        window.show();
    }

    // A path field of any page, by its object name.
    QLineEdit* field(const char* object_name) const {
        // Searches the whole window, so fields on pages that are not current are found too.
        auto* found = window.findChild<QLineEdit*>(QString::fromLatin1(object_name));
        EXPECT_NE(found, nullptr) << object_name;
        return found;
    }
    QLineEdit* t1_entry() const { return field("t1_entry"); }
    QLineEdit* t2_entry() const { return field("t2_entry"); }
    QLineEdit* t3_entry_folder() const { return field("t3_entry_folder"); }
    QLineEdit* t3_entry_excel() const { return field("t3_entry_excel"); }

    // What the pages show after a drop.
    QString numbering_preview() const { return shown_numbering_preview(*app.numbering_page()); }
    QStringList listed_names() const {
        QStringList names;
        for (const std::string& name : app.name_list_page()->old_names()) names << QString::fromStdString(name);
        return names;
    }
    // One row for each rule: column 0 holds the old name, column 1 the new one.
    const QAbstractItemModel* rules_table() const { return window.findChild<QTreeView*>("t3_tree")->model(); }

    // Declared before `app`, which is given its address and must be destroyed first.
    QMainWindow window;
    FileRenamerApp app;
    RecordingDialogs* dialogs = nullptr;
    // A trailing slash makes a folder. "x.xlsx/" is a folder that looks like a workbook, ".xlsx" a
    // file with nothing but the extension, and the capitals in "rules.XLSX" and "rules.TSV" test
    // that case does not matter.
    TempFolder dir{"with space/", "second/",   "notes.txt", "notes.doc", "rules.XLSX",
                   "old.xls",     "rules.csv", "rules.TSV", "x.xlsx/",   ".xlsx"};
};

}  // namespace

TEST(SplitDropText, FollowsTheListRules) {
    struct Case {
        const char* name;
        QString text;
        std::vector<QString> expected;
    };
    // Braces hold a path with blanks together: "{/a dir/x} /c" gives two paths, not three. In
    // "{{/a}}" the outer pair groups and the pair left around the item is removed, giving "/a". In
    // "{a {b} c}" the inner pair encloses only part of the item and stays.
    const Case cases[] = {
        {"plain paths", "/a/b /c", {"/a/b", "/c"}},
        {"braces group white space", "{/a dir/x} /c", {"/a dir/x", "/c"}},
        {"leftover pair removed", "{{/a}}", {"/a"}},
        {"tabs and newlines separate", "/a\t/b\n/c", {"/a", "/b", "/c"}},
        {"empty text", "", {}},
        {"blank text", "   ", {}},
        {"nested braces kept inside", "{a {b} c}", {"a {b} c"}},
        {"windows path", "{C:/My Files/x}", {"C:/My Files/x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(split_drop_text(c.text), c.expected);
    }
}

TEST(SplitDropText, UrlsWinOverTextAndRemoteUrlsAreNoPaths) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/a b/c"), QUrl("https://example.org/x"), QUrl::fromLocalFile("/d")});
    data.setText("/ignored");
    // The https URL has no local path and is left out, so three URLs give two paths. The text is
    // not read when there are URLs.
    EXPECT_EQ(dropped_paths(data), (std::vector<QString>{"/a b/c", "/d"}));
}

TEST_F(PathDrops, OnlyTheFourPathFieldsAcceptDrops) {
    const QStringList path_fields = {"t1_entry", "t2_entry", "t3_entry_folder", "t3_entry_excel"};
    const auto fields = window.findChildren<QLineEdit*>();
    for (const auto* field : fields) {
        // Checks both directions. A QLineEdit accepts drops by default, so the other fields must
        // have had this turned off.
        EXPECT_EQ(field->acceptDrops(), path_fields.contains(field->objectName())) << field->objectName().toStdString();
    }
    // The loop above sees only fields that exist; this catches a path field that is missing or
    // renamed.
    for (const auto& name : path_fields) EXPECT_NE(window.findChild<QLineEdit*>(name), nullptr) << name.toStdString();
}

TEST_F(PathDrops, FolderFieldTakesTheFirstDroppedFolderWhole) {
    for (QLineEdit* field : {t1_entry(), t2_entry(), t3_entry_folder()}) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->clear();
        ASSERT_TRUE(drop_on(field, *urls_of({q(dir / "with space"), q(dir / "second")})));
        EXPECT_EQ(field->text(), q(dir / "with space"));
    }
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(PathDrops, FolderFieldRefusesAFileDroppedFirst) {
    t1_entry()->setText("unchanged");
    // A folder follows the file, yet the field does not go on to it: the first path decides. The
    // workbook field differs and searches on for a file it can use.
    ASSERT_TRUE(drop_on(t1_entry(), *urls_of({q(dir / "notes.txt"), q(dir / "second")})));
    EXPECT_EQ(t1_entry()->text(), "unchanged");
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].kind, "information");
    EXPECT_EQ(dialogs->boxes[0].title, "提示");
    EXPECT_EQ(dialogs->boxes[0].text, "请拖入文件夹。");
}

TEST_F(PathDrops, TextDropsAreSplitByTheListRules) {
    // Without the braces the blank in "with space" would split the path in two.
    ASSERT_TRUE(drop_on(t3_entry_folder(), *text_of("{" + q(dir / "with space") + "} " + q(dir / "second"))));
    EXPECT_EQ(t3_entry_folder()->text(), q(dir / "with space"));
}

TEST_F(PathDrops, ADropWithoutPathsDoesNothing) {
    t1_entry()->setText("unchanged");
    // The drag itself is accepted although it carries no path; it is the drop that then does
    // nothing.
    ASSERT_TRUE(drop_on(t1_entry(), *text_of("   ")));
    ASSERT_TRUE(drop_on(t3_entry_excel(), *urls_of({})));
    EXPECT_EQ(t1_entry()->text(), "unchanged");
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(PathDrops, WorkbookFieldTakesTheFirstWorkbookFile) {
    struct Case {
        const char* name;
        std::vector<std::string> dropped;
        std::string taken;
    };
    // In the third case "x.xlsx" is passed over because it is a folder, so a matching extension is
    // not enough. `taken` keeps the file's own spelling, capitals included.
    const Case cases[] = {
        {"document then workbook", {"notes.doc", "rules.XLSX"}, "rules.XLSX"},
        {"legacy workbook", {"old.xls"}, "old.xls"},
        {"folder named like a workbook", {"x.xlsx", "old.xls"}, "old.xls"},
        {"rules as CSV", {"notes.doc", "rules.csv"}, "rules.csv"},
        {"rules as tab-separated text", {"rules.TSV"}, "rules.TSV"},
        {"rules as plain text", {"notes.txt"}, "notes.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const auto& d : c.dropped) urls.push_back(QUrl::fromLocalFile(q(dir / d)));
        data->setUrls(urls);
        ASSERT_TRUE(drop_on(t3_entry_excel(), *data));
        // Only the field's text is compared here; a box raised by loading the file would not fail
        // this test.
        EXPECT_EQ(t3_entry_excel()->text(), q(dir / c.taken));
    }
}

TEST_F(PathDrops, WorkbookFieldRefusesWhatIsNoWorkbookFile) {
    // Refused in turn: a folder, a name that is only an extension, an unsupported type, and two
    // files that do not exist.
    for (const char* dropped : {"x.xlsx", ".xlsx", "notes.doc", "missing.xlsx", "missing.csv"}) {
        SCOPED_TRACE(dropped);
        t3_entry_excel()->setText("unchanged");
        // Emptied on each pass, so the count of one below belongs to this drop alone.
        dialogs->boxes.clear();
        ASSERT_TRUE(drop_on(t3_entry_excel(), *urls_of({q(dir / dropped)})));
        EXPECT_EQ(t3_entry_excel()->text(), "unchanged");
        ASSERT_EQ(dialogs->boxes.size(), 1u);
        EXPECT_EQ(dialogs->boxes[0].title, "提示");
        EXPECT_EQ(dialogs->boxes[0].text, "请拖入 .xlsx / .xls / .csv / .txt 文件。");
    }
}

TEST_F(PathDrops, ADroppedTextFileLoadsItsRulesThroughTheHelper) {
    // GB18030, as Chinese Excel saves a CSV, with a semicolon as European Excel separates one.
    dir.write("rules.csv", "IMG_001;\xD5\xD5\xC6\xAC\r\na.txt;b.txt\r\n");
    ASSERT_TRUE(drop_on(t3_entry_excel(), *urls_of({q(dir / "rules.csv")})));
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].text, "已加载 2 条重命名规则。");
    ASSERT_EQ(rules_table()->rowCount(), 2);
    // Comes out as "照片" only if both the encoding and the semicolon were recognised; otherwise
    // column 1 would hold other text or none.
    EXPECT_EQ(rules_table()->index(0, 1).data().toString(), "照片");
}

TEST_F(PathDrops, FolderDropsRunThePagesOwnFollowUp) {
    TempFolder source({"b.txt", "a10.txt", "a2.txt"});
    ASSERT_TRUE(drop_on(t1_entry(), *urls_of({q(source.path())})));
    // Natural order compares the numbers, so a2 comes before a10, although by characters "1" sorts
    // before "2".
    EXPECT_EQ(numbering_preview(), "a2.txt  →  001.txt\na10.txt  →  002.txt\nb.txt  →  003.txt\n");

    ASSERT_TRUE(drop_on(t2_entry(), *urls_of({q(source.path())})));
    EXPECT_EQ(listed_names(), (QStringList{"a2.txt", "a10.txt", "b.txt"}));
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(PathDrops, ARefusedFolderDropLeavesThePageAsItWas) {
    TempFolder source({"a.txt"});
    ASSERT_TRUE(drop_on(t1_entry(), *urls_of({q(source.path())})));
    // Kept from before the refused drop, so that the page can be compared with its own earlier
    // state.
    const QString preview = numbering_preview();
    ASSERT_TRUE(drop_on(t1_entry(), *urls_of({q(source / "a.txt")})));
    EXPECT_EQ(t1_entry()->text(), q(source.path()));
    EXPECT_EQ(numbering_preview(), preview);
}

TEST_F(PathDrops, AWorkbookDropLoadsItsRulesAndAFolderDropLeavesThemAlone) {
    write_workbook(dir / "rules.xlsx", {{"a.txt", "b.txt"}, {"IMG_001", "holiday"}});
    // The document is passed over for the workbook behind it, whose two rows give the two rules.
    ASSERT_TRUE(drop_on(t3_entry_excel(), *urls_of({q(dir / "notes.doc"), q(dir / "rules.xlsx")})));
    EXPECT_EQ(t3_entry_excel()->text(), q(dir / "rules.xlsx"));
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].title, "成功");
    EXPECT_EQ(dialogs->boxes[0].text, "已加载 2 条重命名规则。");
    ASSERT_EQ(rules_table()->rowCount(), 2);

    ASSERT_TRUE(drop_on(t3_entry_folder(), *urls_of({q(dir / "second")})));
    EXPECT_EQ(t3_entry_folder()->text(), q(dir / "second"));
    EXPECT_EQ(rules_table()->rowCount(), 2);
    EXPECT_EQ(rules_table()->index(1, 0).data().toString(), "IMG_001");
    // Still the one box from loading the workbook: the folder drop neither reported anything nor
    // loaded the rules again.
    EXPECT_EQ(dialogs->boxes.size(), 1u);
}
