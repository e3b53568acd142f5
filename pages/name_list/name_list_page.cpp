#include "pages/name_list/name_list_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "engine/names/name_rules.h"
#include "gui/drop_target.h"
#include "gui/folder_drop.h"
#include "gui/form_widgets.h"
#include "gui/key_release_filter.h"
#include "gui/path_row.h"
#include "gui/qt_text.h"
#include "pages/name_list/lined_up_list.h"
#include "pages/name_list/new_names_editor.h"
#include "pages/name_list/pairing_model.h"

namespace {

constexpr int page_margin = 8;
constexpr int group_padding = 10;
constexpr int label_gap = 4;
// How long typing must pause before a long list shows its new pairing.
constexpr int pairing_pause_ms = 200;

// Each row of the settings group keeps `gap` above and below it.
QHBoxLayout* add_row(QVBoxLayout* rows, int gap) {
    // Made without a parent; addLayout() below hands it to `rows`. Gaps add up between neighbours:
    // two rows with a gap of 4 stand 8 pixels apart.
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    rows->addSpacing(gap);
    rows->addLayout(row);
    rows->addSpacing(gap);
    return row;
}

int width_of_characters(const QWidget* widget, int characters) {
    // Measured in zeros of the widget's current font: at 8 pixels a digit, 10 characters give 80.
    // Callers fix the width once, so a later font change does not adjust it.
    return QFontMetrics(widget->font()).horizontalAdvance(QLatin1Char('0')) * characters;
}

}  // namespace

NameListPage::NameListPage(Dialogs& dialogs, std::filesystem::path journal_folder, QWidget* parent)
    : QWidget(parent), dialogs_(&dialogs), journal_folder_(std::move(journal_folder)) {
    setObjectName(QStringLiteral("tab2"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(page_margin, page_margin, page_margin, page_margin);
    page->setSpacing(0);
    const PathRow source_row = make_path_row(
        {.title = tr("目标文件夹（可拖入）"),
         .field_name = "t2_entry",
         .field_accessible_name = tr("目标文件夹"),
         .button_name = "t2_browse",
         .button_accessible_name = tr("浏览源文件夹")},
        this, [this] { browse(); }, [this] { load(); });
    entry_ = source_row.field;
    page->addWidget(source_row.group);
    // The output group keeps no gap of its own above it, only the source group's below.
    page->addSpacing(page_margin);
    const PathRow output_row = make_path_row({.title = tr("输出目录（留空时自动输出到源文件夹下的“重命名结果”）"),
                                              .field_name = "t2_output_entry",
                                              .field_accessible_name = tr("输出目录"),
                                              .button_name = "t2_browse_output",
                                              .button_accessible_name = tr("浏览输出目录")},
                                             this, [this] { browse_output(); });
    output_entry_ = output_row.field;
    page->addWidget(output_row.group);
    page->addSpacing(2 * page_margin);
    page->addWidget(make_settings_group());
    page->addSpacing(2 * page_margin);
    page->addLayout(make_lists(), 1);
    page->addSpacing(2 * page_margin);
    page->addLayout(make_button_row());
    follow_changes();
    add_hints();
    std::vector<QWidget*> remembered{entry_, output_entry_, skip_hidden_, use_ext_filter_, ext_, partial_rename_,
                                     copy_from_single_};
    for (QAbstractButton* target : target_->buttons()) remembered.push_back(target);
    remembered_.emplace(std::move(remembered));
    // The output folder field takes no drops.
    install_drop_targets(*this, {{entry_, [this](const QMimeData& data) { on_folder_drop(data); }}});
    show_pairing();
}

QGroupBox* NameListPage::make_settings_group() {
    auto* settings = new QGroupBox(tr("参数"), this);
    auto* rows = new QVBoxLayout(settings);
    rows->setContentsMargins(group_padding, group_padding, group_padding, group_padding);
    rows->setSpacing(0);

    QHBoxLayout* target_row = add_row(rows, 4);
    // A Chinese label's full-width colon holds its own space before the control; an English one needs this.
    add_padded(target_row, new QLabel(tr("处理对象："), settings), 0, label_gap);
    auto* files = make_button<QRadioButton>(tr("文件"), "t2_target_file", settings);
    auto* folders = make_button<QRadioButton>(tr("文件夹"), "t2_target_dir", settings);
    target_ = new QButtonGroup(settings);
    target_->setObjectName(QStringLiteral("t2_target"));
    target_->addButton(files, static_cast<int>(engine::TargetKind::file));
    target_->addButton(folders, static_cast<int>(engine::TargetKind::dir));
    files->setChecked(true);
    add_padded(target_row, files, 0, 12);
    add_padded(target_row, folders, 0, 12);
    skip_hidden_ = make_button<QCheckBox>(tr("跳过隐藏项目"), "t2_skip_hidden", settings);
    target_row->addWidget(skip_hidden_);
    target_row->addStretch(1);

    QHBoxLayout* filter_row = add_row(rows, 4);
    use_ext_filter_ = make_button<QCheckBox>(tr("按类型筛选（仅对文件生效）"), "t2_use_ext_filter", settings);
    add_padded(filter_row, use_ext_filter_, 0, 12);
    add_padded(filter_row, new QLabel(tr("后缀："), settings), 0, label_gap);
    ext_ = make_field("t2_ext", tr("后缀"), settings);
    ext_->setFixedWidth(width_of_characters(ext_, 10) + 2 * page_margin);
    add_padded(filter_row, ext_, 0, 8);
    auto* ext_example = new QLabel(tr("示例：mp4 / mp3；*或留空=全部"), settings);
    ext_->setAccessibleDescription(ext_example->text());
    add_padded(filter_row, ext_example, 0, 8);
    filter_row->addStretch(1);

    QHBoxLayout* options_row = add_row(rows, 4);
    partial_rename_ =
        make_button<QCheckBox>(tr("新名称数量少于原对象时，只改前面对应数量"), "t2_partial_rename", settings);
    partial_rename_->setChecked(true);
    add_padded(options_row, partial_rename_, 0, 16);
    copy_from_single_ = make_button<QCheckBox>(tr("单个源文件按名称列表批量复制命名"), "t2_copy_from_single", settings);
    options_row->addWidget(copy_from_single_);
    options_row->addStretch(1);

    QHBoxLayout* note_row = add_row(rows, 2);
    auto* note = new QLabel(
        tr("说明：处理结果写入输出目录，原文件夹保持原名称不变；勾选“批量复制命名”后，只取第1个文件作为源。"),
        settings);
    note->setObjectName(QStringLiteral("t2_note"));
    QPalette grey = note->palette();
    grey.setColor(QPalette::WindowText, QColor(0x66, 0x66, 0x66));
    note->setPalette(grey);
    note_row->addWidget(note);
    note_row->addStretch(1);
    return settings;
}

QHBoxLayout* NameListPage::make_lists() {
    auto* lists = new QHBoxLayout;
    lists->setSpacing(0);
    new_text_ = new NewNamesEditor(qstring_from_utf8(words_.skipped), this);
    new_text_->setObjectName(QStringLiteral("t2_new_text"));
    new_text_->setAccessibleName(tr("新名称（每行一个）"));
    new_text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    new_text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    new_text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pairing_model_ = new PairingModel(this);
    list_ = new LinedUpList(new_text_, this);
    list_->setObjectName(QStringLiteral("t2_list"));
    list_->setAccessibleName(tr("当前名称"));
    list_->setModel(pairing_model_);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A row stands beside its line only while every line of the editor is as tall as the first: set in the
    // window's font, whose first family holds Latin and Chinese alike, a blank, a Latin and a Chinese line
    // are. The two take it explicitly, since widgets made under a window created before that font was set
    // keep the platform's own, in which Chinese comes from a taller fallback font.
    new_text_->setFont(QApplication::font());
    list_->setFont(QApplication::font());
    list_->setFixedWidth(width_of_characters(list_, 40) + 2 * list_->frameWidth());
    lists->addWidget(list_);
    lists->addWidget(new_text_, 1);
    // The editor was made first, for the list to line up with it; Tab still reads from left to right.
    setTabOrder(list_, new_text_);
    return lists;
}

QHBoxLayout* NameListPage::make_button_row() {
    auto* buttons = new QHBoxLayout;
    auto* copy_old_button = make_button<QPushButton>(tr("复制原文件名"), "t2_copy_old", this);
    auto* apply_button = make_button<QPushButton>(tr("开始重命名"), "t2_apply", this);
    connect(copy_old_button, &QPushButton::clicked, this, [this] { copy_old(); });
    connect(apply_button, &QPushButton::clicked, this, [this] { apply(); });
    buttons->addWidget(copy_old_button);
    temporary_note_ = new QLabel(this);
    temporary_note_->setObjectName(QStringLiteral("t2_temporary_note"));
    // The note takes what width the row leaves; it must never widen the page.
    temporary_note_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    temporary_note_->hide();
    buttons->addWidget(temporary_note_, 1);
    buttons->addStretch(1);
    buttons->addWidget(apply_button);
    return buttons;
}

void NameListPage::follow_changes() {
    // A click on the radio button already chosen reloads as well; `clicked` fires for it, `toggled` would not.
    for (QAbstractButton* toggle : target_->buttons())
        connect(toggle, &QAbstractButton::clicked, this, [this] { load(); });
    connect(skip_hidden_, &QCheckBox::clicked, this, [this] { load(); });
    connect(use_ext_filter_, &QCheckBox::clicked, this, [this] { load(); });
    new KeyReleaseFilter(ext_, [this] { load(); });

    pairing_timer_ = new QTimer(this);
    pairing_timer_->setObjectName(QStringLiteral("t2_pairing_timer"));
    pairing_timer_->setSingleShot(true);
    pairing_timer_->setInterval(pairing_pause_ms);
    connect(pairing_timer_, &QTimer::timeout, this, [this] { show_pairing(); });
    connect(new_text_->document(), &QTextDocument::contentsChanged, this, [this] { pairing_changed(); });
    // A typed output folder is read once the typing pauses, whatever the length of the list.
    connect(output_entry_, &QLineEdit::textChanged, pairing_timer_, qOverload<>(&QTimer::start));
    connect(copy_from_single_, &QCheckBox::toggled, this, [this] { show_pairing(); });
}

// Handlers read the pointer each time they need a dialog, so the next one already goes to the new
// object, and no connection has to be renewed.
void NameListPage::set_dialogs(Dialogs& dialogs) { dialogs_ = &dialogs; }

void NameListPage::apply_settings(const QVariantHash& values) {
    remembered_->apply(values);
    QTimer::singleShot(0, this, [this] { load(); });
}

void NameListPage::on_folder_drop(const QMimeData& data) {
    // Without a folder from the drop, the field and the list stay as they were. Otherwise the
    // steps are those of browse(): set the field, then load explicitly.
    if (const auto folder = dropped_folder(data, *dialogs_)) {
        entry_->setText(*folder);
        load();
    }
}
