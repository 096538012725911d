// The Layer Menu of a board window: which layers the view shows ("On/Off", any number)
// and which one new objects go on ("Current", one). OK or Enter applies both to the view
// and redraws it; the current layer is always shown afterwards.
#pragma once

#include "view/BoardView.h"

void LayerMenu(BoardView& view);
