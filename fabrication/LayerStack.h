// Which board layer is which part of the board a house makes: the copper layers from the top
// down, the legend (silkscreen) of each side, the outline. Every other layer is
// documentation: it is drawn for people and never made.
//
// Layers 0 to 15 can be named, since those are the layers the board shows (layers 8 to 15
// with layer 7). The default is the convention the example boards are drawn in: 1 top
// copper, 2 bottom copper, 5 bottom legend, 6 top legend, 7 the outline.
//
// Another stack is a small text file, one layer a line, its number and its role:
//     # a four-layer board
//     1 top-copper
//     3 inner-copper
//     4 inner-copper
//     2 bottom-copper
//     6 top-legend
//     5 bottom-legend
//     7 outline
// Blank lines and everything after a "#" are passed over. Inner copper layers count from the
// top in the order of their lines; every other role names one layer at most; layers the file
// does not name are documentation.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class LayerRole { Documentation, TopCopper, InnerCopper, BottomCopper, TopLegend, BottomLegend, Outline };

inline constexpr int kFirstStackLayer = 0;
inline constexpr int kLastStackLayer = 15;

// The role's name in a stack file: "top-copper", "inner-copper", ...
std::string_view RoleName(LayerRole role);

class LayerStack {
public:
    static LayerStack Default();

    // The stack a file's text describes; none, with `error` saying which line is wrong and
    // why, when a line is not a layer and a known role, a layer or a single role is named
    // twice, no layer is copper, or inner copper lacks a top or a bottom copper layer.
    static std::optional<LayerStack> Parse(std::string_view text, std::string& error);

    // Documentation for every layer outside 0 to 15.
    LayerRole RoleOf(int layer) const;
    bool IsCopper(int layer) const;
    // The copper layers from the top down: top, the inner ones in order, bottom.
    const std::vector<int>& CopperLayers() const { return copper_; }
    // The copper layer's number as a board house counts them, 1 at the top; 0 for a layer
    // that is not copper.
    int CopperNumber(int layer) const;
    // The layer of a role that names one layer (not inner copper or documentation), if any.
    std::optional<int> LayerOf(LayerRole role) const;

private:
    LayerStack() { roles_.fill(LayerRole::Documentation); }
    void Assign(int layer, LayerRole role);
    std::optional<std::string> Problem() const;

    std::array<LayerRole, kLastStackLayer + 1> roles_;
    std::vector<int> inner_;   // inner copper layers from the top, in the order named
    std::vector<int> copper_;  // top, inner, bottom: kept in step by Assign
};

// Reads and parses a stack file; none, with `error` saying why, when it cannot be read or
// is not a stack.
std::optional<LayerStack> LoadLayerStack(const std::string& path, std::string& error);
