#pragma once

#include <filesystem>

namespace workbook {

// Whether an OLE compound file holds the "EncryptedPackage" stream of a password-protected Office document.
bool ole_holds_encrypted_package(const std::filesystem::path& path);

}  // namespace workbook
