// Broken and hostile workbooks reach the page through the helper program: the page shows the failure box,
// keeps its rules apart from the failed load, and the window goes on with every page's state.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <QByteArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "gui/work_progress.h"
#include "pages/workbook/workbook_helper.h"
#include "spreadsheet/sheet_answer.h"
#include "tests/pages/workbook/case_name.h"
#include "tests/pages/workbook/page_fixture.h"
#include "tests/support/long_work.h"
#include "tests/support/sanitizer.h"
#include "tests/support/temp_folder.h"

namespace {

const std::filesystem::path kRegressions = FUZZ_REGRESSIONS;
const std::filesystem::path kFixtures = READER_FIXTURES;

// The environment variable that names the helper, set for one test and put back after it.
class HelperOverride {
public:
    // The old value is read in the initialiser list, before the body overwrites the variable; the
    // destructor puts back what was read there.
    explicit HelperOverride(const std::filesystem::path& helper) : saved_(qgetenv(kName)) {
        qputenv(kName, QByteArray::fromStdString(helper.string()));
    }
    ~HelperOverride() { qputenv(kName, saved_); }

private:
    static constexpr const char* kName = "FILE_RENAMER_READ_WORKBOOK";
    QByteArray saved_;
};

// A stand-in helper: a shell script that misbehaves as the test needs.
std::filesystem::path write_script(TempFolder& folder, const std::string& name, const std::string& body) {
    // The script lives in the caller's folder, so that folder must outlive every use of the
    // returned path.
    folder.write(name, "#!/bin/sh\n" + body + "\n");
    const auto path = folder / name;
    // The helper is started as a program, and a script without the execute bit would not start.
    chmod(path.c_str(), 0755);
    return path;
}

// One workbook and the start of the box it must lead to. The file is a plain function that the
// test body calls, so building the static table touches no files and a case can make its workbook
// in the running test's scratch folder.
struct HostileCase {
    const char* name;
    // The workbook, from the fuzz regressions or made in the scratch folder.
    std::filesystem::path (*file)(const TempFolder& scratch);
    QString box_text_start;
};

// gtest prints a parameter through this overload; without it a failure would show the struct's raw
// bytes.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

QString failure(const char* reason) { return QStringLiteral("加载Excel失败：") + QString::fromUtf8(reason); }

class HostileWorkbook : public WorkbookPageTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileWorkbook, IsAFailureBoxAndTheWindowGoesOn) {
    const auto& c = GetParam();
    // The cases that need the memory limit are recognised by the text they expect, so another
    // out-of-memory case would be skipped here without a flag of its own.
    if (built_with_address_sanitizer && c.box_text_start == failure(spreadsheet::kHelperOutOfMemoryText))
        GTEST_SKIP() << "the helper's memory limit is tested in the build without AddressSanitizer";
    // Another page's field, found through the window: what one page does must leave the others as they were.
    auto* prefix = app.root->findChild<QLineEdit*>(QStringLiteral("t1_prefix"));
    ASSERT_NE(prefix, nullptr);
    prefix->setText(QStringLiteral("typed before"));
    // Rules are loaded first so that the null check below shows the failed load cleared them;
    // without this it could pass on a page that never had any.
    import_rules({{"old", "rule"}});
    forget_boxes();

    import_file(c.file(scratch));
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].kind, "error");
    EXPECT_EQ(dialogs->boxes[0].title, "错误");
    EXPECT_TRUE(dialogs->boxes[0].text.startsWith(c.box_text_start)) << dialogs->boxes[0].text.toStdString();
    // A failed load drops the earlier rules, whereas a cancelled read keeps them, as the cancel
    // test below checks.
    EXPECT_EQ(page->rules(), nullptr);
    EXPECT_TRUE(table().empty());

    EXPECT_EQ(prefix->text(), "typed before");
    forget_boxes();
    import_rules({{"a.txt", "b.txt"}}, WorkbookProducer::openpyxl, "after.xlsx");
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{{"a.txt", "b.txt", "等待中"}}));
}

// freexl crashes (reads through a bad pointer) when the first shared string of this LibreOffice file has
// every option flag set.
std::filesystem::path xls_with_changed_shared_string_flags(const TempFolder& scratch) {
    std::ifstream in(kFixtures / "libreoffice_large.xls", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // at() throws if the fixture is absent or shorter than 2,631 bytes, so the test fails here
    // instead of writing outside the string.
    bytes.at(2630) = static_cast<char>(0xFF);
    scratch.write("changed_byte.xls", bytes);
    return scratch / "changed_byte.xls";
}

// Makes one function per file name with the signature HostileCase::file needs. A lambda that
// captured the name could not be stored in a plain function pointer.
template <const char* name>
std::filesystem::path regression(const TempFolder&) {
    return kRegressions / name;
}

// These are named arrays with static storage because a string literal cannot be a template
// argument.
constexpr char kFourGigabytes[] = "freexl_allocates_4gb.xls";
constexpr char kEmptyItems[] = "flooded_empty_shared_strings.xlsx";
constexpr char kRelationships[] = "flooded_relationships.xlsx";
constexpr char kSheets[] = "flooded_sheets.xlsx";
constexpr char kIgnored[] = "flooded_ignored_elements.xlsx";

const HostileCase kHostileCases[] = {
    {"xls that crashes freexl after one changed byte", xls_with_changed_shared_string_flags,
     failure(spreadsheet::kHelperCrashedText)},
    {"xls that makes freexl ask for 4 GB", regression<kFourGigabytes>, failure(spreadsheet::kHelperOutOfMemoryText)},
    {"flood of empty shared strings", regression<kEmptyItems>,
     failure("文件中的 xl/sharedStrings.xml 含有过多的 XML 元素")},
    {"flood of relationships", regression<kRelationships>, failure("文件中的 xl/workbook.xml 关系过多")},
    {"flood of sheets", regression<kSheets>, failure("工作簿中的工作表过多")},
    {"flood of ignored elements", regression<kIgnored>,
     failure("文件中的 xl/worksheets/sheet1.xml 含有过多的 XML 元素")},
};

// gtest accepts only letters, digits and underscores in a parameter's name, so the free text of a
// case goes through case_name.
INSTANTIATE_TEST_SUITE_P(Cases, HostileWorkbook, ::testing::ValuesIn(kHostileCases),
                         [](const auto& info) { return case_name(info.param.name); });

// 100,000 cells showing one 64 KB string would be 6.4 GB as copies; the rules share the one text.
TEST_F(WorkbookPageTest, CellsShowingOneLongSharedStringShareItsText) {
    import_file(kRegressions / "long_shared_string.xlsx");
    ASSERT_NE(page->rules(), nullptr);
    // Two names in each of 50,000 rules make up the 100,000 cells.
    ASSERT_EQ(page->rules()->size(), 50'000u);
    const auto& first = page->rules()->front();
    EXPECT_EQ(first.original.size(), 65'536u);
    for (const auto& rule : *page->rules()) {
        // Addresses are compared, not characters, because separate copies of the text would pass a
        // comparison by value. ASSERT stops at the first mismatch instead of reporting thousands.
        ASSERT_EQ(rule.original.data(), first.original.data());
        ASSERT_EQ(rule.new_name.data(), first.original.data());
    }
    EXPECT_EQ(boxes(), (std::vector<QString>{box("information", "成功", "已加载 50000 条重命名规则。")}));
}

TEST_F(WorkbookPageTest, CancellingAReadEndsTheHelperAndKeepsTheRulesLoadedBefore) {
    import_rules({{"old", "rule"}});
    const auto rules_before = page->rules();
    forget_boxes();
    // Declared before the override, so the variable is put back before the folder with the script
    // goes away.
    TempFolder helpers;
    // With exec the sleep takes over the shell's process, so ending the helper ends the sleep too;
    // a child of the shell would live on.
    const HelperOverride slow_helper(write_script(helpers, "slow_helper", "exec sleep 60"));

    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        // The timer keeps firing because the progress dialog may not be up at the first tick;
        // until then there is no button to click.
        if (QPushButton* button = progress_cancel_button()) button->click();
    });
    cancel.start(50);
    const auto started = std::chrono::steady_clock::now();
    import_file(scratch / "other.xlsx");
    cancel.stop();

    // Half of the helper's 60 seconds: staying below it shows that the read was cut off, not
    // waited out.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_EQ(boxes(), (std::vector<QString>{box("information", "提示", "已取消读取工作簿，页面保持原样。")}));
    // The same rules object as before must still be in place, not merely equal rules.
    EXPECT_EQ(page->rules(), rules_before);
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{{"old", "rule", "等待中"}}));
}

struct HelperFailureCase {
    const char* name;
    const char* script;  // empty: no helper at all
    QString reason_start;
};

void PrintTo(const HelperFailureCase& c, std::ostream* out) { *out << c.name; }

// Exit code 3 is the one reported as out of memory; 9 stands for the other codes, which count as a
// crash, as do a signal and an answer that cannot be read.
const HelperFailureCase kHelperFailures[] = {
    {"ended by a signal", "kill -SEGV $$", spreadsheet::kHelperCrashedText},
    {"out of memory", "exit 3", spreadsheet::kHelperOutOfMemoryText},
    {"unknown exit code", "exit 9", spreadsheet::kHelperCrashedText},
    {"garbled answer", "echo garbage", spreadsheet::kHelperCrashedText},
    {"answer cut short", "printf QFRW", spreadsheet::kHelperCrashedText},
    {"past the time limit", "exec sleep 60", spreadsheet::kHelperTimedOutText},
    {"no such program", nullptr, "无法启动读取程序 read_workbook"},
};

class HelperFailure : public ::testing::TestWithParam<HelperFailureCase> {};

TEST_P(HelperFailure, IsAReasonForTheUser) {
    const auto& c = GetParam();
    TempFolder helpers;
    // A null script yields a path at which nothing was written, so starting the helper fails.
    const auto helper = c.script ? write_script(helpers, "helper", c.script) : helpers / "missing";
    WorkProgress progress;
    try {
        // The 500 ms limit keeps the case that sleeps for 60 seconds short, but the other scripts
        // must finish within it as well.
        read_sheet_in_helper(QString::fromStdString(helper.string()), helpers / "any.xlsx", progress,
                             std::chrono::milliseconds(500));
        FAIL() << "read a sheet";
    } catch (const spreadsheet::ReadError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(c.reason_start)) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HelperFailure, ::testing::ValuesIn(kHelperFailures),
                         [](const auto& info) { return case_name(info.param.name); });

}  // namespace
