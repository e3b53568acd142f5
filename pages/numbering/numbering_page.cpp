/*
 * Builds the page's controls and ties them to the preview. The constructor lays out the folder
 * row, settings, preview and buttons, then connects signals, adds tooltips and hands the controls
 * to the remembered settings. Those last steps use pointers the earlier ones set, so they must
 * stay last. Edits by the user lead to refresh(), at once or through a short timer, while code
 * that fills in the folder or settings calls refresh() itself. The getters at the end read the
 * controls directly rather than a copy.
 */
#include "pages/numbering/numbering_page.h"

#include <initializer_list>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileSystemWatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "gui/drop_target.h"
#include "gui/folder_drop.h"
#include "gui/form_widgets.h"
#include "gui/key_release_filter.h"
#include "gui/path_row.h"
#include "pages/numbering/line_text_view.h"
#include "pages/numbering/translated_numbering_words.h"

// The words are translated in the initializer list because offer_orders already reads them while
// the settings group is being built. `dialogs` is kept by address and must outlive the page or be
// replaced through set_dialogs first.
NumberingPage::NumberingPage(Dialogs& dialogs, std::filesystem::path journal_folder, QWidget* parent)
    : QWidget(parent),
      words_(std::make_shared<const numbering::NumberingWords>(translated_numbering_words())),
      dialogs_(&dialogs),
      runs_(this, std::move(journal_folder)) {
    setObjectName(QStringLiteral("tab1"));
    auto* page = new QVBoxLayout(this);
    // Each block keeps 8 pixels on every side, so neighbouring blocks stand 16 apart.
    page->setContentsMargins(8, 8, 8, 8);
    page->setSpacing(16);
    const PathRow folder_row = make_path_row(
        {.title = tr("目标文件夹（可拖入）"), .field_name = "t1_entry", .field_accessible_name = tr("目标文件夹")},
        this, [this] { browse(); }, [this] { refresh(); });
    entry_ = folder_row.field;
    // Giving focus to the page puts the cursor in the folder field.
    setFocusProxy(entry_);
    page->addWidget(folder_row.group);
    page->addWidget(make_settings_group());
    // The stretch of 1 hands the preview the height left over when the window grows; the other
    // blocks have none.
    page->addWidget(make_preview_group(), 1);
    page->addLayout(make_button_row());
    follow_settings();
    add_hints();
    // Every control listed must exist by now. The target buttons stand ahead of order_box_ because
    // switching the target rebuilds the entries of that box: an order has to be looked up among
    // the entries of its own target.
    remembered_.emplace(std::vector<QWidget*>{entry_, file_button_, dir_button_, pad_zero_box_, digits_field_,
                                              skip_hidden_box_, prefix_field_, use_ext_filter_box_, ext_field_,
                                              remove_enable_box_, remove_text_field_, order_box_, reverse_box_,
                                              start_field_});
    install_drop_targets(*this, {{entry_, [this](const QMimeData& data) { on_folder_drop(data); }}});
}

// Creates the settings controls and gives them their starting values: files, zero padding on,
// three digits. The rows are added from top to bottom, and the order row has to come after the
// target buttons, which it reads and connects to.
QGroupBox* NumberingPage::make_settings_group() {
    auto* group = new QGroupBox(tr("参数"), this);
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(10, 10, 10, 10);
    rows->setSpacing(4);

    auto* row1 = tight_row();
    add_padded(row1, new QLabel(tr("处理对象："), group), 0, label_gap);
    file_button_ = make_button<QRadioButton>(tr("文件"), "t1_target_file", group);
    dir_button_ = make_button<QRadioButton>(tr("文件夹"), "t1_target_dir", group);
    // Makes the two target buttons exclude each other whatever other buttons the group box holds.
    // It is a plain QObject without a place in the layout, owned by the group box.
    auto* target_group = new QButtonGroup(group);
    target_group->setObjectName(QStringLiteral("t1_target"));
    target_group->addButton(file_button_);
    target_group->addButton(dir_button_);
    // Checked before make_order_row connects to `toggled`, so this first choice does not call
    // offer_orders while order_box_ is still null.
    file_button_->setChecked(true);
    add_padded(row1, file_button_, 0, 12);
    add_padded(row1, dir_button_, 0, 12);
    pad_zero_box_ = make_button<QCheckBox>(tr("补零"), "t1_pad_zero", group);
    pad_zero_box_->setChecked(true);
    add_padded(row1, pad_zero_box_, 12, 12);
    add_padded(row1, new QLabel(tr("数字位数："), group), 0, label_gap);
    digits_field_ = make_field("t1_digits", tr("数字位数"), group);
    digits_field_->setText(QStringLiteral("3"));
    set_width_in_chars(digits_field_, 6);
    row1->addWidget(digits_field_);
    skip_hidden_box_ = make_button<QCheckBox>(tr("跳过隐藏项目"), "t1_skip_hidden", group);
    add_padded(row1, skip_hidden_box_, 12, 0);
    row1->addStretch(1);
    rows->addLayout(row1);

    auto* row2 = tight_row();
    add_padded(row2, new QLabel(tr("前缀（可选）："), group), 0, label_gap);
    prefix_field_ = make_field("t1_prefix", tr("前缀（可选）"), group);
    row2->addWidget(prefix_field_, 1);
    rows->addLayout(row2);
    // Fills the order box for the target checked above, so file_button_ and dir_button_ must be
    // set by this point.
    rows->addLayout(make_order_row(group));

    auto* row3 = tight_row();
    use_ext_filter_box_ = make_button<QCheckBox>(tr("按类型筛选（仅对文件生效）"), "t1_use_ext_filter", group);
    row3->addWidget(use_ext_filter_box_);
    add_padded(row3, new QLabel(tr("后缀："), group), 12, label_gap);
    ext_field_ = make_field("t1_ext", tr("后缀"), group);
    set_width_in_chars(ext_field_, 10);
    row3->addWidget(ext_field_);
    auto* ext_example = new QLabel(tr("示例：mp4 / mp3；*或留空=全部"), group);
    // The example stands in a separate label, which a screen reader would not tie to the field; as
    // the field's description it can be read out with it.
    ext_field_->setAccessibleDescription(ext_example->text());
    add_padded(row3, ext_example, 8, 8);
    row3->addStretch(1);
    rows->addLayout(row3);

    auto* row4 = tight_row();
    remove_enable_box_ = make_button<QCheckBox>(tr("去除标题中的内容"), "t1_remove_enable", group);
    row4->addWidget(remove_enable_box_);
    remove_text_field_ = make_field("t1_remove_text", remove_enable_box_->text(), group);
    set_width_in_chars(remove_text_field_, 40);
    add_padded(row4, remove_text_field_, 8, 8);
    auto* remove_hint = new QLabel(tr("多个用逗号分隔，例如：拷贝, 副本"), group);
    remove_text_field_->setAccessibleDescription(remove_hint->text());
    add_padded(row4, remove_hint, 6, 6);
    row4->addStretch(1);
    rows->addLayout(row4);
    return group;
}

QGroupBox* NumberingPage::make_preview_group() {
    auto* group = new QGroupBox(tr("重命名预览"), this);
    // Kept in a member because the frame is marked later, while a preview is out of date.
    preview_group_ = group;
    auto* box = new QVBoxLayout(group);
    box->setContentsMargins(8, 8, 8, 8);
    preview_ = new LineTextView(group);
    preview_->setObjectName(QStringLiteral("t1_preview"));
    preview_->setAccessibleName(tr("重命名预览"));
    box->addWidget(preview_);
    return group;
}

QHBoxLayout* NumberingPage::make_button_row() {
    auto* row = tight_row();
    auto* random_button = make_button<QPushButton>(tr("随机重命名"), nullptr, this);
    random_button->setToolTip(tr("把项目随机打乱后依次编号为 0001、0002…，保留文件的后缀；不使用前缀、位数和补零设置"));
    auto* start_button = make_button<QPushButton>(tr("开始重命名"), nullptr, this);
    connect(random_button, &QPushButton::clicked, this, [this] { random_start(); });
    connect(start_button, &QPushButton::clicked, this, [this] { rename(); });
    row->addWidget(random_button);
    row->addStretch(1);
    row->addWidget(runs_.make_undo_button("t1_undo", [this] { undo_last_run(); }));
    row->addSpacing(6);
    row->addWidget(start_button);
    return row;
}

// Connects to `textEdited` and `clicked`, which setText and setChecked do not emit. Filling in the
// controls from code therefore starts no refresh here, and such code has to ask for one itself.
void NumberingPage::follow_settings() {
    refresh_timer_ = new QTimer(this);
    refresh_timer_->setObjectName(QStringLiteral("t1_refresh_timer"));
    // Starting a running timer begins its wait again, so a burst of edits ends in one refresh.
    // Keys at 0, 150 and 300 ms, for example, refresh once at about 500 ms.
    refresh_timer_->setSingleShot(true);
    refresh_timer_->setInterval(200);
    connect(refresh_timer_, &QTimer::timeout, this, [this] { refresh(); });

    folder_watcher_ = new QFileSystemWatcher(this);
    connect(folder_watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        // The listing is dropped at once but the refresh waits. A preview asked for during the
        // wait then does not use the old listing, and many changes in quick succession cause one
        // refresh.
        forget_listing();
        refresh_timer_->start();
    });

    const auto refresh_now = [this] { refresh(); };
    const auto refresh_after_pause = [this] { refresh_timer_->start(); };
    connect(entry_, &QLineEdit::textEdited, this, refresh_after_pause);
    connect(remove_text_field_, &QLineEdit::textEdited, this, refresh_after_pause);
    // The list's type is spelled out because radio buttons and check boxes have different pointer
    // types, from which the braces alone could not deduce a common one.
    for (QAbstractButton* toggle : std::initializer_list<QAbstractButton*>{
             file_button_, dir_button_, pad_zero_box_, skip_hidden_box_, use_ext_filter_box_, remove_enable_box_})
        connect(toggle, &QAbstractButton::clicked, this, refresh_now);
    for (QLineEdit* field : {digits_field_, prefix_field_, ext_field_}) new KeyReleaseFilter(field, refresh_now);
    follow_typing();
}

void NumberingPage::set_dialogs(Dialogs& dialogs) { dialogs_ = &dialogs; }

// setText emits no `textEdited`, so the refresh has to be asked for here; it also comes without
// the typing pause.
void NumberingPage::open_folder(const QString& folder) {
    entry_->setText(folder);
    refresh();
}

// Refreshes once after the values are in place, so the preview is asked for with the complete set.
void NumberingPage::apply_settings(const QVariantHash& values) {
    remembered_->apply(values);
    refresh();
}

// When the drop yields no folder, the field and the preview stay as they are.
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
