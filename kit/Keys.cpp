/*
 * Maps characters to PC BIOS key codes through a single table of US keyboard scan codes. Each
 * function searches the table in order. OfChar joins the scan code and the character. Alt keeps
 * the scan code alone. Control adds the character's low five bits to the Alt code, and AltLetter
 * goes back from an Alt event to its letter or digit.
 */
#include "kit/Keys.h"

#include <cctype>
#include <cstring>

namespace kit::keys {

namespace {

// Scan codes of the US keyboard's keys, by the character they type unshifted and shifted.
struct KeyRow {
    std::uint8_t scan;
    char plain;
    char shifted;
};

constexpr KeyRow kRows[] = {
    {0x02, '1', '!'}, {0x03, '2', '@'}, {0x04, '3', '#'}, {0x05, '4', '$'}, {0x06, '5', '%'},
    {0x07, '6', '^'}, {0x08, '7', '&'}, {0x09, '8', '*'}, {0x0A, '9', '('}, {0x0B, '0', ')'},
    {0x0C, '-', '_'}, {0x0D, '=', '+'}, {0x10, 'q', 'Q'}, {0x11, 'w', 'W'}, {0x12, 'e', 'E'},
    {0x13, 'r', 'R'}, {0x14, 't', 'T'}, {0x15, 'y', 'Y'}, {0x16, 'u', 'U'}, {0x17, 'i', 'I'},
    {0x18, 'o', 'O'}, {0x19, 'p', 'P'}, {0x1A, '[', '{'}, {0x1B, ']', '}'}, {0x1E, 'a', 'A'},
    {0x1F, 's', 'S'}, {0x20, 'd', 'D'}, {0x21, 'f', 'F'}, {0x22, 'g', 'G'}, {0x23, 'h', 'H'},
    {0x24, 'j', 'J'}, {0x25, 'k', 'K'}, {0x26, 'l', 'L'}, {0x27, ';', ':'}, {0x28, '\'', '"'},
    {0x29, '`', '~'}, {0x2B, '\\', '|'}, {0x2C, 'z', 'Z'}, {0x2D, 'x', 'X'}, {0x2E, 'c', 'C'},
    {0x2F, 'v', 'V'}, {0x30, 'b', 'B'}, {0x31, 'n', 'N'}, {0x32, 'm', 'M'}, {0x33, ',', '<'},
    {0x34, '.', '>'}, {0x35, '/', '?'}, {0x39, ' ', ' '},
};

}  // namespace

std::uint16_t OfChar(char c)
{
    for (const KeyRow& row : kRows) {
        if (row.plain == c || row.shifted == c) {
            // For 'A' the row with scan 0x1E matches its shifted character, which gives 0x1E41; a
            // space gives 0x3920.
            return static_cast<std::uint16_t>(row.scan << 8 | static_cast<unsigned char>(c));
        }
    }
    // A character missing from the table, such as '\n', gets scan code 0 and keeps its character.
    return static_cast<unsigned char>(c);
}

std::uint16_t Alt(char letter)
{
    // Lower-casing makes 'Q' and 'q' give the same code, 0x1000; a character matched only by a
    // shifted entry finds no row and gives 0.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const KeyRow& row : kRows) {
        if (row.plain == lower) return static_cast<std::uint16_t>(row.scan << 8);
    }
    return 0;
}

char AltLetter(const Event& event)
{
    if (event.type != kKeyboardEvent || !(event.modifiers & kAlt)) return 0;
    const std::uint8_t scan = event.rawCode >> 8;
    for (const KeyRow& row : kRows) {
        // Only rows whose unshifted character is a letter or digit answer, so Alt with '-' gives
        // 0.
        if (row.scan == scan && std::isalnum(static_cast<unsigned char>(row.plain))) return row.plain;
    }
    return 0;
}

std::uint16_t Control(char letter)
{
    // For 'c' this is 0x2E00 | 0x03 = 0x2E03; 'C' & 0x1F is also 0x03, so the case does not
    // matter.
    return static_cast<std::uint16_t>((Alt(letter) & 0xFF00) | (letter & 0x1F));
}

bool IsControl(const Event& event, char letter)
{
    return event.type == kKeyboardEvent && event.rawCode == Control(letter);
}

bool ShiftHeld(const Event& event)
{
    return (event.modifiers & (kLeftShift | kRightShift)) != 0;
}

}  // namespace kit::keys
