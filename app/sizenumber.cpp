#include "app/sizenumber.h"

#include <cmath>
#include <limits>

namespace app {

std::optional<float> sizenumber(const QString& text) {
    const QString number = text.trimmed();
    qsizetype at = 0;
    if (at < number.size() && (number[at] == u'+' || number[at] == u'-'))
        ++at;
    const auto digits = [&] {
        const qsizetype start = at;
        while (at < number.size() && number[at] >= u'0' && number[at] <= u'9')
            ++at;
        return at > start;
    };
    if (!digits())
        return std::nullopt;
    if (at < number.size() && number[at] == u'.') {
        ++at;
        if (!digits())
            return std::nullopt;
    }
    if (at != number.size())
        return std::nullopt;
    // QString reads numbers the C locale's way whatever the user's locale: "." is the decimal point.
    // A number beyond what a float holds is no size at all.
    bool read = false;
    const double value = number.toDouble(&read);
    if (!read || std::abs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}

} // namespace app
