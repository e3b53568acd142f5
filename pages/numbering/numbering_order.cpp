#include "pages/numbering/numbering_order.h"

#include <utility>

namespace numbering {

std::vector<OrderOption> order_options(engine::TargetKind target) {
    std::vector<OrderOption> options;
    for (const engine::ItemOrder order : engine::orders_for(target)) {
        switch (order) {
            case engine::ItemOrder::natural_name: options.push_back({order, "名称（自然顺序）"}); break;
            case engine::ItemOrder::system_name: options.push_back({order, "名称（系统顺序）"}); break;
            case engine::ItemOrder::date_taken: options.push_back({order, "拍摄时间"}); break;
            case engine::ItemOrder::modified_time: options.push_back({order, "修改时间"}); break;
            case engine::ItemOrder::file_size: options.push_back({order, "文件大小"}); break;
        }
    }
    return options;
}

bool needs_dates_taken(engine::ItemOrder order, engine::TargetKind target) {
    return order == engine::ItemOrder::date_taken && target == engine::TargetKind::file;
}

OrderedNames ordered_names(std::vector<engine::ListedItem> items, const std::vector<engine::OrderedItem>& order) {
    OrderedNames ordered;
    ordered.names.reserve(order.size());
    ordered.placed_by_modified_time.reserve(order.size());
    for (const auto& o : order) {
        ordered.names.push_back(std::move(items[o.index].name));
        ordered.placed_by_modified_time.push_back(o.placed_by_modified_time);
    }
    return ordered;
}

}  // namespace numbering
