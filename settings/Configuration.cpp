#include "settings/Configuration.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The numbers of the file in line order, with the range their setup dialogs accept; a
// value outside it keeps the built-in value, since grid and snap are divisors.
struct NumberLine {
    std::int16_t Settings::*setting;
    int lowest;
    int highest;
};

constexpr NumberLine kNumberLines[] = {
    {&Settings::traceWidth, 0, 250},       {&Settings::pinOuterDiameter, 0, 250},
    {&Settings::pinSecondDiameter, 0, 250}, {&Settings::grid, 1, 250},
    {&Settings::snap, 1, 250},
};

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Blanks and tabs around a directory are not part of it; those inside a path are.
std::string_view TrimBlanks(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// Like "%d": blanks first, an optional sign, then digits; what follows them is ignored.
bool ParseNumber(std::string_view line, long& value)
{
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string_view::npos) return false;
    if (line[at] == '+') ++at;
    const char* first = line.data() + at;
    const char* last = line.data() + line.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        value = (*first == '-') ? -1'000'000 : 1'000'000;  // outside every range
        return true;
    }
    return error == std::errc() && end != first;
}

// A read-only file is neither read nor written, and neither is anything but a regular
// file: opening a FIFO would wait for a writer at every start and end.
bool LeftAlone(const char* path)
{
    struct stat status{};
    if (stat(path, &status) != 0) return false;
    const bool noWriteBits = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return !S_ISREG(status.st_mode) || noWriteBits || access(path, W_OK) != 0;
}

}  // namespace

void ParseConfiguration(std::string_view text, Settings& into)
{
    std::string cleaned;
    cleaned.reserve(text.size());
    for (const char c : text) {
        if (c == '\x1A') break;
        if (c != '\r') cleaned += c;
    }
    const std::vector<std::string_view> lines = SplitLines(cleaned);
    std::string* directories[] = {&into.pcbDirectory, &into.componentDirectory};
    std::size_t index = 0;
    for (std::string* directory : directories) {
        if (index >= lines.size()) return;
        *directory = std::string(TrimBlanks(lines[index++]).substr(0, Settings::kDirectoryCapacity));
    }
    const Settings builtIn;
    for (const NumberLine& number : kNumberLines) {
        long value = 0;
        if (index >= lines.size() || !ParseNumber(lines[index++], value)) return;
        const bool inRange = value >= number.lowest && value <= number.highest;
        into.*number.setting = inRange ? static_cast<std::int16_t>(value) : builtIn.*number.setting;
    }
}

std::string FormatConfiguration(const Settings& from)
{
    std::string text = from.pcbDirectory + "\r\n" + from.componentDirectory + "\r\n";
    for (const NumberLine& number : kNumberLines) text += std::to_string(from.*number.setting) + "\r\n";
    return text;
}

void ReadConfiguration()
{
    if (LeftAlone(kConfigurationFile)) return;
    std::ifstream file(kConfigurationFile, std::ios::binary);
    if (!file) return;
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ParseConfiguration(text, settings);
}

void WriteConfiguration()
{
    if (LeftAlone(kConfigurationFile)) return;
    std::FILE* file = std::fopen(kConfigurationFile, "wb");
    if (!file) return;
    const std::string text = FormatConfiguration(settings);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}
