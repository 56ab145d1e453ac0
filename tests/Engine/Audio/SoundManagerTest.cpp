/*
 * Plays sounds of constant level through a SoundManager and reads the mixed output back from a
 * file, so that volumes and fades can be checked as plain numbers. The fixture chooses SDL's disk
 * driver, opens the device and registers two sounds; a test then asks for a change and waits until
 * the newest sample settles at the level expected. The last test has no working device and checks
 * the manager's bookkeeping alone.
 */
#include "Engine/Audio/SoundManager.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/Sound.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <thread>

namespace zorvanek {
namespace {

using Repeat = SoundManager::Repeat;

/// Stays at half of full scale, so that the output shows the volume itself.
std::shared_ptr<Sound> steadySound()
{
    return std::make_shared<Sound>(std::vector<float>(16384, 0.5F));
}

/// Plays through SDL's driver that writes to a file.
class Speaker : public testing::Test {
protected:
    Speaker()
    {
        // Both variables have to be set before the device is opened, as SDL looks them up then.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (dir / "output").c_str(), 1);
        device.emplace();
        sounds.addSound("a", steadySound());
        sounds.addSound("b", steadySound());
    }

    std::vector<float> output() const
    {
        // The file grows while the device runs, so each call reads it anew; the division drops a
        // sample that is only half written.
        std::vector<float> samples(std::filesystem::file_size(dir / "output") / sizeof(float));
        std::ifstream(dir / "output")
            .read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
        return samples;
    }

    // Compares just the newest sample, and gives up after 6000 waits of 5 ms, at least 30 seconds.
    bool reaches(float level) const
    {
        for (int attempt = 0; attempt < 6000; ++attempt) {
            const auto samples = output();
            if (!samples.empty() && std::abs(samples.back() - level) < 1e-4)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    test::TempDir dir;
    // Optional so that it can be opened in the constructor's body, after the environment is set; a
    // plain member would be built before that.
    std::optional<AudioDevice> device;
    SoundManager sounds;
};

TEST_F(Speaker, EveryChangeOfMusicIsARamp)
{
    sounds.play("a", 0.8, Repeat::Loop);
    // The samples are 0.5, so a volume of 0.8 comes out as 0.4.
    ASSERT_TRUE(reaches(0.4F));
    sounds.crossFade("a", "b", 0.1, 0.2);
    ASSERT_TRUE(reaches(0.1F));
    sounds.setVolume("b", 0.6);
    ASSERT_TRUE(reaches(0.3F));
    sounds.stopAll();
    ASSERT_TRUE(reaches(0));

    const auto samples = output();
    // Looks for the first two neighbouring samples more than 0.001 apart. A sudden change from 0.4
    // to 0.1 would be a step of 0.3.
    EXPECT_EQ(std::ranges::adjacent_find(samples, [](float a, float b) { return std::abs(a - b) > 0.001; }),
              samples.end());
}

TEST_F(Speaker, AFloodOfEffectsNeitherClipsNorBlocksTheMusic)
{
    for (int i = 0; i < 3 * AudioDevice::VOICES; ++i)
        sounds.play("a", 1);
    sounds.play("b", 0.2, Repeat::Loop);
    // The output is at 0.1 only when the effects have ended and the music is left alone.
    ASSERT_TRUE(reaches(0.1F));
    const float peak = std::ranges::max(output());
    // One effect alone peaks at 0.5, so a peak above 0.9 shows that several were mixed.
    EXPECT_GT(peak, 0.9);
    EXPECT_LT(peak, 1);
}

TEST_F(Speaker, AnUnreadableFileIsAnError)
{
    std::ofstream(dir / "noise.mp3") << "not a sound";
    EXPECT_THROW(Sound::load(dir / "noise.mp3"), std::runtime_error);
}

TEST(SoundManager, KeepsTrackWithoutADevice)
{
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const AudioDevice device;
    ASSERT_FALSE(AudioDevice::isOpen());

    const test::TempDir dir;
    EXPECT_THROW(Sound::load(dir / "missing.mp3"), std::runtime_error);
    SoundManager sounds;
    for (const char* name : {"menu", "match", "note"})
        sounds.addSound(name, steadySound());
    EXPECT_THROW(sounds.play("other", 1), std::out_of_range);

    sounds.play("menu", 0.2, Repeat::Loop);
    sounds.play("note", 0.6);
    sounds.crossFade("menu", "match", 1, 0.2);
    // Fading a sound into itself only changes its volume: it plays on, and is not listed a second
    // time below.
    sounds.crossFade("match", "match", 1, 0.1);
    EXPECT_FALSE(sounds.isPlaying("menu"));
    // The volume reported is the one being faded to, even though no time has passed.
    EXPECT_EQ(sounds.volume("match"), 0.1);
    EXPECT_EQ(sounds.recentlyPlayed(), (std::deque<std::string>{"menu", "note", "match"}));
    sounds.stopAll();
    EXPECT_FALSE(sounds.isPlaying("match"));
}

}  // namespace
}  // namespace zorvanek
