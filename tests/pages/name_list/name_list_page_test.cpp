/*
 * Drives the Name-list page through its real widgets and checks what a user would see as well as
 * what reaches the disk. A test fills the source field and loads the folder, types new names
 * beside the listed items and starts a pass, which copies the items under their new names into the
 * output folder; the recorded boxes, the list and the folder contents are then compared. Loading
 * empties the new names, so names have to be entered after it. Boxes and pickers are recorded
 * across a whole test: answers must be queued before the click that opens a picker, and tests with
 * several passes clear the boxes in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "app/file_renamer_app.h"
#include "pages/name_list/name_list_page.h"
#include "pages/name_list/new_names_editor.h"
#include "pages/name_list/pairing_model.h"
#include "tests/pages/name_list/name_list_page_fixture.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tree_snapshot.h"
#include "tests/support/without_dac_override.h"

// The texts are compared as whole lists in the order of `findChildren`, so an added, removed or
// moved widget fails here as well as a changed text.
TEST_F(NameListPageTest, ShowsItsControlsWithTheirNamesTextsAndDefaults) {
    EXPECT_EQ(app.nb->tabText(app.nb->indexOf(page)), QStringLiteral("自定义批量重命名"));
    EXPECT_EQ(page->objectName(), QStringLiteral("tab2"));
    EXPECT_NE(source_entry(), nullptr);
    EXPECT_NE(output_entry(), nullptr);
    EXPECT_NE(named<QListView>("t2_list"), nullptr);
    EXPECT_NE(new_text(), nullptr);

    QStringList group_titles;
    for (auto* g : page->findChildren<QGroupBox*>()) group_titles << g->title();
    EXPECT_EQ(group_titles,
              (QStringList{"目标文件夹（可拖入）", "输出目录（留空时自动输出到源文件夹下的“重命名结果”）", "参数"}));

    QStringList labels;
    for (auto* l : page->findChildren<QLabel*>()) {
        // `isHidden` is true only for widgets hidden on their own account, so a label does not
        // drop out merely because a parent is not on screen.
        if (!l->isHidden()) labels << l->text();
    }
    EXPECT_EQ(labels,
              (QStringList{
                  "处理对象：", "后缀：", "示例：mp4 / mp3；*或留空=全部",
                  "说明：处理结果写入输出目录，原文件夹保持原名称不变；勾选“批量复制命名”后，只取第1个文件作为源。"}));
    auto* note = named<QLabel>("t2_note");
    // The colour is read through the label's own foreground role, so the check holds for whichever
    // role the label draws its text with.
    EXPECT_EQ(note->palette().color(note->foregroundRole()), QColor(0x66, 0x66, 0x66));

    // The two "浏览..." buttons are told apart by what they browse for; every other button by its text.
    QStringList names;
    for (auto* b : page->findChildren<QAbstractButton*>()) names << b->accessibleName();
    EXPECT_EQ(names, (QStringList{"浏览源文件夹", "浏览输出目录", "文件", "文件夹", "跳过隐藏项目",
                                  "按类型筛选（仅对文件生效）", "新名称数量少于原对象时，只改前面对应数量",
                                  "单个源文件按名称列表批量复制命名", "复制原文件名", "开始重命名"}));
    QStringList toggles;
    for (auto* b : page->findChildren<QAbstractButton*>()) toggles << b->text();
    EXPECT_EQ(toggles, (QStringList{"浏览...", "浏览...", "文件", "文件夹", "跳过隐藏项目",
                                    "按类型筛选（仅对文件生效）", "新名称数量少于原对象时，只改前面对应数量",
                                    "单个源文件按名称列表批量复制命名", "复制原文件名", "开始重命名"}));

    EXPECT_TRUE(files_radio()->isChecked());
    EXPECT_FALSE(folders_radio()->isChecked());
    EXPECT_FALSE(filter_box()->isChecked());
    EXPECT_FALSE(named<QCheckBox>("t2_skip_hidden")->isChecked());
    EXPECT_TRUE(partial_box()->isChecked());
    EXPECT_FALSE(single_box()->isChecked());
    EXPECT_TRUE(source_entry()->text().isEmpty());
    EXPECT_TRUE(output_entry()->text().isEmpty());
    EXPECT_TRUE(ext_entry()->text().isEmpty());
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(new_text()->toPlainText().isEmpty());
    EXPECT_TRUE(page->old_names().empty());
}

TEST_F(NameListPageTest, ListsAreaTakesTheRemainingHeightBesideTheButtonRow) {
    auto* list = named<QListView>("t2_list");
    // The list has no bar of its own: it moves together with the editor, whose bar serves both.
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(new_text()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(new_text()->verticalScrollBar()->isVisible());
    // Equal heights matter because each row has to stand beside a line; a shorter list would run
    // out of rows before the editor ran out of lines.
    EXPECT_EQ(list->height(), new_text()->height());
    EXPECT_GT(list->height(), 300);
    EXPECT_LT(list->width(), new_text()->width());

    auto* copy_old = button(QStringLiteral("复制原文件名"));
    auto* start = button(QStringLiteral("开始重命名"));
    const QRect area = page->rect();
    EXPECT_EQ(copy_old->geometry().left(), 8);
    // `right` and `bottom` of a QRect name the last pixel inside it. Both sides of the subtraction
    // do so, and the difference is the true margin of 8.
    EXPECT_EQ(area.right() - start->geometry().right(), 8);
    EXPECT_EQ(area.bottom() - start->geometry().bottom(), 8);
    EXPECT_GT(copy_old->geometry().top(), list->geometry().bottom());

    // Saves a picture only when the variable is set; an ordinary run writes nothing.
    if (const char* dir = std::getenv("RENAMER_SCREENSHOT_DIR")) {
        std_fs::create_directories(dir);
        window.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/name_list_page.png"));
    }
}

// The cases share one page and run in order, each starting from the controls as the one before
// left them. Moving or dropping a case can change what the next one lists.
TEST_F(NameListPageTest, EveryReloadTriggerReadsTheFolderAgainAndEmptiesTheNewNames) {
    struct Case {
        const char* name;
        std::function<void()> trigger;
        QStringList expected;
    };
    // One file that the mp4 filter keeps, one that it drops, and a subfolder, so each combination
    // of kind and filter gives a different listing.
    TempFolder folder({"b.mp4", "a.txt", "sub/"});
    const Case cases[] = {
        {"choosing folders", [&] { click(folders_radio()); }, {"sub"}},
        {"choosing files", [&] { click(files_radio()); }, {"a.txt", "b.mp4", "new.txt"}},
        {"clicking the kind already chosen", [&] { click(files_radio()); }, {"a.txt", "b.mp4", "new.txt"}},
        {"typing the extension reloads at every key release",
         [&] {
             // The text typed is " MP4" and the file is b.mp4, so the filter has to ignore both
             // the leading blank and the letter case.
             filter_box()->setChecked(true);
             QTest::keyClicks(ext_entry(), QStringLiteral(" MP4"));
         },
         {"b.mp4"}},
        {"a key that changes nothing", [&] { QTest::keyClick(ext_entry(), Qt::Key_Left); }, {"b.mp4"}},
        {"the filter does not apply to folders", [&] { click(folders_radio()); }, {"sub"}},
        {"switching the filter off",
         [&] {
             // Goes back to files without a click, which leaves the click on the filter box as the
             // trigger under test.
             files_radio()->setChecked(true);
             click(filter_box());
         },
         {"a.txt", "b.mp4", "new.txt"}},
        {"a folder picked with the picker",
         [&] {
             // The picker takes its answer while the click is being handled, so the answer must
             // already be waiting.
             dialogs->answers.push_back(q(folder.path()));
             click(button(QStringLiteral("浏览源文件夹")));
         },
         {"a.txt", "b.mp4", "new.txt"}},
        {"Enter in the folder field",
         [&] { QTest::keyClick(source_entry(), Qt::Key_Return); },
         {"a.txt", "b.mp4", "new.txt"}},
        {"hidden items skipped", [&] { click(named<QCheckBox>("t2_skip_hidden")); }, {"a.txt", "b.mp4", "new.txt"}},
    };
    // Only fills in the field. The first trigger in the table does the first load.
    source_entry()->setText(q(folder.path()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file appears just before the trigger, so a listing that contains it was read anew.
        // Where the filter or the kind of item hides it, the emptied new names show the reload
        // instead.
        folder.add("new.txt");
        new_text()->setPlainText(QStringLiteral("typed"));
        c.trigger();
        EXPECT_EQ(listed(), c.expected);
        EXPECT_TRUE(new_text()->toPlainText().isEmpty());
        EXPECT_TRUE(dialogs->boxes.empty());
        // Removed again so that its return in the next case is once more a change on disk.
        std_fs::remove(folder / "new.txt");
    }
    // One case uses the picker, so there must be one record; it opened in the folder already named
    // in the field.
    ASSERT_EQ(dialogs->pickers.size(), 1u);
    EXPECT_EQ(dialogs->pickers[0].title, QStringLiteral("选择目标文件夹"));
    EXPECT_EQ(dialogs->pickers[0].start, q(folder.path()));
}

// Covers actions that change fields or options but must leave the listing and the typed names as
// they are: typing a path, the two copy options, a cancelled picker and the choice of an output
// folder.
TEST_F(NameListPageTest, WhatDoesNotReload) {
    TempFolder folder({"a.txt"});
    TempFolder other({"x.txt"});
    load(folder);
    new_text()->setPlainText(QStringLiteral("typed"));

    // Typing another folder keeps the last listing until a reload.
    source_entry()->clear();
    QTest::keyClicks(source_entry(), q(other.path()));
    click(partial_box());
    click(single_box());
    EXPECT_EQ(listed(), QStringList{"a.txt"});

    // An answer without a value stands for a picker closed without a choice; the field must keep
    // its text.
    dialogs->answers.push_back(std::nullopt);
    click(button(QStringLiteral("浏览源文件夹")));
    EXPECT_EQ(source_entry()->text(), q(other.path()));

    // With a blank output field the picker opens in the source folder.
    dialogs->answers.push_back(q(other / "out"));
    click(button(QStringLiteral("浏览输出目录")));
    EXPECT_EQ(output_entry()->text(), q(other / "out"));
    EXPECT_EQ(dialogs->pickers.back().title, QStringLiteral("选择输出目录"));
    EXPECT_EQ(dialogs->pickers.back().start, q(other.path()));

    EXPECT_EQ(listed(), QStringList{"a.txt"});
    // `old_names` is what a pass works on, so it has to stay in step with the rows shown, not with
    // the folder now typed.
    EXPECT_EQ(page->old_names(), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(new_text()->toPlainText(), QStringLiteral("typed"));
    EXPECT_TRUE(dialogs->boxes.empty());
}

// The three texts are a blank one, a path that does not exist and a path to a file. None can be
// listed, yet no box appears: the list is emptied silently, and the typed names survive, unlike
// after a successful load.
TEST_F(NameListPageTest, ReloadWithABlankOrMissingFolderEmptiesTheListButKeepsTheNewNames) {
    TempFolder folder({"a.txt"});
    for (const QString& text : {QStringLiteral("   "), q(folder / "missing"), q(folder / "a.txt")}) {
        SCOPED_TRACE(text.toStdString());
        // Fills the list again in each round; otherwise it would already be empty in the second
        // and third.
        load(folder);
        new_text()->setPlainText(QStringLiteral("typed"));
        source_entry()->setText(text);
        click(files_radio());
        EXPECT_TRUE(listed().isEmpty());
        EXPECT_TRUE(page->old_names().empty());
        EXPECT_EQ(new_text()->toPlainText(), QStringLiteral("typed"));
    }
    EXPECT_TRUE(dialogs->boxes.empty());
}

// The blanks around the path include a tab and the ideographic space U+3000. Natural order
// compares the digits as numbers and ignores case, so file9 comes before file10, where a
// comparison by characters would put file10 first.
TEST_F(NameListPageTest, SourceFieldIsTrimmedAndNamesAreListedInNaturalOrder) {
    TempFolder folder({"file10.txt", "file9.txt", "File2.txt", "名字.txt"});
    source_entry()->setText(QStringLiteral(" \t") + q(folder.path()) + QStringLiteral("\u3000 "));
    page->load();
    EXPECT_EQ(listed(), (QStringList{"File2.txt", "file9.txt", "file10.txt", "名字.txt"}));
    EXPECT_EQ(page->old_names(), (std::vector<std::string>{"File2.txt", "file9.txt", "file10.txt", "名字.txt"}));
}

TEST_F(NameListPageTest, CopyingTheCurrentNamesReplacesTheNewNames) {
    TempFolder folder({"a.txt", "b.txt"});
    load(folder);
    new_text()->setPlainText(QStringLiteral("old\ntext\n"));
    click(button(QStringLiteral("复制原文件名")));
    // The names are joined by line breaks with none at the end, so the editor gets as many lines
    // as there are items.
    EXPECT_EQ(new_text()->toPlainText(), QStringLiteral("a.txt\nb.txt"));

    // With nothing listed the button still replaces the text, leaving the editor empty.
    TempFolder empty;
    load(empty);
    new_text()->setPlainText(QStringLiteral("old"));
    click(button(QStringLiteral("复制原文件名")));
    EXPECT_TRUE(new_text()->toPlainText().isEmpty());
}

// Each case spoils one condition of an otherwise valid pass and expects one error box. The list
// and the typed names must come through unchanged, so that the user can correct the fault and
// start again.
TEST_F(NameListPageTest, ErrorBoxesOfTheChecksLeaveListAndNewNamesAlone) {
    struct Case {
        const char* name;
        // Runs after the common setup and before the pass.
        std::function<void(TempFolder&)> arrange;
        // A "%1" in the text stands for the folder's path, which is known only once the case runs.
        QString text;
        // Tells on which side of the creation of the output folder the check lies. The first three
        // cases fail before it; the others leave the folder behind, but empty.
        bool output_created;
    };
    // With five files listed, six names are too many, and three are too few once partial renaming
    // is off. The order of the checks shows in `output_created`: the source and output folders are
    // looked at before the names and items.
    const Case cases[] = {
        {"blank source folder", [&](TempFolder&) { source_entry()->setText(QStringLiteral("  ")); },
         QStringLiteral("请先选择有效的目标文件夹。"), false},
        {"missing source folder", [&](TempFolder& f) { source_entry()->setText(q(f / "gone")); },
         QStringLiteral("请先选择有效的目标文件夹。"), false},
        {"output folder that names a file", [&](TempFolder& f) { output_entry()->setText(q(f / "a.txt")); },
         QStringLiteral("创建输出目录失败：Not a directory: ") + "%1/a.txt", false},
        {"only blank lines", [&](TempFolder&) { new_text()->setPlainText(QStringLiteral(" \n\t\n\u3000")); },
         QStringLiteral("请先在右侧输入新名称列表。"), true},
        {"no listed items",
         [&](TempFolder& f) {
             // Only the files go; d1 and d2 stay, so the folder is not empty but holds nothing of
             // the chosen kind. The names are typed after the load, which would have removed them.
             for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) std_fs::remove(f / name);
             page->load();
             new_text()->setPlainText(QStringLiteral("x\ny"));
         },
         QStringLiteral("当前没有可处理的对象。"), true},
        {"more names than items", [&](TempFolder&) { new_text()->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6")); },
         QStringLiteral("新名称数量（6）不能多于原对象数量（5）。"), true},
        {"fewer names without partial renaming",
         [&](TempFolder&) {
             click(partial_box());
             new_text()->setPlainText(QStringLiteral("1\n2\n3"));
         },
         QStringLiteral(
             "当前新名称数量少于原对象数量。若只想改前面一部分，请勾选“新名称数量少于原对象时，只改前面对应数量”。"),
         true},
        {"single source with folders",
         [&](TempFolder&) {
             // Clicking the folders button reloads the list and empties the names, so the name has
             // to be entered last.
             click(single_box());
             click(folders_radio());
             new_text()->setPlainText(QStringLiteral("x"));
         },
         QStringLiteral("“单个源文件按名称列表批量复制命名”目前仅支持文件。"), true},
        {"single source deleted since the load",
         [&](TempFolder& f) {
             // a.txt is the first item listed and therefore the single source. It is deleted
             // without a reload, so the list still names it when the pass starts.
             click(single_box());
             std_fs::remove(f / "a.txt");
         },
         QStringLiteral("源对象不存在，无法复制命名。"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->boxes.clear();
        // A new folder for each case: an output folder left by an earlier case would falsify
        // `output_created`.
        TempFolder folder({"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "d1/", "d2/"});
        load(folder);
        // The page is shared by all cases. These steps undo the fields and options an earlier case
        // changed and end with names that would pass the checks.
        output_entry()->clear();
        single_box()->setChecked(false);
        partial_box()->setChecked(true);
        new_text()->setPlainText(QStringLiteral("x\ny"));
        c.arrange(folder);
        // Taken after `arrange`, so the comparison below shows only what the refused pass did.
        const QStringList list_before = listed();
        const QString text_before = new_text()->toPlainText();

        apply();
        const auto box = only_box();
        EXPECT_EQ(box.kind, QStringLiteral("error"));
        EXPECT_EQ(box.title, QStringLiteral("错误"));
        // `arg` is applied only where there is a place to fill, since Qt prints a warning for a
        // text without one.
        EXPECT_EQ(box.text, c.text.contains("%1") ? c.text.arg(q(folder.path())) : c.text);
        EXPECT_EQ(listed(), list_before);
        EXPECT_EQ(new_text()->toPlainText(), text_before);
        EXPECT_EQ(std_fs::is_directory(folder / "重命名结果"), c.output_created);
        if (c.output_created) {
            EXPECT_TRUE(std_fs::is_empty(folder / "重命名结果"));
        }
        // One case leaves the page on folders. Without this the next load would list d1 and d2
        // instead of the files its case counts on.
        files_radio()->setChecked(true);
    }
}

TEST_F(NameListPageTest, CompletedPassShowsItsSummaryThenTheFreshListing) {
    TempFolder folder({"a.txt", "b.txt", "c.txt"});
    TempFolder out({"taken.txt"});
    load(folder);
    // The blanks around the path must be trimmed, as in the source field.
    output_entry()->setText(QStringLiteral("  ") + q(out.path()) + QStringLiteral(" "));

    // The blank line names nothing and the blanks around y are dropped, so two names meet three
    // items: a.txt becomes x.txt, b.txt becomes y.txt, and c.txt is the one not processed.
    new_text()->setPlainText(QStringLiteral("x\n\n  y  "));
    apply();
    auto box = only_box();
    EXPECT_EQ(box.kind, QStringLiteral("information"));
    EXPECT_EQ(box.title, QStringLiteral("完成"));
    EXPECT_EQ(box.text,
              QStringLiteral("处理完成：输出目录：%1，成功 2 个，失败 0 个，未处理 1 个。").arg(q(out.path())));
    EXPECT_TRUE(new_text()->toPlainText().isEmpty());
    EXPECT_EQ(listed(), (QStringList{"a.txt", "b.txt", "c.txt"}));
    // Each entry pairs a file's name with its content, and a file made by `TempFolder` contains
    // its own name. "x.txt:a.txt" thus shows which source was copied.
    EXPECT_EQ(out.snapshot(), (std::vector<std::string>{"taken.txt:taken.txt", "x.txt:a.txt", "y.txt:b.txt"}));

    // A pass works on the names as last loaded: d.txt, added since, is neither paired nor counted.
    dialogs->boxes.clear();
    folder.add("d.txt");
    // Here a.txt meets the existing taken.txt and fails, b.txt becomes z.txt, and c.txt is left
    // over: one each. One failure is enough to turn the box into a warning, and the pass goes on
    // after it.
    new_text()->setPlainText(QStringLiteral("taken\nz"));
    apply();
    box = only_box();
    EXPECT_EQ(box.kind, QStringLiteral("warning"));
    EXPECT_EQ(box.title, QStringLiteral("结果"));
    EXPECT_EQ(box.text, QStringLiteral("处理完成：输出目录：%1，成功 1 个，失败 1 个，未处理 1 "
                                       "个。\n\n失败详情（部分）：\ntaken.txt：输出目录中已存在")
                            .arg(q(out.path())));
    // The reload after the pass reads the folder again, so d.txt shows up only now.
    EXPECT_EQ(listed(), (QStringList{"a.txt", "b.txt", "c.txt", "d.txt"}));
}

// With the output field blank the results go into a subfolder of the source. Were that subfolder
// listed among the others, a second pass over folders would copy the results into themselves.
TEST_F(NameListPageTest, DefaultOutputFolderIsCreatedAndNeverListedAsASubfolder) {
    TempFolder folder({"x/", "x/f.txt"});
    click(folders_radio());
    load(folder);
    EXPECT_EQ(listed(), QStringList{"x"});

    new_text()->setPlainText(QStringLiteral("y"));
    apply();
    const QString out = q(folder / "重命名结果");
    EXPECT_EQ(only_box().text, QStringLiteral("处理完成：输出目录：%1，成功 1 个，失败 0 个。").arg(out));
    EXPECT_EQ(listed(), QStringList{"x"});

    // A second run copies the one subfolder again and never the earlier results into themselves.
    dialogs->boxes.clear();
    new_text()->setPlainText(QStringLiteral("w4"));
    apply();
    EXPECT_EQ(only_box().text, QStringLiteral("处理完成：输出目录：%1，成功 1 个，失败 0 个。").arg(out));
    // Each subfolder is copied with its content, and the result of the first pass remains beside
    // that of the second.
    EXPECT_EQ(tree_snapshot(folder / "重命名结果"),
              (std::vector<std::string>{"w4/", "w4/f.txt:f.txt", "y/", "y/f.txt:f.txt"}));
}

// Twenty names for two listed files, with partial renaming off: the comparison of the two counts
// must not apply here, as only the first file serves as the source.
TEST_F(NameListPageTest, SingleSourcePassThroughTheWidgets) {
    TempFolder folder({"report.pdf", "z.txt"});
    load(folder);
    click(single_box());
    click(partial_box());
    QString names;
    // The text ends in a line break; the empty line after it must not count as a twenty-first
    // name.
    for (int i = 1; i <= 20; ++i) names += QStringLiteral("copy%1\n").arg(i);
    new_text()->setPlainText(names);
    apply();
    const auto box = only_box();
    EXPECT_EQ(box.kind, QStringLiteral("information"));
    EXPECT_EQ(box.title, QStringLiteral("完成"));
    EXPECT_EQ(box.text, QStringLiteral("批量复制命名完成：源文件 report.pdf，输出目录：%1，成功 20 个，失败 0 个。")
                            .arg(q(folder / "重命名结果")));
    // The file contains its own original name, so a complete copy has the 10 bytes of
    // "report.pdf".
    EXPECT_EQ(std_fs::file_size(folder / "重命名结果/copy20.pdf"), std::string("report.pdf").size());
    EXPECT_TRUE(new_text()->toPlainText().isEmpty());
}

// U+2028 and U+2029 end a name just as a line feed does, so one typed text gives three names. The
// no-break space must arrive in the file name, though `toPlainText` of a Qt document replaces it
// with a plain space: names read that way would fail here.
TEST_F(NameListPageTest, NamesKeepEveryCharacterTypedInsideThem) {
    TempFolder folder({"a.txt", "b.txt", "c.txt"});
    TempFolder out;
    load(folder);
    output_entry()->setText(q(out.path()));
    new_text()->setPlainText(QStringLiteral("no\u00a0break\u2028second\u2029third"));
    apply();
    EXPECT_EQ(out.names(), (std::vector<std::string>{"no\u00a0break.txt", "second.txt", "third.txt"}));
}

TEST_F(NameListPageTest, FolderThatCannotBeListedIsReportedAndThePageStaysUsable) {
    TempFolder folder({"locked/", "locked/a.txt"});
    // Mode 0 takes away the right to read the folder, so listing it fails even though it exists.
    ASSERT_EQ(chmod((folder / "locked").c_str(), 0), 0);
    source_entry()->setText(q(folder / "locked"));
    new_text()->setPlainText(QStringLiteral("typed"));
    {
        // A root process with the DAC override capability ignores permission bits and would list
        // the folder anyway. The guard is held in a block of its own, so the setup and the later
        // steps run with the usual rights.
        WithoutDacOverride obey_permissions;
        click(files_radio());
    }
    const auto box = only_box();
    EXPECT_EQ(box.kind, QStringLiteral("error"));
    EXPECT_EQ(box.title, QStringLiteral("错误"));
    EXPECT_EQ(box.text, QStringLiteral("无法读取文件夹内容：没有权限（Permission denied）: ") + q(folder / "locked"));
    EXPECT_TRUE(listed().isEmpty());
    // A failed load counts as no load for the typed names: they stay, while the list is emptied.
    EXPECT_EQ(new_text()->toPlainText(), QStringLiteral("typed"));

    // With the mode restored, a click on the same button must list the folder: the failure leaves
    // nothing behind that blocks the page.
    ASSERT_EQ(chmod((folder / "locked").c_str(), 0755), 0);
    click(files_radio());
    EXPECT_EQ(listed(), QStringList{"a.txt"});
}

// The pass itself succeeds, and only the reload that follows it fails. Both results have to reach
// the user, each in a box of its own.
TEST_F(NameListPageTest, ListingFailureAfterAPassDoesNotHideItsSummary) {
    TempFolder folder({"src/", "src/a.txt"});
    TempFolder out;
    load(folder);
    source_entry()->setText(q(folder / "src"));
    // The listing must be in place before the mode changes, because the pass takes its items from
    // it and only opens them by name.
    page->load();
    ASSERT_EQ(listed(), QStringList{"a.txt"});
    // Entries can still be reached by name, but the folder can no longer be listed.
    ASSERT_EQ(chmod((folder / "src").c_str(), 0311), 0);
    output_entry()->setText(q(out.path()));
    new_text()->setPlainText(QStringLiteral("b"));
    {
        WithoutDacOverride obey_permissions;
        apply();
    }
    // The order matters: the summary of the finished work comes first, the listing error after it.
    ASSERT_EQ(dialogs->boxes.size(), 2u);
    EXPECT_EQ(dialogs->boxes[0].kind, QStringLiteral("information"));
    EXPECT_EQ(dialogs->boxes[0].text,
              QStringLiteral("处理完成：输出目录：%1，成功 1 个，失败 0 个。").arg(q(out.path())));
    EXPECT_EQ(dialogs->boxes[1].kind, QStringLiteral("error"));
    EXPECT_EQ(dialogs->boxes[1].text,
              QStringLiteral("无法读取文件夹内容：没有权限（Permission denied）: ") + q(folder / "src"));
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(out.snapshot(), std::vector<std::string>{"b.txt:a.txt"});
}

// Typing a path does not load it, so list and field can name different folders. Pairing the names
// with items of the wrong folder would copy files the user did not mean.
TEST_F(NameListPageTest, APassRefusesTheListOfAnotherFolderUntilTheFolderTypedIsLoaded) {
    TempFolder a({"a1.txt", "a2.txt"});
    TempFolder b({"b1.txt", "b2.txt"});
    dialogs->answers.push_back(q(a.path()));
    click(button(QStringLiteral("浏览源文件夹")));
    ASSERT_EQ(listed(), (QStringList{"a1.txt", "a2.txt"}));

    // Key events are used to enter the path as a user would, and Enter is left out on purpose so
    // that the list of the first folder stays.
    source_entry()->clear();
    QTest::keyClicks(source_entry(), q(b.path()));
    new_text()->setPlainText(QStringLiteral("x\ny"));
    apply();
    const auto refusal = only_box();
    EXPECT_EQ(refusal.kind, QStringLiteral("error"));
    EXPECT_EQ(refusal.title, QStringLiteral("错误"));
    EXPECT_EQ(refusal.text,
              QStringLiteral("当前列表来自另一个文件夹，不是“目标文件夹”中填写的文件夹。请在该输入框中按回车键"
                             "（或点击“浏览...”）加载新文件夹的列表。"));
    // The default output folder would lie inside the typed folder, so its absence shows that the
    // check precedes the creation.
    EXPECT_EQ(b.names(), (std::vector<std::string>{"b1.txt", "b2.txt"})) << "nothing is made before the check";
    EXPECT_EQ(a.names(), (std::vector<std::string>{"a1.txt", "a2.txt"}));
    EXPECT_EQ(new_text()->toPlainText(), QStringLiteral("x\ny"));

    // Enter loads the typed folder and thereby empties the names, so they are entered again before
    // the second attempt.
    QTest::keyClick(source_entry(), Qt::Key_Return);
    EXPECT_EQ(listed(), (QStringList{"b1.txt", "b2.txt"}));
    new_text()->setPlainText(QStringLiteral("x\ny"));
    dialogs->boxes.clear();
    apply();
    EXPECT_EQ(only_box().kind, QStringLiteral("information"));
    EXPECT_TRUE(std_fs::exists(b / "重命名结果/x.txt"));
    EXPECT_TRUE(std_fs::exists(b / "重命名结果/y.txt"));
}

// Deciding by comparing path texts would refuse both cases. The folders have to be compared for
// identity on disk, through a trailing separator and through a symbolic link.
TEST_F(NameListPageTest, TheSameFolderSpelledAnotherWayIsTheListedFolder) {
    TempFolder folder({"a.txt", "real/", "real/b.txt"});
    std_fs::create_symlink(folder / "real", folder / "link");
    TempFolder out;
    output_entry()->setText(q(out.path()));
    struct Case {
        const char* name;
        QString loaded;
        QString typed;
    };
    const Case cases[] = {
        {"a trailing separator", q(folder.path()), q(folder.path()) + "/"},
        {"a link to the folder", q(folder / "real"), q(folder / "link")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->boxes.clear();
        // Both cases produce copy.txt. Left in place, the first one would make the second pass
        // fail because the name already exists in the output folder.
        for (const auto& name : out.names()) std_fs::remove(out / name);
        source_entry()->setText(c.loaded);
        page->load();
        // Changes the text only. No load follows, so the list still belongs to the first spelling.
        source_entry()->setText(c.typed);
        new_text()->setPlainText(QStringLiteral("copy"));
        apply();
        EXPECT_EQ(only_box().kind, QStringLiteral("information"));
        EXPECT_EQ(out.names().size(), 1u);
    }
}

// Checks the alignment of list and editor both in content and in pixels, for several texts and
// scroll positions.
TEST_F(NameListPageTest, EveryRowStandsBesideTheLineThatNamesItsItemHoweverFarEitherIsScrolled) {
    struct Case {
        const char* name;
        std::function<QString(int)> before;  // what stands between the names i - 1 and i
        std::function<QString(int)> name_of;
    };
    const auto chinese = [](int i) { return QStringLiteral("新名称%1").arg(i); };
    const auto new_line = [](int) { return QStringLiteral("\n"); };
    // The texts differ in how lines relate to names. With a blank line before every seventh of 70
    // names the editor has 80 lines, and rows beside blank lines must be empty. Line separators
    // keep 70 lines but join them into 56 blocks, so anything that counts blocks as lines drifts
    // apart there.
    const Case cases[] = {
        {"a name on every line", new_line, chinese},
        {"a blank line before every seventh name",
         [](int i) { return i % 7 == 0 ? QStringLiteral("\n\n") : QStringLiteral("\n"); }, chinese},
        {"Latin names between Chinese ones, and blank lines",
         [](int i) { return i % 4 == 0 ? QStringLiteral("\n\n") : QStringLiteral("\n"); },
         [](int i) { return i % 3 == 0 ? QStringLiteral("IMG_%1").arg(i) : QStringLiteral("新名称%1").arg(i); }},
        {"blocks broken by line separators",
         [](int i) { return i % 5 == 0 ? QStringLiteral("\u2028") : QStringLiteral("\n"); }, chinese},
    };
    // There are 80 files but at most 70 names, so the list still has items below the last line of
    // the editor.
    TempFolder folder;
    for (int i = 1; i <= 80; ++i) {
        // Chinese and plain ASCII names mixed, which once gave the list and the editor different line heights.
        folder.add(i % 2 ? "照片_" + std::to_string(i) + ".jpg" : "IMG_" + std::to_string(i) + ".jpg");
    }
    load(folder);
    // Gives the position counted from 1, as the gutter does. An item that is not found gives 81,
    // which no line's mark can equal.
    const auto item_number = [&](const QString& item) {
        const auto& names = page->old_names();
        return std::find(names.begin(), names.end(), item.toStdString()) - names.begin() + 1;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString text = c.name_of(1);
        for (int i = 2; i <= 70; ++i) text += c.before(i) + c.name_of(i);
        new_text()->setPlainText(text);
        // The last position shows the editor's last line, below which the list goes on.
        for (int first : {0, 7, 30, new_text()->verticalScrollBar()->maximum()}) {
            SCOPED_TRACE(first);
            new_text()->verticalScrollBar()->setValue(first);
            // Both bars count lines, so equal values mean the same first line. If they differed,
            // the checks below would fail for every line, hence ASSERT.
            ASSERT_EQ(list()->verticalScrollBar()->value(), first);
            for (int line = first; line < first + 10; ++line) {
                SCOPED_TRACE(line);
                const QModelIndex row = list()->model()->index(line, 0);
                // The mark is either the word for a skipped line or the number of the item the
                // line names.
                const QString mark = editor()->mark(line).text;
                if (mark == QStringLiteral("跳过")) {
                    EXPECT_TRUE(row.data().toString().isEmpty());
                } else {
                    // The gutter numbers the item a line names, and the row beside the line is that item's.
                    EXPECT_EQ(item_number(row.data(PairingModel::item_role).toString()), mark.toInt());
                    // The row shows the new name with the extension of the original added, for
                    // example "新名称7.jpg" for line text "新名称7".
                    EXPECT_TRUE(row.data().toString().endsWith("  →  " + c.name_of(mark.toInt()) + ".jpg"))
                        << row.data().toString().toStdString();
                }
                // Both centres are rounded to whole pixels, so they may differ by one without the
                // lines being out of step.
                EXPECT_NEAR(row_centre(line), line_centre(line), 1);
            }
        }
    }
    // Scrolling the list (the mouse wheel over it) takes the editor along.
    list()->verticalScrollBar()->setValue(20);
    EXPECT_EQ(new_text()->verticalScrollBar()->value(), 20);
    EXPECT_NEAR(row_centre(25), line_centre(25), 1);
}

// Hidden means a name that starts with a dot, which includes "._IMG_0001.JPG" beside the photo it
// resembles. The option applies to files and folders alike, so .thumbnails is missing from the
// last listing.
TEST_F(NameListPageTest, HiddenItemsAreLeftOutOfTheListWhenAsked) {
    TempFolder folder({"IMG_0001.JPG", "._IMG_0001.JPG", ".DS_Store", ".thumbnails/", "相册/"});
    load(folder);
    EXPECT_EQ(listed(), (QStringList{"._IMG_0001.JPG", ".DS_Store", "IMG_0001.JPG"}));
    click(named<QCheckBox>("t2_skip_hidden"));
    EXPECT_EQ(listed(), QStringList{"IMG_0001.JPG"});
    click(folders_radio());
    EXPECT_EQ(listed(), QStringList{"相册"});
}
