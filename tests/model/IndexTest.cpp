// The list's index against plain walks: after every kind of change (add, insert, remove,
// reshape, the rectangle operations, copies of components, disassembly, text edits,
// loading, clearing) the runs still cover the list exactly and hold every object's reach,
// and what drawing, picking and the rectangles do through the index is exactly what a walk
// of every object does: the same pixels, the same object offered first, the same last
// object acted on.
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "files/BoardParser.h"
#include "files/ScannerInputs.h"
#include "model/ComplexObject.h"
#include "model/ConicObject.h"
#include "model/PinObject.h"
#include "model/ShownArea.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"
#include "tests/model/ModelFixture.h"

namespace {

// --- Plain walks, as the list worked before it had an index ---------------------------------------

// Every object drawn in passes from layer 7 down to 0, components' members within each pass.
void DrawEveryObject(ObjectList& list)
{
    // The caller's mask is saved; each pass narrows VisibleLayers to one bit, so every object
    // draws only in the pass of its own layer.
    const std::uint16_t kept = VisibleLayers;
    // Layer 7 is drawn first and 0 last, so lower layers end up on top.
    for (int layer = 7; layer >= 0; --layer) {
        const auto bit = static_cast<std::uint16_t>(1u << layer);
        // Layers hidden by the caller's mask get no pass; layers above 7 draw in layer 7's pass
        // because LayerVisible reads bit 7 for them.
        if (!(kept & bit)) continue;
        VisibleLayers = bit;
        for (BoardObject& object : list) {
            if (ObjectList* members = object.Members()) {
                // The recursion runs its own 7-to-0 loop under the one-bit mask, so only members
                // on the current layer draw in this pass.
                DrawEveryObject(*members);
            } else {
                object.Draw();
            }
        }
        // The mask is restored inside the loop so the next pass tests the caller's mask, not the
        // narrowed one.
        VisibleLayers = kept;
    }
    VisibleLayers = kept;
}

// Runs the same passes for one object, used to find the single object whose drawing differs.
void DrawEveryObjectOne(BoardObject& object)
{
    const std::uint16_t kept = VisibleLayers;
    for (int layer = 7; layer >= 0; --layer) {
        const auto bit = static_cast<std::uint16_t>(1u << layer);
        if (!(kept & bit)) continue;
        VisibleLayers = bit;
        if (ObjectList* members = object.Members()) DrawEveryObject(*members); else object.Draw();
        VisibleLayers = kept;
    }
}

// Whether a pick at the point would offer the object (or one of its members) to the user.
bool WouldOffer(BoardObject& object, std::int16_t x, std::int16_t y)
{
    // A component counts when the point lies in its own box, whatever its members' layers, or when
    // any member would be offered.
    if (ObjectList* members = object.Members()) {
        if (object.Bounds().Holds(x, y)) return true;
        for (BoardObject& member : *members) {
            if (WouldOffer(member, x, y)) return true;
        }
        return false;
    }
    // Conics are never offered; any other leaf needs a visible layer and the point inside its box.
    return object.Kind() != ObjectKind::Conic && LayerVisible(object.Layer()) && object.Bounds().Holds(x, y);
}

// The last object in list order that a rectangle selects.
const BoardObject* LastSelected(const ObjectList& list, const BoardBox& rectangle)
{
    // Later matches overwrite earlier ones, so the result is the last one in list order.
    const BoardObject* last = nullptr;
    for (const BoardObject& object : list) {
        if (LayerVisible(object.Layer()) && object.Bounds().Within(rectangle)) last = &object;
    }
    return last;
}

// --- Random boards and changes ------------------------------------------------------------------

class Randomness {
public:
    // A seeded mt19937, so a run replays exactly from its seed.
    explicit Randomness(unsigned seed) : engine_(seed) {}
    // Both ends are inclusive.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool OneIn(int n) { return Between(1, n) == 1; }
    std::int16_t Unit(int low, int high) { return static_cast<std::int16_t>(Between(low, high)); }

    // Mostly on the usual board, now and then at the edges of the 16-bit plane, where
    // boxes and mappings wrap around (unless kept to the usual board).
    std::int16_t Coordinate()
    {
        // Each edge band is taken 1 time in 12, so about 1 coordinate in 6 lies near one end or
        // the other of the 16-bit range.
        if (!usualBoardOnly && OneIn(12)) return Unit(32500, 32767);
        if (!usualBoardOnly && OneIn(12)) return Unit(-32768, -32500);
        return Unit(-200, 11000);
    }
    // Set by tests that need every object on the usual board.
    bool usualBoardOnly = false;

private:
    std::mt19937 engine_;
};

std::unique_ptr<BoardObject> RandomObject(Randomness& random, int depth = 0)
{
    const std::int16_t x = random.Coordinate();
    const std::int16_t y = random.Coordinate();
    // The second end lies within 400 units of the first, wrapped to 16 bits, so objects near an
    // edge may straddle the wrap.
    const auto near = [&](std::int16_t at) { return Wrap(at + random.Between(-400, 400)); };
    std::unique_ptr<BoardObject> object;
    // Components are made only at depth 0 and 1, so nesting stops at three levels.
    switch (random.Between(0, depth < 2 ? 6 : 5)) {
    case 0: object = std::make_unique<VectorObject>(x, y, near(x), near(y)); break;
    case 1: {
        auto trace = std::make_unique<TraceObject>(x, y, near(x), near(y));
        // Widths are mostly 0 to 80, and 1 time in 10 up to 3000.
        trace->SetWidth(random.Unit(0, random.OneIn(10) ? 3000 : 80));
        object = std::move(trace);
        break;
    }
    case 2: object = std::make_unique<PinObject>(x, y, random.Unit(0, 120), random.Unit(0, 120), random.Unit(0, 200)); break;
    case 3: object = std::make_unique<PinObject>(x, y, 0, 0, 0); break;
    case 4: {
        // 0 to 8 copies of one character from 'A' to 'z', a range that also includes the signs
        // between the capitals and the small letters.
        const std::string text(static_cast<std::size_t>(random.Between(0, 8)), static_cast<char>(random.Between('A', 'z')));
        auto made = std::make_unique<TextObject>(x, y, text, random.Unit(1, 400));
        // Directions -1 to 4 include values outside 0 to 3.
        made->SetText(std::nullopt, made->Size(), random.Unit(-1, 4));
        object = std::move(made);
        break;
    }
    case 5: object = std::make_unique<ConicObject>(x, y, random.Unit(0, 300)); break;
    default: {
        auto component = std::make_unique<ComplexObject>(x, y);
        for (int members = random.Between(1, 4); members > 0; --members) {
            component->AddMember(RandomObject(random, depth + 1));
        }
        object = std::move(component);
        break;
    }
    }
    // One object in 15 gets a layer from -2 to 20, so hidden layers and layers above 7 occur.
    object->SetLayer(random.OneIn(15) ? random.Unit(-2, 20) : random.Unit(0, 7));
    return object;
}

// Every object of the list at any depth, with the list that holds it.
struct Held {
    ObjectList* list;
    BoardObject* object;
};

// Depth first, with each component listed before its members.
void Gather(ObjectList& list, std::vector<Held>& all)
{
    for (BoardObject& object : list) {
        all.push_back({&list, &object});
        if (ObjectList* members = object.Members()) Gather(*members, all);
    }
}

// One of the list's own objects (not a member of a component), or none when it is empty.
BoardObject* RandomTopObject(ObjectList& list, Randomness& random)
{
    std::vector<BoardObject*> top;
    for (BoardObject& object : list) top.push_back(&object);
    // Picks uniformly among the top-level objects.
    return top.empty() ? nullptr : top[static_cast<std::size_t>(random.Between(0, static_cast<int>(top.size()) - 1))];
}

BoardBox RandomRectangle(Randomness& random)
{
    // One rectangle in 8 is the whole plane.
    if (random.OneIn(8)) return kEverywhere;
    const std::int16_t x = random.Unit(-1000, 11000);
    const std::int16_t y = random.Unit(-1000, 11000);
    // NormalisedBox puts the corners in order once the far corner is wrapped.
    return NormalisedBox(x, y, Wrap(x + random.Between(0, 8000)), Wrap(y + random.Between(0, 8000)));
}

// A quarter turn of every point of the object (members too), as each class turns.
void Turn(BoardObject& object, Randomness& random)
{
    // TurnAbout derives the pair of constants Rotate needs for the chosen centre.
    const TurnCentre turn = TurnAbout(random.Coordinate(), random.Coordinate());
    object.Rotate(turn.a, turn.b);
}

void ReshapeSomething(ObjectList& board, Randomness& random)
{
    std::vector<Held> all;
    Gather(board, all);
    if (all.empty()) return;
    BoardObject* object = all[static_cast<std::size_t>(random.Between(0, static_cast<int>(all.size()) - 1))].object;
    const int how = random.Between(0, 4);
    // The change runs inside Reshape so the list can update its index around it; Reshape must
    // report the object as held, even when it is a member.
    const bool held = board.Reshape(object, [&](BoardObject& changed) {
        switch (how) {
        case 0: changed.MoveBy(random.Unit(-3000, 3000), random.Unit(-3000, 3000)); break;
        case 1: Turn(changed, random); break;
        // Layers -1 to 12 move objects into hidden layers and layers above 7.
        case 2: changed.SetLayer(random.Unit(-1, 12)); break;
        // ApplySettings reads CurrentLayer, which is set just before it.
        case 3: CurrentLayer = random.Unit(0, 7); changed.ApplySettings(); break;
        default:
            if (auto* text = dynamic_cast<TextObject*>(&changed)) {
                // Twelve W's with a new size and direction can change the box a great deal.
                text->SetText(std::string(12, 'W'), random.Unit(1, 900), random.Unit(0, 3));
            } else {
                // Other objects jump up to 20000 units across, often wrapping around.
                changed.MoveBy(random.Unit(-20000, 20000), 0);
            }
        }
    });
    EXPECT_TRUE(held);
}

class Index : public ModelTest {
protected:
    // A fixed trace width for ApplySettings to use.
    void SetUp() override { settings.traceWidth = 30; }
    // Clears the editor callback the test installs, so it does not outlive the test.
    void TearDown() override { textEditor = nullptr; }

    // The list's own check, the pixels of drawings through random views, and a rectangle.
    void ExpectIndexAgreesWithWalks(Randomness& random, const std::string& after)
    {
        // Check returns an empty string when the index is consistent; an assertion here only
        // leaves this helper, and the caller checks HasFatalFailure afterwards.
        ASSERT_EQ(board.Check(), "") << "after " << after;
        ExpectSameDrawing(random, after);
        ExpectSameRectangle(random, after);
        ExpectSameFirstOffer(random, after);
    }

    void RandomView(Randomness& random)
    {
        // Extents from 50 to 32767, square half of the time.
        view.extentX = random.Unit(50, 32767);
        view.extentY = random.OneIn(2) ? view.extentX : random.Unit(50, 32767);
        // One origin in 6 lies anywhere in the plane.
        view.originX = random.OneIn(6) ? random.Unit(-32768, 32767) : random.Unit(-1000, 8000);
        view.originY = random.OneIn(6) ? random.Unit(-32768, 32767) : random.Unit(-1000, 8000);
        // One clip in 3 is the full screen; otherwise it is a rectangle of up to 100 pixels a
        // side.
        if (random.OneIn(3)) {
            view.clipRegion = {0, 0, 639, 479};
        } else {
            const int left = random.Between(0, 600);
            const int top = random.Between(0, 440);
            view.clipRegion = {left, top, left + random.Between(0, 100), top + random.Between(0, 100)};
        }
        // One mask in 4 is random; otherwise every layer shows.
        VisibleLayers = random.OneIn(4) ? static_cast<std::uint16_t>(random.Between(0, 0xFFFF)) : 0xFFFF;
    }

    void ExpectSameDrawing(Randomness& random, const std::string& after)
    {
        RandomView(random);
        ClearSurface();
        // The board is drawn once through the index and once by a plain walk, each on a cleared
        // surface, and the snapshots must match.
        board.DrawAll();
        const std::vector<std::uint8_t> indexed = Snapshot();
        ClearSurface();
        DrawEveryObject(board);
        // On a mismatch, each top-level object is drawn alone, and any that lights pixels although
        // its reach misses the shown area is reported, to narrow down the cause.
        if (indexed != Snapshot()) {
            const ShownArea area = AreaInClip(view);
            for (BoardObject& object : board) {
                ClearSurface();
                ObjectList one;
                DrawEveryObjectOne(object);
                const BoardBox r = object.Reach();
                if (LitPixels() > 0 && !area.Meets(r)) {
                    ADD_FAILURE() << "culled kind " << int(object.Kind()) << " reach " << r.left << "," << r.bottom << " " << r.right << "," << r.top
                                  << " near " << area.near.left << "," << area.near.bottom << " " << area.near.right << "," << area.near.top
                                  << " lit " << LitPixels() << " records " << Records(object);
                }
            }
        }
        EXPECT_TRUE(indexed == Snapshot()) << "drawing after " << after << " through view (" << view.originX << ", "
                                           << view.originY << ") + (" << view.extentX << ", " << view.extentY
                                           << "), clip " << view.clipRegion.left << ", " << view.clipRegion.top
                                           << " - " << view.clipRegion.right << ", " << view.clipRegion.bottom;
        // Back to the fixture's view, where the answers' clicks land on the board.
        view.clipRegion = {0, 0, 639, 479};
        // Restores the fixture's view, so the queued answers in later checks click on the board.
        view.originX = view.originY = 0;
        view.extentX = view.extentY = 4000;
        VisibleLayers = 0xFFFF;
    }

    void ExpectSameRectangle(Randomness& random, const std::string& after)
    {
        const BoardBox rectangle = RandomRectangle(random);
        // HighlightInside returns the last object the rectangle selects, which must be the one the
        // walk finds.
        EXPECT_EQ(board.HighlightInside(rectangle.left, rectangle.bottom, rectangle.right, rectangle.top),
                  LastSelected(board, rectangle))
            << "rectangle after " << after;
    }

    void ExpectSameFirstOffer(Randomness& random, const std::string& after)
    {
        // One point in 5 may lie anywhere in the plane; otherwise it is on the usual board.
        const std::int16_t x = random.OneIn(5) ? random.Coordinate() : random.Unit(0, 11000);
        const std::int16_t y = random.OneIn(5) ? random.Coordinate() : random.Unit(0, 11000);
        bool offered = false;
        for (BoardObject& object : board) offered = offered || WouldOffer(object, x, y);
        // When nothing would be offered, the pick must return null without asking, since no answer
        // is queued.
        if (!offered) {
            EXPECT_EQ(board.FindAt(x, y), nullptr) << "pick after " << after;
            return;
        }
        // One acceptance for the plain walk, one for the pick through the index.
        QueueAccept();
        BoardObject* walked = nullptr;
        for (BoardObject& object : board) {
            // SelectAt offers the object and uses up the queued acceptance, and the first accepted
            // object ends the walk.
            if ((walked = object.SelectAt(x, y))) break;
        }
        QueueAccept();
        // The pick through the index must accept the same object as the walk.
        EXPECT_EQ(board.FindAt(x, y), walked) << "pick at " << x << ", " << y << " after " << after;
    }
};

std::string ReadIntoBoard(ObjectList& board, const std::string& text)
{
    // Parses the text into the board; the return value names the step for the messages.
    MemoryInput input(text);
    ReadBoard(input, board);
    return "loading";
}

TEST_F(Index, AgreesWithPlainWalksAfterEveryKindOfChange)
{
    // An environment variable can replace the fixed seed, to vary a run or replay one.
    const char* seedText = std::getenv("VELDRIN_INDEX_SEED");
    Randomness random(seedText ? static_cast<unsigned>(std::atoi(seedText)) : 20261213u);
    // Every text edit appends a suffix and accepts, so editing never waits for input.
    textEditor = [](std::string& buffer) {
        buffer += "EDITED";
        return true;
    };
    // Starts from 150 random objects.
    for (int object = 0; object < 150; ++object) board.Add(RandomObject(random));
    ExpectIndexAgreesWithWalks(random, "adding");

    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"adding", [&] { board.Add(RandomObject(random)); }},
        {"inserting after a random object",
         [&] {
             // A null predecessor is used on an empty board and 1 time in 10 otherwise.
             const BoardObject* previous = board.Empty() || random.OneIn(10) ? nullptr : RandomTopObject(board, random);
             EXPECT_TRUE(board.InsertAfter(previous, RandomObject(random)));
         }},
        {"inserting many after one object",
         [&] {
             BoardObject* previous = board.Front();
             // Up to 80 objects are inserted one after another behind the same object.
             for (int i = 0; i < 80 && previous; ++i) EXPECT_TRUE(board.InsertAfter(previous, RandomObject(random)));
         }},
        {"removing",
         [&] {
             std::vector<Held> all;
             Gather(board, all);
             if (all.empty()) return;
             const Held chosen = all[static_cast<std::size_t>(random.Between(0, static_cast<int>(all.size()) - 1))];
             // A top-level object is removed directly; a member is removed through its path from
             // the board.
             if (chosen.list == &board) {
                 EXPECT_NE(board.Remove(chosen.object), nullptr);
             } else {
                 EXPECT_NE(board.RemoveAt(board.PathTo(*chosen.object)), nullptr);
             }
         }},
        {"reshaping", [&] { ReshapeSomething(board, random); }},
        {"moving a block",
         [&] {
             const BoardBox r = RandomRectangle(random);
             // Offsets up to ±5000 move every object inside the rectangle.
             board.MoveInside(r.left, r.bottom, r.right, r.top, random.Unit(-5000, 5000), random.Unit(-5000, 5000));
         }},
        {"copying a block",
         [&] {
             const BoardBox r = RandomRectangle(random);
             board.CopyInside(r.left, r.bottom, r.right, r.top, random.Unit(-5000, 5000), random.Unit(-5000, 5000));
         }},
        {"turning a block",
         [&] {
             const BoardBox r = RandomRectangle(random);
             const TurnCentre turn = TurnAbout(random.Coordinate(), random.Coordinate());
             board.RotateInside(r.left, r.bottom, r.right, r.top, turn.a, turn.b);
         }},
        {"deleting a block",
         [&] {
             const BoardBox r = RandomRectangle(random);
             // PlacesInside collects the places inside the rectangle and TakeAt removes them.
             board.TakeAt(board.PlacesInside(r.left, r.bottom, r.right, r.top));
         }},
        {"copying a component",
         [&] {
             for (BoardObject& object : board) {
                 // Each component is chosen with chance 1 in 3, and the first one chosen ends the
                 // step.
                 if (object.Members() && random.OneIn(3)) {
                     object.CopyBy(random.Unit(-2000, 2000), random.Unit(-2000, 2000));
                     return;
                 }
             }
         }},
        {"disassembling a component",
         [&] {
             std::vector<Held> all;
             Gather(board, all);
             for (const Held& held : all) {
                 if (held.object->Members() && random.OneIn(3)) {
                     // Explode puts copies of the members on the board; the component, which may
                     // be nested, is then removed through its path.
                     held.object->Explode();
                     EXPECT_NE(board.RemoveAt(board.PathTo(*held.object)), nullptr);
                     return;
                 }
             }
         }},
        {"editing a text",
         [&] {
             std::vector<Held> all;
             Gather(board, all);
             for (const Held& held : all) {
                 if (held.object->Kind() == ObjectKind::Text && LayerVisible(held.object->Layer())) {
                     const BoardBox box = held.object->Bounds();
                     // A box that has wrapped would not hold its own lower-left corner, so that
                     // text is skipped.
                     if (box.left > box.right || box.bottom > box.top) continue;
                     // The first text offered there (the chosen one or a newer one) is edited.
                     QueueAccept();
                     EXPECT_NE(board.EditAt(box.left, box.bottom), nullptr);
                     return;
                 }
             }
         }},
        {"loading", [&] {
             ObjectList loaded;
             // Forty objects are written out and read back into the board.
             for (int i = 0; i < 40; ++i) loaded.Add(RandomObject(random));
             MemorySink sink;
             WriteBoard(sink, loaded);
             ReadIntoBoard(board, std::string(sink.Text()));
         }},
        {"clearing the board area", [&] { board.TakeAt(board.PlacesInside(0, 0, 16000, 11600)); }},
    };
    for (int step = 0; step < 400; ++step) {
        // One random change per step.
        const auto& [what, change] = changes[static_cast<std::size_t>(random.Between(0, static_cast<int>(changes.size()) - 1))];
        const std::string after = what + " (step " + std::to_string(step) + ")";
        try {
            // HeadlessStop is thrown when code asks for an answer that is not queued; it becomes a
            // failure that names the step.
            change();
        } catch (const kit::HeadlessStop&) {
            FAIL() << "asked for an answer while " << after;
        }
        try {
            ExpectIndexAgreesWithWalks(random, after);
        } catch (const kit::HeadlessStop&) {
            FAIL() << "asked for an answer in the checks after " << after;
        }
        // A fatal failure from the Check assertion ends the test, since later steps would build on
        // a broken index.
        if (HasFatalFailure()) return;
        // Above 600 objects the whole plane is cleared, to keep each step short.
        if (Count(board) > 600) board.TakeAt(board.PlacesInside(-32768, -32768, 32767, 32767));
    }
}

// The check must see what an index gone wrong looks like, or the test above proves nothing.
TEST_F(Index, CheckFindsAnObjectChangedBehindTheListsBack)
{
    // 100 pins along x, 10 units apart.
    for (int i = 0; i < 100; ++i) board.Add(std::make_unique<PinObject>(Wrap(i * 10), 0, 10, 10, 5));
    ASSERT_EQ(board.Check(), "");
    BoardObject* middle = board.Front();
    for (int i = 0; i < 50; ++i) middle = middle->Members() ? middle : &*std::next(board.begin(), i);
    // MoveBy is called directly, bypassing Reshape, so the index still holds the old place and
    // Check must report it.
    middle->MoveBy(5000, 5000);
    EXPECT_NE(board.Check(), "");
}

// Drawing from kept lists rests on this: where an area meets no more than a wider one
// within some reaches, every reach there that it meets, the wider one meets too. Narrower
// views are the wider one zoomed and squeezed either way, so that their stretch up and down
// is now smaller, now larger.
TEST_F(Index, AnAreaThatMeetsNoMoreThanAnotherMeetsNothingTheOtherMisses)
{
    Randomness random(20261215u);
    for (int pair = 0; pair < 3000; ++pair) {
        RandomView(random);
        const ShownArea wider = AreaInClip(view);
        // Each shrunk extent is 30 to 100 percent of the wider one.
        const auto within = [&](std::int16_t extent) { return static_cast<std::int16_t>(extent * random.Between(30, 100) / 100); };
        const std::int16_t extentX = within(view.extentX);
        const std::int16_t extentY = random.OneIn(2) ? within(view.extentY) : view.extentY;
        // The origin moves only within the slack, so the narrower view lies inside the wider one.
        view.originX = Wrap(view.originX + random.Between(0, view.extentX - extentX));
        view.originY = Wrap(view.originY + random.Between(0, view.extentY - extentY));
        view.extentX = extentX;
        view.extentY = extentY;
        const ShownArea narrower = AreaInClip(view);
        const std::int16_t x = random.Unit(-2000, 12000);
        const std::int16_t y = random.Unit(-2000, 12000);
        // A box of reaches up to 16000 units a side, which may wrap.
        const BoardBox reaches = NormalisedBox(x, y, Wrap(x + random.Between(0, 16000)), Wrap(y + random.Between(0, 16000)));
        // Only pairs for which MeetsNoMoreThan holds are probed; the probes then test what it
        // promises.
        if (!narrower.MeetsNoMoreThan(wider, reaches)) continue;
        for (int probe = 0; probe < 40; ++probe) {
            const auto inside = [&](std::int16_t low, std::int16_t high) { return random.Unit(low, high); };
            const std::int16_t left = inside(reaches.left, reaches.right);
            const std::int16_t bottom = inside(reaches.bottom, reaches.top);
            // A random sub-box of the reaches: whenever the narrower area meets it, the wider one
            // must too.
            const BoardBox reach{left, bottom, inside(left, reaches.right), inside(bottom, reaches.top)};
            ASSERT_TRUE(!narrower.Meets(reach) || wider.Meets(reach))
                << "pair " << pair << ": reach (" << reach.left << ", " << reach.bottom << ") - (" << reach.right << ", "
                << reach.top << ")";
        }
    }
    // Restores the full clip for the tests that follow.
    view.clipRegion = {0, 0, 639, 479};
}

// A frame that shows part of what the frame before it showed draws from the lists kept from
// that frame, unless the board changed since. Through views within a view of the whole
// board (zoomed in, a part of the clip, fewer layers), with changes of every kind between
// them, every drawing must give the pixels of a plain walk.
TEST_F(Index, DrawingFromKeptListsAgreesWithPlainWalks)
{
    Randomness random(20261214u);
    // Usual coordinates only, so the whole-board view covers every object.
    random.usualBoardOnly = true;
    for (int object = 0; object < 200; ++object) board.Add(RandomObject(random));
    const auto someObject = [&] { return RandomTopObject(board, random); };
    const std::vector<std::function<void()>> changes = {
        [&] { board.Add(RandomObject(random)); },
        [&] { board.InsertAfter(someObject(), RandomObject(random)); },
        [&] { board.Remove(someObject()); },
        [&] {
            BoardObject* object = someObject();
            board.Reshape(object, [&](BoardObject& changed) { changed.SetLayer(random.Unit(0, 7)); });
        },
        [&] {
            BoardObject* object = someObject();
            board.Reshape(object, [&](BoardObject& changed) { changed.MoveBy(random.Unit(-900, 900), 0); });
        },
        [&] {
            const BoardBox r = RandomRectangle(random);
            board.MoveInside(r.left, r.bottom, r.right, r.top, random.Unit(-900, 900), random.Unit(-900, 900));
        },
        [&] {
            const BoardBox r = RandomRectangle(random);
            board.TakeAt(board.PlacesInside(r.left, r.bottom, r.right, r.top));
        },
        [&] {
            const BoardBox r = RandomRectangle(random);
            board.CopyInside(r.left, r.bottom, r.right, r.top, random.Unit(-900, 900), random.Unit(-900, 900));
        },
    };
    const auto wholeBoard = [&] {
        view.originX = view.originY = -1000;
        // The view spans -1000 to 12000 both ways, beyond every coordinate and every second end
        // the generator makes on the usual board.
        view.extentX = view.extentY = 13000;
        view.clipRegion = {0, 0, 639, 479};
        VisibleLayers = 0xFFFF;
    };
    for (int step = 0; step < 300; ++step) {
        // One step in 3 changes the board first, so drawing from kept lists must notice the
        // change.
        if (random.OneIn(3)) changes[static_cast<std::size_t>(random.Between(0, int(changes.size()) - 1))]();
        // Each frame starts from the whole board and then narrows within it.
        wholeBoard();
        std::string how = "the whole board";
        switch (random.Between(0, 5)) {
        case 0: {
            const int zoom = random.Between(2, 8);
            view.extentX = view.extentY = static_cast<std::int16_t>(13000 / zoom);
            // The origin keeps the zoomed view inside the whole board.
            view.originX = static_cast<std::int16_t>(-1000 + random.Between(0, 13000 - view.extentX));
            view.originY = static_cast<std::int16_t>(-1000 + random.Between(0, 13000 - view.extentY));
            how = "zoomed in " + std::to_string(zoom) + " times";
            break;
        }
        case 1: {
            // Squeezed across: a pixel spans more units up than across, so figures reach
            // further up and down than their reaches say.
            view.extentX = static_cast<std::int16_t>(13000 / random.Between(6, 20));
            // The extent up, 13000/4 to 13000/2, exceeds the extent across, 13000/20 to 13000/6.
            view.extentY = static_cast<std::int16_t>(13000 / random.Between(2, 4));
            view.originX = static_cast<std::int16_t>(-1000 + random.Between(0, 13000 - view.extentX));
            view.originY = static_cast<std::int16_t>(-1000 + random.Between(0, 13000 - view.extentY));
            how = "squeezed across";
            break;
        }
        case 2: {
            const int left = random.Between(0, 600);
            const int top = random.Between(0, 440);
            view.clipRegion = {left, top, left + random.Between(0, 200), top + random.Between(0, 200)};
            how = "part of the clip";
            break;
        }
        case 3:
            // A random mask over layers 0 to 7 only.
            VisibleLayers = static_cast<std::uint16_t>(random.Between(0, 0xFF));
            how = "some layers";
            break;
        default: break;
        }
        ClearSurface();
        // DrawAll may draw from the lists kept from the frame before; the plain walk after it
        // checks the pixels.
        board.DrawAll();
        const std::vector<std::uint8_t> drawn = Snapshot();
        ClearSurface();
        DrawEveryObject(board);
        ASSERT_TRUE(drawn == Snapshot()) << "step " << step << ", " << how;
    }
    // Leaves the view on the whole board.
    wholeBoard();
}

}  // namespace
