#include "tools/export/ExportOptions.h"

#include <charconv>
#include <climits>

const char* const kExportUsage =
    "usage: veldrin-export check BOARD.PCB\n"
    "       veldrin-export png BOARD.PCB OUT.png [--view X Y W H] [--layers MASK] [--size WxH]\n"
    "       veldrin-export pcb BOARD.PCB OUT.PCB\n"
    "       veldrin-export --help\n"
    "\n"
    "  check  reads the board, prints the reader's messages, then one line per object\n"
    "         kind with its count on the board and inside components.\n"
    "         Status: 0 clean, 1 the reader met an error, 2 the file cannot be opened.\n"
    "  png    draws the board as a board view with that mapping would, into an indexed\n"
    "         PNG of the 16-colour palette. --view gives the board point at the lower-left\n"
    "         corner (X Y) and the board units across and up (W H); default: the whole\n"
    "         board with a small margin. --layers is the visible-layers mask (decimal or\n"
    "         0x hex; bit n shows layer n, bit 7 also layers 8 to 15); default all.\n"
    "         --size is the picture's size in pixels; default 640x480.\n"
    "  pcb    reads the board and writes it back as the editor saves it.\n"
    "\n"
    "Status 2 also for bad arguments and for output that cannot be written.\n";

namespace {

bool ParseNumber(const std::string& text, long lowest, long highest, long& value)
{
    int base = 10;
    std::string_view digits = text;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return failure == std::errc() && end == digits.data() + digits.size() && value >= lowest && value <= highest;
}

bool ParseSize(const std::string& text, int& width, int& height)
{
    const auto cross = text.find('x');
    long w = 0;
    long h = 0;
    if (cross == std::string::npos || !ParseNumber(text.substr(0, cross), 1, 8192, w) ||
        !ParseNumber(text.substr(cross + 1), 1, 8192, h)) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The options after the two file names of "png".
bool ParsePictureOptions(const std::vector<std::string>& rest, ExportOptions& options, std::string& error)
{
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& option = rest[i];
        const std::size_t left = rest.size() - i - 1;
        if (option == "--view" && left >= 4) {
            long values[4];
            for (int k = 0; k < 4; ++k) {
                const bool extent = k >= 2;
                if (!ParseNumber(rest[i + 1 + k], extent ? 1 : SHRT_MIN, SHRT_MAX, values[k])) {
                    error = "--view takes X Y W H: whole numbers, W and H from 1 to 32767";
                    return false;
                }
            }
            options.view = ViewWindow{static_cast<std::int16_t>(values[0]), static_cast<std::int16_t>(values[1]),
                                      static_cast<std::int16_t>(values[2]), static_cast<std::int16_t>(values[3])};
            i += 4;
        } else if (option == "--layers" && left >= 1) {
            long mask = 0;
            if (!ParseNumber(rest[++i], 0, 0xFFFF, mask)) {
                error = "--layers takes a mask from 0 to 0xFFFF";
                return false;
            }
            options.layers = static_cast<std::uint16_t>(mask);
        } else if (option == "--size" && left >= 1) {
            if (!ParseSize(rest[++i], options.width, options.height)) {
                error = "--size takes WxH, each from 1 to 8192";
                return false;
            }
        } else {
            error = "unknown or incomplete option: " + option;
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<ExportOptions> ParseExportOptions(const std::vector<std::string>& arguments, std::string& error)
{
    ExportOptions options;
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) return options;
    if (arguments.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    const std::string& command = arguments[0];
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (command == "check" && rest.size() == 1) {
        options.command = ExportCommand::Check;
    } else if (command == "pcb" && rest.size() == 2) {
        options.command = ExportCommand::Pcb;
    } else if (command == "png" && rest.size() >= 2) {
        options.command = ExportCommand::Png;
        if (!ParsePictureOptions({rest.begin() + 2, rest.end()}, options, error)) return std::nullopt;
    } else {
        error = "unknown command or wrong number of arguments: " + command;
        return std::nullopt;
    }
    options.input = rest[0];
    if (rest.size() > 1) options.output = rest[1];
    return options;
}
