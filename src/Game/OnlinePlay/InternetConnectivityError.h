#pragma once

#include "Game/UI/Menu/Prompts.h"

namespace zorvanek {

/// Says that the online service is out of reach.
class InternetConnectivityError : public Prompt {
public:
    explicit InternetConnectivityError(Action closed)
        : Prompt("Internet connection lost.\nPlease reconnect and try again.",
                 questrial(36).with(Overflow::Shrink), std::move(closed))
    {
        addOkButton();
    }
};

}  // namespace zorvanek
