// Layer stacks: the default one, stack files that describe boards of one to six copper
// layers, and every way a stack file can be wrong, each refused with the line and the reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "fabrication/LayerStack.h"
#include "tests/support/Subprocess.h"

namespace {

// Expected result of a stack. Roles the stack leaves unnamed stay -1, which matches the
// value_or(-1) in ExpectLayers when LayerOf returns an empty optional.
struct Layers {
    std::vector<int> copper;  // from the top down
    int topLegend = -1;       // -1: none
    int bottomLegend = -1;
    int outline = -1;
};

// Checks the copper list, the layer of each non-copper role, and that each copper layer's
// CopperNumber is its one-based place in the list. For example, with {1, 4, 3, 0, 2}, layer 0 is
// copper number 4.
void ExpectLayers(const LayerStack& stack, const Layers& expected)
{
    EXPECT_EQ(stack.CopperLayers(), expected.copper);
    const auto layerOf = [&](LayerRole role) { return stack.LayerOf(role).value_or(-1); };
    EXPECT_EQ(layerOf(LayerRole::TopLegend), expected.topLegend);
    EXPECT_EQ(layerOf(LayerRole::BottomLegend), expected.bottomLegend);
    EXPECT_EQ(layerOf(LayerRole::Outline), expected.outline);
    for (std::size_t i = 0; i < expected.copper.size(); ++i) {
        EXPECT_TRUE(stack.IsCopper(expected.copper[i]));
        EXPECT_EQ(stack.CopperNumber(expected.copper[i]), static_cast<int>(i) + 1);
    }
}

TEST(LayerStack, TheDefaultIsTheConventionOfTheExampleBoards)
{
    const LayerStack stack = LayerStack::Default();
    // The default stack: copper 1 above 2, top legend 6, bottom legend 5, outline 7.
    ExpectLayers(stack, {{1, 2}, 6, 5, 7});
    EXPECT_EQ(stack.RoleOf(1), LayerRole::TopCopper);
    EXPECT_EQ(stack.RoleOf(2), LayerRole::BottomCopper);
    // The list takes in values outside 0 to 15 (-1, 300), so RoleOf, IsCopper and CopperNumber
    // must accept any int and answer Documentation, false and 0.
    for (const int layer : {0, 3, 4, 8, 12, 15, 16, -1, 300}) {
        EXPECT_EQ(stack.RoleOf(layer), LayerRole::Documentation) << layer;
        EXPECT_FALSE(stack.IsCopper(layer)) << layer;
        EXPECT_EQ(stack.CopperNumber(layer), 0) << layer;
    }
}

struct GoodStack {
    const char* name;
    const char* text;
    Layers layers;
};

// Layers is aggregate-initialised, so a case that lists only copper leaves the legends and the
// outline at -1.
const GoodStack kGoodStacks[] = {
    {"the default written out, in another order, with comments and DOS line ends",
     "# two layers\r\n7 outline\r\n\r\n2 bottom-copper  # solder side\r\n1 top-copper\r\n"
     "5 bottom-legend\r\n6\ttop-legend\r\n0 documentation\r\n",
     {{1, 2}, 6, 5, 7}},
    {"inner layers count from the top in the order of their lines, whatever their numbers",
     "1 top-copper\n4 inner-copper\n3 inner-copper\n0 inner-copper\n2 bottom-copper\n", {{1, 4, 3, 0, 2}}},
    {"a single-sided board with its copper below", "2 bottom-copper\n7 outline\n", {{2}, -1, -1, 7}},
    {"layers above 7 can be named", "9 top-copper\n15 outline\n", {{9}, -1, -1, 15}},
    {"no line end after the last line", "1 top-copper", {{1}}},
};

TEST(LayerStack, StackFilesNameEachLayersRole)
{
    // SCOPED_TRACE tags each failure with the case's name. A failed ASSERT_TRUE returns from the
    // whole test, so later cases then go unchecked.
    for (const GoodStack& good : kGoodStacks) {
        SCOPED_TRACE(good.name);
        std::string error;
        const std::optional<LayerStack> stack = LayerStack::Parse(good.text, error);
        ASSERT_TRUE(stack) << error;
        ExpectLayers(*stack, good.layers);
    }
}

TEST(LayerStack, LayersAFileLeavesOutAreDocumentation)
{
    std::string error;
    // Layers 0, 3, 5, 6 and 7 get no line in this file, yet RoleOf still answers for them, and
    // LayerOf(Outline) is empty.
    const std::optional<LayerStack> stack = LayerStack::Parse("1 top-copper\n2 bottom-copper\n", error);
    ASSERT_TRUE(stack) << error;
    for (const int layer : {0, 3, 5, 6, 7}) EXPECT_EQ(stack->RoleOf(layer), LayerRole::Documentation) << layer;
    EXPECT_FALSE(stack->LayerOf(LayerRole::Outline));
}

struct BadStack {
    const char* text;
    const char* error;
};

const BadStack kBadStacks[] = {
    {"1 top-copper\n2 bottom-coper\n",
     "line 2: unknown role \"bottom-coper\" (the roles: top-copper, inner-copper, bottom-copper, top-legend, "
     "bottom-legend, outline or documentation)"},
    {"1 top-copper\n\n# legend\n1 top-legend\n", "line 4: layer 1 is named twice"},
    {"1 top-copper\n3 top-copper\n", "line 2: top-copper is named twice"},
    {"7 outline\n6 outline\n1 top-copper\n", "line 2: outline is named twice"},
    {"5 top-legend\n6 bottom-legend\n7 outline\n",
     "no copper layer: a stack names at least one top-copper, inner-copper or bottom-copper"},
    {"", "no copper layer: a stack names at least one top-copper, inner-copper or bottom-copper"},
    {"1 top-copper\n3 inner-copper\n", "inner copper needs a top-copper and a bottom-copper layer around it"},
    {"16 top-copper\n", "line 1: \"16\" is not a layer from 0 to 15"},
    {"-1 top-copper\n", "line 1: \"-1\" is not a layer from 0 to 15"},
    {"one top-copper\n", "line 1: \"one\" is not a layer from 0 to 15"},
    {"1top-copper\n", "line 1: expected a layer number and its role"},
    {"1 top copper\n", "line 1: expected a layer number and its role"},
    {"top-copper\n", "line 1: expected a layer number and its role"},
};

TEST(LayerStack, AWrongStackFileIsRefusedWithTheLineAndTheReason)
{
    for (const BadStack& bad : kBadStacks) {
        SCOPED_TRACE(bad.text);
        std::string error;
        // Parse signals a refusal by returning an empty optional, and writes the reason into
        // error.
        EXPECT_FALSE(LayerStack::Parse(bad.text, error));
        EXPECT_EQ(error, bad.error);
    }
}

// LoadLayerStack puts the path and ": " in front of every message. Parse errors pass through
// unchanged, while file-system failures read like system error strings.
TEST(LayerStack, LoadingNamesTheFileAndWhyItCannotBeUsedAndNeverWaits)
{
    const std::filesystem::path directory = MakeTemporaryDirectory();
    const std::string good = (directory / "good.stack").string();
    const std::string wrong = (directory / "wrong.stack").string();
    const std::string large = (directory / "large.stack").string();
    std::ofstream(good) << "1 top-copper\n";
    std::ofstream(wrong) << "1 top-copper\n1 outline\n";
    // 100000 bytes of '#' would parse as comments only; the file is expected to be refused for its
    // size.
    std::ofstream(large) << std::string(100000, '#');
    // Nobody ever writes into the FIFO: opening it to read would wait for ever.
    const std::string fifo = (directory / "fifo.stack").string();
    // mkfifo returns 0 on success; 0600 lets only the owner read and write. If the loader opened
    // the FIFO before refusing it, the test would hang rather than fail.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string error;

    const std::optional<LayerStack> stack = LoadLayerStack(good, error);
    ASSERT_TRUE(stack) << error;
    EXPECT_EQ(stack->CopperLayers(), std::vector<int>{1});

    const std::pair<std::string, std::string> refused[] = {
        {wrong, wrong + ": line 2: layer 1 is named twice"},
        {(directory / "missing").string(), (directory / "missing").string() + ": No such file or directory"},
        {directory.string(), directory.string() + ": Is a directory"},
        {large, large + ": too large for a stack file"},
        {fifo, fifo + ": Not a regular file"},
    };
    for (const auto& [path, message] : refused) {
        EXPECT_FALSE(LoadLayerStack(path, error)) << path;
        EXPECT_EQ(error, message);
    }
    // The directory is removed only when no ASSERT has returned from the test earlier.
    std::filesystem::remove_all(directory);
}

}  // namespace
