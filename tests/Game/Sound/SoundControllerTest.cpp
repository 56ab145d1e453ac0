/*
 * Checks which notes and tracks the game starts, using the sound manager's log of played names
 * instead of listening. A test launches the game and calls load() before it touches the
 * controller, because the controller does not exist until loading gets that far. From then on
 * heard() wraps an action and returns the names it added to the log, and chain() uses it to play
 * one run of notes. Decoding, volumes and the music's behaviour across pauses are checked on the
 * same loaded sounds.
 */
#include "Game/Sound/SoundController.h"

#include "Engine/Assets/AssetManager.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/Sound.h"
#include "Game/GameTest.h"

namespace zorvanek::test {
namespace {

constexpr const char* MENU = "zorvanek_menu";
constexpr const char* MATCH = "zorvanek_in_game_2";

class SoundControllerTest : public GameTest {
protected:
    void load()
    {
        game().runUntil([] { return MainStatics::sSoundController != nullptr; }, "the music");
    }
    // Dereferences the pointer without a check, so load() must have come first.
    static SoundController& controller() { return *MainStatics::sSoundController; }
    static const SoundManager& sounds() { return controller().soundManager(); }

    /// The names of the sounds that `act` starts, joined by spaces.
    static std::string heard(const Action& act)
    {
        // Remembers the length of the log, so that earlier sounds are not counted as the action's
        // own.
        const std::size_t before = sounds().recentlyPlayed().size();
        act();
        std::string names;
        for (std::size_t i = before; i < sounds().recentlyPlayed().size(); ++i)
            names += (names.empty() ? "" : " ") + sounds().recentlyPlayed()[i];
        return names;
    }

    static std::string chain(CellState state, const std::vector<int>& reactionNumbers)
    {
        return heard([&] {
            SoundController::selectScaleSound(state);
            for (const int number : reactionNumbers)
                SoundController::playSpreadSound(number);
        });
    }
};

TEST_F(SoundControllerTest, SoundsAreDecodedWholeAndWithoutTheEncodersPadding)
{
    // Samples of the channels are stored side by side, so a second holds the rate times the
    // channels.
    constexpr int SECOND = AudioDevice::SAMPLE_RATE * AudioDevice::CHANNELS;
    // Has to precede the device, since SDL picks its audio driver when the device opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioDevice device;
    launch();
    load();

    EXPECT_GT(MainStatics::assets->sound(MENU)->samples().size(), 60U * SECOND);
    const std::vector<float>& note = MainStatics::assets->sound("C_1")->samples();
    const auto onset = std::ranges::find_if(note, [](float sample) { return std::abs(sample) > 0.1; });
    // SECOND / 100 is 10 milliseconds. A note that stayed silent would give its full length here
    // and fail too.
    EXPECT_LT(onset - note.begin(), SECOND / 100);
    launch();  // the sounds must go before the device
}

TEST_F(SoundControllerTest, AChainPlaysUpAndDownItsScale)
{
    launch();
    load();
    // A call adds one note as long as fewer have been played than its reaction number. With 99 all
    // 17 calls sound: 8 notes up, 7 down and 2 up again.
    EXPECT_EQ(chain(CellState::C, std::vector(17, 99)),
              "D_1 D_2 D_3 D_4 D_5 D_6 D_7 D_8 D_7 D_6 D_5 D_4 D_3 D_2 D_1 D_2 D_3");
    // Without this the count would stand at 17, and the small numbers below would be silent.
    SoundController::resetSoundCounters();
    // The first 1 plays a note and the other two add none, because one note has been played; the
    // first 2 then plays the second.
    EXPECT_EQ(chain(CellState::Wall, {1, 1, 1, 2, 2}), "E_1 E_2");
    EXPECT_EQ(chain(CellState::NeutralA, {3}), "E_3");
    // The count runs on when the scale changes. Three notes have been played, so 3 is silent and 4
    // gives the fourth note of the new scale.
    EXPECT_EQ(chain(CellState::B, {3, 4}), "C_4");
    EXPECT_EQ(heard([] { std::ranges::for_each(CELL_TYPES, &SoundController::playCellSelector); }),
              "C_1 C_1 D_1 E_1");

    // Wherever a run is put, its next note exists: an unknown one would throw.
    for (int step = 5; step < 300; ++step) {
        SoundController::randomNote();
        SoundController::playSpreadSound(step);
    }
}

TEST_F(SoundControllerTest, StoredVolumesAreClampedAndEveryPercentageReadsBack)
{
    launch().save().set("MusicVolume", 0.05);
    // Far above the full volume, so it must read back as 100.
    game().save().set("SoundVolume", 9);
    load();
    EXPECT_EQ(sounds().volume(MENU), 0.05);
    EXPECT_EQ(SoundController::getSoundVolume(), 100);

    // Goes through the stored form and back, so rounding must not shift a step of 5.
    for (int percent = 0; percent <= 100; percent += 5) {
        SoundController::setMusicVolume(percent);
        SoundController::setSoundVolume(100 - percent);
        EXPECT_EQ(SoundController::getMusicVolume(), percent);
        EXPECT_EQ(SoundController::getSoundVolume(), 100 - percent);
    }
    // The loop ends with music at 100 and sounds at 0. Full music is a volume of 0.2, not 1.
    EXPECT_EQ(sounds().volume(MENU), 0.2);
    EXPECT_EQ(SaveStore(game().save().file().parent_path()).getReal("SoundVolume"), 0.0);
}

TEST_F(SoundControllerTest, OneTrackPlaysThroughMatchesAndPauses)
{
    launch().game().setActive(false);  // before there is anything to pause
    game().game().setActive(true);
    load();
    const auto toMatch = [] { controller().transitionToInGameMusic(); };
    const auto toMenu = [] { controller().transitionToMenuMusic(); };
    const auto activate = [&] { game().game().setActive(true); };

    EXPECT_EQ(heard(toMatch), MATCH);
    EXPECT_EQ(heard(toMatch), "") << "a retry lets the track play on";
    EXPECT_FALSE(sounds().isPlaying(MENU));

    game().game().setActive(false);
    EXPECT_FALSE(sounds().isPlaying(MATCH));
    // A change of music asked for during the pause starts nothing, and the return brings back the
    // match track.
    EXPECT_EQ(heard(toMenu), "");
    EXPECT_EQ(heard(activate), MATCH);
    EXPECT_EQ(heard(activate), "");
    EXPECT_EQ(heard(toMenu), MENU);

    launch({.profile = "iPad_2"});
    load();
    // The elements of a braced list are evaluated in order. Either track may come first, but the
    // second call must give the other one.
    EXPECT_THAT((std::vector{heard(toMatch), heard(toMatch)}),
                testing::UnorderedElementsAre("zorvanek_in_game_1", MATCH));
}

}  // namespace
}  // namespace zorvanek::test
