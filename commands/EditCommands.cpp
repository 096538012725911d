#include "commands/EditCommands.h"

#include <optional>

#include "commands/Interaction.h"
#include "history/BoardEdits.h"
#include "history/BoardHistory.h"
#include "model/BoardObject.h"
#include "model/BoardUnits.h"
#include "model/ObjectList.h"
#include "view/PointEntry.h"

namespace {

// What a command says at its selection prompt, when nothing was taken, and when it ends.
struct CommandTexts {
    const char* prompt;
    const char* nothingFound;
    const char* closing;
};

constexpr CommandTexts kDeleteTexts{" Select object: ", " Nothing found!", " Ready"};
constexpr CommandTexts kMoveTexts{" Move - Select object: ", " Nothing found!", " Ready."};
constexpr CommandTexts kCopyTexts{" Select object: ", "Nothing found!", " Ready."};
constexpr CommandTexts kModifyTexts{" Select object: ", " Nothing found!", " Ready"};

// The two points of a Move or a Copy.
struct PointTexts {
    const char* from;
    const char* to;
};

constexpr PointTexts kMovePoints{" Move - FROM position: ", " Move - TO position: "};
constexpr PointTexts kCopyPoints{" Copy - Enter FROM position: ", " Copy - Enter TO position: "};

// Offers objects for `act` until the user cancels at the selection prompt, or until an
// action answers that the command ends. An object taken as the command is being ended
// from outside (the press chose an item) is left alone.
template <typename Action>
void ForEachSelected(const CommandTexts& texts, Action act)
{
    for (;;) {
        bool cancelled = false;
        BoardObject* object = SelectObject(texts.prompt, texts.nothingFound, cancelled);
        if (cancelled || Interrupted()) break;
        if (object && !act(*object)) break;
    }
    StatusLine(CurrentView, "%s", texts.closing);
    WaitForRelease();
}

// A point pressed with any button: here the right button gives a point, it does not
// cancel. A press on the view or on the desktop outside every window gives the point the
// view maps it to (so an object can go past the visible part of the board in one step).
// A press on another window gives none and ends the command (it may be the press that
// opens a menu to choose another item), and so does the end of the command from outside.
std::optional<PickedPoint> PointWithAnyButton(const char* prompt)
{
    StatusLine(CurrentView, "%s", prompt);
    const PickedPoint press = WaitForPress();
    if (!(press.onView || press.onDesktop) || Interrupted()) return std::nullopt;
    return press;
}

struct Offset {
    std::int16_t dx;
    std::int16_t dy;
};

// The FROM and TO points as an offset; none when either press gave no point.
std::optional<Offset> AskOffset(const PointTexts& texts)
{
    const std::optional<PickedPoint> from = PointWithAnyButton(texts.from);
    if (!from) return std::nullopt;
    WaitForRelease();
    const std::optional<PickedPoint> to = PointWithAnyButton(texts.to);
    if (!to) return std::nullopt;
    return Offset{Wrap(to->x - from->x), Wrap(to->y - from->y)};
}

// Asks FROM and TO and acts by the offset between them; false when a press gave no point,
// which ends the command. After the action the last button is let go before the next
// selection starts, so that a pointer moved while it is still held down is not taken for
// the next selection's press (with the right button that would end the command).
template <typename Action>
bool ActByOffset(const PointTexts& texts, Action act)
{
    const std::optional<Offset> offset = AskOffset(texts);
    if (!offset) return false;
    act(*offset);
    WaitForRelease();
    return true;
}

}  // namespace

// A member of a component is taken out of its component. A component left without members
// goes too: it has no figure, so nothing could select it any more, yet its empty box would
// count as inside almost every rectangle.
void DeleteCommand()
{
    ForEachSelected(kDeleteTexts, [](BoardObject& object) {
        const EditStep step("Delete");
        object.Erase();
        DeleteObject(object);
        return true;
    });
}

// A member of a component moves inside its component.
void MoveCommand()
{
    ForEachSelected(kMoveTexts, [](BoardObject& object) {
        return ActByOffset(kMovePoints, [&object](Offset offset) {
            const EditStep step("Move");
            object.Erase();
            MoveObject(object, offset.dx, offset.dy);
            object.Draw();
        });
    });
}

// The copy goes to the front of the Board, also when the source is a component member.
void CopyCommand()
{
    ForEachSelected(kCopyTexts, [](BoardObject& object) {
        return ActByOffset(kCopyPoints, [&object](Offset offset) {
            const EditStep step("Copy");
            CopyObject(object, offset.dx, offset.dy);
        });
    });
}

void ModifyCommand()
{
    ForEachSelected(kModifyTexts, [](BoardObject& object) {
        const EditStep step("Modify");
        object.Erase();
        ApplySettingsTo(object);
        object.Draw();
        return true;
    });
}
