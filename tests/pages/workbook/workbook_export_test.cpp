// "导出当前名称…" through the page's widgets: what is listed, where it goes, what the file holds, the way
// back in as rules that rename nothing, and every way an export can end without a file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimer>

#include "spreadsheet/workbook_reader.h"
#include "tests/pages/workbook/case_name.h"
#include "tests/pages/workbook/page_fixture.h"
#include "tests/spreadsheet/sheet_rows.h"
#include "tests/support/long_work.h"
#include "tests/support/qt_paths.h"
#include "tests/support/without_dac_override.h"

using namespace std::chrono_literals;

namespace {

namespace std_fs = std::filesystem;
using Rows = std::vector<std::pair<std::string, std::string>>;

// The temporary names the engine moves entries through: never exported.
const char* const kTemporaryFile = ".__tmp_renamer__0123456789abcdef0123456789abcdef.txt";
const char* const kTemporaryFolder = ".__tmp_renamer__fedcba9876543210fedcba9876543210/";

QString export_question(std::size_t names, const std_fs::path& file, const QString& notes = {}) {
    return QString("已导出 %1 个名称到：%2").arg(names).arg(q(file)) + notes + "\n\n是否立即导入该文件？";
}

Rows unchanged(const std::vector<std::string>& names) {
    Rows rows;
    for (const auto& name : names) rows.emplace_back(name, name);
    return rows;
}

std::string output_of(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, n);
    return output;
}

class WorkbookExportTest : public WorkbookPageTest {
protected:
    QPushButton* export_button() const { return page->findChild<QPushButton*>("t3_export"); }

    // Clicks the button with the folder field set to `folder`, the choice box answered with `choice` and
    // the save picker with `file`; with `import`, the box after the export is answered 导入, else 关闭.
    void export_to(const std_fs::path& folder, Choice choice, const std_fs::path& file, bool import = false) {
        page->set_folder(q(folder));
        dialogs->chosen.emplace_back(choice);
        dialogs->answers.emplace_back(q(file));
        dialogs->choices.emplace_back(import ? 0 : 1);
        export_button()->click();
    }
};

}  // namespace

TEST_F(WorkbookExportTest, TheButtonStandsAtTheLeftOfTheButtonRow) {
    ASSERT_NE(export_button(), nullptr);
    EXPECT_EQ(export_button()->text(), "导出当前名称…");
    EXPECT_EQ(export_button()->accessibleName(), "导出当前名称…");
    app.nb->setCurrentWidget(page);
    window.resize(980, 850);
    window.show();
    page->layout()->activate();
    EXPECT_LT(export_button()->geometry().right(), button("清除")->geometry().left());
    EXPECT_EQ(export_button()->geometry().top(), button("开始重命名")->geometry().top());
}

struct EntriesCase {
    const char* name;
    Choice choice;
    std::vector<std::string> names;
    std::size_t temporary;
};

TEST_F(WorkbookExportTest, WritesTheChosenEntriesInNaturalOrderAndLoadsThemBackAsRules) {
    TempFolder folder(
        {"b.txt", "a10.txt", "a2.txt", "sub10/", "sub2/", ".hidden", ".hidden_dir/", kTemporaryFile, kTemporaryFolder});
    const EntriesCase cases[] = {
        {"files, hidden skipped", {0, true}, {"a2.txt", "a10.txt", "b.txt"}, 1},
        {"folders, hidden skipped", {1, true}, {"sub2", "sub10"}, 1},
        {"all, hidden skipped", {2, true}, {"a2.txt", "a10.txt", "b.txt", "sub2", "sub10"}, 2},
        {"files, hidden listed", {0, false}, {".hidden", "a2.txt", "a10.txt", "b.txt"}, 1},
        {"all, hidden listed",
         {2, false},
         {".hidden", ".hidden_dir", "a2.txt", "a10.txt", "b.txt", "sub2", "sub10"},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forget_boxes();
        dialogs->pickers.clear();
        dialogs->choices_asked.clear();
        const auto file = scratch / (case_name(c.name) + ".xlsx");
        export_to(folder.path(), c.choice, file, true);

        ASSERT_EQ(dialogs->choices_asked.size(), 1u);
        const auto& asked = dialogs->choices_asked.front();
        EXPECT_EQ(asked.title, "导出当前名称");
        EXPECT_EQ(asked.options, (QStringList{"文件", "文件夹", "全部"}));
        EXPECT_EQ(asked.check_text, "跳过隐藏项目");
        EXPECT_EQ(asked.initial.option, 0);
        EXPECT_TRUE(asked.initial.checked);
        ASSERT_EQ(dialogs->pickers.size(), 1u);
        EXPECT_EQ(dialogs->pickers[0].kind, "save");
        EXPECT_EQ(dialogs->pickers[0].filter, "Excel 工作簿 (*.xlsx);;CSV (*.csv)");
        // Beside the folder, named after it: never one of the entries it lists.
        EXPECT_EQ(dialogs->pickers[0].start,
                  q(folder.path().parent_path() / (folder.path().filename().string() + ".xlsx")));

        const QString temporary_note = QString("\n另有 %1 个临时名称的项目未列出。").arg(c.temporary);
        EXPECT_EQ(boxes(), (std::vector<QString>{
                               box("question", "导出完成", export_question(c.names.size(), file, temporary_note)),
                               box("information", "成功", QString("已加载 %1 条重命名规则。").arg(c.names.size()))}));
        EXPECT_EQ(entry_excel()->text(), q(file));
        EXPECT_EQ(text_rows(spreadsheet::read_first_sheet(file)), unchanged(c.names));
        ASSERT_NE(page->rules(), nullptr);
        EXPECT_EQ(page->rules()->size(), c.names.size());
    }
}

// The round trip the export is for: written, loaded back unchanged and run, it renames nothing, whatever
// a spreadsheet might make of the names. A rule whose two names are the same takes its entry through a
// temporary name and back, and reports 成功. The page trims the names of a rule and refuses a new name with
// a character Windows forbids, so a name with blanks at either end is not found, and one with such a
// character fails; neither is renamed.
TEST_F(WorkbookExportTest, LoadedBackUnchangedAndRunItRenamesNothing) {
    TempFolder folder({"001", "000123456789012.png", "1234567890123456789", "=1+1.txt", "=SUM(A1)", "'quoted.txt",
                       "+86 138", "1.5E+3", "TRUE", "a,b;c.txt", "中文名称很长很长.docx", "x_x0041_.txt",
                       "IMG_0001.JPG", "IMG_0001 (2).JPG", "sub/", " 前后空格 ", "say \"hi\".txt"});
    const std::vector<std::string> before = folder.snapshot();
    for (const char* file_name : {"names.xlsx", "names.csv"}) {
        SCOPED_TRACE(file_name);
        forget_boxes();
        const auto file = scratch / file_name;
        await_matches([&] { export_to(folder.path(), {2, true}, file, true); });
        ASSERT_EQ(boxes().size(), 2u) << boxes().front().toStdString();
        EXPECT_EQ(boxes()[0], box("question", "导出完成", export_question(17, file)));
        const auto shown = table();
        ASSERT_EQ(shown.size(), 17u);
        for (const auto& row : shown) EXPECT_EQ(row[0], row[1]);

        click("开始重命名");
        EXPECT_EQ(folder.snapshot(), before);
        EXPECT_EQ(page->success(), 15);
        EXPECT_EQ(page->fail(), 2);
        for (const auto& row : table()) {
            // The table shows a rule's names trimmed, as the rule takes them.
            const QString expected = row[0] == "前后空格" ? "未找到" : row[0] == "say \"hi\".txt" ? "失败" : "成功";
            EXPECT_EQ(row[2], expected) << row[0].toStdString();
        }
    }
}

// A spreadsheet takes `001` for the number 1, long digit strings for 1.2E+18 and "=1+1" for a formula:
// every cell is a text cell formatted as text, as openpyxl sees it, holding exactly the name.
TEST_F(WorkbookExportTest, EveryCellIsTextAndNoFormulaIsWritten) {
    TempFolder folder({"001", "000123456789012", "1234567890123456789", "=1+1", "=SUM(A1:A2)", "照片"});
    const auto file = scratch / "names.xlsx";
    export_to(folder.path(), {0, true}, file);
    const std::string lines =
        output_of(std::string(PYTHON_EXECUTABLE) + " '" + READ_BACK_SCRIPT + "' openpyxl '" + file.string() + "'");
    // Natural order; the hex of each cell's UTF-8 bytes, then each cell's type and format.
    EXPECT_EQ(lines,
              "303031 303031\n"
              "303030313233343536373839303132 303030313233343536373839303132\n"
              "31323334353637383930313233343536373839 31323334353637383930313233343536373839\n"
              "3d312b31 3d312b31\n"
              "3d53554d2841313a413229 3d53554d2841313a413229\n"
              "e785a7e78987 e785a7e78987\n"
              "--\n"
              "s:@ s:@\ns:@ s:@\ns:@ s:@\ns:@ s:@\ns:@ s:@\ns:@ s:@\n"
              "A=21.7109 B=21.7109\n");
}

struct ReplaceCase {
    const char* name;
    std::vector<std::optional<int>> answers;  // to the picker's question about the existing file
    bool second_name;                         // after a no, the user types another name
    const char* kept_content;                 // what the existing file holds afterwards
    bool written_elsewhere;
};

// The picker asks before it names a file that exists: only a yes replaces it.
TEST_F(WorkbookExportTest, AnExistingFileIsReplacedOnlyWhenThePickersQuestionIsAnsweredYes) {
    TempFolder folder({"a.txt"});
    const ReplaceCase cases[] = {
        {"answered no, then cancelled", {1}, false, "old", false},
        {"question closed, then cancelled", {std::nullopt}, false, "old", false},
        {"answered no, then another name", {1}, true, "old", true},
        {"answered yes", {0}, false, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder out;
        out.write("names.xlsx", "old");
        forget_boxes();
        page->set_folder(q(folder.path()));
        dialogs->chosen.emplace_back(Choice{0, true});
        dialogs->answers.emplace_back(q(out / "names.xlsx"));
        if (c.second_name) dialogs->answers.emplace_back(q(out / "other.xlsx"));
        for (const auto& answer : c.answers) dialogs->choices.push_back(answer);
        dialogs->choices.emplace_back(1);  // 关闭
        export_button()->click();

        const QString replace_question = q(out / "names.xlsx") + " 已存在。\n要替换它吗？";
        if (c.kept_content) {
            EXPECT_EQ(out.read("names.xlsx"), c.kept_content);
        } else {
            EXPECT_EQ(text_rows(spreadsheet::read_first_sheet(out / "names.xlsx")), unchanged({"a.txt"}));
        }
        QStringList expected = {box("question", "导出当前名称", replace_question)};
        if (c.written_elsewhere) {
            EXPECT_EQ(out.names(), (std::vector<std::string>{"names.xlsx", "other.xlsx"}));
            expected << box("question", "导出完成", export_question(1, out / "other.xlsx"));
        } else {
            EXPECT_EQ(out.names(), std::vector<std::string>{"names.xlsx"});
            if (!c.kept_content) expected << box("question", "导出完成", export_question(1, out / "names.xlsx"));
        }
        const std::vector<QString> shown = boxes();
        EXPECT_EQ(QStringList(shown.begin(), shown.end()), expected);
        dialogs->choices.clear();
    }
}

TEST_F(WorkbookExportTest, AFolderThatCannotBeWrittenIsReportedWithThePathAndReason) {
    TempFolder folder({"a.txt"});
    TempFolder out({"locked/"});
    ASSERT_EQ(chmod((out / "locked").c_str(), 0555), 0);
    for (const char* file_name : {"names.xlsx", "names.csv"}) {
        SCOPED_TRACE(file_name);
        forget_boxes();
        const auto file = out / "locked" / file_name;
        {
            // The work's thread starts with the capabilities of this one.
            WithoutDacOverride obey_permissions;
            export_to(folder.path(), {0, true}, file);
        }
        EXPECT_EQ(boxes(), (std::vector<QString>{box("error", "错误", "导出失败：" + q(file) + "：没有写入权限")}));
        EXPECT_TRUE(std_fs::is_empty(out / "locked"));
    }
}

TEST_F(WorkbookExportTest, CancellingTheWriteLeavesNoFile) {
    TempFolder folder;
    for (int i = 0; i < 300; ++i) folder.add("photo" + std::to_string(i) + ".jpg");
    TempFolder out;
    for (const char* file_name : {"names.xlsx", "names.csv"}) {
        SCOPED_TRACE(file_name);
        forget_boxes();
        dialogs->choices.clear();
        QString title;
        QString count;
        QTimer cancel;
        QObject::connect(&cancel, &QTimer::timeout, [&] {
            QWidget* dialog = shown_progress_dialog();
            if (!dialog) return;
            title = dialog->findChild<QLabel*>("progress_what")->text();
            count = dialog->findChild<QLabel*>("progress_count")->text();
            progress_cancel_button()->click();
            cancel.stop();
        });
        cancel.start(20);
        {
            // Each row takes 10 ms more: the write lasts three seconds unless cancelled.
            SlowOperations slow(10ms);
            export_to(folder.path(), {0, true}, out / file_name);
        }
        EXPECT_EQ(title, "正在导出…");
        EXPECT_TRUE(count.endsWith(" / 300")) << count.toStdString();
        EXPECT_EQ(boxes(), (std::vector<QString>{box("information", "提示", "已取消导出，没有写入任何文件。")}));
        EXPECT_TRUE(out.names().empty());
    }
}

// A cell is XML text and cannot hold bytes that are not UTF-8: the box says how many names will not
// come back as they are. CSV keeps them byte for byte.
TEST_F(WorkbookExportTest, NamesThatAreNotUtf8AreCountedAndKeptByCsv) {
    TempFolder folder({"bad\xFF.txt", "also\xE4\xB8.txt", "ok.txt"});
    const auto xlsx = scratch / "names.xlsx";
    export_to(folder.path(), {0, true}, xlsx, true);
    const QString note =
        "\n其中 2 个名称含有不是 UTF-8 的字节，Excel 单元格无法原样保存，已用“�”代替：导入后这些行找不到原来的项目"
        "（导出为 CSV 可保留原样）。";
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().front(), box("question", "导出完成", export_question(3, xlsx, note)));
    await_matches([] {});
    EXPECT_EQ(matches(), (std::vector<QString>{"未找到", "未找到", "ok.txt"}));

    forget_boxes();
    const auto csv = scratch / "names.csv";
    export_to(folder.path(), {0, true}, csv, true);
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().front(), box("question", "导出完成", export_question(3, csv)));
    await_matches([] {});
    for (const auto& match : matches()) EXPECT_NE(match, "未找到");
}

struct RefusalCase {
    const char* name;
    // The folder field's text, from the test's folder; null leaves the field empty.
    const char* folder;
    std::optional<Choice> choice;
    const char* file;  // the save picker's answer; null cancels it
    QString kind;      // the one box shown, or empty for none
    QString title;
    QString text;  // "{folder}" and "{file}" stand for the paths
};

// Every export that ends before a file is written says why, or nothing when the user cancelled, and
// leaves the folder as it was.
TEST_F(WorkbookExportTest, ExportsThatEndWithoutAFile) {
    TempFolder folder({"a.txt", "sub/", "empty/", "empty/.hidden", "locked/", "locked/b.txt"});
    ASSERT_EQ(chmod((folder / "locked").c_str(), 0), 0);
    TempFolder out;
    const RefusalCase cases[] = {
        {"no folder", nullptr, Choice{0, true}, "names.xlsx", "warning", "警告", "请先选择目标文件夹"},
        {"missing folder", "missing", Choice{0, true}, "names.xlsx", "error", "错误", "目标文件夹不存在：{folder}"},
        {"a file, not a folder", "a.txt", Choice{0, true}, "names.xlsx", "error", "错误", "目标文件夹不存在：{folder}"},
        {"folder that cannot be read", "locked", Choice{0, true}, "names.xlsx", "error", "错误",
         "无法读取目标文件夹：{folder}：没有权限（Permission denied）"},
        {"choice cancelled", "", std::nullopt, "names.xlsx", "", "", ""},
        {"no files", "sub", Choice{0, true}, "names.xlsx", "information", "提示", "目标文件夹中没有可导出的文件。"},
        {"no folders", "sub", Choice{1, true}, "names.xlsx", "information", "提示", "目标文件夹中没有可导出的文件夹。"},
        {"only hidden entries, skipped", "empty", Choice{2, true}, "names.xlsx", "information", "提示",
         "目标文件夹中没有可导出的项目。"},
        {"save cancelled", "", Choice{0, true}, nullptr, "", "", ""},
        {"neither .xlsx nor .csv", "", Choice{0, true}, "names.txt", "warning", "警告",
         "请以 .xlsx 或 .csv 为扩展名保存：{file}"},
    };
    const std::vector<std::string> before = folder.snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forget_boxes();
        dialogs->chosen.clear();
        dialogs->answers.clear();
        const std_fs::path typed = c.folder && *c.folder ? folder / c.folder : folder.path();
        page->set_folder(c.folder ? q(typed) : QString());
        dialogs->chosen.push_back(c.choice);
        if (c.file) dialogs->answers.emplace_back(q(out / c.file));
        {
            WithoutDacOverride obey_permissions;
            export_button()->click();
        }
        std::vector<QString> expected;
        if (!c.kind.isEmpty()) {
            QString text = c.text;
            text.replace("{folder}", q(typed));
            if (c.file) text.replace("{file}", q(out / c.file));
            expected.push_back(box(c.kind, c.title, text));
        }
        EXPECT_EQ(boxes(), expected);
        EXPECT_TRUE(out.names().empty());
    }
    EXPECT_EQ(folder.snapshot(), before);
    ASSERT_EQ(chmod((folder / "locked").c_str(), 0755), 0);
}

TEST_F(WorkbookExportTest, TheRunsResultExportsAsTheHistoryWindowExportsARun) {
    TempFolder folder({"a.txt", "b.txt"});
    import_rules({{"a.txt", "x.txt"}, {"b.txt", "bad/name"}});
    page->set_folder(q(folder.path()));
    auto* export_result = page->findChild<QPushButton*>("t3_export_result");
    ASSERT_NE(export_result, nullptr);
    EXPECT_EQ(export_result->text(), "导出结果…");
    EXPECT_FALSE(export_result->isEnabled());
    click("开始重命名");
    ASSERT_TRUE(export_result->isEnabled());

    forget_boxes();
    dialogs->pickers.clear();
    dialogs->answers.emplace_back(q(scratch / "result.xlsx"));
    export_result->click();
    ASSERT_EQ(dialogs->pickers.size(), 1u);
    EXPECT_EQ(dialogs->pickers[0].filter, "Excel 工作簿 (*.xlsx);;CSV 文件 (*.csv)");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(boxes()[0].startsWith("information|完成|已导出 2 项：\n" + q(scratch / "result.xlsx"))) << boxes()[0].toStdString();

    // Columns A to D; the first two are the rules of the run, the failed one included.
    const spreadsheet::Sheet sheet = spreadsheet::read_first_sheet(scratch / "result.xlsx");
    EXPECT_EQ(sheet.column_count, 4u);
    EXPECT_EQ(text_rows(sheet), (Rows{{"a.txt", "x.txt"}, {"b.txt", "bad/name"}}));
}
