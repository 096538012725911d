// The changes the commands make to the Board. Each operation makes its change and records
// it in the board's history (BoardHistory.h), in the step its command has opened with an
// EditStep; without a history the change is only made. Drawing stays with the commands,
// except where the list operations they stand for draw (the rectangle operations erase
// and draw what they act on, as ObjectList's do).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/BoardUnits.h"

class BoardObject;
class ComplexObject;

// Puts a new object at the front of the board.
void PutOnBoard(std::unique_ptr<BoardObject> object);
// Records the objects put at the front of the board by other means (a file read, copies)
// since `frontBefore` was its front object (none: the board was empty); `frontBefore`
// must still be on the board.
void RecordAddedInFront(const BoardObject* frontBefore);

// A copy of the object, moved by (dx, dy), at the front of the board (BoardObject::CopyBy).
void CopyObject(BoardObject& object, std::int16_t dx, std::int16_t dy);
// Takes the object out of the board or of the component that holds it, at any depth; a
// component this leaves without members goes too, and so on outwards.
void DeleteObject(BoardObject& object);
void MoveObject(BoardObject& object, std::int16_t dx, std::int16_t dy);
// Gives the object the current layer and, by its class, the current settings (Modify).
void ApplySettingsTo(BoardObject& object);
// Offers the texts under the point and edits the one taken (the Board's EditAt); the text
// taken, or none.
BoardObject* EditTextAt(std::int16_t x, std::int16_t y);
// Copies of the component's members where they lie, at the front of the board; then the
// component goes from wherever it lies, as with DeleteObject. Any other object stays.
void Disassemble(BoardObject& component);

// The rectangle operations of the board (ObjectList.h), recorded. DeleteBlock erases each
// object it takes unless the caller paints the whole view anew anyway.
void DeleteBlock(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, bool eraseEach = true);
void MoveBlock(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t dx, std::int16_t dy);
void CopyBlock(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t dx, std::int16_t dy);
std::optional<BoardBox> RotateBlock(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                                    std::int16_t a, std::int16_t b);

// Records the board gathered into `part` (GatherBoard in ObjectPlaces.h) as one change,
// once the gathering stands; the command gathers and scatters unrecorded until then, in a
// step it keeps open meanwhile.
void RecordGathered(ComplexObject& part);
