#include "model/ObjectList.h"

#include <vector>

#include "model/BoardUnits.h"
#include "model/Layers.h"

ObjectList* Board = nullptr;

// Objects are taken off one at a time. A component's members are spliced into the chain of
// objects still to go before the component itself goes, so its own member list is empty
// when it is destroyed: nesting of any depth costs no stack.
ObjectList::~ObjectList()
{
    std::unique_ptr<BoardObject> pending = std::move(head_);
    while (pending) {
        std::unique_ptr<BoardObject> current = std::move(pending);
        pending = std::move(current->next_);
        ObjectList* members = current->Members();
        if (members && members->head_) {
            BoardObject* last = members->head_.get();
            while (last->next_) last = last->next_.get();
            last->next_ = std::move(pending);
            pending = std::move(members->head_);
        }
    }
}

void ObjectList::Add(std::unique_ptr<BoardObject> object)
{
    if (!object) return;
    object->next_ = std::move(head_);
    head_ = std::move(object);
}

std::unique_ptr<BoardObject> ObjectList::Remove(BoardObject* object)
{
    std::unique_ptr<BoardObject>* slot = &head_;
    while (*slot && slot->get() != object) slot = &(*slot)->next_;
    if (!*slot) return nullptr;
    std::unique_ptr<BoardObject> taken = std::move(*slot);
    *slot = std::move(taken->next_);
    return taken;
}

// Lists are searched one after another rather than recursively, so a member deep inside
// nested components is found without deep recursion.
std::unique_ptr<BoardObject> ObjectList::RemoveAnywhere(BoardObject* object)
{
    std::vector<ObjectList*> lists{this};
    while (!lists.empty()) {
        ObjectList* list = lists.back();
        lists.pop_back();
        if (std::unique_ptr<BoardObject> taken = list->Remove(object)) return taken;
        for (BoardObject& candidate : *list) {
            if (ObjectList* members = candidate.Members()) lists.push_back(members);
        }
    }
    return nullptr;
}

// The lists are searched one after another as in RemoveAnywhere; each remembers the list
// it was found in and the component that holds it, so that the emptied components can be
// taken off on the way back out.
bool ObjectList::DeleteAnywhere(BoardObject* object)
{
    struct Nested {
        ObjectList* list;
        std::size_t outer;    // the entry of the list that holds the owner
        BoardObject* owner;   // the component whose members these are; none for this list
    };
    std::vector<Nested> lists{{this, 0, nullptr}};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (lists[i].list->Remove(object)) {
            for (std::size_t at = i; lists[at].owner && lists[at].list->Empty(); at = lists[at].outer) {
                lists[lists[at].outer].list->Remove(lists[at].owner);
            }
            return true;
        }
        for (BoardObject& candidate : *lists[i].list) {
            if (ObjectList* members = candidate.Members()) lists.push_back({members, i, &candidate});
        }
    }
    return false;
}

// Layer 0 is drawn last and lies on top; within a layer the newest object comes first.
void ObjectList::DrawAll()
{
    const std::uint16_t kept = VisibleLayers;
    for (int layer = 7; layer >= 0; --layer) {
        const auto bit = static_cast<std::uint16_t>(1u << layer);
        if (!(kept & bit)) continue;
        VisibleLayers = bit;
        for (BoardObject& object : *this) object.Draw();
    }
    VisibleLayers = kept;
}

void ObjectList::WriteAll(BoardSink& file) const
{
    for (const BoardObject& object : *this) object.Write(file);
}

BoardObject* ObjectList::FindAt(std::int16_t x, std::int16_t y)
{
    for (BoardObject& object : *this) {
        if (BoardObject* selected = object.SelectAt(x, y)) return selected;
    }
    return nullptr;
}

BoardObject* ObjectList::EditAt(std::int16_t x, std::int16_t y)
{
    for (BoardObject& object : *this) {
        if (BoardObject* edited = object.EditAt(x, y)) return edited;
    }
    return nullptr;
}

namespace {

// An object is selected by a rectangle when its layer is visible and its box lies wholly
// inside; touching the edges from inside counts.
bool SelectedBy(const BoardObject& object, const BoardBox& rectangle)
{
    return LayerVisible(object.Layer()) && object.Bounds().Within(rectangle);
}

}  // namespace

template <typename Action>
BoardObject* ObjectList::ForEachInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                                       Action act)
{
    const BoardBox rectangle = NormalisedBox(x1, y1, x2, y2);
    BoardObject* last = nullptr;
    for (BoardObject* object = head_.get(); object;) {
        BoardObject* next = object->next_.get();
        if (SelectedBy(*object, rectangle)) {
            act(*object);
            last = object;
        }
        object = next;
    }
    return last;
}

BoardObject* ObjectList::HighlightInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
{
    return ForEachInside(x1, y1, x2, y2, [](BoardObject& object) { object.Highlight(); });
}

BoardObject* ObjectList::UnhighlightInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
{
    return ForEachInside(x1, y1, x2, y2, [](BoardObject& object) { object.Unhighlight(); });
}

// Walks with the link that points at the current object, so each deletion unlinks in place
// and clearing a large board stays linear.
void ObjectList::DeleteInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
{
    const BoardBox rectangle = NormalisedBox(x1, y1, x2, y2);
    std::unique_ptr<BoardObject>* slot = &head_;
    while (*slot) {
        BoardObject& object = **slot;
        if (!SelectedBy(object, rectangle)) {
            slot = &object.next_;
            continue;
        }
        object.Erase();
        std::unique_ptr<BoardObject> doomed = std::move(*slot);
        *slot = std::move(doomed->next_);
    }
}

BoardObject* ObjectList::CopyInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                                    std::int16_t dx, std::int16_t dy)
{
    return ForEachInside(x1, y1, x2, y2, [dx, dy](BoardObject& object) { object.CopyBy(dx, dy); });
}

BoardObject* ObjectList::MoveInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                                    std::int16_t dx, std::int16_t dy)
{
    return ForEachInside(x1, y1, x2, y2, [dx, dy](BoardObject& object) {
        object.Erase();
        object.MoveBy(dx, dy);
        object.Draw();
    });
}

std::optional<BoardBox> ObjectList::RotateInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                                                 std::int16_t a, std::int16_t b)
{
    std::optional<BoardBox> turned;
    ForEachInside(x1, y1, x2, y2, [a, b, &turned](BoardObject& object) {
        object.Erase();
        object.Rotate(a, b);
        object.Draw();
        turned = turned ? turned->Union(object.Bounds()) : object.Bounds();
    });
    return turned;
}
