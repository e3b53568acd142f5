#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pages/name_list/name_list_words.h"
#include "pages/name_list/pairing.h"

// How the page words a pairing: the rows of its list and the marks in the editor's gutter. Names are shown
// through engine::shown_name, so control characters and bytes that are not UTF-8 stay visible.
namespace name_list {

// "IMG_001.jpg  →  新名字1.jpg", followed by "（将失败：{reason}）" when the pass would refuse the pair, with
// the reason its summary would give; "（没有对应的项目）  →  x" for a name no item is left for;
// "IMG_011.jpg  （未处理）" for an item without a name; empty beside a skipped line. A line holding several
// names gets them all, separated by "；".
// `items` is the listing the pairing was made of.
std::string row_text(const Pairing& pairing, const std::vector<std::string>& items, std::size_t row,
                     const NameListWords& words = {});

// "跳过" beside a skipped line, the number of the item (counted from 1) a line names, "7–8" for a line that
// names two or more; nothing beside a trailing blank line.
std::string line_mark(const Pairing& pairing, std::size_t line, const NameListWords& words = {});

// Whether a line gives a name the pass would refuse, or a name no item is left for.
bool line_fails(const Pairing& pairing, std::size_t line);

enum class RowTone : std::uint8_t { plain, failing, unpaired };

// failing: a pair the pass would refuse, or a name without an item; unpaired: an item without a name.
RowTone row_tone(const Pairing& pairing, std::size_t row);

}  // namespace name_list
