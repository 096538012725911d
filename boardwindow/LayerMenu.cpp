#include "boardwindow/LayerMenu.h"

#include <memory>
#include <string>

#include "boardwindow/Redraw.h"
#include "kit/Button.h"
#include "kit/Desktop.h"
#include "kit/ListWindow.h"
#include "kit/ModalLoop.h"
#include "kit/Prompt.h"
#include "kit/Window.h"
#include "kit/WindowManager.h"

namespace {

constexpr int kLayers = 8;

// A list of the eight layers as check items, layer i checked when `checked(i)` holds.
template <class Checked>
kit::ListWindow* AddLayerList(kit::Window& window, int column, unsigned flags, Checked checked)
{
    auto* list = window.Add(std::make_unique<kit::ListWindow>(column, 1, 12, kLayers, flags));
    for (int layer = 0; layer < kLayers; ++layer) {
        auto* item = list->Add(std::make_unique<kit::ListItem>(" Layer " + std::to_string(layer) + " ", nullptr, true));
        if (checked(layer)) list->SetChecked(*item, true);
    }
    return list;
}

// The checked items become the visible layers; the highest checked Current item becomes
// the current layer, and it is made visible.
void ApplyChoice(BoardView& view, const kit::ListWindow& shown, const kit::ListWindow& current)
{
    std::uint16_t visible = 0;
    for (int layer = 0; layer < kLayers; ++layer) {
        if (shown.Item(layer)->Checked()) visible |= static_cast<std::uint16_t>(1u << layer);
    }
    view.visibleLayers = visible;
    for (int layer = 0; layer < kLayers; ++layer) {
        if (current.Item(layer)->Checked()) {
            view.currentLayer = static_cast<std::int16_t>(layer);
            view.visibleLayers |= static_cast<std::uint16_t>(1u << layer);
        }
    }
}

}  // namespace

void LayerMenu(BoardView& view)
{
    auto window = std::make_unique<kit::Window>(5, 5, 40, 14);
    window->AddBorder();
    window->AddSystemButton();
    window->SetTitle("Layer Menu");
    window->Add(std::make_unique<kit::Prompt>(22, 0, "On/Off"));
    window->Add(std::make_unique<kit::Prompt>(4, 0, "Current"));
    window->Add(std::make_unique<kit::Button>(17, 10, 5, "OK", kit::OkPoster));
    const kit::ListWindow* shown = AddLayerList(*window, 22, kit::kListCheckMany,
                                                [&](int layer) { return (view.visibleLayers >> layer) & 1u; });
    const kit::ListWindow* current = AddLayerList(*window, 4, kit::kListCheckOne,
                                                  [&](int layer) { return layer == view.currentLayer; });
    kit::Window* shownWindow = kit::CurrentDesktop()->windows.Add(std::move(window));

    // Enter on either keyboard is OK; a close that is no OK (the loop ending as cancelled)
    // changes nothing.
    kit::Event event;
    kit::RunModalLoop(*shownWindow, event, [&](kit::Event& e) {
        if (e.type != kit::kCloseEvent || e.rawCode == kit::keys::kEscape) return;
        ApplyChoice(view, *shown, *current);
        Redraw(&view);
    });
}
