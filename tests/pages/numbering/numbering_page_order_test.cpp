// The order and the start number on the page, through its real widgets: what "排序方式" offers, that each
// order's run numbers what its preview showed, dates taken read once per file and given up on visibly, and
// a preview that follows typing without holding it up.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileSystemWatcher>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

#include "tests/pages/numbering/file_details.h"
#include "tests/pages/numbering/numbering_page_fixture.h"
#include "tests/photo_dates/support/camera_files.h"
#include "tests/support/long_work.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

constexpr std::int64_t kDay = 1'700'000'000;

// The files of a folder by their file numbers, which a rename keeps.
std::map<ino_t, std::string> names_by_file(const TempFolder& dir) {
    std::map<ino_t, std::string> names;
    for (const auto& name : dir.names()) {
        struct stat st {};
        if (stat((dir / name).c_str(), &st) == 0) names[st.st_ino] = name;
    }
    return names;
}

// What each item was renamed to, by comparing the folder before and after.
Pairs renames(const std::map<ino_t, std::string>& before, const std::map<ino_t, std::string>& after) {
    Pairs pairs;
    for (const auto& [file, old_name] : before) pairs.emplace_back(old_name, after.at(file));
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// While alive, the page's date reader is the program at `helper`.
class DateHelper {
public:
    explicit DateHelper(const std::filesystem::path& helper)
        : had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, QByteArray::fromStdString(helper.string()));
    }
    ~DateHelper() {
        if (had_) {
            qputenv(name, old_);
        } else {
            qunsetenv(name);
        }
    }
    DateHelper(const DateHelper&) = delete;
    DateHelper& operator=(const DateHelper&) = delete;

private:
    static constexpr const char* name = "FILE_RENAMER_READ_PHOTO_DATES";
    bool had_;
    QByteArray old_;
};

// A stand-in for read_photo_dates in Python: it notes each path it is asked for in "asked" beside it, answers
// "t N" for a file named "…_N.…" and "none" for others, and never answers for a file whose name holds "hang".
std::filesystem::path write_stand_in(const TempFolder& folder) {
    folder.write("stand_in",
                 "#!/usr/bin/python3\n"
                 "import os, re, sys, time\n"
                 "here = os.path.dirname(os.path.abspath(__file__))\n"
                 "out = sys.stdout.buffer\n"
                 "out.write(b'ready\\n'); out.flush()\n"
                 "pending = b''\n"
                 "while True:\n"
                 "    chunk = os.read(0, 65536)\n"
                 "    if not chunk: break\n"
                 "    pending += chunk\n"
                 "    while b'\\0' in pending:\n"
                 "        path, pending = pending.split(b'\\0', 1)\n"
                 "        with open(here + '/asked', 'ab') as asked: asked.write(path + b'\\n')\n"
                 "        name = os.path.basename(path).decode()\n"
                 "        if 'hang' in name: time.sleep(3600)\n"
                 "        m = re.search(r'_(\\d+)\\.', name)\n"
                 "        out.write(('t %s\\n' % m.group(1) if m else 'none\\n').encode()); out.flush()\n");
    const auto path = folder / "stand_in";
    chmod(path.c_str(), 0755);
    return path;
}

std::size_t times_asked(const TempFolder& helpers) {
    std::ifstream asked(helpers / "asked");
    std::size_t lines = 0;
    for (std::string line; std::getline(asked, line);) ++lines;
    return lines;
}

}  // namespace

class NumberingOrder : public NumberingPageTest {
protected:
    QComboBox* order_box() const { return named<QComboBox>("t1_order"); }
    QCheckBox* reverse_box() const { return named<QCheckBox>("t1_reverse"); }
    QLineEdit* start_field() const { return named<QLineEdit>("t1_start"); }

    QStringList offered() const {
        QStringList texts;
        for (int i = 0; i < order_box()->count(); ++i) texts << order_box()->itemText(i);
        return texts;
    }

    // Picks an entry from the open list with the keyboard and Enter: the choice reaches the page once, as a
    // click in the list would bring it (arrows on the closed box would choose each entry on the way).
    void choose_order(const QString& text) const {
        QComboBox* box = order_box();
        const int wanted = box->findText(text);
        ASSERT_GE(wanted, 0) << text.toStdString();
        box->showPopup();
        QAbstractItemView* list = box->view();
        while (list->currentIndex().row() != wanted)
            QTest::keyClick(list, list->currentIndex().row() < wanted ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_EQ(box->currentIndex(), wanted);
    }

    // The preview's pairs, marks left out.
    Pairs preview_pairs() const {
        Pairs pairs;
        for (const QString& line : preview().split('\n', Qt::SkipEmptyParts)) {
            const QStringList sides = line.split(QStringLiteral("  →  "));
            if (sides.size() != 2) continue;
            pairs.emplace_back(sides[0].toStdString(), sides[1].section(QStringLiteral("  （"), 0, 0).toStdString());
        }
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }

    // Runs "开始重命名" and gives what each item became.
    Pairs run(const TempFolder& dir) const {
        const auto before = names_by_file(dir);
        start();
        return renames(before, names_by_file(dir));
    }
};

TEST_F(NumberingOrder, OffersTheOrdersOfTheTargetAndFallsBackVisibly) {
    QStringList labels;
    for (const auto* label : page->findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains("排序方式：") && labels.contains("起始编号："));
    EXPECT_EQ(order_box()->accessibleName(), "排序方式");
    EXPECT_EQ(reverse_box()->text(), "倒序");
    EXPECT_FALSE(reverse_box()->isChecked());
    EXPECT_EQ(start_field()->text(), "1");
    EXPECT_EQ(start_field()->accessibleName(), "起始编号");

    const QStringList for_files = {"名称（自然顺序）", "名称（系统顺序）", "拍摄时间", "修改时间", "文件大小"};
    const QStringList for_folders = {"名称（自然顺序）", "名称（系统顺序）", "拍摄时间", "修改时间"};
    EXPECT_EQ(offered(), for_files);
    EXPECT_EQ(order_box()->currentText(), "名称（自然顺序）");

    TempFolder dir({"b/", "a/", "c.txt"});
    set_folder(dir.path());
    choose_order("修改时间");
    dir_button()->click();
    EXPECT_EQ(offered(), for_folders);
    EXPECT_EQ(order_box()->currentText(), "修改时间") << "an order folders have stays";
    file_button()->click();
    choose_order("文件大小");
    dir_button()->click();
    EXPECT_EQ(offered(), for_folders);
    EXPECT_EQ(order_box()->currentText(), "名称（自然顺序）");
    EXPECT_EQ(preview(), "a  →  001\nb  →  002\n");
    file_button()->click();
    EXPECT_EQ(offered(), for_files);
    EXPECT_EQ(order_box()->currentText(), "名称（自然顺序）");
}

TEST_F(NumberingOrder, EachOrdersRunNumbersWhatItsPreviewShows) {
    struct Case {
        const char* name;
        const char* order;
        bool reversed;
        QString start;
        Pairs pairs;
    };
    // Sizes a2 400, a10 200, f 100, é 300; modified a10, é, a2, f.
    const Case cases[] = {
        {"natural: by code point",
         "名称（自然顺序）",
         false,
         "1",
         {{"a10.jpg", "x_002.jpg"}, {"a2.jpg", "x_001.jpg"}, {"f.jpg", "x_003.jpg"}, {"é.jpg", "x_004.jpg"}}},
        {"system: an accent sorts with its letter",
         "名称（系统顺序）",
         false,
         "1",
         {{"a10.jpg", "x_002.jpg"}, {"a2.jpg", "x_001.jpg"}, {"f.jpg", "x_004.jpg"}, {"é.jpg", "x_003.jpg"}}},
        {"modified time",
         "修改时间",
         false,
         "1",
         {{"a10.jpg", "x_001.jpg"}, {"a2.jpg", "x_003.jpg"}, {"f.jpg", "x_004.jpg"}, {"é.jpg", "x_002.jpg"}}},
        {"modified time reversed, from 0",
         "修改时间",
         true,
         "0",
         {{"a10.jpg", "x_003.jpg"}, {"a2.jpg", "x_001.jpg"}, {"f.jpg", "x_000.jpg"}, {"é.jpg", "x_002.jpg"}}},
        {"size",
         "文件大小",
         false,
         "1",
         {{"a10.jpg", "x_002.jpg"}, {"a2.jpg", "x_004.jpg"}, {"f.jpg", "x_001.jpg"}, {"é.jpg", "x_003.jpg"}}},
        {"natural reversed, from 999: the digits no longer suffice",
         "名称（自然顺序）",
         true,
         "999",
         {{"a10.jpg", "x_1001.jpg"}, {"a2.jpg", "x_1002.jpg"}, {"f.jpg", "x_1000.jpg"}, {"é.jpg", "x_999.jpg"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir({"a2.jpg", "a10.jpg", "f.jpg", "é.jpg"});
        set_size_and_time(dir / "a2.jpg", 400, kDay + 30);
        set_size_and_time(dir / "a10.jpg", 200, kDay + 10);
        set_size_and_time(dir / "f.jpg", 100, kDay + 40);
        set_size_and_time(dir / "é.jpg", 300, kDay + 20);
        set_folder(dir.path());
        choose_order(c.order);
        reverse_box()->setChecked(c.reversed);
        type(start_field(), c.start);
        type(prefix_field(), "x_");
        EXPECT_EQ(preview_pairs(), c.pairs);
        EXPECT_EQ(preview().startsWith("（注意：共 4 个项目，3 位数字不够"), c.start == "999")
            << preview().toStdString();
        EXPECT_EQ(run(dir), c.pairs);
        EXPECT_EQ(last_box(), "information|完成|处理完成：成功 4 个，失败 0 个。");
    }
}

TEST_F(NumberingOrder, DateTakenOrdersPhotosAndMarksFilesWithoutOne) {
    if (const std::string missing = missing_camera_tools(); !missing.empty()) GTEST_SKIP() << missing;
    TempFolder dir;
    // Offsets given, so that the order does not depend on the machine's time zone.
    make_camera_files(
        dir.path(),
        {{"IMG_3.JPG", CameraFileKind::jpeg, {"-DateTimeOriginal=2021:06:01 10:00:00", "-OffsetTimeOriginal=+00:00"}},
         {"IMG_1.JPG", CameraFileKind::jpeg, {"-DateTimeOriginal=2021:06:01 09:00:00", "-OffsetTimeOriginal=+00:00"}},
         {"screenshot.png", CameraFileKind::png, {}}});
    dir.write("notes.txt", "no photo");
    set_modified_time(dir / "screenshot.png", 1'622'539'800);  // 09:30 UTC that day
    set_modified_time(dir / "notes.txt", 1'600'000'000);       // a year before
    set_folder(dir.path());
    choose_order("拍摄时间");
    EXPECT_EQ(preview(),
              "notes.txt  →  001.txt  （无拍摄时间，按修改时间）\n"
              "IMG_1.JPG  →  002.JPG\n"
              "screenshot.png  →  003.png  （无拍摄时间，按修改时间）\n"
              "IMG_3.JPG  →  004.JPG\n");
    EXPECT_EQ(run(dir), (Pairs{{"IMG_1.JPG", "002.JPG"},
                               {"IMG_3.JPG", "004.JPG"},
                               {"notes.txt", "001.txt"},
                               {"screenshot.png", "003.png"}}));
    EXPECT_TRUE(dialogs->boxes.size() == 1) << last_box().toStdString();
}

TEST_F(NumberingOrder, DatesAreReadOncePerFileForTheSession) {
    const TempFolder helpers;
    const DateHelper helper(write_stand_in(helpers));
    TempFolder dir({"a_3.jpg", "b_1.jpg", "c.jpg"});
    set_folder(dir.path());
    choose_order("拍摄时间");
    EXPECT_EQ(preview(), "b_1.jpg  →  001.jpg\na_3.jpg  →  002.jpg\nc.jpg  →  003.jpg  （无拍摄时间，按修改时间）\n");
    EXPECT_EQ(times_asked(helpers), 3u);

    struct Step {
        const char* name;
        std::function<void()> act;
        std::size_t asked;
    };
    const std::vector<Step> steps = {
        {"prefix typed", [&] { type(prefix_field(), "p"); }, 3},
        {"another order and back",
         [&] {
             choose_order("修改时间");
             preview();
             choose_order("拍摄时间");
         },
         3},
        // Before the folder's watch can tell the page: the run lists the folder again and reads the new file.
        {"a file added just before the run",
         [&] {
             dir.add("d_2.jpg");
             start();
         },
         4},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        preview();
        EXPECT_EQ(times_asked(helpers), step.asked);
    }
    EXPECT_EQ(dir.snapshot(),
              (std::vector<std::string>{"p001.jpg:b_1.jpg", "p002.jpg:d_2.jpg", "p003.jpg:a_3.jpg", "p004.jpg:c.jpg"}));
    EXPECT_EQ(preview(),
              "p001.jpg  →  p001.jpg\np002.jpg  →  p002.jpg\np003.jpg  →  p003.jpg\n"
              "p004.jpg  →  p004.jpg  （无拍摄时间，按修改时间）\n")
        << "renamed, they are the same files";
    EXPECT_EQ(times_asked(helpers), 4u);

    // A file replaced under its name, as an editor saves a copy over it, is another file: the folder's
    // watch sees the replacement, and only that file is read again.
    auto* watcher = page->findChild<QFileSystemWatcher*>();
    ASSERT_NE(watcher, nullptr);
    QSignalSpy changed(watcher, &QFileSystemWatcher::directoryChanged);
    dir.write("edited.tmp", "edited");
    std::filesystem::rename(dir / "edited.tmp", dir / "p001.jpg");
    ASSERT_TRUE(changed.wait(10'000));
    page->refresh();
    EXPECT_EQ(preview(),
              "p002.jpg  →  p001.jpg\np003.jpg  →  p002.jpg\np004.jpg  →  p003.jpg  （无拍摄时间，按修改时间）\n"
              "p001.jpg  →  p004.jpg  （无拍摄时间，按修改时间）\n");
    EXPECT_EQ(times_asked(helpers), 5u);
}

TEST_F(NumberingOrder, ACancelledDateReadingKeepsTheOrderBefore) {
    const TempFolder helpers;
    const DateHelper helper(write_stand_in(helpers));
    TempFolder dir({"a_1.jpg", "b_hang.jpg"});
    set_modified_time(dir / "a_1.jpg", kDay + 2);
    set_modified_time(dir / "b_hang.jpg", kDay + 1);
    set_folder(dir.path());
    choose_order("修改时间");
    const QString by_time = "b_hang.jpg  →  001.jpg\na_1.jpg  →  002.jpg\n";
    ASSERT_EQ(preview(), by_time);

    QString title;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QPushButton* cancel = progress_cancel_button();
        if (!cancel) return;
        watch.stop();
        title = shown_progress_dialog()->windowTitle();
        cancel->click();
    });
    watch.start(10);
    choose_order("拍摄时间");
    EXPECT_EQ(preview(), by_time);
    EXPECT_EQ(title, "正在读取拍摄时间…");
    EXPECT_EQ(order_box()->currentText(), "修改时间");
    EXPECT_EQ(last_box(), "information|提示|已取消读取拍摄时间，排序方式已改回“修改时间”。");
    start();
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"001.jpg:b_hang.jpg", "002.jpg:a_1.jpg"}));
}

TEST_F(NumberingOrder, AHelperThatCannotStartIsReportedAndTheOrderFallsBack) {
    const TempFolder helpers;
    const DateHelper helper(helpers / "missing_helper");
    TempFolder dir({"a_1.jpg", "b_2.jpg"});
    set_folder(dir.path());
    choose_order("拍摄时间");
    EXPECT_EQ(preview(), "a_1.jpg  →  001.jpg\nb_2.jpg  →  002.jpg\n");
    EXPECT_EQ(order_box()->currentText(), "名称（自然顺序）");
    EXPECT_EQ(last_box(),
              "error|错误|无法启动读取程序 read_photo_dates，请重新安装本程序，排序方式已改回“名称（自然顺序）”。");
}

TEST_F(NumberingOrder, BadStartNumbersAreShownAndRefusedWhereTheyCount) {
    TempFolder dir({"a.txt"});
    set_folder(dir.path());
    struct Case {
        const char* name;
        QString start;
        QString message;
    };
    const Case cases[] = {
        {"negative", "-1", "起始编号需为非负整数。"},
        {"a word", "一", "起始编号需为非负整数。"},
        {"blank", "", "起始编号需为非负整数。"},
        {"beyond the largest", "1000000000000000000", "起始编号不能超过 999999999999999999。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        type(start_field(), c.start);
        EXPECT_EQ(preview(), c.message);
        start();
        EXPECT_EQ(last_box(), "error|错误|" + c.message);
        EXPECT_EQ(dir.names(), std::vector<std::string>{"a.txt"});
    }
    // Random renaming and text removal ignore the start number.
    random();
    EXPECT_EQ(last_box(), "information|完成|随机重命名完成：成功 1 个，失败 0 个。");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"0001.txt"});
    remove_enable_box()->click();
    type(remove_text_field(), "000");
    start();
    EXPECT_EQ(dir.names(), std::vector<std::string>{"1.txt"});
}

// A preview of a big folder takes a while: the keys typed meanwhile are in the field at once, each asks for
// a newer preview, and only the last is shown.
TEST_F(NumberingOrder, TypingIsNeverHeldUpAndTheLastSettingsArePreviewed) {
    TempFolder dir;
    for (int i = 1; i <= 5000; ++i) dir.add("IMG_" + std::to_string(i) + ".JPG");
    set_folder(dir.path());
    page->refresh();
    ASSERT_TRUE(preview().startsWith("（注意：共 5000 个项目")) << preview().toStdString();
    const QString before = preview_view()->plain_text();

    QSignalSpy shown(page, &NumberingPage::preview_shown);
    prefix_field()->setFocus();
    QTest::keyClicks(prefix_field(), "ABC");
    EXPECT_EQ(prefix_field()->text(), "ABC");
    EXPECT_TRUE(page->preview_pending());
    EXPECT_EQ(preview_view()->plain_text(), before) << "typing waited for a preview";

    // The frame says that the preview on it is not the settings' once that lasts.
    auto* group = preview_view()->parentWidget();
    auto* updating = page->findChild<QTimer*>(QStringLiteral("t1_updating_timer"));
    ASSERT_NE(updating, nullptr);
    ASSERT_TRUE(updating->isActive());
    QMetaObject::invokeMethod(updating, "timeout");
    EXPECT_EQ(qobject_cast<QGroupBox*>(group)->title(), "重命名预览（正在更新…）");

    const QStringList lines = preview().split('\n');
    EXPECT_EQ(shown.count(), 1) << "an older preview was shown";
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines[1], "IMG_1.JPG  →  ABC001.JPG");
    EXPECT_EQ(qobject_cast<QGroupBox*>(group)->title(), "重命名预览");

    // A run takes the settings at the click, not the preview on the view.
    QTest::keyClicks(prefix_field(), "_");
    EXPECT_TRUE(page->preview_pending());
    start();
    EXPECT_EQ(dir.names().front(), "ABC_001.JPG");
}

TEST_F(NumberingOrder, ARunListsTheFolderAgainWhenItChangedSinceThePreview) {
    TempFolder dir({"b.txt", "c.txt"});
    set_folder(dir.path());
    type(prefix_field(), "x");
    ASSERT_EQ(preview(), "b.txt  →  x001.txt\nc.txt  →  x002.txt\n");
    // Before the folder's watch can tell the page.
    dir.add("a.txt");
    start();
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"x001.txt:a.txt", "x002.txt:b.txt", "x003.txt:c.txt"}));
}
