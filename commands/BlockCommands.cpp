#include "commands/BlockCommands.h"

#include <optional>

#include "commands/Interaction.h"
#include "commands/RubberBand.h"
#include "dialogs/Dialogs.h"
#include "history/BoardEdits.h"
#include "history/BoardHistory.h"
#include "model/BoardUnits.h"
#include "model/ObjectList.h"
#include "view/StandingFigure.h"

namespace {

const char* const kFirstCorner = "Enter first coordinate: ";
const char* const kSecondCorner = "Enter second coordinate: ";
const char* const kDeleteQuestion = " Do Delete? ";
const char* const kRotateCentre = "Rotate About: ";
const char* const kNothingFound = "Nothing found!";
const char* const kReady = " Ready.";

// The two points of a Block Move or a Block Copy.
struct PointTexts {
    const char* from;
    const char* to;
};

constexpr PointTexts kMovePoints{"Move From: ", "Move To: "};
constexpr PointTexts kCopyPoints{"Copy From: ", "Copy To: "};

// A rectangle of the board by two opposite corners, in the order they were entered.
struct Block {
    std::int16_t x1;
    std::int16_t y1;
    std::int16_t x2;
    std::int16_t y2;
};

// The second corner, with the rubber band following the pointer until a press; the band
// is gone when this returns. None when the press was a cancel; its button is let go
// first, so that a pointer moved while it is still held down does not cancel the first
// corner asked for next.
std::optional<Block> DragSecondCorner(const PickedPoint& first)
{
    StatusLine(CurrentView, "%s", kSecondCorner);
    RubberBand band(first, RubberBand::Shape::Rectangle);
    PickedPoint latest;
    do {
        latest = PickOnce();
        band.Follow(latest);
    } while (!latest.Pressed());
    band.Hide();
    if (!latest.Cancelled()) return Block{first.x, first.y, latest.x, latest.y};
    WaitForRelease();
    return std::nullopt;
}

// The rectangle entry: a first corner, then a second one dragged open; a cancel at the
// second corner asks for a new first one. None when the user cancels at the first corner.
std::optional<Block> EnterRectangle()
{
    for (;;) {
        StatusLine(CurrentView, "%s", kFirstCorner);
        const PickedPoint first = WaitForPress();
        if (first.Cancelled()) return std::nullopt;
        WaitForRelease();
        if (const std::optional<Block> block = DragSecondCorner(first)) return block;
    }
}

// While a block is shown highlighted, every repaint of its view highlights it again.
std::optional<StandingFigure> shownBlock;

// Highlights what the rectangle selects; says so when it selects nothing.
bool HighlightBlock(const Block& block)
{
    if (Board && Board->HighlightInside(block.x1, block.y1, block.x2, block.y2)) {
        shownBlock.emplace([block] { Board->HighlightInside(block.x1, block.y1, block.x2, block.y2); });
        return true;
    }
    ErrorDialog("%s", kNothingFound);
    return false;
}

// The block's objects are about to change (deleted, turned): they are no longer shown
// highlighted.
void LetGoOfBlock()
{
    shownBlock.reset();
}

void UnhighlightBlock(const Block& block)
{
    LetGoOfBlock();
    Board->UnhighlightInside(block.x1, block.y1, block.x2, block.y2);
}

// Rectangles until one selects something, which is then shown highlighted, and the button
// that set its second corner is let go. None when the user cancels at a first corner.
std::optional<Block> SelectBlock()
{
    for (;;) {
        const std::optional<Block> block = EnterRectangle();
        if (!block) return std::nullopt;
        if (HighlightBlock(*block)) {
            WaitForRelease();
            return block;
        }
    }
}

// The closing step of every block command.
void End()
{
    LetGoOfBlock();
    StatusLine(CurrentView, "%s", kReady);
    WaitForRelease();
}

struct Offset {
    std::int16_t dx;
    std::int16_t dy;
};

// The FROM and TO points for a block that is shown highlighted, as an offset; the block
// gets its own colours back whatever the answer. None when either press was a cancel.
std::optional<Offset> AskOffset(const Block& block, const PointTexts& texts)
{
    StatusLine(CurrentView, "%s", texts.from);
    const PickedPoint from = WaitForPress();
    if (from.Cancelled()) {
        UnhighlightBlock(block);
        return std::nullopt;
    }
    WaitForRelease();
    StatusLine(CurrentView, "%s", texts.to);
    const PickedPoint to = WaitForPress();
    UnhighlightBlock(block);
    if (to.Cancelled()) return std::nullopt;
    return Offset{Wrap(to.x - from.x), Wrap(to.y - from.y)};
}

// Selects a block, asks FROM and TO, and acts on the block by the offset between them.
template <typename Action>
void ActOnBlockByOffset(const PointTexts& texts, Action act)
{
    if (const std::optional<Block> block = SelectBlock()) {
        if (const std::optional<Offset> offset = AskOffset(*block, texts)) act(*block, *offset);
    }
    End();
}

// The rectangle for the next turn: both corners turned the way the objects in it were
// turned, grown to hold every object turned. A box does not always turn with its object
// (a pad keeps its outer diameter across and its second one up, a component keeps a conic
// that does not turn), and an object the rectangle no longer held would stay behind at
// the next turn.
Block Turned(Block block, const TurnCentre& turn, const std::optional<BoardBox>& turnedObjects)
{
    QuarterTurn(block.x1, block.y1, turn.a, turn.b);
    QuarterTurn(block.x2, block.y2, turn.a, turn.b);
    if (!turnedObjects) return block;
    const BoardBox grown = NormalisedBox(block.x1, block.y1, block.x2, block.y2).Union(*turnedObjects);
    return {grown.left, grown.bottom, grown.right, grown.top};
}

}  // namespace

void BlockDeleteCommand()
{
    if (const std::optional<Block> block = SelectBlock()) {
        StatusLine(CurrentView, "%s", kDeleteQuestion);
        if (WaitForPress().Cancelled()) {
            UnhighlightBlock(*block);
        } else {
            WaitForRelease();
            LetGoOfBlock();
            const EditStep step("Block Delete");
            DeleteBlock(block->x1, block->y1, block->x2, block->y2);
        }
    }
    End();
}

void BlockMoveCommand()
{
    ActOnBlockByOffset(kMovePoints, [](const Block& block, Offset offset) {
        const EditStep step("Block Move");
        MoveBlock(block.x1, block.y1, block.x2, block.y2, offset.dx, offset.dy);
    });
}

void BlockCopyCommand()
{
    ActOnBlockByOffset(kCopyPoints, [](const Block& block, Offset offset) {
        const EditStep step("Block Copy");
        CopyBlock(block.x1, block.y1, block.x2, block.y2, offset.dx, offset.dy);
    });
}

// The turned objects are highlighted again in the turned rectangle, to be turned once more
// until the user cancels. The button that gave the centre is let go once before the next
// centre is asked for, so that clicking several times on the same spot turns as often.
void BlockRotateCommand()
{
    std::optional<Block> block = SelectBlock();
    while (block) {
        StatusLine(CurrentView, "%s", kRotateCentre);
        const PickedPoint centre = WaitForPress();
        if (centre.Cancelled()) {
            UnhighlightBlock(*block);
            break;
        }
        const TurnCentre turn = TurnAbout(centre.x, centre.y);
        LetGoOfBlock();
        std::optional<BoardBox> turned;
        {
            const EditStep step("Block Rotate");
            turned = RotateBlock(block->x1, block->y1, block->x2, block->y2, turn.a, turn.b);
        }
        block = Turned(*block, turn, turned);
        WaitForRelease();
        if (!HighlightBlock(*block)) block = SelectBlock();
    }
    End();
}
