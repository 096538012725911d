// A field for a signed 16-bit number within a range such as "0...1000". It takes only
// digits and the minus sign. The bound variable changes only when the field commits (it
// loses the focus, or its dialog closes while it has it) and the text passes the range
// test; a refused text is reported through the error system, the variable keeps its value
// and the field shows that value again.
#pragma once

#include <cstdint>
#include <string>

#include "kit/StringField.h"

namespace kit {

class IntegerField : public StringField {
public:
    // Edits *value; range text such as "0...1000" (without one, any 16-bit value).
    IntegerField(int column, int line, int width, std::int16_t* value, std::string range,
                 unsigned flags = kFieldBorder);

    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }

    void FocusChanged(bool focused) override;
    void Commit() override;

protected:
    bool Accepts(char c) const override { return (c >= '0' && c <= '9') || c == '-'; }

private:
    // The number the text holds when it is one within the range.
    bool Parse(int& number) const;

    std::int16_t* value_;
    int minimum_ = INT16_MIN;
    int maximum_ = INT16_MAX;
};

}  // namespace kit
