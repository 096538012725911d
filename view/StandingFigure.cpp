/*
 * Ties the overlay's registration to the figure's lifetime, on the view current at construction.
 */
#include "view/StandingFigure.h"

StandingFigure::StandingFigure(std::function<void()> draw) : draw_(std::move(draw)), view_(CurrentView)
{
    if (view_) view_->AddOverlay(this);
}

StandingFigure::~StandingFigure()
{
    if (view_) view_->RemoveOverlay(this);
}
