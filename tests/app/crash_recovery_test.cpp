// At start the program offers to restore a run that a killed process left unfinished, and reports a
// damaged journal once.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QMainWindow>

#include "app/file_renamer_app.h"
#include "engine/journal/journal.h"
#include "engine/rename/rename_engine.h"
#include "pages/name_list/name_list_page.h"
#include "pages/numbering/numbering_page.h"
#include "pages/workbook/workbook_page.h"
#include "tests/pages/workbook/workbook_writer.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_folder.h"

namespace {

// A folder of files renamed by a journaled run that a child process starts and that is killed with
// SIGKILL in the middle of its final pass.
struct InterruptedRun {
    TempFolder dir;
    TempFolder journals;
    std::vector<std::string> before;

    InterruptedRun() {
        // a.txt and b.txt swap names, which no order of direct renames can do; with the 2500 files
        // below that makes 2502 renames.
        std::vector<engine::RenamePair> pairs = {{"a.txt", "b.txt"}, {"b.txt", "a.txt"}};
        for (int i = 0; i < 2500; ++i) {
            dir.add("f" + std::to_string(i) + ".txt");
            pairs.push_back({"f" + std::to_string(i) + ".txt", "g" + std::to_string(i) + ".txt"});
        }
        dir.add("a.txt");
        dir.add("b.txt");
        before = dir.snapshot();
        const pid_t child = fork();
        if (child == 0) {
            engine::RunOptions options;
            options.journal_dir = journals.path();
            // The kill comes with 1000 files at their new names and the other 1502 still at
            // temporary ones. SIGKILL cannot be caught, so the child cleans nothing up and its
            // journal stays behind.
            options.on_progress = [](const engine::RunProgress& p) {
                if (p.phase == engine::RunPhase::moving_to_final && p.done == 1000) raise(SIGKILL);
            };
            engine::execute_two_phase_rename(dir.path(), pairs, engine::ConflictMode::strict,
                                             engine::AutoSuffixMode::space_paren, options);
            // Reached only if the kill did not come. The child must not return into the test code
            // it shares with its parent, and its normal exit makes WIFSIGNALED false.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Not an ASSERT, which returns from its function and does not compile in a constructor.
        EXPECT_TRUE(WIFSIGNALED(status)) << "the run was not killed";
    }
};

// One start of the program on a given journal folder. The constructor does not call
// offer_recovery, so a test can first queue its answers in `choices` and afterwards read the
// dialogs shown from `boxes`. `dialogs` only points at the object; the app is handed its
// ownership.
struct StartedProgram {
    QMainWindow window;
    // Declared after the window it is built on, so it is destroyed first.
    FileRenamerApp app{&window};
    RecordingDialogs* dialogs = nullptr;

    explicit StartedProgram(const std::filesystem::path& journals) {
        auto recording = std::make_unique<RecordingDialogs>();
        dialogs = recording.get();
        app.set_dialogs(std::move(recording));
        app.set_journal_folder(journals);
        window.show();
    }
};

}  // namespace

TEST(CrashRecovery, AnInterruptedRunIsOfferedAtStartAndRestoringBringsEveryNameBack) {
    InterruptedRun run;
    // Had the killed run changed nothing, the comparison at the end would prove nothing.
    ASSERT_NE(run.dir.snapshot(), run.before);

    {
        // A start of its own, over by the end of the block: putting the question off must leave
        // the journal for the next start.
        StartedProgram later(run.journals.path());
        later.dialogs->choices.push_back(1);  // "稍后"
        later.app.offer_recovery();
        ASSERT_EQ(later.dialogs->boxes.size(), 1u);
        EXPECT_EQ(later.dialogs->boxes[0].kind, "question");
        EXPECT_EQ(later.dialogs->boxes[0].title, "上次重命名未完成");
        EXPECT_TRUE(later.dialogs->boxes[0].text.contains(QString::fromStdString(run.dir.path().string())));
        // What is where now, found by the files' own numbers: the first thousand of the final pass had their
        // new names when the run was killed.
        EXPECT_TRUE(later.dialogs->boxes[0].text.contains("1502 个项目仍在临时名称下，1000 个项目已是新名称"))
            << later.dialogs->boxes[0].text.toStdString();
    }
    StartedProgram program(run.journals.path());
    program.dialogs->choices.push_back(0);  // "恢复原名称"
    program.app.offer_recovery();
    // The question and then the result.
    ASSERT_EQ(program.dialogs->boxes.size(), 2u);
    EXPECT_EQ(program.dialogs->boxes[1].text, "已恢复：成功 2502 个，失败 0 个。");
    EXPECT_EQ(run.dir.snapshot(), run.before);

    // Restored once, never offered again.
    program.dialogs->boxes.clear();
    program.app.offer_recovery();
    EXPECT_TRUE(program.dialogs->boxes.empty());
}

TEST(CrashRecovery, ADamagedJournalIsReportedOnceAndNeverActedOn) {
    InterruptedRun run;
    const std::filesystem::path journal = engine::list_journals(run.journals.path()).at(0).file;
    // The stream is a temporary, closed at the end of this statement, so the damaged bytes are in
    // the file before the program starts.
    std::ofstream(journal, std::ios::binary | std::ios::trunc) << "QRVJRNL1 not a plan";
    // Taken after the crash, unlike `before`: with a damaged journal the folder must stay half
    // renamed, just as it was found.
    const std::vector<std::string> after_crash = run.dir.snapshot();

    StartedProgram program(run.journals.path());
    program.app.offer_recovery();
    ASSERT_EQ(program.dialogs->boxes.size(), 1u);
    EXPECT_EQ(program.dialogs->boxes[0].kind, "warning");
    EXPECT_TRUE(program.dialogs->boxes[0].text.startsWith("恢复日志已损坏"));
    EXPECT_EQ(run.dir.snapshot(), after_crash);

    program.dialogs->boxes.clear();
    program.app.offer_recovery();
    EXPECT_TRUE(program.dialogs->boxes.empty());
}

TEST(CrashRecovery, AFolderThatIsGoneIsAskedAboutAgainUntilTheUserGivesUp) {
    InterruptedRun run;
    const TempFolder elsewhere;
    // The journal still names the old path, where there is now nothing.
    std::filesystem::rename(run.dir.path(), elsewhere / "unplugged");
    {
        StartedProgram program(run.journals.path());
        // An answer is a button's position in its own dialog: here 0 puts off and 1 gives up,
        // while for a folder that exists 0 restores and 1 puts off.
        program.dialogs->choices.push_back(0);  // "稍后"
        program.app.offer_recovery();
        ASSERT_EQ(program.dialogs->boxes.size(), 1u);
        EXPECT_TRUE(program.dialogs->boxes[0].text.contains("现在不存在或无法访问"));
    }
    StartedProgram program(run.journals.path());
    program.dialogs->choices.push_back(1);  // "不再恢复"
    program.app.offer_recovery();
    // Asked again, because the first start only put the question off.
    ASSERT_EQ(program.dialogs->boxes.size(), 1u);
    program.dialogs->boxes.clear();
    program.app.offer_recovery();
    EXPECT_TRUE(program.dialogs->boxes.empty());
}

TEST(CrashRecovery, EveryPageRefusesAFolderAnInterruptedRunHoldsAndCanRestoreItAtOnce) {
    InterruptedRun run;
    const QString folder = QString::fromStdString(run.dir.path().string());
    StartedProgram program(run.journals.path());
    QLineEdit* numbering_folder = program.window.findChild<QLineEdit*>("t1_entry");
    // Stays set for random_start at the end of the test.
    numbering_folder->setText(folder);
    program.dialogs->choices.push_back(1);  // "取消"
    program.app.numbering_page()->rename();
    ASSERT_EQ(program.dialogs->boxes.size(), 1u);
    EXPECT_EQ(program.dialogs->boxes[0].text, "该文件夹有一次未完成的重命名，请先恢复原名称。");

    program.dialogs->boxes.clear();
    program.window.findChild<QLineEdit*>("t2_entry")->setText(folder);
    // The boxes were cleared before loading, so the single box expected below also shows that load
    // itself raises none.
    program.app.name_list_page()->load();
    program.dialogs->choices.push_back(1);
    program.app.name_list_page()->apply();
    ASSERT_EQ(program.dialogs->boxes.size(), 1u);
    EXPECT_EQ(program.dialogs->boxes[0].text, "该文件夹有一次未完成的重命名，请先恢复原名称。");
    const TempFolder workbooks;
    write_workbook(workbooks / "rules.xlsx", {{"g7.txt", "h7.txt"}});
    program.app.workbook_page()->set_excel(QString::fromStdString((workbooks / "rules.xlsx").string()));
    program.app.workbook_page()->load_excel();
    program.app.workbook_page()->set_folder(folder);
    // Drops anything shown while the workbook was loaded and the folder chosen, so that only start
    // is counted.
    program.dialogs->boxes.clear();
    program.dialogs->choices.push_back(1);
    program.app.workbook_page()->start();
    ASSERT_EQ(program.dialogs->boxes.size(), 1u);
    for (const auto& box : program.dialogs->boxes)
        EXPECT_EQ(box.text, "该文件夹有一次未完成的重命名，请先恢复原名称。");
    // Three refusals answered with cancel have restored nothing.
    EXPECT_NE(run.dir.snapshot(), run.before);

    program.dialogs->boxes.clear();
    program.dialogs->choices.push_back(0);  // "立即恢复"
    program.app.numbering_page()->random_start();
    ASSERT_EQ(program.dialogs->boxes.size(), 2u);
    EXPECT_EQ(program.dialogs->boxes[1].text, "已恢复：成功 2502 个，失败 0 个。");
    // Being equal to `before` also shows that random_start did not go on to rename the files after
    // the restore.
    EXPECT_EQ(run.dir.snapshot(), run.before);
}
