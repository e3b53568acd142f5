// The Name-list page shows the pairing as its pass makes it: beside every line the item it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractItemModelTester>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include "tests/pages/name_list/name_list_page_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tree_snapshot.h"

namespace {

// Reads the gutter marks of the first given number of lines. Lines past that number are not looked
// at, so the caller's count sets how far a comparison reaches.
QStringList marks(NewNamesEditor* editor, int lines) {
    QStringList texts;
    for (int line = 0; line < lines; ++line) texts << editor->mark(line).text;
    return texts;
}

}  // namespace

TEST_F(NameListPageTest, ABlankLineIsSkippedAndTheNextNameGoesToTheItemBesideIt) {
    TempFolder folder;
    QStringList lines;
    for (int i = 1; i <= 30; ++i) {
        // Three-digit padding keeps the order by name equal to the order by number, so IMG_010
        // follows IMG_009 and the row numbers below hold.
        folder.add(QStringLiteral("IMG_%1.jpg").arg(i, 3, 10, QLatin1Char('0')).toStdString());
        lines << (i == 10 ? QString() : QStringLiteral("新名字%1").arg(i));
    }
    load(folder);
    new_text()->setPlainText(lines.join('\n'));

    // Line 10 (index 9) is blank: a spacer stands beside it and item 10 beside line 11, which names it.
    EXPECT_EQ(rows()[8], QStringLiteral("IMG_009.jpg  →  新名字9.jpg"));
    EXPECT_EQ(rows()[9], QString());
    EXPECT_EQ(rows()[10], QStringLiteral("IMG_010.jpg  →  新名字11.jpg"));
    // The item's name is kept under its own role, apart from the arrow text shown in the row.
    EXPECT_EQ(list()->model()->index(10, 0).data(PairingModel::item_role).toString(), QStringLiteral("IMG_010.jpg"));
    EXPECT_EQ(marks(editor(), 12).mid(8), (QStringList{"9", "跳过", "10", "11"}));
    // Row and line must stay level after scrolling as well, so the same pair is measured at two
    // scroll positions, with one pixel of tolerance for rounding.
    for (int first : {0, 5}) {
        new_text()->verticalScrollBar()->setValue(first);
        EXPECT_NEAR(row_centre(10), line_centre(10), 1);
    }
    // Item 30 gets no name and stands below the editor's last line.
    EXPECT_EQ(rows().size(), 31);
    // Thirty lines with one blank give 29 names, so the last item is left over. Thirty items and
    // one spacer make the 31 rows.
    EXPECT_EQ(rows().back(), QStringLiteral("IMG_030.jpg  （未处理）"));

    apply();
    // The output field was left empty, so the copies go to the default folder inside the source.
    const std_fs::path out = folder / "重命名结果";
    EXPECT_EQ(only_box().text,
              QStringLiteral("处理完成：输出目录：%1，成功 29 个，失败 0 个，未处理 1 个。").arg(q(out)));
    const std::vector<std::string> copies = tree_snapshot(out);
    EXPECT_NE(std::find(copies.begin(), copies.end(), "新名字11.jpg:IMG_010.jpg"), copies.end());
    EXPECT_EQ(
        std::count_if(copies.begin(), copies.end(), [](const std::string& c) { return c.starts_with("新名字10"); }), 0);
}

TEST_F(NameListPageTest, RowsSayWhatThePassWillDoAsTheUserTypes) {
    TempFolder folder({"a.txt", "b.txt", "c.txt", "d.txt"});
    TempFolder out({"taken.txt"});
    load(folder);
    output_entry()->setText(q(out.path()));
    auto* timer = named<QTimer>("t2_pairing_timer");
    ASSERT_TRUE(timer->isActive()) << "a typed output folder is read once the typing pauses";
    // Emitting the signal by hand runs what is connected to it without waiting out the interval.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(rows(),
              (QStringList{"a.txt  （未处理）", "b.txt  （未处理）", "c.txt  （未处理）", "d.txt  （未处理）"}));
    EXPECT_EQ(list()->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0x88, 0x88, 0x88));

    // One edit and what the list and the gutter show after it. The steps share one editor and
    // build on each other's text, so their order matters.
    struct Step {
        const char* name;
        std::function<void()> act;
        QStringList rows;
        QStringList marks;
    };
    const Step steps[] = {
        {"a name typed",
         [&] { QTest::keyClicks(new_text(), QStringLiteral("x")); },
         {"a.txt  →  x.txt", "b.txt  （未处理）", "c.txt  （未处理）", "d.txt  （未处理）"},
         {"1"}},
        {"a line begun moves nothing",
         [&] { QTest::keyClick(new_text(), Qt::Key_Return); },
         {"a.txt  →  x.txt", "b.txt  （未处理）", "c.txt  （未处理）", "d.txt  （未处理）"},
         {"1", ""}},
        {"a name after a blank line is the next item's, beside its own line",
         [&] {
             // Until now the empty second line had no mark and no spacer, since no name came after
             // it. Typing a name below turns it into a skipped line and moves b.txt down one row.
             QTest::keyClick(new_text(), Qt::Key_Return);
             // The extension comes from the item, so "taken" on b.txt becomes taken.txt, which the
             // output folder already holds.
             QTest::keyClicks(new_text(), QStringLiteral("taken"));
         },
         {"a.txt  →  x.txt", "", "b.txt  →  taken.txt（将失败：输出目录中已存在）", "c.txt  （未处理）",
          "d.txt  （未处理）"},
         {"1", "跳过", "2"}},
        {"a repeat and an invalid name",
         [&] {
             QTest::keyClick(new_text(), Qt::Key_Return);
             // "X" differs from the first name only in case and still counts as a repeat. The
             // later line is the one flagged, while "x" keeps its item.
             QTest::keyClicks(new_text(), QStringLiteral("X"));
             QTest::keyClick(new_text(), Qt::Key_Return);
             QTest::keyClicks(new_text(), QStringLiteral("a<b"));
         },
         {"a.txt  →  x.txt", "", "b.txt  →  taken.txt（将失败：输出目录中已存在）",
          "c.txt  →  X.txt（将失败：名称列表中重复）", "d.txt  →  a<b.txt（将失败：名称包含非法字符：<）"},
         {"1", "跳过", "2", "3", "4"}},
        {"more names than items",
         [&] {
             QTest::keyClick(new_text(), Qt::Key_Return);
             // This is the fifth name for four items. With no item to lend an extension, the row
             // shows the bare "e".
             QTest::keyClicks(new_text(), QStringLiteral("e"));
         },
         {"a.txt  →  x.txt", "", "b.txt  →  taken.txt（将失败：输出目录中已存在）",
          "c.txt  →  X.txt（将失败：名称列表中重复）", "d.txt  →  a<b.txt（将失败：名称包含非法字符：<）",
          "（没有对应的项目）  →  e"},
         {"1", "跳过", "2", "3", "4", "5"}},
        {"the blank line filled in",
         [&] {
             // Goes to the top and one line down, onto the blank line. Filling it removes the
             // spacer and shifts the later names by one item: "taken" moves from b.txt to c.txt,
             // "X" to d.txt, and "a<b" is left without an item and so without its failure text.
             QTest::keyClick(new_text(), Qt::Key_Home, Qt::ControlModifier);
             QTest::keyClick(new_text(), Qt::Key_Down);
             QTest::keyClicks(new_text(), QStringLiteral("y"));
         },
         {"a.txt  →  x.txt", "b.txt  →  y.txt", "c.txt  →  taken.txt（将失败：输出目录中已存在）",
          "d.txt  →  X.txt（将失败：名称列表中重复）", "（没有对应的项目）  →  a<b", "（没有对应的项目）  →  e"},
         {"1", "2", "3", "4", "5", "6"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_FALSE(timer->isActive()) << "a short list follows every change at once";
        EXPECT_EQ(rows(), step.rows);
        // The expected list's length sets how many lines are read, so each step lists as many
        // marks as the editor has lines by then.
        EXPECT_EQ(marks(editor(), static_cast<int>(step.marks.size())), step.marks);
    }
    EXPECT_EQ(list()->model()->index(2, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0xc0, 0x20, 0x20));
    EXPECT_TRUE(editor()->mark(2).alert);
    EXPECT_FALSE(editor()->mark(1).alert);

    // Another output folder is read once the typing in its field pauses.
    output_entry()->clear();
    // The emptied field means the default output folder, which holds no taken.txt, so the failure
    // text goes away.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(rows()[2], QStringLiteral("c.txt  →  taken.txt"));
}

TEST_F(NameListPageTest, ALongListIsPairedOnceTheTypingPauses) {
    TempFolder folder;
    for (int i = 0; i < 1500; ++i) folder.add("f" + std::to_string(i) + ".txt");
    load(folder);
    auto* timer = named<QTimer>("t2_pairing_timer");
    EXPECT_EQ(timer->interval(), 200);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_FALSE(timer->isActive());
    // From here on the tester checks the model at each change it signals and aborts on a breach of
    // the item model rules, so it has to exist before the edits below.
    QAbstractItemModelTester tester(list()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    QStringList names;
    for (int i = 0; i < 1500; ++i) names << QStringLiteral("n%1").arg(i);
    new_text()->setPlainText(names.join('\n'));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(rows()[0], QStringLiteral("f0.txt  （未处理）")) << "paired before the typing paused";
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(rows()[0], QStringLiteral("f0.txt  →  n0.txt"));
    EXPECT_EQ(rows().size(), 1500);

    QTest::keyClick(new_text(), Qt::Key_Home, Qt::ControlModifier);
    // A line break at the very top pushes the names down one line. The first line becomes a
    // skipped one, and f0.txt must keep n0 one row lower.
    QTest::keyClick(new_text(), Qt::Key_Return);
    EXPECT_TRUE(timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(rows().mid(0, 2), (QStringList{"", "f0.txt  →  n0.txt"}));
    EXPECT_EQ(editor()->mark(0).text, QStringLiteral("跳过"));
    // Index 1500 is the 1501st line, which holds the 1500th name because the first line is blank.
    EXPECT_EQ(editor()->mark(1500).text, QStringLiteral("1500"));

    // Switching the mode pairs at once, whatever the length.
    click(single_box());
    // Row 2 is the line of n1, which the other mode would give to f1.txt. No timeout is emitted
    // here, so the change has to come from the click itself.
    EXPECT_EQ(rows()[2], QStringLiteral("f0.txt  →  n1.txt"));
    page->load();
    EXPECT_EQ(rows().size(), 1500);
}

TEST_F(NameListPageTest, NamesAreShownVisiblyAndCopiedByTheirBytes) {
    // A newline, a tab and two bytes that never occur in valid UTF-8: names that cannot be shown
    // as they are.
    TempFolder folder({"a\nb.txt", "\xff\xfe.txt", "tab\t.txt"});
    TempFolder out;
    output_entry()->setText(q(out.path()));
    load(folder);
    // The order is taken from the page, so the test does not depend on how such names sort.
    const std::vector<std::string> items = page->old_names();
    ASSERT_EQ(items.size(), 3u);
    QStringList shown;
    for (const auto& item : items) {
        // The newline and the tab are expected as the visible symbols U+240A and U+2409, which
        // also keeps each item on one row.
        shown << q(item).replace(u'\n', QChar(0x240a)).replace(u'\t', QChar(0x2409)) + QStringLiteral("  （未处理）");
    }
    EXPECT_EQ(rows(), shown);
    EXPECT_TRUE(rows().join("").contains(QStringLiteral("\ufffd\ufffd.txt")));

    new_text()->setPlainText(QStringLiteral("x\ny\nz"));
    apply();
    EXPECT_EQ(only_box().kind, QStringLiteral("information"));
    // Each source file contains its own name, so equal content shows that the right file was found
    // by its exact bytes, though the text on display had lost them.
    EXPECT_EQ(out.read("x.txt"), items[0]);
    EXPECT_EQ(out.read("y.txt"), items[1]);
    EXPECT_EQ(out.read("z.txt"), items[2]);
}

TEST_F(NameListPageTest, TheOutputFolderInsideTheSourceIsNeverListed) {
    struct Case {
        const char* name;
        std::function<QString(const TempFolder&)> output;  // what the output field says
    };
    const Case cases[] = {
        {"the default output folder", [](const TempFolder&) { return QString(); }},
        {"typed", [](const TempFolder& f) { return q(f / "重命名结果"); }},
        {"typed with a trailing slash", [](const TempFolder& f) { return q(f / "重命名结果") + "/"; }},
        {"typed through a link to the source",
         [](const TempFolder& f) {
             // The link gives the same folder a second path, so comparing the typed text with the
             // source path would not recognise it.
             std_fs::create_directory_symlink(f.path(), f.path().string() + "_link");
             return q(f.path().string() + "_link/重命名结果");
         }},
    };
    click(folders_radio());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder({"x/", "x/f.txt", "重命名结果/", "重命名结果/w4/"});
        // The output is set before loading because the listing is what has to leave the folder
        // out.
        output_entry()->setText(c.output(folder));
        load(folder);
        EXPECT_EQ(listed(), QStringList{"x"});
        // Removes the link itself, not the folder it points to. In the cases that made no link
        // there is nothing to remove, and the call just returns false.
        std_fs::remove(folder.path().string() + "_link");
    }
}

TEST_F(NameListPageTest, AnOutputFolderNamedInsideAListedItemAfterLoadingIsRefusedBeforeAnythingIsMade) {
    struct Case {
        const char* name;
        std::function<QString(const TempFolder&)> output;
        QString text;
    };
    const Case cases[] = {
        {"the output field emptied", [](const TempFolder&) { return QString(); },
         QStringLiteral("输出目录位于要复制的“重命名结果”之中，请另选输出目录。")},
        {"a folder not made yet inside an item", [](const TempFolder& f) { return q(f / "x/new/out"); },
         QStringLiteral("输出目录位于要复制的“x”之中，请另选输出目录。")},
    };
    click(folders_radio());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one page, so the box of the previous case has to go before a single box
        // is expected again.
        dialogs->boxes.clear();
        TempFolder folder({"x/", "x/f.txt", "重命名结果/", "重命名结果/w4/"});
        TempFolder elsewhere;
        // With the output elsewhere while loading, 重命名结果 is an ordinary folder and gets listed.
        // Only the later change of the field puts the output inside an item.
        output_entry()->setText(q(elsewhere.path()));
        load(folder);
        ASSERT_EQ(listed(), (QStringList{"x", "重命名结果"}));
        const std::vector<std::string> before = tree_snapshot(folder.path());
        output_entry()->setText(c.output(folder));
        // Two names for two items, so both folders would be copied and either one can be the item
        // that holds the output.
        new_text()->setPlainText(QStringLiteral("a\nb"));
        apply();
        const auto box = only_box();
        EXPECT_EQ(box.kind, QStringLiteral("error"));
        EXPECT_EQ(box.title, QStringLiteral("错误"));
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(tree_snapshot(folder.path()), before);
        EXPECT_TRUE(elsewhere.names().empty());
    }
    // Only the items a pass copies count: with one name the first folder alone is copied.
    dialogs->boxes.clear();
    TempFolder folder({"x/", "x/f.txt", "重命名结果/"});
    TempFolder elsewhere;
    output_entry()->setText(q(elsewhere.path()));
    load(folder);
    ASSERT_EQ(listed(), (QStringList{"x", "重命名结果"}));
    // The output is now the default folder, which is itself the second item. The single name goes
    // to x, so that item is not copied and the pass may run.
    output_entry()->clear();
    new_text()->setPlainText(QStringLiteral("copy"));
    apply();
    EXPECT_EQ(only_box().kind, QStringLiteral("information"));
    EXPECT_EQ(tree_snapshot(folder / "重命名结果"), (std::vector<std::string>{"copy/", "copy/f.txt:f.txt"}));
}

TEST_F(NameListPageTest, EntriesUnderTemporaryNamesAreNotedAndNotListed) {
    TempFolder folder({"a.txt", ".__tmp_renamer__0123456789abcdef0123456789abcdef.txt",
                       ".__tmp_renamer__fedcba9876543210fedcba9876543210.txt"});
    load(folder);
    EXPECT_EQ(listed(), QStringList{"a.txt"});
    auto* note = named<QLabel>("t2_temporary_note");
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), QStringLiteral("另有 2 个临时名称的项目未列出"));

    // Loading a folder without such entries must hide the note again, so the count cannot linger
    // from the load before.
    TempFolder plain({"a.txt"});
    load(plain);
    EXPECT_TRUE(note->isHidden());
}

TEST_F(NameListPageTest, TheGutterPaintsTheMarksBesideTheirLines) {
    TempFolder folder({"a.txt", "b.txt", "c.txt"});
    load(folder);
    // Five lines: two names around a blank one, then two blank lines at the end. Only the blank
    // line between the names counts as skipped.
    new_text()->setPlainText(QStringLiteral("x\n\ny\n\n"));
    auto* gutter = named<QWidget>("t2_gutter");
    const QRect viewport = new_text()->viewport()->geometry();
    EXPECT_GT(gutter->width(), 0);
    // QRect::right() is the last column inside the rectangle, so one is added to reach the edge
    // where the text begins.
    EXPECT_EQ(gutter->geometry().right() + 1, viewport.left()) << "the gutter stands at the left of the text";

    const QImage image = gutter->grab().toImage();
    // The corner pixel stands for the empty gutter, so nothing may be painted there.
    const QRgb background = image.pixel(0, 0);
    // Whether anything is drawn in the gutter's band of a line.
    const auto painted = [&](int line) {
        const int centre = gutter->mapFromGlobal(QPoint(0, line_centre(line))).y();
        // Nine pixel rows around the line's centre are enough to meet a mark, and narrow enough to
        // stay clear of the marks of neighbouring lines.
        for (int y = centre - 4; y <= centre + 4; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != background) return true;
            }
        }
        return false;
    };
    EXPECT_EQ(marks(editor(), 5), (QStringList{"1", "跳过", "2", "", ""}));
    EXPECT_TRUE(painted(0));
    EXPECT_TRUE(painted(1));
    EXPECT_TRUE(painted(2));
    EXPECT_FALSE(painted(3));
}
