/*
 * Drives the Workbook page in a real main window by pressing its buttons and reading the preview's
 * model. An import goes from import_rules through import_file, which queues a path as a dialog
 * answer and then presses the button. The table readers look columns up by heading id and return
 * plain strings, in the same shape that box and row build for expectations. The raw dialogs
 * pointer is shared by the helpers and can be used only while the app keeps the object.
 */
#include "tests/pages/workbook/page_fixture.h"

#include <QDir>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTreeView>

namespace {

std::unique_ptr<RecordingDialogs> recording(RecordingDialogs*& keep) {
    auto dialogs = std::make_unique<RecordingDialogs>();
    keep = dialogs.get();
    return dialogs;
}

}  // namespace

// The model tester is built from tree(), which goes through page, so journals, window, app and
// page must stay declared before model_tester.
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
    // The answer is queued first because click() emits its signal before it returns.
    dialogs->answers.push_back(QString::fromStdString(path.string()));
    click("导入...");
}

namespace {

// Finds a column by the id its heading carries, wherever the column stands.
int column_of(const QAbstractItemModel& model, const QString& id) {
    for (int c = 0; c < model.columnCount(); ++c) {
        if (model.headerData(c, Qt::Horizontal, Qt::UserRole).toString() == id) return c;
    }
    // ADD_FAILURE does not end the test, so callers carry on with -1 as the column.
    ADD_FAILURE() << "no column " << id.toStdString();
    return -1;
}

std::vector<QString> column_cells(const QAbstractItemModel& model, const QString& id, int role = Qt::DisplayRole) {
    const int column = column_of(model, id);
    std::vector<QString> cells;
    for (int r = 0; r < model.rowCount(); ++r) cells.push_back(model.index(r, column).data(role).toString());
    return cells;
}

}  // namespace

std::vector<std::vector<QString>> WorkbookPageTest::table() const {
    const auto* model = tree()->model();
    std::vector<std::vector<QString>> out;
    const auto originals = column_cells(*model, "original");
    const auto new_names = column_cells(*model, "new");
    const auto statuses = column_cells(*model, "status");
    for (std::size_t r = 0; r < originals.size(); ++r) out.push_back({originals[r], new_names[r], statuses[r]});
    return out;
}

std::vector<QString> WorkbookPageTest::matches() const { return column_cells(*tree()->model(), "match"); }

std::vector<QString> WorkbookPageTest::status_tooltips() const {
    return column_cells(*tree()->model(), "status", Qt::ToolTipRole);
}

void WorkbookPageTest::await_matches(const std::function<void()>& act) {
    // The spy has to exist before act runs, or a signal emitted during act would be missed. wait()
    // reacts only to a new emission, hence the isEmpty check first.
    QSignalSpy shown(page, &WorkbookPage::matches_shown);
    act();
    if (shown.isEmpty()) {
        ASSERT_TRUE(shown.wait(30'000)) << "the forecast never showed";
    }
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
    // The grab shows the window as it stands, so the page's tab is brought to the front.
    app.nb->setCurrentWidget(page);
    window.grab().save(dir + "/" + name + ".png");
}

QString box(const QString& kind, const QString& title, const QString& text) { return kind + "|" + title + "|" + text; }

std::vector<QString> row(const QString& original, const QString& new_name, const QString& status) {
    return {original, new_name, status};
}
