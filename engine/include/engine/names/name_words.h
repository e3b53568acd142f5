#pragma once

#include <string>

namespace engine {

// The phrases in which the name check refuses a name: Simplified Chinese unless the window gives their
// translation. %1 stands for the characters found.
struct NameWords {
    std::string empty = "名称不能为空";
    std::string dots = "名称不能为 . 或 ..";
    std::string illegal_characters = "名称包含非法字符：%1";

    friend bool operator==(const NameWords&, const NameWords&) = default;
};

}  // namespace engine
