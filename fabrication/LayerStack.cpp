/*
 * Reads and keeps the mapping from board layers to their fabrication roles. Parse reads a stack
 * file line by line, one layer number and one role per line. It stops at the first bad line with a
 * message naming that line, then asks Problem about the stack as a whole. Assign is the only place
 * in this code that sets a role; it rebuilds the copper list each time, so copper layers stay
 * ordered top, then inner in the order assigned, then bottom. LoadLayerStack reads the file first
 * and puts the path in front of any message.
 */
#include "fabrication/LayerStack.h"

#include <cerrno>
#include <charconv>

#include "files/RegularFile.h"

namespace {

struct RoleEntry {
    LayerRole role;
    std::string_view name;
};

// Role lookups in both directions read this table; kRoleList repeats its words for the error
// message.
constexpr RoleEntry kRoles[] = {
    {LayerRole::TopCopper, "top-copper"},       {LayerRole::InnerCopper, "inner-copper"},
    {LayerRole::BottomCopper, "bottom-copper"}, {LayerRole::TopLegend, "top-legend"},
    {LayerRole::BottomLegend, "bottom-legend"}, {LayerRole::Outline, "outline"},
    {LayerRole::Documentation, "documentation"},
};

// A stack file holds a line or two a layer; anything much larger is not one (a board file
// named by mistake) and is refused before it fills the memory. Only a regular file is read,
// so a FIFO or a device never holds the reading up.
constexpr std::size_t kLargestStackFile = 64 * 1024;

constexpr const char* kRoleList =
    "top-copper, inner-copper, bottom-copper, top-legend, bottom-legend, outline or documentation";

std::optional<LayerRole> RoleNamed(std::string_view name)
{
    // Names are matched exactly, so "Outline" is an unknown role.
    for (const RoleEntry& entry : kRoles) {
        if (entry.name == name) return entry.role;
    }
    return std::nullopt;
}

// Roles that many layers may have; every other role names one layer at most.
bool RoleTakesManyLayers(LayerRole role)
{
    return role == LayerRole::InnerCopper || role == LayerRole::Documentation;
}

// The words of a line, comment left out; a carriage return counts as white space so that
// files with DOS line ends read the same.
std::vector<std::string_view> WordsOf(std::string_view line)
{
    // A "#" ends the line's words even inside a word: "3 outline#x" gives "3" and "outline".
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words;
    constexpr std::string_view kBlanks = " \t\r\f\v";
    for (auto start = line.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        // The min turns npos into the line's end when the last word runs to it.
        const auto end = std::min(line.find_first_of(kBlanks, start), line.size());
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(kBlanks, end);
    }
    return words;
}

std::optional<int> LayerNumber(std::string_view word)
{
    int layer = 0;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), layer);
    // from_chars takes no leading "+" and stops at the first non-digit, so "+3" and "3x" are
    // refused; a number too large for an int fails as well.
    if (failure != std::errc() || end != word.data() + word.size()) return std::nullopt;
    if (layer < kFirstStackLayer || layer > kLastStackLayer) return std::nullopt;
    return layer;
}

}  // namespace

std::string_view RoleName(LayerRole role)
{
    for (const RoleEntry& entry : kRoles) {
        if (entry.role == role) return entry.name;
    }
    return "documentation";
}

LayerStack LayerStack::Default()
{
    LayerStack stack;
    stack.Assign(1, LayerRole::TopCopper);
    stack.Assign(2, LayerRole::BottomCopper);
    stack.Assign(5, LayerRole::BottomLegend);
    stack.Assign(6, LayerRole::TopLegend);
    stack.Assign(7, LayerRole::Outline);
    return stack;
}

std::optional<LayerStack> LayerStack::Parse(std::string_view text, std::string& error)
{
    LayerStack stack;
    // Layers already seen; LayerNumber has checked the range before this array is indexed.
    std::array<bool, kLastStackLayer + 1> named{};
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // A last line without a newline ends at the text's end; start then passes the size and the
        // loop stops. An empty text reads no line, and Problem reports no copper.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<std::string_view> words = WordsOf(text.substr(start, end - start));
        start = end + 1;
        // Blank and comment lines are counted too, so line numbers in messages match the file.
        ++lineNumber;
        if (words.empty()) continue;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (words.size() != 2) {
            error = where + "expected a layer number and its role";
            return std::nullopt;
        }
        const std::optional<int> layer = LayerNumber(words[0]);
        if (!layer) {
            error = where + "\"" + std::string(words[0]) + "\" is not a layer from 0 to 15";
            return std::nullopt;
        }
        const std::optional<LayerRole> role = RoleNamed(words[1]);
        if (!role) {
            error = where + "unknown role \"" + std::string(words[1]) + "\" (the roles: " + kRoleList + ")";
            return std::nullopt;
        }
        if (named[*layer]) {
            error = where + "layer " + std::to_string(*layer) + " is named twice";
            return std::nullopt;
        }
        // LayerOf finds a single role already placed: "1 top-copper" followed by "4 top-copper" is
        // refused. Roles that take many layers are never found by LayerOf and pass.
        if (!RoleTakesManyLayers(*role) && stack.LayerOf(*role)) {
            error = where + std::string(words[1]) + " is named twice";
            return std::nullopt;
        }
        named[*layer] = true;
        stack.Assign(*layer, *role);
    }
    // The whole stack is checked only after the last line, because inner copper may be named
    // before the top and bottom layers.
    if (const std::optional<std::string> problem = stack.Problem()) {
        error = *problem;
        return std::nullopt;
    }
    return stack;
}

LayerRole LayerStack::RoleOf(int layer) const
{
    // Layer numbers outside the stack read as documentation and never index roles_.
    if (layer < kFirstStackLayer || layer > kLastStackLayer) return LayerRole::Documentation;
    return roles_[layer];
}

bool LayerStack::IsCopper(int layer) const
{
    return CopperNumber(layer) > 0;
}

// The place in the copper order, counting from 1; 0 means not copper. In the default stack, layer
// 1 gives 1, layer 2 gives 2 and layer 5 gives 0.
int LayerStack::CopperNumber(int layer) const
{
    for (std::size_t i = 0; i < copper_.size(); ++i) {
        if (copper_[i] == layer) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::optional<int> LayerStack::LayerOf(LayerRole role) const
{
    // Roles that take many layers have no single layer to give, even when assigned.
    if (RoleTakesManyLayers(role)) return std::nullopt;
    for (int layer = kFirstStackLayer; layer <= kLastStackLayer; ++layer) {
        if (roles_[layer] == role) return layer;
    }
    return std::nullopt;
}

void LayerStack::Assign(int layer, LayerRole role)
{
    roles_[layer] = role;
    if (role == LayerRole::InnerCopper) inner_.push_back(layer);
    // Rebuilt in full on each call: assigning 3 inner-copper, then 1 top-copper, then 2
    // bottom-copper gives the order 1, 3, 2.
    copper_.clear();
    if (const auto top = LayerOf(LayerRole::TopCopper)) copper_.push_back(*top);
    copper_.insert(copper_.end(), inner_.begin(), inner_.end());
    if (const auto bottom = LayerOf(LayerRole::BottomCopper)) copper_.push_back(*bottom);
}

std::optional<std::string> LayerStack::Problem() const
{
    if (copper_.empty()) return "no copper layer: a stack names at least one top-copper, inner-copper or bottom-copper";
    // A stack of only "3 inner-copper" has copper, so it passes the first check and fails this
    // one.
    if (!inner_.empty() && (!LayerOf(LayerRole::TopCopper) || !LayerOf(LayerRole::BottomCopper))) {
        return "inner copper needs a top-copper and a bottom-copper layer around it";
    }
    return std::nullopt;
}

std::optional<LayerStack> LoadLayerStack(const std::string& path, std::string& error)
{
    int reason = 0;
    const std::optional<std::string> text = ReadSmallRegularFile(path, kLargestStackFile, reason);
    if (!text) {
        // EFBIG gets its own message; any other reason is turned into text by FileErrorText.
        error = path + ": " + (reason == EFBIG ? std::string("too large for a stack file") : FileErrorText(reason));
        return std::nullopt;
    }
    std::optional<LayerStack> stack = LayerStack::Parse(*text, error);
    if (!stack) error = path + ": " + error;
    return stack;
}
