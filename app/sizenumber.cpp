#include "app/sizenumber.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace app {
namespace {

// A whole number of up to 15 digits is held exactly by a double, and so is every power of ten up to
// 10^15: their quotient is then the double nearest to the decimal text, which is what the general
// reading gives too. Size texts are short, and the general reading is many times slower.
constexpr int exactdigits = 15;
constexpr std::array<double, exactdigits + 1> powersoften = [] {
    std::array<double, exactdigits + 1> powers{};
    double power = 1;
    for (double& each : powers) {
        each = power;
        power *= 10;
    }
    return powers;
}();

} // namespace

std::optional<float> sizenumber(const QString& text) {
    const QStringView number = QStringView(text).trimmed();
    qsizetype at = 0;
    const bool negative = at < number.size() && number[at] == u'-';
    if (at < number.size() && (number[at] == u'+' || number[at] == u'-'))
        ++at;
    int digitcount = 0;
    std::uint64_t whole = 0; // the digits without the point, while there are few enough of them
    const auto digits = [&] {
        const qsizetype start = at;
        for (; at < number.size() && number[at] >= u'0' && number[at] <= u'9'; ++at) {
            if (++digitcount <= exactdigits)
                whole = 10 * whole + (number[at].unicode() - u'0');
        }
        return at > start;
    };
    if (!digits())
        return std::nullopt;
    int decimals = 0;
    if (at < number.size() && number[at] == u'.') {
        ++at;
        const int before = digitcount;
        if (!digits())
            return std::nullopt;
        decimals = digitcount - before;
    }
    if (at != number.size())
        return std::nullopt;
    double value = 0;
    if (digitcount <= exactdigits) {
        value = static_cast<double>(whole) / powersoften[decimals];
        if (negative)
            value = -value;
    } else {
        // QString reads numbers the C locale's way whatever the user's locale: "." is the decimal point.
        bool read = false;
        value = number.toDouble(&read);
        if (!read)
            return std::nullopt;
    }
    // A number beyond what a float holds is no size at all.
    if (std::abs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}

} // namespace app
