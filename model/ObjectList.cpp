#include "model/ObjectList.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <type_traits>
#include <vector>

#include "model/Layers.h"
#include "model/PassLists.h"
#include "model/ShownArea.h"
#include "view/BoardView.h"
#include "view/Drawing.h"

ObjectList* Board = nullptr;

namespace {

// Runs grow to this many objects at the front; one that grows past twice as many in the
// middle is halved. Long enough that a run's entry (32 bytes) costs about a byte an object,
// short enough that a run whose reach meets a pick costs few object visits.
constexpr std::uint32_t kRunLength = 32;

// Counts every change to any list: what it holds (Add, InsertAfter, Unlink, the
// destructor), and the geometry, layer or members of what it holds (each ends in Refit,
// as do TakeAt and Remeasure). Drawing lists kept from an earlier frame are good while it
// stands still.
std::uint64_t listChanges = 0;

}  // namespace

// Objects are taken off one at a time. A component's members are spliced into the chain of
// objects still to go before the component itself goes, so its own member list is empty
// when it is destroyed: nesting of any depth costs no stack.
ObjectList::~ObjectList()
{
    ++listChanges;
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
            members->runs_.clear();
        }
    }
}

void ObjectList::Add(std::unique_ptr<BoardObject> object)
{
    if (!object) return;
    ++listChanges;
    const BoardBox reach = object->Reach();
    const std::uint8_t passes = object->Passes();
    if (runs_.empty() || runs_.back().count >= kRunLength) {
        runs_.push_back({nullptr, object.get(), 0, 0, reach});
    } else if (runs_.back().count == 0) {
        runs_.back() = {nullptr, object.get(), 0, 0, reach};
    }
    Run& front = runs_.back();
    front.first = object.get();
    ++front.count;
    front.passes |= passes;
    front.reach = front.reach.Union(reach);
    object->next_ = std::move(head_);
    head_ = std::move(object);
}

bool ObjectList::InsertAfter(const BoardObject* previous, std::unique_ptr<BoardObject> object)
{
    if (!object) return false;
    if (!previous) {
        Add(std::move(object));
        return true;
    }
    Place place{};
    const BoardBox reach = previous->Reach();
    if (!Locate(previous, &reach, place)) return false;
    ++listChanges;
    Run& run = runs_[place.run];
    BoardObject& after = **place.slot;
    run.reach = run.reach.Union(object->Reach());
    run.passes |= object->Passes();
    ++run.count;
    if (run.last == &after) run.last = object.get();
    object->next_ = std::move(after.next_);
    after.next_ = std::move(object);
    SplitIfLong(place.run);
    return true;
}

std::unique_ptr<BoardObject> ObjectList::Remove(BoardObject* object)
{
    if (!object) return nullptr;
    // The object may be gone already (the caller only knows the pointer), so it is found
    // by the pointer alone, run after run.
    Place place{};
    if (!Locate(object, nullptr, place)) return nullptr;
    return Unlink(place.run, place.slot, place.previous);
}

std::unique_ptr<BoardObject> ObjectList::RemoveAt(const std::vector<Step>& path)
{
    if (path.empty()) return nullptr;
    const Step& end = path.back();
    ObjectList& list = *end.list;
    std::unique_ptr<BoardObject> taken =
        list.Unlink(end.run, end.previous ? &end.previous->next_ : &list.head_, end.previous);
    for (auto step = path.rbegin() + 1; step != path.rend(); ++step) step->list->Refit(step->run);
    return taken;
}

bool ObjectList::Locate(const BoardObject* object, const BoardBox* reach, Place& place)
{
    std::unique_ptr<BoardObject>* slot = &head_;
    BoardObject* previous = nullptr;
    for (std::size_t index = runs_.size(); index-- > 0;) {
        const Run& run = runs_[index];
        if (run.count == 0) continue;
        if (reach && !reach->Within(run.reach)) {
            slot = &run.last->next_;
            previous = run.last;
            continue;
        }
        for (std::uint32_t left = run.count; left > 0; --left) {
            if (slot->get() == object) {
                place = {index, slot, previous};
                return true;
            }
            previous = slot->get();
            slot = &previous->next_;
        }
    }
    return false;
}

// The search goes down through the components whose reach holds the object's, one nesting
// level at a time, with a stack of the ways still open instead of recursion.
std::vector<ObjectList::Step> ObjectList::PathTo(const BoardObject& object)
{
    struct Way {
        ObjectList* list;
        std::vector<Step> above;
    };
    const BoardBox reach = object.Reach();
    std::vector<Way> open{{this, {}}};
    while (!open.empty()) {
        Way way = std::move(open.back());
        open.pop_back();
        Place place{};
        if (way.list->Locate(&object, &reach, place)) {
            way.above.push_back({way.list, place.run, place.previous, place.slot->get()});
            return std::move(way.above);
        }
        const std::vector<Run>& runs = way.list->runs_;
        BoardObject* previous = nullptr;
        for (std::size_t index = runs.size(); index-- > 0;) {
            const Run& run = runs[index];
            if (run.count == 0) continue;
            if (!reach.Within(run.reach)) {
                previous = run.last;
                continue;
            }
            BoardObject* candidate = run.first;
            for (std::uint32_t left = run.count; left > 0; --left) {
                ObjectList* members = candidate->Members();
                if (members && reach.Within(candidate->Reach())) {
                    Way deeper{members, way.above};
                    deeper.above.push_back({way.list, index, previous, candidate});
                    open.push_back(std::move(deeper));
                }
                previous = candidate;
                candidate = candidate->next_.get();
            }
        }
    }
    return {};
}

BoardBox ObjectList::Reach() const
{
    BoardBox reach{32767, 32767, -32768, -32768};
    for (const Run& run : runs_) {
        if (run.count > 0) reach = reach.Union(run.reach);
    }
    return reach;
}

std::uint8_t ObjectList::Passes() const
{
    std::uint8_t passes = 0;
    for (const Run& run : runs_) passes |= run.passes;
    return passes;
}

void ObjectList::Remeasure()
{
    for (std::size_t index = 0; index < runs_.size(); ++index) Refit(index);
}

void ObjectList::Refit(std::size_t index)
{
    ++listChanges;
    if (index >= runs_.size()) return;
    Run& run = runs_[index];
    if (run.count == 0) return;
    BoardObject* object = run.first;
    run.reach = object->Reach();
    run.passes = 0;
    for (std::uint32_t left = run.count; left > 0; --left, object = object->next_.get()) {
        run.reach = run.reach.Union(object->Reach());
        run.passes |= object->Passes();
    }
}

std::unique_ptr<BoardObject> ObjectList::Unlink(std::size_t index, std::unique_ptr<BoardObject>* slot,
                                                BoardObject* previous)
{
    ++listChanges;
    Run& run = runs_[index];
    std::unique_ptr<BoardObject> taken = std::move(*slot);
    *slot = std::move(taken->next_);
    --run.count;
    if (run.count == 0) {
        run.first = run.last = nullptr;
        // An emptied front run goes at once, so that taking the front again and again (to
        // empty a list, or to undo copies) never walks past emptied runs.
        if (index + 1 == runs_.size()) runs_.pop_back();
    } else {
        if (run.first == taken.get()) run.first = slot->get();
        if (run.last == taken.get()) run.last = previous;
    }
    return taken;
}

void ObjectList::SplitIfLong(std::size_t index)
{
    if (runs_[index].count <= 2 * kRunLength) return;
    Run& run = runs_[index];
    const std::uint32_t frontCount = run.count / 2;
    BoardObject* frontLast = run.first;
    for (std::uint32_t step = 1; step < frontCount; ++step) frontLast = frontLast->next_.get();
    Run back{frontLast->next_.get(), run.last, run.count - frontCount, 0, {}};
    run.last = frontLast;
    run.count = frontCount;
    // The front half keeps its place above the back half, which goes just below it.
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(index), back);
    Refit(index);
    Refit(index + 1);
}

// Layer 0 is drawn last and lies on top; within a layer the newest object comes first. A
// run without the pass, or whose reach misses what the view's clip can show, is skipped
// whole; so is an object on another layer, or a component without members of the pass.
namespace {

// The objects of each drawing pass, gathered by one walk of a list. The shared buckets keep
// them after drawing, with what they were gathered for: a later frame of the same list, with
// nothing changed since, that can show no more than they hold draws from them.
struct PassBuckets {
    PassLists lists;
    bool inUse = false;
    const ObjectList* list = nullptr;  // whose objects are kept; none when nothing is
    std::uint64_t changes = 0;         // the change count they were gathered at
    std::uint8_t passes = 0;
    ShownArea area;
    BoardBox reach{};  // the list's reach when they were gathered

    // Whether the kept lists hold every object of the list that the area may show: their
    // area showed the whole list, or the area meets no more than theirs did.
    bool Serve(const ObjectList& of, const ShownArea& shown, std::uint8_t wanted) const
    {
        if (list != &of || changes != listChanges || (wanted & ~passes)) return false;
        return area.Shows(reach) || shown.MeetsNoMoreThan(area, reach);
    }
    // Whether the area shows every kept object: it shows the whole list, or it meets all
    // that the kept lists' area did.
    bool ShowsAll(const ShownArea& shown) const { return shown.Shows(reach) || area.MeetsNoMoreThan(shown, reach); }
    void Keep(const ObjectList& of, const ShownArea& shown, std::uint8_t gathered)
    {
        list = &of;
        changes = listChanges;
        passes = gathered;
        area = shown;
        reach = of.Reach();
    }
};

PassBuckets& SharedBuckets()
{
    static PassBuckets buckets;
    return buckets;
}

}  // namespace

// The list is walked once and each pass's objects are gathered in list order; each pass
// then draws its own. A walk for each pass visited every object of a run of mixed layers
// in every pass, and on a board larger than the processor's cache each visit was a wait for
// memory. A component draws its members in each pass, in their own order, so its members
// join the passes at the component's place.
//
// Zooming in, or repainting part of the view, shows a part of what the last frame showed;
// after a frame of the whole board, any frame shows a part of it. Then the kept lists are
// filtered instead of walking the list again. On a board in no order every run covers the
// whole board, and the walk waits on each object's link, where the kept lists name the
// objects ahead.
void ObjectList::DrawAll()
{
    const std::uint16_t kept = VisibleLayers;
    const auto passes = static_cast<std::uint8_t>(kept & 0xFF);
    const ShownArea area = CurrentView ? AreaInClip(*CurrentView) : ShownArea{};
    const FigureBatch batch(CurrentView);
    PassBuckets& shared = SharedBuckets();
    PassBuckets own;  // should a figure ever draw a list while the shared buckets are in use
    PassBuckets& buckets = shared.inUse ? own : shared;
    buckets.inUse = true;
    const bool reuse = buckets.Serve(*this, area, passes);
    if (!reuse) {
        buckets.lists.Clear();
        Gather(area, passes, buckets.lists);
        buckets.Keep(*this, area, passes);
    }
    // A kept object is asked whether this area shows it, unless the area shows them all (a
    // repaint of the whole view, a window of the whole board made larger).
    const bool filter = reuse && !buckets.ShowsAll(area);
    for (int layer = 7; layer >= 0; --layer) {
        if (buckets.lists.Empty(layer) || !(passes & (1u << layer))) continue;
        VisibleLayers = static_cast<std::uint16_t>(1u << layer);
        if (filter) {
            buckets.lists.DrawShown(layer, area);
        } else {
            buckets.lists.DrawAll(layer);
        }
    }
    buckets.inUse = false;
    VisibleLayers = kept;
}

// The pool carves objects in the order they are read and a list runs from its newest object,
// so the objects the walk meets next mostly lie below the one in hand: memory this far
// below it is asked for ahead, since the walk itself waits on each object's link.
constexpr std::uintptr_t kGatherAhead = 2048;

void ObjectList::Gather(const ShownArea& area, std::uint8_t passes, PassLists& lists) const
{
    for (std::size_t index = runs_.size(); index-- > 0;) {
        const Run& run = runs_[index];
        if (!(run.passes & passes) || !area.Meets(run.reach)) continue;
        const bool wholeRunShown = area.Shows(run.reach);
        BoardObject* object = run.first;
        for (std::uint32_t left = run.count; left > 0; --left, object = object->next_.get()) {
            // An address, not a pointer into another object: only asked for, never read.
            __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(object) - kGatherAhead));
            const bool component = object->Kind() == ObjectKind::Complex;
            const unsigned drawnIn = (component ? object->Passes() : PassBit(object->Layer())) & passes;
            if (!drawnIn) continue;
            // The objects of a run shown whole are not asked: the run's reach holds theirs.
            const BoardBox reach = wholeRunShown ? run.reach : object->Reach();
            if (!wholeRunShown && !area.Meets(reach)) continue;
            if (component) {
                object->Members()->Gather(area, passes, lists);
            } else {
                lists.Add(std::countr_zero(drawnIn), object, reach);
            }
        }
    }
}

void ObjectList::WriteAll(BoardSink& file) const
{
    for (const BoardObject& object : *this) object.Write(file);
}

template <typename Take>
std::pair<BoardObject*, std::size_t> ObjectList::FirstAt(std::int16_t x, std::int16_t y, Take take)
{
    for (std::size_t index = runs_.size(); index-- > 0;) {
        const Run& run = runs_[index];
        if (run.count == 0 || !run.reach.Holds(x, y)) continue;
        BoardObject* object = run.first;
        for (std::uint32_t left = run.count; left > 0; --left, object = object->next_.get()) {
            if (BoardObject* taken = take(*object)) return {taken, index};
        }
    }
    return {nullptr, 0};
}

BoardObject* ObjectList::FindAt(std::int16_t x, std::int16_t y)
{
    return FirstAt(x, y, [x, y](BoardObject& object) { return object.SelectAt(x, y); }).first;
}

BoardObject* ObjectList::EditAt(std::int16_t x, std::int16_t y)
{
    const auto [edited, run] = FirstAt(x, y, [x, y](BoardObject& object) { return object.EditAt(x, y); });
    if (edited) Refit(run);
    return edited;
}

namespace {

// An object is selected by a rectangle when its layer is visible and its box lies wholly
// inside; touching the edges from inside counts.
bool SelectedBy(const BoardObject& object, const BoardBox& rectangle)
{
    return LayerVisible(object.Layer()) && object.Bounds().Within(rectangle);
}

}  // namespace

// Runs are taken from the end of the list's front at the start (index by index, from the
// front run down), so runs that copies add meanwhile lie beyond them; within a run the
// objects are counted from the first one seen at the start, so copies put in front of it
// are not met either. The next object is taken before acting. An action that takes a
// place as well is told how many objects came before the object at the start.
template <typename Action>
BoardObject* ObjectList::ForEachInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                                       bool reshapes, Action act)
{
    const BoardBox rectangle = NormalisedBox(x1, y1, x2, y2);
    const FigureBatch batch(CurrentView);
    BoardObject* last = nullptr;
    std::size_t passed = 0;  // the objects of the runs before this one
    for (std::size_t index = runs_.size(); index-- > 0;) {
        const Run run = runs_[index];
        const std::size_t start = passed;
        passed += run.count;
        if (run.count == 0 || !Meet(run.reach, rectangle)) continue;
        bool acted = false;
        BoardObject* object = run.first;
        for (std::uint32_t at = 0; at < run.count; ++at) {
            BoardObject* next = object->next_.get();
            if (SelectedBy(*object, rectangle)) {
                if constexpr (std::is_invocable_v<Action, BoardObject&, std::size_t>) {
                    act(*object, start + at);
                } else {
                    act(*object);
                }
                last = object;
                acted = true;
            }
            object = next;
        }
        if (acted && reshapes) Refit(index);
    }
    return last;
}

BoardObject* ObjectList::HighlightInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
{
    return ForEachInside(x1, y1, x2, y2, false, [](BoardObject& object) { object.Highlight(); });
}

BoardObject* ObjectList::UnhighlightInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
{
    return ForEachInside(x1, y1, x2, y2, false, [](BoardObject& object) { object.Unhighlight(); });
}

BoardObject* ObjectList::CopyInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                                    std::int16_t dx, std::int16_t dy)
{
    return ForEachInside(x1, y1, x2, y2, false, [dx, dy](BoardObject& object) { object.CopyBy(dx, dy); });
}

BoardObject* ObjectList::MoveInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                                    std::int16_t dx, std::int16_t dy, const BeforeEach& before)
{
    return ForEachInside(x1, y1, x2, y2, true, [dx, dy, &before](BoardObject& object) {
        if (before) before(object);
        object.Erase();
        object.MoveBy(dx, dy);
        object.Draw();
    });
}

std::optional<BoardBox> ObjectList::RotateInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                                                 std::int16_t a, std::int16_t b, const BeforeEach& before)
{
    std::optional<BoardBox> turned;
    ForEachInside(x1, y1, x2, y2, true, [a, b, &turned, &before](BoardObject& object) {
        if (before) before(object);
        object.Erase();
        object.Rotate(a, b);
        object.Draw();
        turned = turned ? turned->Union(object.Bounds()) : object.Bounds();
    });
    return turned;
}

std::vector<std::size_t> ObjectList::PlacesInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                                                  const BeforeEach& each)
{
    std::vector<std::size_t> places;
    ForEachInside(x1, y1, x2, y2, false, [&places, &each](BoardObject& object, std::size_t place) {
        if (each) each(object);
        places.push_back(place);
    });
    return places;
}

// Walks with the link that points at the current object, so each object taken is unlinked
// in place and taking many from a large board stays linear; runs before the next place are
// stepped over by their last object's link. Emptied runs go at the end.
std::vector<std::unique_ptr<BoardObject>> ObjectList::TakeAt(const std::vector<std::size_t>& places)
{
    std::vector<std::unique_ptr<BoardObject>> taken;
    taken.reserve(places.size());
    auto next = places.begin();
    std::unique_ptr<BoardObject>* slot = &head_;
    std::size_t start = 0;  // the place of the run's first object
    for (std::size_t index = runs_.size(); index-- > 0 && next != places.end();) {
        Run& run = runs_[index];
        const std::size_t end = start + run.count;
        if (run.count == 0 || *next >= end) {
            if (run.count > 0) slot = &run.last->next_;
            start = end;
            continue;
        }
        Run kept{};
        for (std::size_t place = start; place < end; ++place) {
            if (next != places.end() && *next == place) {
                ++next;
                std::unique_ptr<BoardObject> object = std::move(*slot);
                *slot = std::move(object->next_);
                taken.push_back(std::move(object));
                continue;
            }
            BoardObject& object = **slot;
            if (!kept.first) kept.first = &object;
            kept.last = &object;
            ++kept.count;
            slot = &object.next_;
        }
        run.first = kept.first;
        run.last = kept.last;
        run.count = kept.count;
        Refit(index);
        start = end;
    }
    std::erase_if(runs_, [](const Run& run) { return run.count == 0; });
    return taken;
}

// --- The index against a walk -------------------------------------------------------------------

namespace {

std::string BoxText(const BoardBox& box)
{
    return "(" + std::to_string(box.left) + ", " + std::to_string(box.bottom) + ") - (" + std::to_string(box.right) +
           ", " + std::to_string(box.top) + ")";
}

}  // namespace

std::string ObjectList::Check() const
{
    std::vector<const ObjectList*> lists{this};
    while (!lists.empty()) {
        const ObjectList& list = *lists.back();
        lists.pop_back();
        const BoardObject* expected = list.head_.get();
        for (std::size_t index = list.runs_.size(); index-- > 0;) {
            const Run& run = list.runs_[index];
            const std::string where = "run " + std::to_string(index) + ": ";
            if (run.count == 0) {
                if (run.first || run.last) return where + "empty but names objects";
                continue;
            }
            if (run.first != expected) return where + "its first object is not the one after the run before it";
            const BoardObject* object = run.first;
            for (std::uint32_t seen = 1; seen <= run.count; ++seen) {
                if (!object) return where + "the list ends before its count";
                if (!object->Reach().Within(run.reach)) {
                    return where + "reach " + BoxText(run.reach) + " misses an object's " + BoxText(object->Reach());
                }
                if ((object->Passes() & run.passes) != object->Passes()) return where + "lacks an object's pass";
                if (seen == run.count && object != run.last) return where + "its last object is not the last counted";
                if (const ObjectList* members = const_cast<BoardObject*>(object)->Members()) lists.push_back(members);
                object = object->next_.get();
            }
            expected = object;
        }
        if (expected) return "objects after the last run";
    }
    return {};
}
