#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Random.h"

#include <span>

namespace zorvanek {

class Achievements;
class AssetManager;
class EntityManager;
class SaveStore;
class SoundController;
class TextureLibrary;
struct DeviceServices;
struct ParticleSettings;

/// The statics of Main, kept low in the include graph so that a button need not know the navigation hub.
/// Main sets them all afresh when it starts, and the pointers are good while it lives.
struct MainStatics {
    /// Alpha per frame.
    static constexpr double FADE_SPEED = 0.06;
    static constexpr int ANIMATION_SPEED_NORMAL = 24;
    static constexpr int ANIMATION_SPEED_FAST = 48;

    static inline AssetManager* assets = nullptr;
    static inline TextureLibrary* loaderTextureAtlas = nullptr;
    static inline SaveStore* saveDataObject = nullptr;
    static inline DeviceServices* services = nullptr;
    /// The online service of the latest login; null before the first. It knows the player's id and nickname.
    static inline EntityManager* entityManager = nullptr;
    static inline Achievements* achievements = nullptr;
    /// Null until loading has ended.
    static inline SoundController* sSoundController = nullptr;

    /// Deals each match its seed. The application starts it from its own seed, apart from `gameRandom()`, so
    /// that the same seed and the same moves give the same games whatever the window.
    static inline Random matchSeeds{0};

    /// Frames a second of every clip made from now on.
    static inline int animationFramerate = ANIMATION_SPEED_NORMAL;
    /// When false, every change of the board is shown at once.
    static inline bool sAnimationsOn = true;

    /// Phones have larger buttons, and screens that come and go without fading.
    static bool isPhone();
    static bool isIOS();
    static bool isAndroid();
    static bool isKindle();

    /// The celebration around a result emblem, for a ParticleEmitter with the texture "Spark".
    static ParticleSettings ParticlePEX();

    /// Short for the asset manager's own.
    static const Texture& texture(std::string_view name);
    static std::span<const Texture> textures(std::string_view prefix);
};

}  // namespace zorvanek
