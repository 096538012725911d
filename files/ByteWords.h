// Eight bytes of text at once: the scanner's fast steps over white space and digits. A
// word holds the bytes in reading order, the first in its lowest byte.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace byte_words {

static_assert(std::endian::native == std::endian::little, "words hold their first byte lowest");

constexpr std::uint64_t Repeated(std::uint8_t byte) { return 0x0101010101010101ULL * byte; }

inline std::uint64_t Load(const char* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The high bit of each byte of the result is set where `word` has a zero byte, exactly.
constexpr std::uint64_t ZeroBytes(std::uint64_t word)
{
    const std::uint64_t low7 = Repeated(0x7F);
    return ~(((word & low7) + low7) | word | low7);
}

// How many bytes at the front are marked (high bit set) in `marks`, up to 8.
constexpr int LeadingMarked(std::uint64_t marks)
{
    const std::uint64_t unmarked = ~marks & Repeated(0x80);
    return unmarked ? std::countr_zero(unmarked) / 8 : 8;
}

// How many bytes at the front are blanks, tabs, CR or line feeds.
constexpr int LeadingWhiteSpace(std::uint64_t word)
{
    return LeadingMarked(ZeroBytes(word ^ Repeated(' ')) | ZeroBytes(word ^ Repeated('\t')) |
                         ZeroBytes(word ^ Repeated('\r')) | ZeroBytes(word ^ Repeated('\n')));
}

// How many bytes at the front are the digits 0 to 9. A byte is a digit when its high half
// is 3 and adding 6 leaves it 3. (Adding 6 may carry into the next byte, but only from a
// byte that is no digit, so the count before it stands.)
constexpr int LeadingDigits(std::uint64_t word)
{
    const std::uint64_t high = Repeated(0xF0);
    const std::uint64_t halves = (word & high) | (((word + Repeated(6)) & high) >> 4);
    return LeadingMarked(ZeroBytes(halves ^ Repeated(0x33)));
}

// The value of the first `count` bytes (1 to 8), which are digits: eight digits are joined
// in pairs, the pairs in fours and the fours into one number.
constexpr std::uint32_t DigitsValue(std::uint64_t word, int count)
{
    std::uint64_t digits = (word << (8 * (8 - count))) & Repeated(0x0F);
    digits = (digits * (1 + (10 << 8))) >> 8 & 0x00FF00FF00FF00FFULL;
    digits = (digits * (1 + (100 << 16))) >> 16 & 0x0000FFFF0000FFFFULL;
    return static_cast<std::uint32_t>((digits * (1 + (10000ULL << 32))) >> 32);
}

}  // namespace byte_words
