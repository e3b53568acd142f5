/*
 * Holds the shared bookkeeping of a run: storage for names, the temporary name of an item, and the
 * recording of outcomes. Passes name items through Run, which copies the text into the arena, and
 * end each one through fail or succeed, which update the record and the counts together.
 */
#include "rename/work_item.h"

#include <algorithm>
#include <cassert>

#include "engine/names/name_rules.h"
#include "fs/uuid_source.h"

namespace engine::run {

std::string_view NameArena::keep(std::string_view text) {
    constexpr std::size_t block_size = 1 << 20;
    // Text that does not fit starts a new block and the old tail stays unused: 30 bytes with 20
    // left wastes 20. Text above the block size gets a block of exactly its own length.
    if (text.size() > left_) {
        const std::size_t size = std::max(block_size, text.size());
        blocks_.push_back(std::make_unique<char[]>(size));
        next_ = blocks_.back().get();
        left_ = size;
    }
    std::copy(text.begin(), text.end(), next_);
    const std::string_view kept(next_, text.size());
    next_ += text.size();
    left_ -= text.size();
    return kept;
}

std::string WorkItem::temp_name() const {
    std::string name;
    temp_name_into(name);
    return name;
}

// The name is rebuilt on each call and stored nowhere, so the old name, temp_id, temp_suffix and
// src_is_file must not change while the item is under it. An extension ".jpeg" with temp_suffix 3
// contributes ".jp".
void WorkItem::temp_name_into(std::string& out) const {
    const std::string_view old = *old_name;
    const std::string_view ext = src_is_file ? old.substr(old.size() - extension_size(old)) : std::string_view();
    out.assign(temp_prefix);
    fs::append_uuid_hex(out, temp_id);
    out.append(ext.substr(0, temp_suffix));
}

void Run::name_item(WorkItem& w, std::string_view name) {
    assert(!name.empty());
    w.name = arena.keep(name);
    const std::string key = name_key(name);
    // A key equal to the name shares its storage. An earlier name stays in the arena, so views of
    // it remain valid.
    w.key = key == name ? w.name : arena.keep(key);
}

const std::string& Run::old_key(const WorkItem& w) {
    // All at once, so that the keys never move while indexes view them.
    if (old_keys.empty()) {
        old_keys.reserve(pairs.size());
        for (const RenamePair& pair : pairs) old_keys.push_back(name_key(pair.old_name));
    }
    // Indexed by pair, so the keys still match after blocked items are erased from the work list.
    return old_keys[w.pair];
}

void Run::fail(std::uint32_t pair, Reason reason, fs::StoredError error, Rest rest, std::string rest_name) {
    assert(pair < result.items.size() && reason != Reason::none);
    ItemRecord& record = result.items[pair];
    record.reason = reason;
    record.error = error;
    record.rest = rest;
    if (!rest_name.empty()) {
        result.texts.push_back(std::move(rest_name));
        // Taken after the push, so the first text gets 1 and 0 keeps meaning none.
        record.rest_text = static_cast<std::uint32_t>(result.texts.size());
    }
    ++result.fail;
    result.failures.push_back(pair);
}

void Run::set_final_text(std::uint32_t pair, std::string_view final_name) {
    assert(pair < result.items.size() && !final_name.empty());
    // A second call for the same pair appends another text, and the record then points to the
    // newer one.
    result.texts.emplace_back(final_name);
    result.items[pair].final_text = static_cast<std::uint32_t>(result.texts.size());
}

void Run::succeed(std::uint32_t pair) {
    // An item ends once: a failed one never reaches its final name.
    assert(pair < result.items.size() && result.items[pair].reason == Reason::none);
    result.items[pair].rest = Rest::final_name;
    ++result.ok;
}

void Run::report(RunPhase phase, std::size_t done, std::size_t total) const {
    // The callback is optional; without one a report does nothing.
    if (options.on_progress) options.on_progress({phase, done, total});
}

}  // namespace engine::run
