#include "app/file_renamer_app.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "app/key_release_filter.h"
#include "engine/name_rules.h"

namespace {

constexpr int page_margin = 8;
constexpr int group_padding = 10;

QPushButton* make_button(const QString& text, const char* object_name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(object_name));
    button->setAccessibleName(text);
    return button;
}

template <typename Button>
Button* make_toggle(const QString& text, const char* object_name, QWidget* parent) {
    auto* button = new Button(text, parent);
    button->setObjectName(QString::fromLatin1(object_name));
    button->setAccessibleName(text);
    return button;
}

int width_of_characters(const QWidget* widget, int characters) {
    return QFontMetrics(widget->font()).horizontalAdvance(QLatin1Char('0')) * characters;
}

// A titled group holding one path field that stretches and its "浏览..." button.
QGroupBox* make_path_group(const QString& title, QLineEdit*& entry, const char* entry_name, QPushButton*& browse,
                           const char* browse_name, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(group_padding, group_padding, group_padding, group_padding);
    row->setSpacing(0);
    entry = new QLineEdit(group);
    entry->setObjectName(QString::fromLatin1(entry_name));
    row->addWidget(entry, 1);
    row->addSpacing(6);
    browse = make_button(QStringLiteral("浏览..."), browse_name, group);
    row->addWidget(browse);
    row->addSpacing(6);
    return group;
}

// Each row of the settings group keeps `gap` above and below it.
QHBoxLayout* add_row(QVBoxLayout* rows, int gap) {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    rows->addSpacing(gap);
    rows->addLayout(row);
    rows->addSpacing(gap);
    return row;
}

}  // namespace

void FileRenamerApp::_init_tab_custom() {
    tab2 = new QWidget(nb);
    tab2->setObjectName(QStringLiteral("tab2"));
    auto* page = new QVBoxLayout(tab2);
    page->setContentsMargins(page_margin, page_margin, page_margin, page_margin);
    page->setSpacing(0);

    QPushButton* browse = nullptr;
    page->addWidget(make_path_group(QStringLiteral("目标文件夹（可拖入）"), t2_entry, "t2_entry", browse, "t2_browse", tab2));
    // The output group keeps no gap of its own above it, only the source group's below.
    page->addSpacing(page_margin);
    QPushButton* browse_output = nullptr;
    page->addWidget(make_path_group(QStringLiteral("输出目录（留空时自动输出到源文件夹下的“重命名结果”）"), t2_output_entry,
                                    "t2_output_entry", browse_output, "t2_browse_output", tab2));
    page->addSpacing(2 * page_margin);

    auto* settings = new QGroupBox(QStringLiteral("参数"), tab2);
    auto* rows = new QVBoxLayout(settings);
    rows->setContentsMargins(group_padding, group_padding, group_padding, group_padding);
    rows->setSpacing(0);

    QHBoxLayout* target_row = add_row(rows, 4);
    target_row->addWidget(new QLabel(QStringLiteral("处理对象："), settings));
    auto* files = make_toggle<QRadioButton>(QStringLiteral("文件"), "t2_target_file", settings);
    auto* folders = make_toggle<QRadioButton>(QStringLiteral("文件夹"), "t2_target_dir", settings);
    t2_target = new QButtonGroup(settings);
    t2_target->setObjectName(QStringLiteral("t2_target"));
    t2_target->addButton(files, static_cast<int>(engine::TargetKind::file));
    t2_target->addButton(folders, static_cast<int>(engine::TargetKind::dir));
    files->setChecked(true);
    target_row->addWidget(files);
    target_row->addSpacing(12);
    target_row->addWidget(folders);
    target_row->addSpacing(12);
    target_row->addStretch(1);

    QHBoxLayout* filter_row = add_row(rows, 4);
    t2_use_ext_filter = make_toggle<QCheckBox>(QStringLiteral("按类型筛选（仅对文件生效）"), "t2_use_ext_filter", settings);
    filter_row->addWidget(t2_use_ext_filter);
    filter_row->addSpacing(12);
    filter_row->addWidget(new QLabel(QStringLiteral("后缀："), settings));
    t2_ext = new QLineEdit(settings);
    t2_ext->setObjectName(QStringLiteral("t2_ext"));
    t2_ext->setFixedWidth(width_of_characters(t2_ext, 10) + 2 * page_margin);
    filter_row->addWidget(t2_ext);
    filter_row->addSpacing(8);
    filter_row->addWidget(new QLabel(QStringLiteral("示例：mp4 / mp3；*或留空=全部"), settings));
    filter_row->addSpacing(8);
    filter_row->addStretch(1);

    QHBoxLayout* options_row = add_row(rows, 4);
    t2_partial_rename =
        make_toggle<QCheckBox>(QStringLiteral("新名称数量少于原对象时，只改前面对应数量"), "t2_partial_rename", settings);
    t2_partial_rename->setChecked(true);
    options_row->addWidget(t2_partial_rename);
    options_row->addSpacing(16);
    t2_copy_from_single =
        make_toggle<QCheckBox>(QStringLiteral("单个源文件按名称列表批量复制命名"), "t2_copy_from_single", settings);
    options_row->addWidget(t2_copy_from_single);
    options_row->addStretch(1);

    QHBoxLayout* note_row = add_row(rows, 2);
    auto* note = new QLabel(
        QStringLiteral("说明：处理结果写入输出目录，原文件夹保持原名称不变；勾选“批量复制命名”后，只取第1个文件作为源。"), settings);
    note->setObjectName(QStringLiteral("t2_note"));
    QPalette grey = note->palette();
    grey.setColor(QPalette::WindowText, QColor(0x66, 0x66, 0x66));
    note->setPalette(grey);
    note_row->addWidget(note);
    note_row->addStretch(1);
    page->addWidget(settings);
    page->addSpacing(2 * page_margin);

    auto* lists = new QHBoxLayout;
    lists->setSpacing(0);
    t2_list_model = new QStringListModel(tab2);
    t2_list = new QListView(tab2);
    t2_list->setObjectName(QStringLiteral("t2_list"));
    t2_list->setAccessibleName(QStringLiteral("当前名称"));
    t2_list->setModel(t2_list_model);
    t2_list->setUniformItemSizes(true);
    t2_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t2_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t2_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t2_list->setFixedWidth(width_of_characters(t2_list, 40) + 2 * t2_list->frameWidth());
    lists->addWidget(t2_list);
    t2_new_text = new QPlainTextEdit(tab2);
    t2_new_text->setObjectName(QStringLiteral("t2_new_text"));
    t2_new_text->setAccessibleName(QStringLiteral("新名称（每行一个）"));
    t2_new_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    t2_new_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t2_new_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lists->addWidget(t2_new_text, 1);
    page->addLayout(lists, 1);
    page->addSpacing(2 * page_margin);

    auto* buttons = new QHBoxLayout;
    auto* copy_old = make_button(QStringLiteral("复制原文件名"), "t2_copy_old", tab2);
    auto* apply = make_button(QStringLiteral("开始重命名"), "t2_apply", tab2);
    buttons->addWidget(copy_old);
    buttons->addStretch(1);
    buttons->addWidget(apply);
    page->addLayout(buttons);

    // A click on the radio button already chosen reloads as well; `clicked` fires for it, `toggled` would not.
    QObject::connect(browse, &QPushButton::clicked, root, [this] { _t2_browse(); });
    QObject::connect(browse_output, &QPushButton::clicked, root, [this] { _t2_browse_output(); });
    QObject::connect(files, &QRadioButton::clicked, root, [this] { _t2_load(); });
    QObject::connect(folders, &QRadioButton::clicked, root, [this] { _t2_load(); });
    QObject::connect(t2_use_ext_filter, &QCheckBox::clicked, root, [this] { _t2_load(); });
    new KeyReleaseFilter(t2_ext, [this] { _t2_load(); });
    QObject::connect(copy_old, &QPushButton::clicked, root, [this] { _t2_copy_old(); });
    QObject::connect(apply, &QPushButton::clicked, root, [this] { _t2_apply(); });

    nb->addTab(tab2, QStringLiteral("自定义批量重命名"));
}
