/*
 * Implements the fixture that operates the Workbook page the way a user would, finding buttons by
 * their text and reading results from the preview's model. Dialogs are replaced by a recorder: a
 * test queues an answer, the click consumes it, and the boxes shown are read back afterwards.
 */
#include "tests/pages/workbook/page_fixture.h"

#include <QDir>
#include <QTabWidget>
#include <QTreeView>

namespace {

// Ownership goes to the caller, while keep retains a plain pointer for the tests. That pointer is
// valid only as long as the new owner keeps the object.
std::unique_ptr<RecordingDialogs> recording(RecordingDialogs*& keep) {
    auto dialogs = std::make_unique<RecordingDialogs>();
    keep = dialogs.get();
    return dialogs;
}

}  // namespace

// The model tester needs the tree, so app and page must be declared before it in the class. Fatal
// mode ends the run at the first broken model rule.
WorkbookPageTest::WorkbookPageTest()
    : model_tester(tree()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal) {
    app.set_dialogs(recording(dialogs));
    app.set_journal_folder(journals.path());
}

QPushButton* WorkbookPageTest::button(const QString& text) const {
    for (auto* b : page->findChildren<QPushButton*>()) {
        if (b->text() == text) return b;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

void WorkbookPageTest::click(const QString& text) const {
    if (auto* b = button(text)) b->click();
}

std::filesystem::path WorkbookPageTest::import_rules(const WorkbookRows& rows, WorkbookProducer producer,
                                                     const std::string& file_name) {
    const auto path = scratch / file_name;
    write_workbook(path, rows, producer);
    import_file(path);
    return path;
}

void WorkbookPageTest::import_file(const std::filesystem::path& path) {
    // The answer must be queued before the click, because the file dialog is asked for during it.
    dialogs->answers.push_back(QString::fromStdString(path.string()));
    click("导入...");
}

std::vector<std::vector<QString>> WorkbookPageTest::table() const {
    const auto* model = tree()->model();
    std::vector<std::vector<QString>> out;
    for (int r = 0; r < model->rowCount(); ++r) {
        std::vector<QString> cells;
        for (int c = 0; c < model->columnCount(); ++c) cells.push_back(model->index(r, c).data().toString());
        out.push_back(cells);
    }
    return out;
}

std::vector<QString> WorkbookPageTest::boxes() const {
    std::vector<QString> out;
    for (const auto& b : dialogs->boxes) out.push_back(box(b.kind, b.title, b.text));
    return out;
}

void WorkbookPageTest::save_screenshot(const QString& name) {
    const QString dir = qEnvironmentVariable("RENAMER_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    // The page has to be the current tab, or the picture would show another one.
    app.nb->setCurrentWidget(page);
    window.grab().save(dir + "/" + name + ".png");
}

QString box(const QString& kind, const QString& title, const QString& text) { return kind + "|" + title + "|" + text; }

std::vector<QString> row(const QString& original, const QString& new_name, const QString& status) {
    return {original, new_name, status};
}
