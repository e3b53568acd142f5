#include "fs/windows_paths.h"

#include <windows.h>

#include <vector>

namespace engine::fs {

std::optional<std::wstring> long_path(const std::filesystem::path& path) {
    const std::wstring& native = path.native();
    if (native.find(L'\0') != std::wstring::npos) return std::nullopt;
    if (native.starts_with(LR"(\\?\)")) return native;
    // absolute() would run the whole path through GetFullPathNameW, which trims trailing dots and spaces
    // from every name; only the current folder is taken from the system.
    std::error_code ec;
    std::filesystem::path full = path.is_absolute() ? path : std::filesystem::current_path(ec) / path;
    if (ec || !full.is_absolute()) full = std::filesystem::absolute(path, ec);
    if (ec) return std::nullopt;

    std::vector<std::wstring> names;
    for (const auto& part : full.relative_path()) {
        const std::wstring& name = part.native();
        if (name.empty() || name == L".") continue;
        if (name == L"..") {
            if (!names.empty()) names.pop_back();
            continue;
        }
        names.push_back(name);
    }
    std::wstring root = full.root_name().native();
    for (auto& c : root) {
        if (c == L'/') c = L'\\';
    }
    std::wstring result = root.starts_with(LR"(\\)") ? LR"(\\?\UNC\)" + root.substr(2) : LR"(\\?\)" + root;
    for (const auto& name : names) result.append(L"\\").append(name);
    // A drive's root keeps its backslash: `\\?\C:` alone names the volume, not its root folder.
    if (names.empty()) result += L'\\';
    return result;
}

Handle::Handle(void* handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}

Handle::~Handle() {
    if (handle_) CloseHandle(handle_);
}

Handle& Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        if (handle_) CloseHandle(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

}  // namespace engine::fs
