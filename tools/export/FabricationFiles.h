// The files a board house makes a board from, worked out from the made board
// (fabrication/MadeBoard.h), each named by the board and its role so that a house's
// automatic detection knows it, and each saying its role in its file function:
//
//   BOARD-TopCopper.gtl        Copper,L1,Top        the copper layers from the top down,
//   BOARD-InnerCopper1.g1      Copper,L2,Inr        one file each, every one the stack
//   BOARD-BottomCopper.gbl     Copper,Ln,Bot        names, empty or not
//   BOARD-TopSolderMask.gts    Soldermask,Top       an opening over every pad of the side's
//   BOARD-BottomSolderMask.gbs Soldermask,Bot       copper, for each side that has copper
//   BOARD-TopSilkscreen.gto    Legend,Top           the legends and the board profile, each
//   BOARD-BottomSilkscreen.gbo Legend,Bot           where it has something to print or cut
//   BOARD-Outline.gm1          Profile,NP
//   BOARD-PTH.drl              Plated,1,n,PTH       the plated and the non-plated holes
//   BOARD-NPTH.drl             NonPlated,1,n,NPTH
//
// The extensions are the ones houses have long read layer roles from; the names spell the
// role for a person and for the houses that read names. Documentation layers are not made;
// their files, for a person to look at, are apart (BOARD-Documentation3.gbr for layer 3).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fabrication/FilmWidths.h"
#include "fabrication/MadeBoard.h"
#include "tools/export/OutputUnits.h"

// The solder mask opening reaches this far beyond each pad all round, so that a mask laid a
// little off its place still leaves the whole pad bare: 2 mil is what houses register to.
inline constexpr double kDefaultMaskMarginMils = 2;

struct FabricationSettings {
    BoardUnit unit = BoardUnit::Mil;
    std::optional<double> lineWidth;    // board units; none: the default
    std::optional<double> maskMargin;   // board units; none: the default
    std::optional<double> legendWidth;  // board units; none: the default
    std::uint16_t layers = 0xFFFF;      // the visible-layers mask of the layers whose files are wanted
};

struct FabricationFile {
    std::string name;
    std::string function;  // the file function, as in the file's attributes
    std::string polarity;  // "Positive", or "Negative" where the figures are openings
    std::string text;
};

// The Gerber files of the copper, solder mask, legend and profile, in that order. A solder
// mask file is wanted when the mask shows its side's copper layer.
std::vector<FabricationFile> GerberFiles(const MadeBoard& made, const FabricationSettings& settings,
                                         std::string_view stem);

// A Gerber file for each documentation layer from 0 to 15 that the mask shows and that has
// figures: the layer as it is drawn, pads solid (function "Other,Documentation layer N").
std::vector<FabricationFile> DocumentationFiles(const MadeBoard& made, const FabricationSettings& settings,
                                                std::string_view stem);

// The plated and the non-plated drill files, in that order, whether or not they have holes.
std::vector<FabricationFile> DrillFiles(const MadeBoard& made, BoardUnit unit, std::string_view stem);
