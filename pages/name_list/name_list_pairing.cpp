// The page's display of the pairing: the list beside the editor and the editor's gutter.
#include "pages/name_list/name_list_page.h"

#include <algorithm>
#include <string>

#include <QButtonGroup>
#include <QCheckBox>
#include <QTextDocument>
#include <QTimer>

#include "engine/names/name_rules.h"
#include "gui/qt_text.h"
#include "pages/name_list/new_names_editor.h"
#include "pages/name_list/pairing.h"
#include "pages/name_list/pairing_model.h"
#include "pages/name_list/pairing_text.h"

namespace {

// Up to this many editor lines and items together, the pairing follows every change at once; a longer one
// waits for a pause, so that typing never waits for a whole list to be paired again.
constexpr int immediate_pairing_limit = 2000;

}  // namespace

const std::vector<std::string>& NameListPage::old_names() const { return pairing_model_->items(); }

void NameListPage::pairing_changed() {
    const auto size = static_cast<std::size_t>(new_text_->document()->blockCount()) + old_names().size();
    if (size <= immediate_pairing_limit) {
        show_pairing();
    } else {
        pairing_timer_->start();
    }
}

void NameListPage::show_pairing() {
    pairing_timer_->stop();
    const std::filesystem::path output = output_path();
    if (!output_names_folder_ || *output_names_folder_ != output) {
        output_names_ = name_list::OutputNames::read(output);
        output_names_folder_ = output;
    }
    // The raw text keeps every character as typed, as the pass reads it.
    const std::string text = utf8_from_qstring(new_text_->document()->toRawText());
    const name_list::PairingOptions options{
        .target = static_cast<engine::TargetKind>(target_->checkedId()),
        .copy_from_single = copy_from_single_->isChecked(),
        .destination_taken = [this](const std::string& name) { return output_names_.holds(name); },
    };
    pairing_model_->show(name_list::pair_editor_text(text, old_names(), options));
    if (text.find("\u2028") != std::string::npos) new_text_->count_every_line();

    const name_list::Pairing& pairing = pairing_model_->pairing();
    new_text_->show_marks(
        [&pairing, this](int line) {
            if (line < 0 || static_cast<std::size_t>(line) >= pairing.lines.size()) return NewNamesEditor::Mark{};
            const auto at = static_cast<std::size_t>(line);
            return NewNamesEditor::Mark{qstring_from_utf8(name_list::line_mark(pairing, at, words_)),
                                        name_list::line_fails(pairing, at)};
        },
        static_cast<int>(std::max(pairing.names.size(), old_names().size())));
}
