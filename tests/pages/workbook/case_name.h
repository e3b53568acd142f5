#pragma once

#include <cctype>
#include <string>

// A readable case description as a GoogleTest parameter name, which allows letters, digits and '_' only.
inline std::string case_name(const char* description) {
    std::string name;
    for (const char* p = description; *p; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}
