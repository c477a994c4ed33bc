#include "gp2/recordvalue.h"

#include "app/sizenumber.h"

#include <cmath>
#include <limits>

namespace gp2 {

std::optional<int16_t> wholevalue(double pixels) {
    // Ties to even by hand rather than through the floating-point rounding mode, which a library could
    // have changed.
    const double below = std::floor(pixels);
    const double fraction = pixels - below;
    double whole = fraction < 0.5 ? below : below + 1;
    if (fraction == 0.5 && std::fmod(below, 2) == 0)
        whole = below;
    // Written so that a NaN fails the test too.
    if (!(whole >= std::numeric_limits<int16_t>::min() && whole <= std::numeric_limits<int16_t>::max()))
        return std::nullopt;
    return static_cast<int16_t>(whole);
}

std::optional<int16_t> sizevalue(const QString& text) {
    const std::optional<float> number = app::sizenumber(text);
    if (!number)
        return std::nullopt;
    return wholevalue(*number);
}

QString sizetext(int16_t value) {
    return QString::number(value);
}

} // namespace gp2
