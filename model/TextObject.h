// A line of text on the board: a string in the stroked font from an anchor point on the
// base line of the first character, in one of four directions, with a character size in
// board units (the height of a capital and the advance from one character to the next).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/BoardObject.h"

// The text dialog of the application, as a text's EditAt runs it: edits `buffer` in place
// and returns true when the user accepts. It shows and leaves the current text size and
// direction in the settings. Set by the application; with none set, every edit counts as
// declined.
extern bool (*textEditor)(std::string& buffer);

class TextObject final : public BoardObject {
public:
    // The direction is the current text direction; no string counts as an empty one.
    TextObject(std::int16_t x, std::int16_t y, std::optional<std::string_view> text, std::int16_t size);

    void SetPosition(std::int16_t x, std::int16_t y) override;
    void MoveBy(std::int16_t dx, std::int16_t dy) override;
    void CopyBy(std::int16_t dx, std::int16_t dy) override;
    void Write(BoardSink& file) const override;
    // Offers the text, then runs the text editor on it; returns the text when the user took
    // it, also when the edit was declined.
    BoardObject* EditAt(std::int16_t x, std::int16_t y) override;
    BoardBox Bounds() const override;
    // A square round the anchor, in every direction as far as the run of the text and the
    // furthest stroke of the font can go.
    BoardBox Reach() const override;
    // The anchor turns and the direction goes up by one; past 3 it starts again at 0.
    void Rotate(std::int16_t a, std::int16_t b) override;

    // Sets size and direction; a given string replaces the text.
    void SetText(std::optional<std::string_view> text, std::int16_t size, std::int16_t direction);

    std::int16_t X() const { return x_; }
    std::int16_t Y() const { return y_; }
    const std::string& Text() const { return text_; }
    std::int16_t Size() const { return size_; }
    std::int16_t Direction() const { return direction_; }
    // The direction drawn and boxed: one outside 0 to 3 (only a file brings one) counts as 0.
    std::int16_t EffectiveDirection() const;

private:
    // The corners of the box in full arithmetic.
    struct FullBox {
        std::int64_t left, bottom, right, top;
    };

    void DrawFigure(ObjectColour colour) override;
    // The full box: a text whose run passes the last board unit is picked all along it.
    bool Hit(std::int16_t x, std::int16_t y) const override;
    // The box: the run of the text from the anchor in its direction, `size` high to the
    // left of the direction of travel; its corners wrap like all board units.
    BoardBox TextBox() const;
    FullBox TextBoxInFull() const;

    std::int16_t x_;
    std::int16_t y_;
    std::int16_t direction_;
    std::int16_t size_;
    std::string text_;
};
