#pragma once

#include "Engine/Assets/AssetManager.h"
#include "Engine/Scene/Stage.h"
#include "Game/UI/Environment.h"
#include "Game/Utils/StageMetrics.h"
#include "Platform/Application.h"

namespace zorvanek {

class Main;

/// The entry class: it sets the stage up for a device profile, queues the assets and starts Main.
class ZorvanekTest : public Application, public StageMetrics {
public:
    struct Launch {
        DeviceProfile profile;
        int pixelsPerInch = 96;
        std::uint64_t seed = 0;
        AssetManager::Pace loading = AssetManager::Pace::Background;
        Stage::Camera camera;
    };

    ZorvanekTest(const Launch& launch, Environment environment);
    ~ZorvanekTest() override;

    Stage& stage() override { return _stage; }
    void frame() override;
    void setActive(bool active) override;
    void setInFront(bool inFront) override { _environment.inFront = inFront; }

    Main& main() { return *_main; }

private:
    void queueAssets();

    Environment _environment;
    AssetManager _assets;
    Stage _stage;
    Ref<Main> _main;
    bool _active = true;
};

}  // namespace zorvanek
