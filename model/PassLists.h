// What one drawing of a list draws: for each layer's pass, the objects of that layer in list
// order, components' members in their component's place.
//
// The lists are kept between frames, and a later frame that shows less draws from them,
// asking each object whether it shows it. Each slice of consecutive objects keeps a box that
// holds all their reaches, so that such a frame passes over a slice it cannot show, and draws
// a slice it shows whole, without asking its objects: on a board kept in order, a frame that
// shows part of the board asks only the objects near its edges.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "model/BoardObject.h"
#include "model/BoardUnits.h"
#include "model/ShownArea.h"

class PassLists {
public:
    // Objects to a slice: few enough that the slices of a board kept in order stay small,
    // many enough that their boxes cost a quarter of a byte an object.
    static constexpr std::size_t kSlice = 32;

    // Empties every pass.
    void Clear();
    // Puts the object at the end of the pass; `reach` holds the object's own. In line: the
    // walk of a frame calls it for every object drawn.
    void Add(int index, BoardObject* object, const BoardBox& reach)
    {
        Pass& pass = passes_[static_cast<std::size_t>(index)];
        if (pass.objects.size() % kSlice == 0) {
            pass.slices.push_back(reach);
        } else {
            pass.slices.back() = pass.slices.back().Union(reach);
        }
        pass.objects.push_back(object);
    }
    bool Empty(int pass) const { return passes_[static_cast<std::size_t>(pass)].objects.empty(); }

    // Draws every object of the pass, in order.
    void DrawAll(int pass) const;
    // Draws the objects of the pass that the area may show, in order.
    void DrawShown(int pass, const ShownArea& area) const;

private:
    struct Pass {
        std::vector<BoardObject*> objects;
        std::vector<BoardBox> slices;  // the reaches of each kSlice objects, from the first
    };
    std::array<Pass, 8> passes_;
};
