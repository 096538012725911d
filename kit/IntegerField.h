// A field for a signed 16-bit number within a range such as "0...1000". It takes only
// digits and the minus sign. The bound variable takes every edit that is a number within
// the range; when the field loses the focus holding anything else, the range test reports
// it through the error system, and the field shows the variable's value again.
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

protected:
    bool Accepts(char c) const override { return (c >= '0' && c <= '9') || c == '-'; }
    void Edited() override;

private:
    // The number the text holds when it is one within the range.
    bool Parse(int& number) const;

    std::int16_t* value_;
    int minimum_ = INT16_MIN;
    int maximum_ = INT16_MAX;
};

}  // namespace kit
