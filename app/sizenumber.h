#pragma once
#include <QString>
#include <optional>

namespace app {

// Reads a size text as a number: optional blanks around it, an optional sign, digits, and optionally a
// "." followed by further digits. Anything else, the empty text included, is no number. The size rule,
// the export and the patch all read size texts through this one function.
std::optional<float> sizenumber(const QString& text);

} // namespace app
