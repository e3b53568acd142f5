// The window "重命名记录" through the real program, on the offscreen platform: real runs on real folders
// listed, their items shown and filtered, an older run taken back after a later one renamed some of its
// items again, an interrupted run restored, a copy pass's copies moved to a trash of the test's own, the
// items exported and read back, and the run's folder handed to the file manager.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include "app/file_renamer_app.h"
#include "engine/journal/journal.h"
#include "engine/rename/rename_engine.h"
#include "gui/history/history_window.h"
#include "pages/name_list/name_list_page.h"
#include "pages/workbook/workbook_page.h"
#include "tests/support/qt_paths.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_folder.h"

namespace std_fs = std::filesystem;

// Failure messages show texts as text.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using Lines = std::vector<std::string>;

// Both ends are included: renames("g", "h", 0, 2) gives g0 to h0, g1 to h1 and g2 to h2.
std::vector<engine::RenamePair> renames(const std::string& from, const std::string& to, int first, int last) {
    std::vector<engine::RenamePair> pairs;
    for (int i = first; i <= last; ++i) pairs.push_back({from + std::to_string(i), to + std::to_string(i)});
    return pairs;
}

// Takes a URL the window asks the desktop to open, instead of a file manager.
class UrlCatcher final : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> opened;

public slots:
    // Qt calls a URL handler by its method name through the meta-object, so this has to stay a
    // slot of a Q_OBJECT class, and the moc file has to be included at the end.
    void open(const QUrl& url) { opened.push_back(url); }
};

// While alive, the user's data folder, where the trash lies, is a folder of the test's own; Qt's test mode
// would give instead a data folder that every test run shares.
class OwnDataFolder {
public:
    // The folder is declared before saved_, so it exists by the time the body puts its path into
    // the environment.
    OwnDataFolder() : saved_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", q(folder.path()).toUtf8());
        // In test mode QStandardPaths ignores XDG_DATA_HOME, so the variable alone would have no
        // effect.
        QStandardPaths::setTestModeEnabled(false);
    }
    ~OwnDataFolder() {
        // Test mode is switched on rather than put back to a remembered value, so an object of
        // this class expects it to have been on before.
        QStandardPaths::setTestModeEnabled(true);
        // A null array means the variable was not set at all, which differs from being set to
        // nothing, so it is removed again instead of being set empty.
        if (saved_.isNull()) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", saved_);
        }
    }
    // A copy would put the environment back a second time, possibly while the other object still
    // relies on it.
    OwnDataFolder(const OwnDataFolder&) = delete;
    OwnDataFolder& operator=(const OwnDataFolder&) = delete;

    // Public so that tests can look into the trash below it. It is removed only after the
    // destructor's body has pointed the environment elsewhere.
    TempFolder folder;

private:
    QByteArray saved_;
};

// The program with its journals in a folder of the test's own and dialogs that record.
class HistoryWindowTest : public ::testing::Test {
protected:
    HistoryWindowTest() {
        auto recording = std::make_unique<RecordingDialogs>();
        // Taken before the move, because afterwards the app owns the dialogs and the unique_ptr
        // here is empty.
        dialogs = recording.get();
        app.set_dialogs(std::move(recording));
        // The app is pointed at the same folder that rename() below writes to; that is how runs
        // made by the engine directly appear in the window.
        app.set_journal_folder(journals.path());
        window.show();
    }

    // Runs the engine without going through the app, so a window that is already open learns of
    // the run only when it reads the list again.
    std_fs::path rename(const TempFolder& folder, engine::RunKind kind, const std::vector<engine::RenamePair>& pairs) {
        engine::RunOptions options;
        options.journal_dir = journals.path();
        options.kind = kind;
        return engine::execute_two_phase_rename(folder.path(), pairs, engine::ConflictMode::strict,
                                                engine::AutoSuffixMode::space_paren, options)
            .journal_file;
    }

    // Shows the window and, the first time only, attaches the model testers, which check that both
    // models keep Qt's rules while the test changes them. Calling it again, or after the window
    // was opened by other means, is fine.
    HistoryWindow* open() {
        app.show_history();
        HistoryWindow* shown = app.history_window();
        if (!run_tester) {
            run_tester = std::make_unique<QAbstractItemModelTester>(runs()->model());
            item_tester = std::make_unique<QAbstractItemModelTester>(items()->model());
        }
        return shown;
    }

    // Finds a widget by object name and type; a wrong type gives null just like a wrong name.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value, so after a
    // failure the caller still gets the null. The history window has to exist first.
    template <typename W>
    W* part(const char* name) {
        W* widget = app.history_window()->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QTreeView* runs() { return part<QTreeView>("history_runs"); }
    QTreeView* items() { return part<QTreeView>("history_items"); }
    QLineEdit* filter() { return part<QLineEdit>("history_filter"); }
    QString verdict() { return part<QLabel>("history_verdict")->text(); }
    QString item_count() { return part<QLabel>("history_item_count")->text(); }
    QPushButton* button(const char* name) { return part<QPushButton>(name); }
    // Sends a press and a release as a user would, so a disabled button does nothing.
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // The cells of a view's rows, joined by " | ".
    static QStringList rows_of(QTreeView* view) {
        QStringList rows;
        const QAbstractItemModel* model = view->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c) cells << model->index(r, c).data().toString();
            // An empty last cell leaves the separator at the end, which is why rows without a
            // reason are expected as "成功 | ".
            rows << cells.join(QStringLiteral(" | "));
        }
        return rows;
    }
    // The runs as the list shows them without their time and folder: page, counts and state.
    QStringList run_rows() {
        QStringList rows;
        const QAbstractItemModel* model = runs()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            // Columns 0 and 2, the time and the folder, differ on every test run and are left out.
            // Columns 3 and 4 are the succeeded and failed counts, and 5 is the state.
            rows << QStringList{model->index(r, 1).data().toString(), model->index(r, 3).data().toString(),
                                model->index(r, 4).data().toString(), model->index(r, 5).data().toString()}
                        .join(QStringLiteral(" | "));
        }
        return rows;
    }
    // Making a row current is what loads the run's items and its verdict, as a click in the list
    // would.
    void select_row(int row) { runs()->setCurrentIndex(runs()->model()->index(row, 0)); }

    // Without any box it gives an empty text, so that a missing box shows as a failed comparison
    // and not as a read from an empty vector.
    QString last_box() const { return dialogs->boxes.empty() ? QString() : dialogs->boxes.back().text; }

    // The order of these members matters, since they are destroyed from the last to the first: the
    // testers go before the app whose models they watch, the app before the window it was given,
    // and the journal folder last.
    TempFolder journals;
    QMainWindow window;
    FileRenamerApp app{&window};
    // Not owned; it is valid as long as the app keeps these dialogs.
    RecordingDialogs* dialogs = nullptr;
    std::unique_ptr<QAbstractItemModelTester> run_tester;
    std::unique_ptr<QAbstractItemModelTester> item_tester;
};

}  // namespace

TEST_F(HistoryWindowTest, CtrlHOpensTheListOfRunsNewestFirst) {
    TempFolder folder{"a.txt", "b.txt", "c.txt", "taken.txt"};
    rename(folder, engine::RunKind::numbering, {{"a.txt", "001.txt"}, {"b.txt", "taken.txt"}});
    rename(folder, engine::RunKind::workbook, {{"c.txt", "c2.txt"}});
    // The shortcut is handled only in an active window, so the key has to wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_H, Qt::ControlModifier);
    ASSERT_NE(app.history_window(), nullptr);
    EXPECT_TRUE(app.history_window()->isVisible());
    EXPECT_EQ(app.history_window()->windowTitle(), "重命名记录");
    // The shortcut has already opened the window; this call is for the model testers.
    open();
    EXPECT_EQ(run_rows(), (QStringList{"Excel | 1 | 0 | 已完成", "编号 | 1 | 1 | 已完成"}));
    EXPECT_EQ(runs()->model()->index(0, 2).data().toString(), q(folder.path()));
    // Only the shape of the date is checked, since the time is that of the test run.
    EXPECT_TRUE(runs()->model()->index(0, 0).data().toString().contains(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d ")));
    // Opened with no run selected, so that no run's items are read before they are asked for.
    EXPECT_FALSE(runs()->currentIndex().isValid());
    EXPECT_EQ(verdict(), "选择一条记录，查看其中的项目。");
    EXPECT_FALSE(button("history_take_back")->isEnabled());
    select_row(0);
    EXPECT_EQ(rows_of(items()), (QStringList{"c.txt | c2.txt | 成功 | "}));
    EXPECT_TRUE(button("history_take_back")->isEnabled());
    // isVisibleTo asks whether the button itself is hidden, whatever the state of the windows
    // above it.
    EXPECT_FALSE(button("history_restore")->isVisibleTo(app.history_window()));

    // A run made while the window is open is listed once it is read again.
    rename(folder, engine::RunKind::text_removal, {{"c2.txt", "c3.txt"}});
    click("history_refresh");
    EXPECT_EQ(run_rows().first(), "去除文字 | 1 | 0 | 已完成");
    // Still the run selected before.
    EXPECT_EQ(rows_of(items()), (QStringList{"c.txt | c2.txt | 成功 | "}));
}

TEST_F(HistoryWindowTest, ARunsItemsAreShownWithTheirReasonsAndTheFilterNarrowsThem) {
    TempFolder folder{"IMG_1.JPG", "IMG_2.JPG", "notes.txt", "旅行_2.JPG"};
    // One pair for each outcome: the first succeeds, the second finds its target taken, and the
    // third has a slash in the new name. The failures do not stop the run.
    rename(folder, engine::RunKind::numbering,
           {{"IMG_1.JPG", "旅行_1.JPG"}, {"IMG_2.JPG", "旅行_2.JPG"}, {"notes.txt", "bad/name"}});
    open();
    select_row(0);
    // The items do not come in the order of the pairs: notes.txt was given last but is listed
    // before IMG_2.JPG.
    EXPECT_EQ(rows_of(items()),
              (QStringList{"IMG_1.JPG | 旅行_1.JPG | 成功 | ", "notes.txt | bad/name | 失败 | 名称包含非法字符：/",
                           "IMG_2.JPG | 旅行_2.JPG | 失败 | 目标已存在"}));
    EXPECT_EQ(item_count(), "共 3 项");
    // Typed key by key and in lower case, it still finds the two names in capitals.
    QTest::keyClicks(filter(), "img_");
    EXPECT_EQ(rows_of(items()),
              (QStringList{"IMG_1.JPG | 旅行_1.JPG | 成功 | ", "IMG_2.JPG | 旅行_2.JPG | 失败 | 目标已存在"}));
    EXPECT_EQ(item_count(), "显示 2 项，共 3 项");
    // Replaces the typed text, so the filter is now a word that occurs only in a reason.
    filter()->setText("已存在");
    EXPECT_EQ(rows_of(items()), (QStringList{"IMG_2.JPG | 旅行_2.JPG | 失败 | 目标已存在"}));
    filter()->clear();
    EXPECT_EQ(items()->model()->rowCount(), 3);
}

TEST_F(HistoryWindowTest, AnOlderRunIsTakenBackAfterALaterOneRenamedSomeOfItsItemsAgain) {
    TempFolder folder;
    for (int i = 0; i < 10; ++i) folder.add("f" + std::to_string(i));
    const std_fs::path older = rename(folder, engine::RunKind::numbering, renames("f", "g", 0, 9));
    // Ten files went from f to g and now three of them go on to h, so the disk holds g3 to g9 and
    // h0 to h2. That gives the 7 and 3 of the question below.
    rename(folder, engine::RunKind::workbook, renames("g", "h", 0, 2));
    open();
    ASSERT_TRUE(app.history_window()->select_run(older));
    EXPECT_EQ(item_count(), "共 10 项");

    // Asked first, with the counts; "取消" changes nothing.
    dialogs->choices = {1};
    click("history_take_back");
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].kind, "question");
    EXPECT_EQ(dialogs->boxes[0].title, "撤销此次重命名");
    EXPECT_TRUE(
        last_box().contains("7 个项目仍是这次重命名后的名称，将改回原名称；3 个项目之后已被再次改名，保留不动。"))
        << last_box().toStdString();
    EXPECT_TRUE(last_box().contains("（编号）"));
    EXPECT_EQ(folder.names().size(), 10u);
    // g3 is the first name in order, so neither the g nor the h files have gone back to f.
    EXPECT_EQ(folder.names()[0], "g3");

    dialogs->choices = {0};
    click("history_take_back");
    // Box 0 is the question that was cancelled, box 1 the same question again and box 2 the
    // result.
    ASSERT_EQ(dialogs->boxes.size(), 3u);
    EXPECT_EQ(dialogs->boxes[2].kind, "warning");
    EXPECT_TRUE(last_box().startsWith("已撤销：成功 7 个，失败 3 个。")) << last_box().toStdString();
    // What changed since is named with the name it has now.
    EXPECT_TRUE(last_box().contains("h0 -> f0：这次重命名之后已被再次改名，未撤销")) << last_box().toStdString();
    EXPECT_EQ(folder.names(), (Lines{"f3", "f4", "f5", "f6", "f7", "f8", "f9", "h0", "h1", "h2"}));

    // The undo is a run of its own on top; the older run is undone and can no longer be.
    EXPECT_EQ(run_rows(), (QStringList{"撤销 | 7 | 0 | 已完成", "Excel | 3 | 0 | 已完成", "编号 | 10 | 0 | 已撤销"}));
    // The undo pushed the older run down from row 1 to row 2, and it is still the one selected.
    EXPECT_EQ(app.history_window()->selected_run()->file, older);
    EXPECT_FALSE(button("history_take_back")->isEnabled());
    EXPECT_EQ(verdict(), "这次重命名已经撤销。");
    select_row(0);
    EXPECT_FALSE(button("history_take_back")->isEnabled());
    EXPECT_TRUE(verdict().startsWith("这是一次撤销，不能再撤销"));
    // The later run is untouched and still stands where it left its items.
    select_row(1);
    dialogs->choices = {0};
    click("history_take_back");
    // Box 3 is the question for this run and the last box its result.
    EXPECT_TRUE(dialogs->boxes[3].text.contains("3 个项目仍是这次重命名后的名称"));
    EXPECT_EQ(last_box(), "已撤销：成功 3 个，失败 0 个。");
    // The three files go back to g, where the later run found them, and not on to f, although the
    // run before it has been undone.
    EXPECT_EQ(folder.names(), (Lines{"f3", "f4", "f5", "f6", "f7", "f8", "f9", "g0", "g1", "g2"}));
}

TEST_F(HistoryWindowTest, ARunWhoseItemsAllChangedSinceHasNothingToUndoAndAMissingFolderIsSaid) {
    TempFolder folder{"a", "b"};
    rename(folder, engine::RunKind::numbering, {{"a", "x"}, {"b", "y"}});
    // Both items are changed without the engine: one is renamed and one deleted, and the message
    // has to count them apart.
    std_fs::rename(folder / "x", folder / "x2");
    std_fs::remove(folder / "y");
    open();
    select_row(0);
    click("history_take_back");
    // With nothing left to undo there is no question, just the information.
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].kind, "information");
    EXPECT_TRUE(last_box().startsWith("没有可撤销的项目")) << last_box().toStdString();
    EXPECT_TRUE(last_box().contains("1 个项目之后已被再次改名，1 个项目找不到"));

    const TempFolder elsewhere;
    // Moves the whole folder away while its run stays selected, so the window meets the missing
    // folder only on the clicks that follow.
    std_fs::rename(folder.path(), elsewhere / "moved");
    click("history_take_back");
    EXPECT_EQ(dialogs->boxes.back().kind, "warning");
    EXPECT_TRUE(last_box().startsWith("文件夹不存在或无法访问")) << last_box().toStdString();
    click("history_open_folder");
    EXPECT_EQ(dialogs->boxes.back().kind, "error");
    EXPECT_TRUE(last_box().startsWith("文件夹不存在或无法访问：\n"));
    // Put back so that the TempFolder finds its folder again when it is destroyed.
    std_fs::rename(elsewhere / "moved", folder.path());
}

TEST_F(HistoryWindowTest, AnInterruptedRunOffersARestoreInsteadOfAnUndo) {
    TempFolder folder;
    // Enough files that the kill at 1000 comes in the middle of the final pass, with many still to
    // be moved.
    for (int i = 0; i < 2500; ++i) folder.add("f" + std::to_string(i));
    const Lines before = folder.names();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child uses only the engine and never the Qt objects it inherited, whose connections and
    // state belong to the parent.
    if (child == 0) {
        engine::RunOptions options;
        options.journal_dir = journals.path();
        options.kind = engine::RunKind::random;
        options.on_progress = [](const engine::RunProgress& p) {
            if (p.phase == engine::RunPhase::moving_to_final && p.done == 1000) raise(SIGKILL);
        };
        engine::execute_two_phase_rename(folder.path(), renames("f", "g", 0, 2499), engine::ConflictMode::strict,
                                         engine::AutoSuffixMode::space_paren, options);
        // Keeps the child from running the fixture's destructors, which would delete folders the
        // parent still needs.
        _exit(0);
    }
    int status = 0;
    // Also makes sure the child is gone before the list is read; a run whose journal is still held
    // would show as going on.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    open();
    select_row(0);
    // The two empty cells are the counts, which an interrupted run does not have.
    EXPECT_EQ(run_rows(), (QStringList{"随机 |  |  | 未完成"}));
    EXPECT_FALSE(button("history_take_back")->isEnabled());
    EXPECT_TRUE(button("history_restore")->isVisibleTo(app.history_window()));
    EXPECT_TRUE(verdict().contains("“恢复原名称”")) << verdict().toStdString();
    EXPECT_EQ(items()->model()->index(0, 2).data().toString(), "未完成");

    click("history_restore");
    // All 2500 are counted, including those the killed run had not yet brought to their final
    // names.
    EXPECT_EQ(last_box(), "已恢复：成功 2500 个，失败 0 个。");
    EXPECT_EQ(folder.names(), before);
    // The restore is a run of its own on top. The interrupted one now counts as undone but still
    // has no counts.
    EXPECT_EQ(run_rows(), (QStringList{"恢复 | 2500 | 0 | 已完成", "随机 |  |  | 已撤销"}));
}

TEST_F(HistoryWindowTest, ADamagedJournalIsListedAndNeverActedOn) {
    TempFolder folder{"a"};
    const std_fs::path journal = rename(folder, engine::RunKind::numbering, {{"a", "b"}});
    // Truncating drops the real content and with it the kind, so the run made as a numbering is
    // listed below as a plain rename.
    std::ofstream(journal, std::ios::binary | std::ios::trunc) << "QRVJRNL2 damaged";
    open();
    select_row(0);
    EXPECT_EQ(run_rows(), (QStringList{"重命名 |  |  | 日志损坏"}));
    EXPECT_FALSE(button("history_take_back")->isEnabled());
    EXPECT_FALSE(button("history_export")->isEnabled());
    EXPECT_EQ(verdict(), "恢复日志已损坏，无法读取，不能撤销。");
    // Nothing that could not be read is shown as an item, which also leaves nothing to export.
    EXPECT_EQ(items()->model()->rowCount(), 0);
}

TEST_F(HistoryWindowTest, ACopyPassIsListedAndItsUnchangedCopiesGoToTheTrash) {
    TempFolder source{"a.txt", "b.txt", "c.txt"};
    // Has to exist before any copy is moved, or the copies would land in a trash outside the test.
    const OwnDataFolder data_home;
    NameListPage* page = app.name_list_page();
    window.findChild<QLineEdit*>("t2_entry")->setText(q(source.path()));
    page->load();
    // Each line pairs with a loaded file in order, so a.txt becomes one.txt: the page adds the
    // extension. The names are loaded first so that there is something to pair with.
    window.findChild<QPlainTextEdit*>("t2_new_text")->setPlainText("one\ntwo\nthree");
    page->apply();
    ASSERT_EQ(last_box(), "处理完成：输出目录：" + q(source / "重命名结果") + "，成功 3 个，失败 0 个。");
    // Changes one copy after the pass, so it no longer matches what was recorded and has to stay.
    source.write("重命名结果/two.txt", "changed since");

    open();
    select_row(0);
    EXPECT_EQ(run_rows(), (QStringList{"复制 | 3 | 0 | 已完成"}));
    EXPECT_EQ(runs()->model()->index(0, 2).data().toString(), q(source / "重命名结果"));
    EXPECT_EQ(rows_of(items()), (QStringList{"a.txt | one.txt | 已复制 | ", "b.txt | two.txt | 已复制 | ",
                                             "c.txt | three.txt | 已复制 | "}));
    EXPECT_EQ(button("history_take_back")->text(), "撤销此次复制");

    // Drops the page's own message, so that box 0 is the question and box 1 the result.
    dialogs->boxes.clear();
    dialogs->choices = {0};
    click("history_take_back");
    ASSERT_EQ(dialogs->boxes.size(), 2u);
    EXPECT_EQ(dialogs->boxes[0].title, "撤销此次复制");
    EXPECT_TRUE(dialogs->boxes[0].text.contains(
        "2 个副本复制之后未被改动，将移到回收站（不会删除）；1 个副本之后已被改动，保留不动。"))
        << dialogs->boxes[0].text.toStdString();
    EXPECT_TRUE(last_box().startsWith("已移到回收站：2 个副本。1 个副本复制之后已被改动，保留不动。"))
        << last_box().toStdString();
    EXPECT_TRUE(last_box().contains("two.txt：复制之后已被改动"));
    EXPECT_FALSE(std_fs::exists(source / "重命名结果/one.txt"));
    EXPECT_EQ(source.read("重命名结果/two.txt"), "changed since");
    // In the trash of the test's own data folder, whole, and never deleted.
    const std_fs::path trash = data_home.folder.path() / "Trash" / "files";
    EXPECT_TRUE(std_fs::exists(trash / "one.txt"));
    EXPECT_TRUE(std_fs::exists(trash / "three.txt"));
    // A freedesktop trash keeps the item under files and a note of where it came from under info;
    // with that note a file manager can put it back.
    EXPECT_TRUE(std_fs::exists(data_home.folder.path() / "Trash" / "info" / "one.txt.trashinfo"));
    // The source is left as it was.
    EXPECT_EQ(source.read("a.txt"), "a.txt");
    // The count stays at the 3 copies the pass made, although only 2 were moved, and the one left
    // behind does not keep the run open.
    EXPECT_EQ(run_rows(), (QStringList{"复制 | 3 | 0 | 已撤销"}));
    EXPECT_FALSE(button("history_take_back")->isEnabled());
}

TEST_F(HistoryWindowTest, CopiedFoldersGoToTheTrashWholeUnlessSomethingInsideChanged) {
    TempFolder source{"d1/", "d1/x.txt", "d2/", "d2/deep/", "d2/deep/y.txt"};
    const OwnDataFolder data_home;
    // Chosen before loading, so that the folders d1 and d2 become the items instead of files.
    window.findChild<QRadioButton*>("t2_target_dir")->setChecked(true);
    window.findChild<QLineEdit*>("t2_entry")->setText(q(source.path()));
    app.name_list_page()->load();
    window.findChild<QPlainTextEdit*>("t2_new_text")->setPlainText("e1\ne2");
    app.name_list_page()->apply();
    ASSERT_TRUE(last_box().contains("成功 2 个，失败 0 个")) << last_box().toStdString();
    // The change is two levels down in e2, so it is found only if the check goes through the whole
    // copied tree.
    source.write("重命名结果/e2/deep/y.txt", "changed deep inside");

    open();
    select_row(0);
    dialogs->choices = {0};
    click("history_take_back");
    EXPECT_TRUE(last_box().startsWith("已移到回收站：1 个副本。1 个副本复制之后已被改动，保留不动。"))
        << last_box().toStdString();
    EXPECT_EQ(source.read("重命名结果/e2/deep/y.txt"), "changed deep inside");
    EXPECT_FALSE(std_fs::exists(source / "重命名结果/e1"));
    // The folder arrives with its content, not as single files.
    EXPECT_TRUE(std_fs::exists(data_home.folder.path() / "Trash/files/e1/x.txt"));
    EXPECT_TRUE(std_fs::exists(source / "d1/x.txt"));
}

TEST_F(HistoryWindowTest, TheItemsExportToACsvFileThatRedoesTheRunInTheWorkbookPage) {
    // A comma and a quotation mark are the characters CSV has to quote, so an export without
    // quoting would split or garble these rows.
    TempFolder folder{"a, b.txt", "quote\".txt", "c.txt"};
    const std_fs::path run = rename(folder, engine::RunKind::numbering,
                                    {{"a, b.txt", "001.txt"}, {"quote\".txt", "002, x.txt"}, {"c.txt", "bad/name"}});
    // Noted before the undo, as the state that redoing the run has to reach again.
    const Lines renamed = folder.names();
    // Gives the folder its old names back, so that the exported rules have something to rename.
    engine::undo_run(run);
    TempFolder exports{"old.csv"};
    open();
    ASSERT_TRUE(app.history_window()->select_run(run));

    // The picker offers both formats; replacing a file that exists is its own question.
    dialogs->answers = {q(exports / "old.csv")};
    dialogs->choices = {0};
    click("history_export");
    ASSERT_EQ(dialogs->pickers.size(), 1u);
    EXPECT_EQ(dialogs->pickers[0].kind, "save");
    EXPECT_EQ(dialogs->pickers[0].filter, "Excel 工作簿 (*.xlsx);;CSV 文件 (*.csv)");
    // The suggested name is a workbook, yet the path chosen ends in .csv and a CSV file is
    // written.
    EXPECT_TRUE(dialogs->pickers[0].start.endsWith(".xlsx"));
    ASSERT_GE(dialogs->boxes.size(), 2u);
    EXPECT_EQ(dialogs->boxes[0].kind, "question");
    EXPECT_TRUE(last_box().startsWith("已导出 3 项：\n" + q(exports / "old.csv"))) << last_box().toStdString();

    // Read back by Python's csv module, then written into a workbook by openpyxl.
    QProcess python;
    // newline='' leaves line ends to the csv module, and utf-8-sig accepts the file with or
    // without a byte order mark. ASCII output keeps the comparison independent of the locale.
    python.start("/usr/bin/python3",
                 {"-c",
                  "import csv, json, sys, openpyxl\n"
                  "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f: rows = list(csv.reader(f))\n"
                  "print(json.dumps(rows, ensure_ascii=True))\n"
                  "book = openpyxl.Workbook()\n"
                  "for row in rows: book.active.append(row)\n"
                  "book.save(sys.argv[2])\n",
                  q(exports / "old.csv"), q(exports / "rules.xlsx")});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // There is no header row; the first row is already an item. The escapes are the words 成功 and
    // 失败 and the reason for the slash.
    EXPECT_EQ(python.readAllStandardOutput().trimmed().toStdString(),
              "[[\"a, b.txt\", \"001.txt\", \"\\u6210\\u529f\", \"\"], "
              "[\"quote\\\".txt\", \"002, x.txt\", \"\\u6210\\u529f\", \"\"], "
              "[\"c.txt\", \"bad/name\", \"\\u5931\\u8d25\", "
              "\"\\u540d\\u79f0\\u5305\\u542b\\u975e\\u6cd5\\u5b57\\u7b26\\uff1a/\"]]");

    // Its first two columns are the rules that do the run again.
    WorkbookPage* workbook = app.workbook_page();
    workbook->set_excel(q(exports / "rules.xlsx"));
    workbook->load_excel();
    workbook->set_folder(q(folder.path()));
    workbook->start();
    // "bad/name" fails again just as it did the first time, so c.txt keeps its name and the
    // folders match.
    EXPECT_EQ(folder.names(), renamed);
}

TEST_F(HistoryWindowTest, TheItemsExportToAWorkbookThatLoadsStraightBackAsTheRules) {
    TempFolder folder{"IMG_1.jpg", "IMG_2.jpg", "名单.txt"};
    // The new name "001" consists of digits only. It has to be stored and read as text, since as a
    // number it would come back as 1.
    const std_fs::path run = rename(folder, engine::RunKind::numbering,
                                    {{"IMG_1.jpg", "旅行_001.jpg"}, {"IMG_2.jpg", "旅行_002.jpg"}, {"名单.txt", "001"}});
    const Lines renamed = folder.names();
    engine::undo_run(run);
    TempFolder exports;
    open();
    ASSERT_TRUE(app.history_window()->select_run(run));
    // No choice is set here: the file does not exist yet, so there is nothing to ask about
    // replacing.
    dialogs->answers = {q(exports / "rules.xlsx")};
    click("history_export");
    EXPECT_TRUE(last_box().startsWith("已导出 3 项：\n" + q(exports / "rules.xlsx"))) << last_box().toStdString();

    WorkbookPage* workbook = app.workbook_page();
    workbook->set_excel(q(exports / "rules.xlsx"));
    workbook->load_excel();
    workbook->set_folder(q(folder.path()));
    workbook->start();
    EXPECT_EQ(folder.names(), renamed);
}

TEST_F(HistoryWindowTest, TheRunsFolderIsHandedToTheFileManager) {
    TempFolder folder{"a"};
    rename(folder, engine::RunKind::numbering, {{"a", "b"}});
    UrlCatcher catcher;
    // The handler holds for the whole process and takes every URL with the file scheme until it is
    // unset.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    open();
    select_row(0);
    click("history_open_folder");
    // Unset before the checks, because a failing ASSERT leaves the test at once and the handler
    // would then point to a destroyed catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.opened.size(), 1u);
    EXPECT_EQ(catcher.opened[0], QUrl::fromLocalFile(q(folder.path())));
    // An existing folder is opened without any message.
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(HistoryWindowTest, WithoutRunsTheWindowSaysSoAndOffersNothing) {
    // The journal folder is empty here, so the model testers also see a model without rows.
    open();
    EXPECT_EQ(runs()->model()->rowCount(), 0);
    EXPECT_EQ(verdict(), "还没有任何记录。");
    for (const char* name : {"history_take_back", "history_export", "history_open_folder"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(button(name)->isEnabled());
    }
}

#include "history_window_test.moc"
