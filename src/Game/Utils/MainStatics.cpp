/*
 * Answers device questions from the values in StageMetrics and passes texture lookups to the
 * shared asset manager. The answers hold only once setMetrics has run: before that the width is 0
 * and isPhone() is true. The lookups need `assets` to be set.
 */
#include "Game/Utils/MainStatics.h"

#include "Engine/Assets/AssetManager.h"
#include "Engine/Particles/ParticleSettings.h"
#include "Game/Utils/BuiltIn.h"
#include "Game/Utils/StageMetrics.h"

namespace zorvanek {

bool MainStatics::isPhone()
{
    using Metrics = StageMetrics;
    // Either test is enough: a stage 960 wide counts as a phone on any device, and the three named
    // devices do at any width.
    constexpr int NARROWEST_TABLET = 1024;
    return Metrics::stageWidth < NARROWEST_TABLET || Metrics::device == Metrics::iPHONE_4 ||
           Metrics::device == Metrics::iPHONE_5 || Metrics::device == Metrics::NEXUS_5;
}

bool MainStatics::isIOS()
{
    return StageMetrics::deviceFamily == DeviceFamily::IOS;
}

bool MainStatics::isAndroid()
{
    return StageMetrics::deviceFamily == DeviceFamily::Android;
}

bool MainStatics::isKindle()
{
    return StageMetrics::deviceFamily == DeviceFamily::Kindle;
}

ParticleSettings MainStatics::ParticlePEX()
{
    const builtin::File file = builtin::particles();
    return ParticleSettings::parse({file.data(), file.size()});
}

const Texture& MainStatics::texture(std::string_view name)
{
    return assets->texture(name);
}

std::span<const Texture> MainStatics::textures(std::string_view prefix)
{
    return assets->textures(prefix);
}

}  // namespace zorvanek
