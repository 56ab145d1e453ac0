#pragma once

#include "Game/Utils/KX_UI.h"

namespace zorvanek {

struct MatchLimit;

/// The advanced options over the local setup: the two match limits, which it stores as they change, and the
/// Infection rule. It removes itself once closed.
class ModePicker : public KX_UI {
public:
    explicit ModePicker(bool infection);

    Signal<> limitsChanged;
    Signal<> infectionToggled;

private:
    /// `row` is in tenths of the stage.
    void addLimit(double row, std::string title, const MatchLimit& limit, std::string_view unlimitedText);
    void addInfection(double row, bool checked);
    void death() override { dispose(); }
};

}  // namespace zorvanek
