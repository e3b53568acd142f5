/*
 * Drives the numbering page through its widgets and checks the preview text, the message boxes and
 * the names left on disk. Tests fill fields, trigger a refresh by a key, a click or the typing
 * timer, and compare the whole preview; those that run a rename then look at the folder. Steps in
 * the trigger tables build on each other, while the rows of failed checks set every field anew.
 * The test of the real message box builds its own window, since the fixture replaces the boxes
 * with recorded ones.
 */
#include "engine/rename/outcome_text.h"
#include "tests/pages/numbering/numbering_page_fixture.h"

#include <functional>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include "tests/pages/numbering/unprivileged_file_access.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/temp_folder.h"

namespace {

QStringList texts_of_labels(const QWidget* page) {
    QStringList texts;
    for (const auto* label : page->findChildren<QLabel*>()) texts << label->text();
    return texts;
}

}  // namespace

TEST_F(NumberingPageTest, StartsWithItsControlsAndInitialValues) {
    EXPECT_EQ(app.nb->tabText(0), QStringLiteral("按前缀+数字重命名"));
    EXPECT_EQ(page->objectName(), QStringLiteral("tab1"));
    EXPECT_EQ(entry()->objectName(), QStringLiteral("t1_entry"));
    EXPECT_EQ(preview_view()->objectName(), QStringLiteral("t1_preview"));

    QStringList groups;
    for (const auto* g : page->findChildren<QGroupBox*>()) groups << g->title();
    EXPECT_EQ(groups, (QStringList{"目标文件夹（可拖入）", "参数", "重命名预览"}));
    for (const char* label : {"处理对象：", "数字位数：", "前缀（可选）：", "后缀：", "示例：mp4 / mp3；*或留空=全部",
                              "多个用逗号分隔，例如：拷贝, 副本"}) {
        EXPECT_TRUE(texts_of_labels(page).contains(QString::fromUtf8(label))) << label;
    }
    for (const char* text : {"浏览...", "随机重命名", "开始重命名"})
        EXPECT_NE(push_button(QString::fromUtf8(text)), nullptr);
    // x() is relative to the parent, so this means left-to-right order only while both buttons
    // share one parent.
    EXPECT_LT(push_button(QStringLiteral("随机重命名"))->x(), push_button(QStringLiteral("开始重命名"))->x());
    EXPECT_EQ(file_button()->text(), QStringLiteral("文件"));
    EXPECT_EQ(dir_button()->accessibleName(), QStringLiteral("文件夹"));
    EXPECT_EQ(pad_zero_box()->accessibleName(), QStringLiteral("补零"));
    EXPECT_EQ(use_ext_filter_box()->text(), QStringLiteral("按类型筛选（仅对文件生效）"));
    EXPECT_EQ(remove_enable_box()->text(), QStringLiteral("去除标题中的内容"));

    EXPECT_EQ(page->folder(), QString());
    EXPECT_EQ(page->prefix(), QString());
    EXPECT_EQ(page->digits(), QStringLiteral("3"));
    EXPECT_EQ(page->target(), QStringLiteral("file"));
    EXPECT_TRUE(page->pad_zero());
    EXPECT_FALSE(page->use_ext_filter());
    EXPECT_EQ(page->ext(), QString());
    EXPECT_FALSE(page->remove_enable());
    EXPECT_EQ(page->remove_text(), QString());
    // Before any refresh the view is empty; the request to choose a folder appears only once a
    // refresh finds none.
    EXPECT_EQ(preview(), QString());

    // Widths in characters: 6 for the digit count, 10 for the suffix, 40 for the removal text.
    EXPECT_LT(digits_field()->width(), ext_field()->width());
    EXPECT_LT(ext_field()->width(), remove_text_field()->width());
    EXPECT_GT(prefix_field()->width(), remove_text_field()->width());

    EXPECT_EQ(preview_view()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(preview_view()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(preview_view()->wordWrap());
    EXPECT_GT(preview_view()->height(), entry()->height() * 5) << "the preview takes the remaining height";
}

TEST_F(NumberingPageTest, PreviewFollowsEveryTrigger) {
    TempFolder dir({"b.txt", "a10.txt", "a2.txt", "c.mp4", "photos.old/", "sub/"});
    TempFolder other({"z.png"});
    set_folder(dir.path());
    // Answers for the two picker steps, in order: the first picks the other folder, the second is
    // a cancel.
    dialogs->answers = {QString::fromStdString(other.path().string()), std::nullopt};

    struct Step {
        const char* name;
        std::function<void()> act;
        QString expected;
    };
    // Each step starts from the state the one before left. Typing 2 as the digit count gives x_01;
    // with padding off the same count no longer matters and gives x_1. Folder names have no
    // extension to keep, so photos.old becomes x_1, not x_1.old. The suffix MP4 matches c.mp4
    // regardless of case, and the new name keeps the file's own .mp4. The picked folder is still
    // numbered with the prefix x_ and without padding.
    const std::vector<Step> steps = {
        {"prefix typed", [&] { type(prefix_field(), "x_"); },
         "a2.txt  →  x_001.txt\na10.txt  →  x_002.txt\nb.txt  →  x_003.txt\nc.mp4  →  x_004.mp4\n"},
        {"digit count typed", [&] { type(digits_field(), "2"); },
         "a2.txt  →  x_01.txt\na10.txt  →  x_02.txt\nb.txt  →  x_03.txt\nc.mp4  →  x_04.mp4\n"},
        {"padding switched off", [&] { pad_zero_box()->click(); },
         "a2.txt  →  x_1.txt\na10.txt  →  x_2.txt\nb.txt  →  x_3.txt\nc.mp4  →  x_4.mp4\n"},
        {"folders chosen", [&] { dir_button()->click(); }, "photos.old  →  x_1\nsub  →  x_2\n"},
        {"filter on has no effect on folders", [&] { use_ext_filter_box()->click(); },
         "photos.old  →  x_1\nsub  →  x_2\n"},
        {"files chosen, blank filter keeps all", [&] { file_button()->click(); },
         "a2.txt  →  x_1.txt\na10.txt  →  x_2.txt\nb.txt  →  x_3.txt\nc.mp4  →  x_4.mp4\n"},
        {"suffix typed", [&] { type(ext_field(), "MP4"); }, "c.mp4  →  x_1.mp4\n"},
        {"filter switched off", [&] { use_ext_filter_box()->click(); },
         "a2.txt  →  x_1.txt\na10.txt  →  x_2.txt\nb.txt  →  x_3.txt\nc.mp4  →  x_4.mp4\n"},
        {"folder picked", [&] { push_button("浏览...")->click(); }, "z.png  →  x_1.png\n"},
        {"picker cancelled changes nothing", [&] { push_button("浏览...")->click(); }, "z.png  →  x_1.png\n"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(preview(), step.expected);
    }
    EXPECT_EQ(page->folder(), QString::fromStdString(other.path().string()));
    ASSERT_EQ(dialogs->pickers.size(), 2u);
    EXPECT_EQ(dialogs->pickers[0].title, QStringLiteral("选择目标文件夹"));
    // Each picker opens in the folder the field names.
    EXPECT_EQ(dialogs->pickers[0].start, QString::fromStdString(dir.path().string()));
    EXPECT_EQ(dialogs->pickers[1].start, QString::fromStdString(other.path().string()));
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(NumberingPageTest, TypedPathsAndRemovalSettingsReachThePreviewThatTheRunFollows) {
    TempFolder a({"a1.txt", "a2.txt"});
    TempFolder b({"b 拷贝.txt"});
    const QString b_path = QString::fromStdString(b.path().string());
    set_folder(a.path());
    refresh_by_key();
    const QString a_numbering = "a1.txt  →  001.txt\na2.txt  →  002.txt\n";
    const QString b_numbering = "b 拷贝.txt  →  001.txt\n";
    const QString header = "（已开启：只执行“去除标题中的内容”，并自动合并多空格）\n";
    ASSERT_EQ(preview(), a_numbering);

    auto* timer = page->findChild<QTimer*>(QStringLiteral("t1_refresh_timer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 200);
    // The pause in typing, without waiting for it: the pending refresh runs as its timer would run it.
    const auto pause = [&] {
        // A failed ASSERT leaves only this lambda, not the test.
        ASSERT_TRUE(timer->isActive()) << "no refresh pending";
        // QTimer's timeout is a private signal, so it is raised by name. Raising it does not
        // itself stop the timer; the loop's later check that the timer is inactive covers that the
        // refresh leaves nothing pending.
        QMetaObject::invokeMethod(timer, "timeout");
    };

    struct Step {
        const char* name;
        std::function<void()> act;
        // True for the folder and the removal text, whose changes wait for the timer; the removal
        // switch refreshes at once.
        bool waits_for_pause;
        QString expected;
    };
    // With removal on, names are not numbered. Taking 拷贝 out of "b 拷贝" leaves "b ", and the space
    // at the end goes, giving b.txt; taking out b leaves " 拷贝", giving 拷贝.txt. Typing the text
    // while removal is off still starts the timer, though the refresh then shows the same
    // numbering.
    const std::vector<Step> steps = {
        {"another folder typed", [&] { type(entry(), b_path); }, true, b_numbering},
        {"a path that is no folder yet", [&] { type(entry(), b_path + "/x"); }, true, "请先选择有效的目标文件夹。"},
        {"the folder typed again", [&] { type(entry(), b_path); }, true, b_numbering},
        {"removal text typed while removal is off", [&] { type(remove_text_field(), "拷贝"); }, true, b_numbering},
        {"removal switched on", [&] { remove_enable_box()->click(); }, false, header + "b 拷贝.txt  →  b.txt\n"},
        {"removal text changed", [&] { type(remove_text_field(), "b"); }, true, header + "b 拷贝.txt  →  拷贝.txt\n"},
        {"removal switched off", [&] { remove_enable_box()->click(); }, false, b_numbering},
    };
    QString shown = preview();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        if (step.waits_for_pause) {
            EXPECT_EQ(preview(), shown) << "refreshed before the typing paused";
            pause();
        }
        EXPECT_EQ(preview(), step.expected);
        EXPECT_FALSE(timer->isActive());
        shown = preview();
    }
    EXPECT_TRUE(dialogs->boxes.empty());

    // Removal is off again and the field names b, so the run numbers b's file and leaves a,
    // previewed earlier, untouched.
    start();
    EXPECT_EQ(b.names(), std::vector<std::string>{"001.txt"});
    EXPECT_EQ(a.names(), (std::vector<std::string>{"a1.txt", "a2.txt"}));
}

TEST_F(NumberingPageTest, EnterInTheFolderFieldRefreshesAtOnce) {
    TempFolder dir({"a.txt"});
    set_folder(dir.path());
    // Setting the path alone refreshes nothing, so the text after Enter can only come from that
    // key.
    EXPECT_EQ(preview(), QString());
    QTest::keyClick(entry(), Qt::Key_Return);
    EXPECT_EQ(preview(), "a.txt  →  001.txt\n");
}

TEST_F(NumberingPageTest, HiddenItemsAreLeftOutWhenAsked) {
    TempFolder dir({"IMG_0001.JPG", "._IMG_0001.JPG", ".nomedia", "IMG_0002.JPG", ".thumbnails/", "相册/"});
    auto* skip = named<QCheckBox>("t1_skip_hidden");
    EXPECT_EQ(skip->text(), QStringLiteral("跳过隐藏项目"));
    EXPECT_FALSE(skip->isChecked());
    set_folder(dir.path());
    use_ext_filter_box()->click();
    type(ext_field(), "JPG");
    EXPECT_EQ(preview(), "._IMG_0001.JPG  →  001.JPG\nIMG_0001.JPG  →  002.JPG\nIMG_0002.JPG  →  003.JPG\n");
    // Hidden items are left out before numbering, so IMG_0001.JPG moves from 002 to 001 and no gap
    // stays.
    skip->click();
    EXPECT_EQ(preview(), "IMG_0001.JPG  →  001.JPG\nIMG_0002.JPG  →  002.JPG\n");
    // The suffix filter does not apply to folders, but the hidden rule does: .thumbnails is left
    // out and 相册 gets 001.
    dir_button()->click();
    EXPECT_EQ(preview(), "相册  →  001\n");
    file_button()->click();
    start();
    EXPECT_EQ(dir.names(),
              (std::vector<std::string>{"._IMG_0001.JPG", ".nomedia", ".thumbnails", "001.JPG", "002.JPG", "相册"}));
}

TEST_F(NumberingPageTest, FailedChecksInPreviewAndInBoxes) {
    TempFolder dir({"a.txt", "sub/"});
    TempFolder only_folders({"x/"});
    const std::string folder = dir.path().string();
    struct Case {
        const char* name;
        std::string folder;
        QString digits;
        bool pad_zero;
        QString ext;  // the filter is on when this is set
        QString preview;
        QString rename_box;
        QString random_box;
    };
    const QString no_folder = "请先选择有效的目标文件夹。";
    const QString none = "未找到需要处理的对象。";
    // Each row ends with the preview text, the box of the numbered run and the box of the random
    // run. A bad folder or an empty selection stops both runs, while a bad digit count stops only
    // the numbered one. "+3" is refused although it could be read as 3, and a blank count is
    // refused even without padding. The 24-digit count is too big for a 64-bit integer, yet it is
    // reported as above 255, not as no integer.
    const Case cases[] = {
        {"blank folder", "  ", "3", true, {}, no_folder, "error|错误|" + no_folder, "error|错误|" + no_folder},
        {"path of a file",
         folder + "/a.txt",
         "3",
         true,
         {},
         no_folder,
         "error|错误|" + no_folder,
         "error|错误|" + no_folder},
        {"missing folder",
         folder + "/gone",
         "3",
         true,
         {},
         no_folder,
         "error|错误|" + no_folder,
         "error|错误|" + no_folder},
        {"only subfolders",
         only_folders.path().string(),
         "3",
         true,
         {},
         "未找到匹配的对象。",
         "information|提示|" + none,
         "information|提示|" + none},
        {"no file of the suffix", folder, "3", true, "mp4", "未找到匹配的对象。", "information|提示|" + none,
         "information|提示|" + none},
        {"signed digit count",
         folder,
         "+3",
         true,
         {},
         "数字位数需为整数。",
         "error|错误|数字位数需为整数。",
         "information|完成|随机重命名完成：成功 1 个，失败 0 个。"},
        {"blank digit count without padding",
         folder,
         " ",
         false,
         {},
         "数字位数需为整数。",
         "error|错误|数字位数需为整数。",
         "information|完成|随机重命名完成：成功 1 个，失败 0 个。"},
        {"digit count beyond any name",
         folder,
         "999999999999999999999999",
         true,
         {},
         "数字位数不能超过 255。",
         "error|错误|数字位数不能超过 255。",
         "information|完成|随机重命名完成：成功 1 个，失败 0 个。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        entry()->setText(QString::fromStdString(c.folder));
        digits_field()->setText(c.digits);
        pad_zero_box()->setChecked(c.pad_zero);
        use_ext_filter_box()->setChecked(!c.ext.isEmpty());
        ext_field()->setText(c.ext);
        refresh_by_key();
        EXPECT_EQ(preview(), c.preview);
        const auto before = dir.snapshot();
        start();
        EXPECT_EQ(last_box(), c.rename_box);
        EXPECT_EQ(dir.snapshot(), before);
        random();
        EXPECT_EQ(last_box(), c.random_box);
        // Only a random run that went through has changed the name to 0001.txt. The check is
        // needed because this rename() throws when that file does not exist.
        if (dir.names() != std::vector<std::string>{"a.txt", "sub"}) {
            // Random renaming ignores the digit count; put the file back for the next row.
            std::filesystem::rename(dir / "0001.txt", dir / "a.txt");
        }
    }
}

TEST_F(NumberingPageTest, FolderThatCannotBeReadIsReportedAndThePageRecovers) {
    TempFolder dir({"locked/", "locked/a.txt"});
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::none);
    set_folder(dir / "locked");
    // Built from the system's own text for the error, so the test does not depend on its wording.
    const QString reason =
        "无法读取目标文件夹：" +
        QString::fromStdString(engine::system_error_text(std::make_error_code(std::errc::permission_denied)));
    {
        // Permission bits do not stop a privileged user such as root, so the refusal can be tested
        // only with privileges dropped; the block limits that to the refused reads.
        UnprivilegedFileAccess unprivileged;
        if (!unprivileged.active()) GTEST_SKIP() << "cannot drop file-system privileges here";
        refresh_by_key();
        EXPECT_EQ(preview(), reason);
        start();
        EXPECT_EQ(last_box(), "error|错误|" + reason);
        random();
        EXPECT_EQ(last_box(), "error|错误|" + reason);
    }
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_all);
    // The same folder is read anew once the permissions are back, and a.txt still has its name, so
    // neither refused run touched it.
    refresh_by_key();
    EXPECT_EQ(preview(), "a.txt  →  001.txt\n");
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"locked/"}));
}

// 255 digits and the extension make a name no file system takes: the preview says the run will refuse it.
TEST_F(NumberingPageTest, PreviewHandlesTheLargestDigitCount) {
    TempFolder dir({"a.txt"});
    set_folder(dir.path());
    // Full-width digits are read as numbers too: this is 255, the largest count allowed.
    type(digits_field(), "２５５");
    // Number 1 padded to 255 digits is 254 zeros and a 1; with .txt the name has 259 characters,
    // over the usual limit of 255.
    EXPECT_EQ(preview(), "a.txt  →  " + QString(254, '0') + "1.txt  （将失败：名称过长）\n");
}

// The app keeps its own dialogs here. No folder has been chosen, so the click is refused with an
// error box.
TEST(NumberingPageBoxes, RealMessageBoxShowsTitleAndText) {
    QMainWindow window;
    FileRenamerApp app(&window);
    window.show();
    // These start values match none of the expectations, so the test fails if the box is never
    // read.
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    read_modal_dialog<QMessageBox>(
        [&] {
            for (auto* b : app.numbering_page()->findChildren<QPushButton*>()) {
                if (b->text() == QStringLiteral("开始重命名")) b->click();
            }
        },
        [&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            icon = box.icon();
            box.accept();
        });
    EXPECT_EQ(title, QStringLiteral("错误"));
    EXPECT_EQ(text, QStringLiteral("请先选择有效的目标文件夹。"));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST_F(NumberingPageTest, ScreenshotOfANumberingPreview) {
    TempFolder dir(
        {"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0010.JPG", "IMG_0003.JPG", "旅行 拷贝.mp4", "备注.txt", "相册/"});
    set_folder(dir.path());
    type(prefix_field(), "旅行_");
    // Seven items, one of them a folder: files are the target, so there are six lines.
    ASSERT_EQ(preview().count('\n'), 6);
    const QString folder = qEnvironmentVariable("RENAMER_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "RENAMER_SCREENSHOT_DIR not set";
    // A fixed path in the field keeps the picture free of the temporary folder's random name.
    entry()->setText(QStringLiteral("/home/me/照片/2024 旅行"));
    // mkpath() also creates missing parents and succeeds if the folder exists. The setText() above
    // starts no refresh, so the preview of the temporary folder is still in the picture.
    QDir().mkpath(folder);
    EXPECT_TRUE(window.grab().save(folder + "/numbering_page.png"));
}
