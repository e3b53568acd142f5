#include "app/file_renamer_app.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "app/key_release_filter.h"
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

QLineEdit* line_edit(QWidget* parent, const char* object_name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(object_name));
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

void FileRenamerApp::_init_tab_prefix() {
    tab1 = new QWidget(nb);
    tab1->setObjectName(QStringLiteral("tab1"));
    auto* page = new QVBoxLayout(tab1);
    // Each block keeps 8 pixels on every side, so neighbouring blocks stand 16 apart.
    page->setContentsMargins(8, 8, 8, 8);
    page->setSpacing(16);

    auto* folder_group = new QGroupBox(QStringLiteral("目标文件夹（可拖入）"), tab1);
    auto* folder_row = new QHBoxLayout(folder_group);
    folder_row->setContentsMargins(10, 10, 10, 10);
    folder_row->setSpacing(0);
    t1_entry = line_edit(folder_group, "t1_entry");
    folder_row->addWidget(t1_entry, 1);
    auto* browse = button<QPushButton>(folder_group, QStringLiteral("浏览..."), nullptr);
    add_padded(folder_row, browse, 6, 6);
    page->addWidget(folder_group);

    auto* params_group = new QGroupBox(QStringLiteral("参数"), tab1);
    auto* params = new QVBoxLayout(params_group);
    params->setContentsMargins(10, 10, 10, 10);
    params->setSpacing(4);

    auto* row1 = tight_row();
    row1->addWidget(new QLabel(QStringLiteral("处理对象："), params_group));
    t1_file_button = button<QRadioButton>(params_group, QStringLiteral("文件"), "t1_target_file");
    t1_dir_button = button<QRadioButton>(params_group, QStringLiteral("文件夹"), "t1_target_dir");
    auto* target_group = new QButtonGroup(params_group);
    target_group->setObjectName(QStringLiteral("t1_target"));
    target_group->addButton(t1_file_button);
    target_group->addButton(t1_dir_button);
    t1_file_button->setChecked(true);
    add_padded(row1, t1_file_button, 0, 12);
    add_padded(row1, t1_dir_button, 0, 12);
    t1_pad_zero_box = button<QCheckBox>(params_group, QStringLiteral("补零"), "t1_pad_zero");
    t1_pad_zero_box->setChecked(true);
    add_padded(row1, t1_pad_zero_box, 12, 12);
    row1->addWidget(new QLabel(QStringLiteral("数字位数："), params_group));
    t1_digits_field = line_edit(params_group, "t1_digits");
    t1_digits_field->setText(QStringLiteral("3"));
    set_width_in_chars(t1_digits_field, 6);
    row1->addWidget(t1_digits_field);
    row1->addStretch(1);
    params->addLayout(row1);

    auto* row2 = tight_row();
    row2->addWidget(new QLabel(QStringLiteral("前缀（可选）："), params_group));
    t1_prefix_field = line_edit(params_group, "t1_prefix");
    row2->addWidget(t1_prefix_field, 1);
    params->addLayout(row2);

    auto* row3 = tight_row();
    t1_use_ext_filter_box = button<QCheckBox>(params_group, QStringLiteral("按类型筛选（仅对文件生效）"), "t1_use_ext_filter");
    row3->addWidget(t1_use_ext_filter_box);
    add_padded(row3, new QLabel(QStringLiteral("后缀："), params_group), 12, 0);
    t1_ext_field = line_edit(params_group, "t1_ext");
    set_width_in_chars(t1_ext_field, 10);
    row3->addWidget(t1_ext_field);
    add_padded(row3, new QLabel(QStringLiteral("示例：mp4 / mp3；*或留空=全部"), params_group), 8, 8);
    row3->addStretch(1);
    params->addLayout(row3);

    auto* row4 = tight_row();
    t1_remove_enable_box = button<QCheckBox>(params_group, QStringLiteral("去除标题中的内容"), "t1_remove_enable");
    row4->addWidget(t1_remove_enable_box);
    t1_remove_text_field = line_edit(params_group, "t1_remove_text");
    set_width_in_chars(t1_remove_text_field, 40);
    add_padded(row4, t1_remove_text_field, 8, 8);
    add_padded(row4, new QLabel(QStringLiteral("多个用逗号分隔，例如：拷贝, 副本"), params_group), 6, 6);
    row4->addStretch(1);
    params->addLayout(row4);
    page->addWidget(params_group);

    auto* preview_group = new QGroupBox(QStringLiteral("重命名预览"), tab1);
    auto* preview_box = new QVBoxLayout(preview_group);
    preview_box->setContentsMargins(8, 8, 8, 8);
    t1_preview = new LineTextView(preview_group);
    t1_preview->setObjectName(QStringLiteral("t1_preview"));
    t1_preview->setAccessibleName(QStringLiteral("重命名预览"));
    preview_box->addWidget(t1_preview);
    page->addWidget(preview_group, 1);

    auto* buttons = tight_row();
    auto* random = button<QPushButton>(tab1, QStringLiteral("随机重命名"), nullptr);
    auto* start = button<QPushButton>(tab1, QStringLiteral("开始重命名"), nullptr);
    buttons->addWidget(random);
    buttons->addStretch(1);
    buttons->addWidget(start);
    page->addLayout(buttons);

    // Typing in the folder field and both removal controls deliberately refresh nothing.
    const auto refresh = [this] { _t1_refresh(); };
    QObject::connect(browse, &QPushButton::clicked, root, [this] { _t1_browse(); });
    QObject::connect(t1_file_button, &QRadioButton::clicked, root, refresh);
    QObject::connect(t1_dir_button, &QRadioButton::clicked, root, refresh);
    QObject::connect(t1_pad_zero_box, &QCheckBox::clicked, root, refresh);
    QObject::connect(t1_use_ext_filter_box, &QCheckBox::clicked, root, refresh);
    new KeyReleaseFilter(t1_digits_field, refresh);
    new KeyReleaseFilter(t1_prefix_field, refresh);
    new KeyReleaseFilter(t1_ext_field, refresh);
    QObject::connect(random, &QPushButton::clicked, root, [this] { _t1_random_start(); });
    QObject::connect(start, &QPushButton::clicked, root, [this] { _t1_rename(); });

    nb->addTab(tab1, QStringLiteral("按前缀+数字重命名"));
}

QString FileRenamerApp::t1_folder() const { return t1_entry->text(); }
QString FileRenamerApp::t1_prefix() const { return t1_prefix_field->text(); }
QString FileRenamerApp::t1_digits() const { return t1_digits_field->text(); }
QString FileRenamerApp::t1_target() const {
    return t1_dir_button->isChecked() ? QStringLiteral("dir") : QStringLiteral("file");
}
bool FileRenamerApp::t1_pad_zero() const { return t1_pad_zero_box->isChecked(); }
bool FileRenamerApp::t1_use_ext_filter() const { return t1_use_ext_filter_box->isChecked(); }
QString FileRenamerApp::t1_ext() const { return t1_ext_field->text(); }
bool FileRenamerApp::t1_remove_enable() const { return t1_remove_enable_box->isChecked(); }
QString FileRenamerApp::t1_remove_text() const { return t1_remove_text_field->text(); }
