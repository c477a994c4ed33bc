#pragma once
// The conversions between the editor's values and the signed 16-bit values of a layout record. They
// hold for every file that stores a layout: the game's executable and the layout file alike.
#include <QString>
#include <cstdint>
#include <optional>

namespace gp2 {

// A position or size in pixels, made whole: rounded to the nearest whole number, a half to the even
// neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2). Nothing when the result lies outside -32768 to
// 32767, or for a value that is no number at all.
std::optional<int16_t> wholevalue(double pixels);

// A size box's text, read by the size panel's own number parser and made whole the same way. Nothing for
// an empty text, a text that is no number, or a number out of range.
std::optional<int16_t> sizevalue(const QString& text);

// The text a size box gets for a value: its decimal digits, a minus sign before a negative one, no blank
// and no leading zero.
QString sizetext(int16_t value);

} // namespace gp2
