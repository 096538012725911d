// What Modify and Edit Field change of an object: its layer and, by its class, a trace's
// width, a pin's diameters, a text's string, size and direction. Neither moves an object
// nor touches a component's members, so this is all there is to put back.
#pragma once

#include <cstdint>
#include <string>

class BoardObject;

struct ObjectState {
    std::int16_t layer = 0;
    std::int16_t width = 0;         // a trace's
    std::int16_t diameters[3] = {};  // a pin's outer, second and inner diameters
    std::string text;               // a text's string, size and direction
    std::int16_t size = 0;
    std::int16_t direction = 0;

    static ObjectState Of(const BoardObject& object);
    // Gives the object this state (it must be of the class the state was taken from); no
    // drawing, and the caller reshapes the object through its list.
    void ApplyTo(BoardObject& object) const;

    friend bool operator==(const ObjectState&, const ObjectState&) = default;
};
