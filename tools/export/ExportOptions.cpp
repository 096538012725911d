/*
 * Parses the command line of veldrin-export into ExportOptions. The first argument picks a row of
 * kCommandForms, which gives the command, how many file names follow it and which options it
 * takes. The arguments after the file names are then read one option at a time, and each value is
 * checked against its range before it is stored. Any failure gives no options and a message in
 * `error`, which main prints before kExportUsage.
 */
#include "tools/export/ExportOptions.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string_view>

// The usage text main prints for --help and after an argument error. Its lists of options per
// command match the kCommandForms table below, so a change to one needs the same change in the
// other.
const char* const kExportUsage =
    "usage: veldrin-export check BOARD.PCB\n"
    "       veldrin-export png BOARD.PCB OUT.png [--view X Y W H] [--layers MASK] [--size WxH]\n"
    "       veldrin-export pcb BOARD.PCB OUT.PCB\n"
    "       veldrin-export fab BOARD.PCB OUT.zip [--stack FILE] [--unit mil|mm|inch] [--line-width N]\n"
    "                          [--mask-margin N] [--legend-width N]\n"
    "       veldrin-export gerber BOARD.PCB OUTDIR [--stack FILE] [--unit mil|mm|inch] [--layers MASK]\n"
    "                          [--line-width N] [--mask-margin N] [--legend-width N]\n"
    "       veldrin-export drill BOARD.PCB OUT.drl [--stack FILE] [--unit mil|mm|inch]\n"
    "       veldrin-export svg BOARD.PCB OUT.svg [--stack FILE] [--layers MASK]\n"
    "       veldrin-export drc BOARD.PCB [--clearance N] [--trace-width N] [--annular-ring N]\n"
    "                          [--drill N] [--hole-gap N] [--edge N] [--legend-over-pad on|off]\n"
    "                          [--stack FILE] [--unit mil|mm|inch] [--line-width N] [--legend-width N]\n"
    "                          [--png OUT.png] [--view X Y W H] [--size WxH]\n"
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
    "  fab    writes one zip archive to send a board house: copper, solder mask, legend\n"
    "         and outline Gerber files, plated and non-plated drill files and a Gerber\n"
    "         job file, each named by its role (BOARD-TopCopper.gtl, BOARD-PTH.drl, ...).\n"
    "         Status 3, and nothing written, for a board with no copper or no outline.\n"
    "  gerber writes the Gerber files of the archive into OUTDIR (made when missing),\n"
    "         those whose layer the mask shows, and one for each documentation layer\n"
    "         with artwork (BOARD-Documentation3.gbr).\n"
    "  drill  writes the plated holes to OUT.drl and the non-plated ones beside it\n"
    "         (OUT-NPTH.drl), a tool per hole diameter.\n"
    "  svg    draws the board as a vector picture in the layer colours, each plated pad\n"
    "         on every copper layer as the board is made.\n"
    "  drc    checks the design rules on the board as made with the stack: one line per\n"
    "         problem (rule, place, layer, measured and required), by layer, then y, then x,\n"
    "         then a summary. In board units, 0 or more: --clearance between copper of\n"
    "         different nets (default 6 mil), --trace-width (6 mil), --annular-ring (7 mil),\n"
    "         --drill (13 mil), --hole-gap between holes (10 mil), --edge from copper to the\n"
    "         outline (15 mil); --legend-over-pad off leaves out that warning. --png writes\n"
    "         the board as png does with every problem marked.\n"
    "         Status: 0 no problem, 1 problems, 2 the board cannot be checked.\n"
    "\n"
    "  --stack names a layer stack file (default: 1 top copper, 2 bottom copper, 5 bottom\n"
    "  legend, 6 top legend, 7 outline). --unit says what one board unit is (default\n"
    "  mil). In board units: --line-width, the width of lines (default 10 mil);\n"
    "  --mask-margin, how far a solder mask opening reaches past its pad (default 2 mil);\n"
    "  --legend-width, the narrowest legend stroke (default 6 mil).\n"
    "\n"
    "Status 2 also for bad arguments, a stack file that cannot be read or is wrong, and\n"
    "output that cannot be written.\n";

namespace {

// Reads whole numbers in decimal or, with a 0x or 0X prefix, in hex; the whole text must be
// consumed and the value must lie within [lowest, highest]. "0x" alone is read as decimal and
// fails at the x, and "12a" fails on its trailing text. A leading + or space fails, as from_chars
// takes neither.
bool ParseNumber(const std::string& text, long lowest, long highest, long& value)
{
    int base = 10;
    std::string_view digits = text;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // `value` may be written even when the check fails; callers use it only on true.
    return failure == std::errc() && end == digits.data() + digits.size() && value >= lowest && value <= highest;
}

bool ParseSize(const std::string& text, int& width, int& height)
{
    // The first lowercase x splits the two numbers: "640x480" gives 640 and 480, while "640X480"
    // fails.
    const auto cross = text.find('x');
    long w = 0;
    long h = 0;
    if (cross == std::string::npos || !ParseNumber(text.substr(0, cross), 1, 8192, w) ||
        !ParseNumber(text.substr(cross + 1), 1, 8192, h)) {
        return false;
    }
    // Width and height are written only when both numbers are good, so a bad size leaves the
    // earlier ones in place.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool ParseUnit(const std::string& text, BoardUnit& unit)
{
    // The text must equal the name UnitName gives one of the three units, case and all.
    for (const BoardUnit candidate : {BoardUnit::Mil, BoardUnit::Millimetre, BoardUnit::Inch}) {
        if (text == UnitName(candidate)) {
            unit = candidate;
            return true;
        }
    }
    return false;
}

// A number of board units, decimals allowed ("0.2" with millimetres), above 0 or, where
// `zeroAllowed`, from 0.
bool ParseLength(const std::string& text, bool zeroAllowed, std::optional<double>& length)
{
    double value = 0;
    // Decimals and exponents are read. nan and inf fail the upper bound, and so does any negative
    // value, though "-0" counts as 0.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool fits = failure == std::errc() && end == text.data() + text.size() && value <= SHRT_MAX &&
                      (value > 0 || (zeroAllowed && value == 0));
    // On failure `length` keeps what it held.
    if (fits) length = value;
    return fits;
}

// The options that take a length in board units.
struct LengthOption {
    std::string_view name;
    bool zeroAllowed;
    // A pointer to the member this option sets, so one loop over the table can store into any of
    // the nine fields.
    std::optional<double> ExportOptions::*field;
    const char* error;
};

// Widths must be above 0; the mask margin and the check limits may be 0. A name in this table is
// still refused unless the command's form lists it.
constexpr LengthOption kLengthOptions[] = {
    {"--line-width", false, &ExportOptions::lineWidth, "--line-width takes a positive number of board units"},
    {"--legend-width", false, &ExportOptions::legendWidth, "--legend-width takes a positive number of board units"},
    {"--mask-margin", true, &ExportOptions::maskMargin, "--mask-margin takes a number of board units from 0"},
    {"--clearance", true, &ExportOptions::clearance, "--clearance takes a number of board units from 0"},
    {"--trace-width", true, &ExportOptions::traceWidth, "--trace-width takes a number of board units from 0"},
    {"--annular-ring", true, &ExportOptions::annularRing, "--annular-ring takes a number of board units from 0"},
    {"--drill", true, &ExportOptions::drill, "--drill takes a number of board units from 0"},
    {"--hole-gap", true, &ExportOptions::holeGap, "--hole-gap takes a number of board units from 0"},
    {"--edge", true, &ExportOptions::edge, "--edge takes a number of board units from 0"},
};

const LengthOption* LengthOptionNamed(std::string_view name)
{
    for (const LengthOption& option : kLengthOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// The options after the two file names; `allowed` holds the names that this command takes.
bool ParseCommandOptions(const std::vector<std::string>& rest, const std::vector<std::string_view>& allowed,
                         ExportOptions& options, std::string& error)
{
    // An option given twice keeps its last value, since each branch overwrites its field.
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& option = rest[i];
        // The number of arguments after this one. An option whose value is missing fails every
        // branch's test and ends at the last else; for example, a lone trailing "--size" has left
        // 0 and is reported as unknown or incomplete.
        const std::size_t left = rest.size() - i - 1;
        // Checked before anything else, so an option that another command takes is refused here
        // with the same message.
        if (std::find(allowed.begin(), allowed.end(), option) == allowed.end()) {
            error = "unknown or incomplete option: " + option;
            return false;
        }
        if (option == "--view" && left >= 4) {
            long values[4];
            for (int k = 0; k < 4; ++k) {
                const bool extent = k >= 2;
                // X and Y may be any 16-bit value; W and H start at 1.
                if (!ParseNumber(rest[i + 1 + k], extent ? 1 : SHRT_MIN, SHRT_MAX, values[k])) {
                    error = "--view takes X Y W H: whole numbers, W and H from 1 to 32767";
                    return false;
                }
            }
            options.view = ViewWindow{static_cast<std::int16_t>(values[0]), static_cast<std::int16_t>(values[1]),
                                      static_cast<std::int16_t>(values[2]), static_cast<std::int16_t>(values[3])};
            // Moves i onto the last value; the loop's ++i then steps to the next option.
            i += 4;
        } else if (option == "--layers" && left >= 1) {
            long mask = 0;
            // ++i moves onto the value, so the loop's own step passes it.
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
        } else if (option == "--unit" && left >= 1) {
            if (!ParseUnit(rest[++i], options.unit)) {
                error = "--unit takes mil, mm or inch";
                return false;
            }
        } else if (const LengthOption* length = LengthOptionNamed(option); length && left >= 1) {
            if (!ParseLength(rest[++i], length->zeroAllowed, options.*length->field)) {
                error = length->error;
                return false;
            }
        } else if (option == "--stack" && left >= 1) {
            // Only the path is kept; the file is read when the stack is needed.
            options.stackFile = rest[++i];
        } else if (option == "--png" && left >= 1) {
            options.picture = rest[++i];
        } else if (option == "--legend-over-pad" && left >= 1) {
            const std::string& answer = rest[++i];
            if (answer != "on" && answer != "off") {
                error = "--legend-over-pad takes on or off";
                return false;
            }
            options.legendOverPad = answer == "on";
        } else {
            error = "unknown or incomplete option: " + option;
            return false;
        }
    }
    return true;
}

// One command's shape: `files` names come first, then only the listed options.
struct CommandForm {
    std::string_view name;
    ExportCommand command;
    std::vector<std::string_view> options;  // none: exactly the file names
    std::size_t files;
};

// check and drc take one file and the rest take two; drc writes its picture through --png rather
// than a second file name.
const std::vector<CommandForm> kCommandForms = {
    {"check", ExportCommand::Check, {}, 1},
    {"pcb", ExportCommand::Pcb, {}, 2},
    {"png", ExportCommand::Png, {"--view", "--layers", "--size"}, 2},
    {"fab", ExportCommand::Fab, {"--stack", "--unit", "--line-width", "--mask-margin", "--legend-width"}, 2},
    {"gerber",
     ExportCommand::Gerber,
     {"--stack", "--unit", "--layers", "--line-width", "--mask-margin", "--legend-width"},
     2},
    {"drill", ExportCommand::Drill, {"--stack", "--unit"}, 2},
    {"svg", ExportCommand::Svg, {"--stack", "--layers"}, 2},
    {"drc",
     ExportCommand::Drc,
     {"--clearance", "--trace-width", "--annular-ring", "--drill", "--hole-gap", "--edge", "--legend-over-pad",
      "--stack", "--unit", "--line-width", "--legend-width", "--png", "--view", "--size"},
     1},
};

}  // namespace

std::optional<ExportOptions> ParseExportOptions(const std::vector<std::string>& arguments, std::string& error)
{
    ExportOptions options;
    // Help is taken only as the sole argument; "--help" with anything more is refused as an
    // unknown command.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) return options;
    if (arguments.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    const std::string& command = arguments[0];
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    const auto form = std::find_if(kCommandForms.begin(), kCommandForms.end(),
                                   [&](const CommandForm& candidate) { return candidate.name == command; });
    // The command must be known and have at least its file names, and a form with no options must
    // have exactly them: "pcb a b c" fails on the count, and "png a" fails for too few.
    const bool fits = form != kCommandForms.end() && rest.size() >= form->files &&
                      (!form->options.empty() || rest.size() == form->files);
    if (!fits) {
        error = "unknown command or wrong number of arguments: " + command;
        return std::nullopt;
    }
    options.command = form->command;
    // Only the arguments after the file names go to ParseCommandOptions; for drc those start at
    // rest[1].
    if (!ParseCommandOptions({rest.begin() + static_cast<std::ptrdiff_t>(form->files), rest.end()}, form->options,
                             options, error)) {
        return std::nullopt;
    }
    // rest[0] exists: every form needs at least one file, and `fits` held.
    options.input = rest[0];
    if (rest.size() > 1) options.output = rest[1];
    return options;
}
