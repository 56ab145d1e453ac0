/*
 * Lays out a modal window. createHeader cuts its strip from the bounds that createbackground
 * stores, so the panel must be made first.
 */
#include "Game/Utils/KX_Window.h"

namespace zorvanek {

KX_Window::KX_Window()
{
    addBackdrop(stageCenter);
}

void KX_Window::createbackground(double width, double height)
{
    _background = addWindowPanel(stageCenter, tenths(width, height)).bounds();
}

void KX_Window::createHeader(std::string title)
{
    constexpr int TITLE_SIZE = 40;
    _header = {_background.origin(), {_background.width, hTenPercent}};
    addPanel(_header.center(), _header.size(), 1);
    // Narrower than the strip by half the type size, a quarter at each end.
    addText(_header.center(), _header.size() - Point(scaled(TITLE_SIZE) / 2, 0), std::move(title),
            questrial(TITLE_SIZE).with(Overflow::Shrink));
}

}  // namespace zorvanek
