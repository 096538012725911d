/*
 * Implements a 16-bit number field on top of StringField, which holds at most six characters. The
 * constructor reads the range text and shows the current value. Commit parses the text and either
 * stores it or reports an error through the error system, and it rewrites the text from the
 * variable either way. FocusChanged runs Commit when the focus is lost, before the base class is
 * told.
 */
#include "kit/IntegerField.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "kit/ErrorSystem.h"

namespace kit {

namespace {

// "-32768" is the longest text of a 16-bit number.
constexpr std::size_t kMaxDigits = 6;

bool WholeNumber(std::string_view text, int& number)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12a" and an empty text both fail.
    return error == std::errc() && stop == end;
}

}  // namespace

IntegerField::IntegerField(int column, int line, int width, std::int16_t* value, std::string range, unsigned flags)
    : StringField(column, line, width, kMaxDigits, flags), value_(value)
{
    const std::string_view text = range;
    const std::size_t dots = text.find("...");
    int minimum = 0;
    int maximum = 0;
    // For "-5...40000" the maximum is clamped to 32767; a range that is malformed or reversed,
    // such as "9...3", keeps the full 16-bit range.
    if (dots != std::string_view::npos && WholeNumber(text.substr(0, dots), minimum) &&
        WholeNumber(text.substr(dots + 3), maximum) && minimum <= maximum) {
        minimum_ = std::max(minimum, static_cast<int>(INT16_MIN));
        maximum_ = std::min(maximum, static_cast<int>(INT16_MAX));
    }
    SetText(std::to_string(*value_));
}

bool IntegerField::Parse(int& number) const
{
    return WholeNumber(Text(), number) && number >= minimum_ && number <= maximum_;
}

void IntegerField::Commit()
{
    int number = 0;
    if (Parse(number)) {
        *value_ = static_cast<std::int16_t>(number);
    } else {
        ErrorSystem::Current().Report("The value must be a whole number from %d to %d.", minimum_, maximum_);
    }
    // The text is rewritten in both cases: "007" shows as "7", and a refused text shows the old
    // value again.
    SetText(std::to_string(*value_));
}

void IntegerField::FocusChanged(bool focused)
{
    if (!focused) Commit();
    StringField::FocusChanged(focused);
}

}  // namespace kit
