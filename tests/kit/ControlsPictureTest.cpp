/*
 * Builds a dialog-like window holding one control of each kind and checks the pictures they paint.
 * The first test gives each control the focus and takes it away again. For each state it paints
 * the client area magenta, paints the one control and counts any changed pixel outside that
 * control's region. The second test repaints the whole screen and expects every control's region
 * to show at least two colours. It then writes the screen to a PNG and reads it back, expecting
 * the same pixels in row-major order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "kit/Button.h"
#include "kit/IntegerField.h"
#include "kit/ListWindow.h"
#include "kit/Palette.h"
#include "kit/PopupList.h"
#include "kit/Prompt.h"
#include "kit/ScrollBar.h"
#include "kit/StringField.h"
#include "kit/TextField.h"
#include "tests/kit/ControlDesk.h"
#include "tests/support/ScreenPng.h"

namespace kit {
namespace {

// Function given to every button and list entry of the gallery: it does nothing and returns 0.
int Nothing(WindowObject*, Event&, int)
{
    return 0;
}

// A window with one control of each kind, as the dialogs use them.
struct Gallery : ControlDesk {
    // The string and integer fields get the addresses of these members and edit them in place.
    std::string name = "board1.pcb";
    // Longer than the 26-wide read-only field that shows it.
    std::string directory = "/home/user/boards/with/a/rather/long/path";
    std::int16_t size = 100;

    Gallery()
    {
        Add(std::make_unique<Prompt>(2, 1, "File~name:"));
        // With kFieldClearOnFirstType the first key typed into the unchanged field replaces its
        // whole text.
        Add(std::make_unique<StringField>(13, 1, 15, &name, 256, kFieldBorder | kFieldClearOnFirstType));
        Add(std::make_unique<Button>(31, 1, 8, "~OK", Nothing));
        Add(std::make_unique<Button>(31, 3, 8, "~Cancel", Nothing));
        Add(std::make_unique<Prompt>(2, 2, "Directory:"));
        Add(std::make_unique<StringField>(4, 3, 26, &directory, 256, kFieldReadOnly | kFieldNotSelectable));
        auto* files = Add(std::make_unique<ListWindow>(2, 5, 15, 8, kListBorder, ListItem::CompareText));
        // The scroll bar is tied to the file list by reference and has the list's height of 8.
        Add(std::make_unique<ScrollBar>(17, 5, 8, *files));
        // Nine entries are more than an 8-high bordered list shows, so the scroll bar has
        // something to scroll.
        for (const char* file : {"demo.pcb", "board1.pcb", "power.pcb", "amp.pcb", "logic.pcb", "radio.pcb",
                                 "clock.pcb", "relay.pcb", "zz.pcb"}) {
            files->Add(std::make_unique<ListItem>(file, Nothing));
        }
        // No compare function, so the layers keep the order they are added in.
        auto* layers = Add(std::make_unique<ListWindow>(21, 5, 12, 4, kListCheckMany));
        for (int i = 0; i < 4; ++i) {
            // Layers 0 and 2 are checked and layers 1 and 3 are not.
            layers->Add(std::make_unique<ListItem>(" Layer " + std::to_string(i) + " ", nullptr, true))
                ->SetChecked(i % 2 == 0);
        }
        Add(std::make_unique<Prompt>(21, 10, "Size:"));
        Add(std::make_unique<IntegerField>(27, 10, 5, &size, "0...1000"));
        auto* popup = Add(std::make_unique<PopupList>(
            34, 5, 13, std::vector<std::string>{"   0 deg ", "  90 deg ", " 180 deg ", " 270 deg "}));
        // Marks the third option, " 180 deg ".
        popup->SetMarked(2, true);
        Add(std::make_unique<TextField>(34, 7, 13, 3, "Read-only text that wraps at the width.",
                                        kFieldNotSelectable));
    }
};

// Every control paints inside its own region, focused or not: a control never spoils its
// neighbours, whatever its window's clip allows.
TEST(Controls, EachControlPaintsOnlyInsideItsRegion)
{
    Gallery gallery;
    Window& window = *gallery.window;
    for (const auto& object : window.Objects()) {
        for (const bool focused : {false, true}) {
            // A control that cannot take the focus is checked unfocused only.
            if (focused && !object->Focusable()) continue;
            window.SetFocus(focused ? object.get() : nullptr);
            // The painter covers the whole frame rather than the control's region, so no clip
            // hides a stray pixel and any paint outside the region shows.
            Painter everywhere = window.MakePainter(window.Frame());
            // Magenta is the background against which any pixel the control painted is detected.
            everywhere.FillRect(window.ClientArea(), Magenta);
            object->Paint(everywhere);
            const Rect region = object->Region();
            const Rect client = window.ClientArea();
            int outside = 0;
            // Rect edges are inclusive, so the loops run up to bottom and right.
            for (int y = client.top; y <= client.bottom; ++y) {
                for (int x = client.left; x <= client.right; ++x) {
                    outside += !region.Contains(x, y) && gallery.screen.Get(x, y) != Magenta;
                }
            }
            EXPECT_EQ(outside, 0) << "object at " << region.left << "," << region.top << (focused ? " focused" : "");
        }
    }
}

// How many colours the pixels of a rectangle of the screen show.
int ColoursIn(const Screen& screen, const Rect& r)
{
    // Screen pixels are single bytes, so the set holds at most 256 colours.
    std::set<std::uint8_t> colours;
    for (int y = r.top; y <= r.bottom; ++y) {
        for (int x = r.left; x <= r.right; ++x) colours.insert(screen.Get(x, y));
    }
    return static_cast<int>(colours.size());
}

// The picture to look at: veldrin_controls.png where the test runs (build/tests/kit).
// Every control shows in it (a control that painted nothing would leave its region in the
// window's one colour), and the file holds the screen pixel for pixel.
TEST(Controls, APictureOfEveryControl)
{
    Gallery gallery;
    // Focuses object 1, the file-name string field, so the picture also shows a focused field.
    gallery.window->SetFocus(gallery.window->Objects()[1].get());
    gallery.windows.Repaint(gallery.screen.Bounds());
    for (const auto& object : gallery.window->Objects()) {
        const Rect r = object->Region();
        EXPECT_GE(ColoursIn(gallery.screen, r), 2) << "nothing shows at " << r.left << "," << r.top;
    }
    const std::string path = "veldrin_controls.png";
    ASSERT_TRUE(gallery.screen.SavePng(path));
    // The PNG is read back at the screen's own size and compared with the pixels gathered row by
    // row below.
    const auto saved = ReadScreenPng(path, gallery.screen.Width(), gallery.screen.Height());
    ASSERT_TRUE(saved) << path << " is no picture of the screen";
    std::vector<std::uint8_t> shown;
    for (int y = 0; y < gallery.screen.Height(); ++y) {
        for (int x = 0; x < gallery.screen.Width(); ++x) shown.push_back(gallery.screen.Get(x, y));
    }
    EXPECT_TRUE(*saved == shown) << path << " differs from the screen";
}

}  // namespace
}  // namespace kit
