/*
 * Keeps an anchor, size, direction and string, and places the text on the board through
 * TextBoxInFull. TextBox cuts its corners to 16 bits for Bounds, Hit tests against it uncut, and
 * Reach widens it to a square. Drawing and boxing both go through EffectiveDirection, so an odd
 * stored direction is kept but treated as 0.
 */
#include "model/TextObject.h"

#include "settings/Settings.h"
#include "model/BoardWriter.h"
#include "view/Drawing.h"

bool (*textEditor)(std::string& buffer) = nullptr;

TextObject::TextObject(std::int16_t x, std::int16_t y, std::optional<std::string_view> text, std::int16_t size)
    : BoardObject(ObjectKind::Text), x_(x), y_(y), direction_(settings.textDirection), size_(size),
      text_(text.value_or(std::string_view()))
{
}

void TextObject::SetPosition(std::int16_t x, std::int16_t y)
{
    x_ = x;
    y_ = y;
}

void TextObject::MoveBy(std::int16_t dx, std::int16_t dy)
{
    x_ = Wrap(x_ + dx);
    y_ = Wrap(y_ + dy);
}

void TextObject::CopyBy(std::int16_t dx, std::int16_t dy)
{
    PlaceCopy(std::make_unique<TextObject>(*this), dx, dy);
}

void TextObject::Write(BoardSink& file) const
{
    WriteFormatted(file, "text {\n");
    BoardObject::Write(file);
    WriteFormatted(file, "position %d %d\n", x_, y_);
    WriteFormatted(file, "%d %d \"%s\"\n", size_, direction_, text_);
    WriteFormatted(file, "}\n");
}

// The text's size and direction become the current text settings before the user is even
// asked, and stay so whatever the answer.
BoardObject* TextObject::EditAt(std::int16_t x, std::int16_t y)
{
    std::string buffer = text_;
    settings.textSize = size_;
    settings.textDirection = direction_;
    if (SelectAt(x, y) != this) return nullptr;
    if (textEditor && textEditor(buffer)) {
        // The text is erased before it changes, so the old run's pixels are cleared. Size and
        // direction are then read back from the settings, where the dialog leaves them.
        Erase();
        text_ = std::move(buffer);
        size_ = settings.textSize;
        direction_ = settings.textDirection;
        Draw();
    }
    return this;
}

BoardBox TextObject::Bounds() const
{
    return TextBox();
}

void TextObject::Rotate(std::int16_t a, std::int16_t b)
{
    QuarterTurn(x_, y_, a, b);
    // Direction 2 becomes 3, and 3 becomes 4 and then 0. A file's -5 becomes -4 and is still drawn
    // as 0.
    direction_ = Wrap(direction_ + 1);
    if (direction_ > 3) direction_ = 0;
}

void TextObject::SetText(std::optional<std::string_view> text, std::int16_t size, std::int16_t direction)
{
    size_ = size;
    direction_ = direction;
    if (text) text_ = *text;
}

void TextObject::DrawFigure(ObjectColour colour)
{
    DrawText(CurrentView, x_, y_, text_.c_str(), size_, EffectiveDirection(), colour, 0);
}

//   direction   lower-left          upper-right
//   0           (x, y)              (x + L, y + s)
//   1           (x - s, y)          (x, y + L)
//   2           (x - L, y - s)      (x, y)
//   3           (x, y - L)          (x + s, y)
// with L the length of the run (characters times size) and s the size.
TextObject::FullBox TextObject::TextBoxInFull() const
{
    // Worked in 64 bits: 1000 characters of size 100 run 100000 units, which is beyond 16 bits.
    const std::int64_t run = static_cast<std::int64_t>(text_.size()) * size_;
    const std::int64_t s = size_;
    const std::int64_t x = x_;
    const std::int64_t y = y_;
    switch (EffectiveDirection()) {
    case 1: return {x - s, y, x, y + run};
    case 2: return {x - run, y - s, x, y};
    case 3: return {x, y - run, x + s, y};
    default: return {x, y, x + run, y + s};
    }
}

BoardBox TextObject::TextBox() const
{
    const FullBox box = TextBoxInFull();
    // Each corner is cut to 16 bits. Anchor x 32000, direction 0 and ten characters of size 100
    // give right 33000, stored as 33000 - 65536 = -32536.
    return {static_cast<std::int16_t>(box.left), static_cast<std::int16_t>(box.bottom),
            static_cast<std::int16_t>(box.right), static_cast<std::int16_t>(box.top)};
}

bool TextObject::Hit(std::int16_t x, std::int16_t y) const
{
    const FullBox box = TextBoxInFull();
    return x >= box.left && x <= box.right && y >= box.bottom && y <= box.top;
}

BoardBox TextObject::Reach() const
{
    const int size = size_ < 0 ? -size_ : size_;
    // Five characters of size 40 run 200 units, so the square reaches 200 + StrokeReach(40) + 1
    // units each way from the anchor, in any direction.
    const int run = static_cast<int>(text_.size()) * size;
    return Grown(TextBox(), 0).Union(Grown({x_, y_, x_, y_}, run + StrokeReach(size) + 1));
}

std::int16_t TextObject::EffectiveDirection() const
{
    return direction_ >= 0 && direction_ <= 3 ? direction_ : 0;
}
