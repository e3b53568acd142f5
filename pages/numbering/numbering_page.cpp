#include "pages/numbering/numbering_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileSystemWatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "gui/drop_target.h"
#include "gui/folder_drop.h"
#include "gui/key_release_filter.h"
#include "gui/qt_text.h"
#include "gui/run_texts.h"
#include "pages/numbering/line_text_view.h"

namespace {

// Keeps `left` pixels before and `right` pixels after the widget, like a padding on both sides.
void add_padded(QHBoxLayout* row, QWidget* widget, int left, int right) {
    if (left > 0) row->addSpacing(left);
    row->addWidget(widget);
    if (right > 0) row->addSpacing(right);
}

QHBoxLayout* tight_row() {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

// A field is announced by the name of its label; without one, a screen reader would take the title of
// the group around it, which is the same for every field of "参数".
QLineEdit* line_edit(QWidget* parent, const char* object_name, const QString& accessible_name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(object_name));
    field->setAccessibleName(accessible_name);
    return field;
}

// A field as wide as `chars` digits of its font, plus its frame and QLineEdit's fixed two-pixel inner
// margin on each side.
void set_width_in_chars(QLineEdit* field, int chars) {
    constexpr int line_edit_inner_margins = 2 * 2;
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 2 * frame +
                         line_edit_inner_margins);
}

template <typename Button>
Button* button(QWidget* parent, const QString& text, const char* object_name) {
    auto* b = new Button(text, parent);
    b->setAccessibleName(text);
    if (object_name) b->setObjectName(QString::fromLatin1(object_name));
    return b;
}

}  // namespace

NumberingPage::NumberingPage(Dialogs& dialogs, std::filesystem::path journal_folder, QWidget* parent)
    : QWidget(parent), dialogs_(&dialogs), runs_(this, std::move(journal_folder)) {
    setObjectName(QStringLiteral("tab1"));
    auto* page = new QVBoxLayout(this);
    // Each block keeps 8 pixels on every side, so neighbouring blocks stand 16 apart.
    page->setContentsMargins(8, 8, 8, 8);
    page->setSpacing(16);

    auto* folder_group = new QGroupBox(QStringLiteral("目标文件夹（可拖入）"), this);
    auto* folder_row = new QHBoxLayout(folder_group);
    folder_row->setContentsMargins(10, 10, 10, 10);
    folder_row->setSpacing(0);
    entry_ = line_edit(folder_group, "t1_entry", QStringLiteral("目标文件夹"));
    setFocusProxy(entry_);
    folder_row->addWidget(entry_, 1);
    auto* browse_button = button<QPushButton>(folder_group, QStringLiteral("浏览..."), nullptr);
    add_padded(folder_row, browse_button, 6, 6);
    page->addWidget(folder_group);

    auto* params_group = new QGroupBox(QStringLiteral("参数"), this);
    auto* params = new QVBoxLayout(params_group);
    params->setContentsMargins(10, 10, 10, 10);
    params->setSpacing(4);

    auto* row1 = tight_row();
    row1->addWidget(new QLabel(QStringLiteral("处理对象："), params_group));
    file_button_ = button<QRadioButton>(params_group, QStringLiteral("文件"), "t1_target_file");
    dir_button_ = button<QRadioButton>(params_group, QStringLiteral("文件夹"), "t1_target_dir");
    auto* target_group = new QButtonGroup(params_group);
    target_group->setObjectName(QStringLiteral("t1_target"));
    target_group->addButton(file_button_);
    target_group->addButton(dir_button_);
    file_button_->setChecked(true);
    add_padded(row1, file_button_, 0, 12);
    add_padded(row1, dir_button_, 0, 12);
    pad_zero_box_ = button<QCheckBox>(params_group, QStringLiteral("补零"), "t1_pad_zero");
    pad_zero_box_->setChecked(true);
    add_padded(row1, pad_zero_box_, 12, 12);
    row1->addWidget(new QLabel(QStringLiteral("数字位数："), params_group));
    digits_field_ = line_edit(params_group, "t1_digits", QStringLiteral("数字位数"));
    digits_field_->setText(QStringLiteral("3"));
    set_width_in_chars(digits_field_, 6);
    row1->addWidget(digits_field_);
    skip_hidden_box_ = button<QCheckBox>(params_group, QStringLiteral("跳过隐藏项目"), "t1_skip_hidden");
    add_padded(row1, skip_hidden_box_, 12, 0);
    row1->addStretch(1);
    params->addLayout(row1);

    auto* row2 = tight_row();
    row2->addWidget(new QLabel(QStringLiteral("前缀（可选）："), params_group));
    prefix_field_ = line_edit(params_group, "t1_prefix", QStringLiteral("前缀（可选）"));
    row2->addWidget(prefix_field_, 1);
    params->addLayout(row2);

    auto* row3 = tight_row();
    use_ext_filter_box_ =
        button<QCheckBox>(params_group, QStringLiteral("按类型筛选（仅对文件生效）"), "t1_use_ext_filter");
    row3->addWidget(use_ext_filter_box_);
    add_padded(row3, new QLabel(QStringLiteral("后缀："), params_group), 12, 0);
    ext_field_ = line_edit(params_group, "t1_ext", QStringLiteral("后缀"));
    set_width_in_chars(ext_field_, 10);
    row3->addWidget(ext_field_);
    auto* ext_example = new QLabel(QStringLiteral("示例：mp4 / mp3；*或留空=全部"), params_group);
    ext_field_->setAccessibleDescription(ext_example->text());
    add_padded(row3, ext_example, 8, 8);
    row3->addStretch(1);
    params->addLayout(row3);

    auto* row4 = tight_row();
    remove_enable_box_ = button<QCheckBox>(params_group, QStringLiteral("去除标题中的内容"), "t1_remove_enable");
    row4->addWidget(remove_enable_box_);
    remove_text_field_ = line_edit(params_group, "t1_remove_text", remove_enable_box_->text());
    set_width_in_chars(remove_text_field_, 40);
    add_padded(row4, remove_text_field_, 8, 8);
    auto* remove_hint = new QLabel(QStringLiteral("多个用逗号分隔，例如：拷贝, 副本"), params_group);
    remove_text_field_->setAccessibleDescription(remove_hint->text());
    add_padded(row4, remove_hint, 6, 6);
    row4->addStretch(1);
    params->addLayout(row4);
    page->addWidget(params_group);

    auto* preview_group = new QGroupBox(QStringLiteral("重命名预览"), this);
    auto* preview_box = new QVBoxLayout(preview_group);
    preview_box->setContentsMargins(8, 8, 8, 8);
    preview_ = new LineTextView(preview_group);
    preview_->setObjectName(QStringLiteral("t1_preview"));
    preview_->setAccessibleName(QStringLiteral("重命名预览"));
    preview_box->addWidget(preview_);
    page->addWidget(preview_group, 1);

    auto* buttons = tight_row();
    auto* random_button = button<QPushButton>(this, QStringLiteral("随机重命名"), nullptr);
    auto* start_button = button<QPushButton>(this, QStringLiteral("开始重命名"), nullptr);
    undo_button_ = button<QPushButton>(this, qstring_from_utf8(undo_button_text), "t1_undo");
    undo_button_->setEnabled(false);
    buttons->addWidget(random_button);
    buttons->addStretch(1);
    buttons->addWidget(undo_button_);
    buttons->addSpacing(6);
    buttons->addWidget(start_button);
    page->addLayout(buttons);

    refresh_timer_ = new QTimer(this);
    refresh_timer_->setObjectName(QStringLiteral("t1_refresh_timer"));
    refresh_timer_->setSingleShot(true);
    refresh_timer_->setInterval(200);

    folder_watcher_ = new QFileSystemWatcher(this);
    connect(folder_watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        forget_listing();
        refresh_timer_->start();
    });

    const auto refresh_preview = [this] { refresh(); };
    const auto refresh_after_pause = [this] { refresh_timer_->start(); };
    connect(refresh_timer_, &QTimer::timeout, this, refresh_preview);
    connect(browse_button, &QPushButton::clicked, this, [this] { browse(); });
    connect(entry_, &QLineEdit::textEdited, this, refresh_after_pause);
    connect(entry_, &QLineEdit::returnPressed, this, refresh_preview);
    connect(file_button_, &QRadioButton::clicked, this, refresh_preview);
    connect(dir_button_, &QRadioButton::clicked, this, refresh_preview);
    connect(pad_zero_box_, &QCheckBox::clicked, this, refresh_preview);
    connect(skip_hidden_box_, &QCheckBox::clicked, this, refresh_preview);
    connect(use_ext_filter_box_, &QCheckBox::clicked, this, refresh_preview);
    connect(remove_enable_box_, &QCheckBox::clicked, this, refresh_preview);
    connect(remove_text_field_, &QLineEdit::textEdited, this, refresh_after_pause);
    new KeyReleaseFilter(digits_field_, refresh_preview);
    new KeyReleaseFilter(prefix_field_, refresh_preview);
    new KeyReleaseFilter(ext_field_, refresh_preview);
    connect(random_button, &QPushButton::clicked, this, [this] { random_start(); });
    connect(start_button, &QPushButton::clicked, this, [this] { rename(); });
    connect(undo_button_, &QPushButton::clicked, this, [this] { undo_last_run(); });
    auto* undo_shortcut = new QShortcut(QKeySequence::Undo, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(undo_shortcut, &QShortcut::activated, this, [this] { undo_last_run(); });

    install_drop_targets(*this, {{entry_, [this](const QMimeData& data) { on_folder_drop(data); }}});
}

void NumberingPage::set_dialogs(Dialogs& dialogs) { dialogs_ = &dialogs; }

void NumberingPage::on_folder_drop(const QMimeData& data) {
    if (const auto folder = dropped_folder(data, *dialogs_)) {
        entry_->setText(*folder);
        refresh();
    }
}

QString NumberingPage::folder() const { return entry_->text(); }
QString NumberingPage::prefix() const { return prefix_field_->text(); }
QString NumberingPage::digits() const { return digits_field_->text(); }
QString NumberingPage::target() const {
    return dir_button_->isChecked() ? QStringLiteral("dir") : QStringLiteral("file");
}
bool NumberingPage::pad_zero() const { return pad_zero_box_->isChecked(); }
bool NumberingPage::use_ext_filter() const { return use_ext_filter_box_->isChecked(); }
QString NumberingPage::ext() const { return ext_field_->text(); }
bool NumberingPage::remove_enable() const { return remove_enable_box_->isChecked(); }
QString NumberingPage::remove_text() const { return remove_text_field_->text(); }
bool NumberingPage::skip_hidden() const { return skip_hidden_box_->isChecked(); }
