/*
 * Of reads an object's layer and the fields of its kind into an ObjectState, and ApplyTo writes
 * them back by switching on the same kinds. Any other kind carries only its layer.
 */
#include "history/ObjectState.h"

#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"

ObjectState ObjectState::Of(const BoardObject& object)
{
    ObjectState state;
    state.layer = object.Layer();
    // Fields of other kinds keep their defaults, so two states of the same trace compare equal by
    // layer and width alone.
    switch (object.Kind()) {
    case ObjectKind::Trace:
        state.width = static_cast<const TraceObject&>(object).Width();
        break;
    case ObjectKind::Pin: {
        const auto& pin = static_cast<const PinObject&>(object);
        state.diameters[0] = pin.OuterDiameter();
        state.diameters[1] = pin.SecondDiameter();
        state.diameters[2] = pin.InnerDiameter();
        break;
    }
    case ObjectKind::Text: {
        const auto& text = static_cast<const TextObject&>(object);
        state.text = text.Text();
        state.size = text.Size();
        state.direction = text.Direction();
        break;
    }
    default:
        break;
    }
    return state;
}

void ObjectState::ApplyTo(BoardObject& object) const
{
    object.SetLayer(layer);
    switch (object.Kind()) {
    case ObjectKind::Trace:
        static_cast<TraceObject&>(object).SetWidth(width);
        break;
    case ObjectKind::Pin: {
        auto& pin = static_cast<PinObject&>(object);
        // SetPin also takes the position, so the pin's own X and Y are passed back and only its
        // diameters change.
        pin.SetPin(pin.X(), pin.Y(), diameters[0], diameters[1], diameters[2]);
        break;
    }
    case ObjectKind::Text:
        static_cast<TextObject&>(object).SetText(text, size, direction);
        break;
    default:
        break;
    }
}
