#include "model/PassLists.h"

#include <algorithm>

namespace {

// The objects of a pass lie scattered over memory: each is asked for well before it is
// drawn, so that the waits for memory overlap instead of coming one after another. Both
// ends of its first 32 bytes are asked for: objects lie on 16-byte boundaries, so one in
// four small objects runs on into the next cache line, and its figure is read from there.
// Objects from `begin` to `end` are drawn when `shown` says so; those up to the list's end
// are asked for ahead.
template <typename Shown>
void DrawEach(const std::vector<BoardObject*>& objects, std::size_t begin, std::size_t end, Shown shown)
{
    constexpr std::size_t kAhead = 16;
    constexpr std::size_t kSmallObject = 32;
    const std::size_t count = objects.size();
    for (std::size_t index = begin; index < end; ++index) {
        if (index + kAhead < count) {
            const char* ahead = reinterpret_cast<const char*>(objects[index + kAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + kSmallObject - 1);
        }
        if (shown(*objects[index])) objects[index]->Draw();
    }
}

// A type of its own, so that the walk over a slice shown whole calls nothing to ask.
constexpr auto kAlways = [](const BoardObject&) { return true; };

}  // namespace

void PassLists::Clear()
{
    for (Pass& pass : passes_) {
        pass.objects.clear();
        pass.slices.clear();
    }
}

void PassLists::DrawAll(int index) const
{
    const std::vector<BoardObject*>& objects = passes_[static_cast<std::size_t>(index)].objects;
    DrawEach(objects, 0, objects.size(), kAlways);
}

void PassLists::DrawShown(int index, const ShownArea& area) const
{
    const Pass& pass = passes_[static_cast<std::size_t>(index)];
    const auto meets = [&area](const BoardObject& object) { return area.Meets(object.Reach()); };
    for (std::size_t slice = 0; slice < pass.slices.size(); ++slice) {
        const BoardBox& reach = pass.slices[slice];
        if (!area.Meets(reach)) continue;
        const std::size_t begin = slice * kSlice;
        const std::size_t end = std::min(begin + kSlice, pass.objects.size());
        if (area.Shows(reach)) {
            DrawEach(pass.objects, begin, end, kAlways);
        } else {
            DrawEach(pass.objects, begin, end, meets);
        }
    }
}
