#pragma once
// The program's constant tables hold their names and texts as UTF-8 string views; Qt wants QStrings.
#include <QString>
#include <string_view>

namespace platform {

inline QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace platform
