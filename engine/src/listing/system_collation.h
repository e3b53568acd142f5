#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// The rank of each of `names` under the collation of `locale` with numbers compared as numbers (ICU's
// numeric collation): the order Explorer and file managers show, pinyin under Chinese locales. Names the
// collation finds equal share a rank; bytes that are not UTF-8 collate as U+FFFD. `locale` is in ICU's or
// BCP 47 form; empty means the process's default. Each name is keyed once, so ranking many names costs
// one key each and a sort of plain bytes.
std::vector<std::uint32_t> collation_ranks(const std::vector<std::string_view>& names, std::string_view locale);

}  // namespace engine
