#include "app/file_renamer_app.h"

#include <filesystem>
#include <string_view>
#include <variant>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QStringListModel>
#include <QTextDocument>

#include "engine/file_system.h"
#include "engine/name_rules.h"
#include "engine/unicode_text.h"
#include "pages/name_list/copy_error_text.h"
#include "pages/name_list/name_list_pass.h"
#include "pages/name_list/new_name_list.h"
#include "pages/name_list/pass_summary.h"

namespace {

namespace std_fs = std::filesystem;

// Names and paths are bytes; Qt text is only what the widgets show and take.
std::string to_bytes(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

QString from_bytes(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string trimmed(const QString& text) { return engine::text::trim(to_bytes(text)); }

QString error_title() { return QStringLiteral("错误"); }

}  // namespace

QString FileRenamerApp::t2_folder() const { return t2_entry->text(); }

QString FileRenamerApp::t2_output_folder() const { return t2_output_entry->text(); }

void FileRenamerApp::_t2_browse() {
    const auto folder = dialogs().pick_folder(QStringLiteral("选择目标文件夹"));
    if (!folder) return;
    t2_entry->setText(*folder);
    _t2_load();
}

void FileRenamerApp::_t2_browse_output() {
    const auto folder = dialogs().pick_folder(QStringLiteral("选择输出目录"));
    if (folder) t2_output_entry->setText(*folder);
}

QString FileRenamerApp::_t2_get_output_folder() {
    const std::string output = trimmed(t2_output_folder());
    const std_fs::path folder = output.empty() ? std_fs::path(trimmed(t2_folder())) / "重命名结果" : std_fs::path(output);
    std_fs::create_directories(folder);
    return from_bytes(folder.string());
}

std::optional<QString> FileRenamerApp::_t2_list_source() {
    const std::string folder = trimmed(t2_folder());
    const auto target = static_cast<engine::TargetKind>(t2_target->checkedId());
    std::optional<std::string> filter;
    if (t2_use_ext_filter->isChecked() && target == engine::TargetKind::file) {
        filter = engine::text::to_lower(std::string_view(trimmed(t2_ext->text())));
    }

    _t2_old_names.clear();
    t2_list_model->setStringList({});
    if (folder.empty() || !engine::fs::is_existing_folder(folder)) return std::nullopt;
    try {
        _t2_old_names = engine::list_items(folder, target, filter ? std::optional<std::string_view>(*filter) : std::nullopt);
    } catch (const std_fs::filesystem_error& e) {
        return QStringLiteral("无法读取文件夹内容：") + from_bytes(name_list::describe_error(e.path1(), e.code()));
    }
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(_t2_old_names.size()));
    for (const auto& name : _t2_old_names) rows.append(from_bytes(name));
    t2_list_model->setStringList(rows);
    t2_new_text->clear();
    return std::nullopt;
}

void FileRenamerApp::_t2_load() {
    if (const auto failure = _t2_list_source()) dialogs().error(error_title(), *failure);
}

void FileRenamerApp::_t2_copy_old() {
    std::string joined;
    for (std::size_t i = 0; i < _t2_old_names.size(); ++i) {
        if (i > 0) joined += '\n';
        joined += _t2_old_names[i];
    }
    t2_new_text->setPlainText(from_bytes(joined));
}

void FileRenamerApp::_t2_apply() {
    const std::string source = trimmed(t2_folder());
    if (source.empty() || !engine::fs::is_existing_folder(source)) {
        dialogs().error(error_title(), QStringLiteral("请先选择有效的目标文件夹。"));
        return;
    }
    QString output;
    try {
        output = _t2_get_output_folder();
    } catch (const std_fs::filesystem_error& e) {
        dialogs().error(error_title(),
                        QStringLiteral("创建输出目录失败：") + from_bytes(name_list::describe_error(e.path1(), e.code())));
        return;
    }

    // The raw text keeps every character as typed; toPlainText() would turn a no-break space inside a name
    // into a plain space.
    const name_list::PassRequest request{
        .source_folder = source,
        .output_folder = to_bytes(output),
        .item_names = _t2_old_names,
        .new_names = name_list::parse_new_names(to_bytes(t2_new_text->document()->toRawText())),
        .target = static_cast<engine::TargetKind>(t2_target->checkedId()),
        .partial_rename = t2_partial_rename->isChecked(),
        .copy_from_single = t2_copy_from_single->isChecked(),
    };
    const auto outcome = name_list::run_pass(request);
    if (const auto* refusal = std::get_if<name_list::PassRefusal>(&outcome)) {
        dialogs().error(error_title(), from_bytes(refusal->message));
        return;
    }
    const auto& result = std::get<name_list::PassResult>(outcome);

    const auto listing_failure = _t2_list_source();
    const QString summary = from_bytes(name_list::pass_summary(request, result));
    if (name_list::pass_succeeded(result)) {
        dialogs().information(QStringLiteral("完成"), summary);
    } else {
        dialogs().warning(QStringLiteral("结果"), summary);
    }
    if (listing_failure) dialogs().error(error_title(), *listing_failure);
}
