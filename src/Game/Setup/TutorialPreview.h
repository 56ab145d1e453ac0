#pragma once

#include "Game/Utils/Widget.h"

namespace zorvanek {

/// A card of the map list, around its origin, that explains the zones of the maps behind it.
class TutorialPreview : public Widget {
public:
    enum class Topic { CaptureZone, ErosionZone };

    TutorialPreview(Topic topic, double scale);
};

}  // namespace zorvanek
