#pragma once

#include "Engine/Owner.h"

#include <functional>
#include <string>

namespace zorvanek {

/// The store's own "rate this app" dialog. This base is the service of a device that has none.
class StoreRating {
public:
    enum class Choice { Rate, Later, Never };

    struct Dialog {
        std::string storeId;
        std::string title;
        std::string message;
        std::string rateButton;
        std::string laterButton;
        std::string neverButton;
    };

    virtual ~StoreRating() = default;

    virtual bool isSupported() const { return false; }
    /// Forgets the launches and answers by which the store holds its dialog back.
    virtual void resetConditions() {}
    /// Shows the dialog at once.
    virtual void show(const Dialog&, const Owner&, const std::function<void(Choice)>&) {}
};

}  // namespace zorvanek
