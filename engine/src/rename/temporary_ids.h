#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/names/temporary_names.h"
#include "fs/uuid_source.h"

namespace engine {

// The random identifier a temporary name carries, kept as its 16 bytes.
using TempId = fs::UuidSource::Bytes;

// ".__tmp_renamer__" + the identifier's 32 hex digits + suffix.
inline std::string temporary_name(const TempId& id, std::string_view suffix) {
    std::string name;
    name.reserve(temp_prefix.size() + temp_hex_digits + suffix.size());
    name.append(temp_prefix);
    fs::append_uuid_hex(name, id);
    name.append(suffix);
    return name;
}

// How many bytes of an item's extension its temporary name carries: all of it, unless the name would then
// be longer than the file system takes (`name_max`, counted as fs::name_length counts); then as much as
// fits, cut where a character begins. The extension only keeps a moving file visible to a filter by type;
// the journal knows the item by its identifier alone.
std::size_t temporary_suffix_length(std::string_view extension, std::optional<std::size_t> name_max);

// Fresh identifiers for a whole batch; the randomness is drawn a block at a time, not one system call per
// name.
class TemporaryIds {
public:
    TempId draw() { return uuids_.next(); }

private:
    fs::UuidSource uuids_;
};

}  // namespace engine
