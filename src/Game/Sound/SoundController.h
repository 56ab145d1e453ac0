#pragma once

#include "Engine/Audio/SoundManager.h"
#include "Game/Sound/NoteRun.h"
#include "Game/Utils/MainStatics.h"
#include "Rules/Square.h"

#include <optional>

namespace zorvanek {

/// The game's only way to sound anything: one looping track, the notes and stings, and the two volumes.
///
/// The static operations act on the one instance, Main's sSoundController, and do nothing before it exists.
class SoundController : private MainStatics {
public:
    /// Needs the loaded assets. Starts the menu music.
    SoundController();
    SoundController(const SoundController&) = delete;
    SoundController& operator=(const SoundController&) = delete;
    ~SoundController();

    void transitionToInGameMusic();
    void transitionToMenuMusic();
    void playWinSound() { playEffect("Win"); }
    void playLossSound() { playEffect("Lose"); }

    /// The note of a tap on a cell type's button.
    static void playCellSelector(CellType type);

    /// Chooses the scale of the next notes by what a cell has just become.
    static void selectScaleSound(CellState state);
    /// Moves the run to a random place in the scale, without sounding it.
    static void randomNote();
    /// Plays the run's next note, unless as many notes as `reactionNumber` have sounded since the reset.
    static void playSpreadSound(int reactionNumber);
    static void resetSoundCounters();

    static void pauseAudio();
    /// Starts the current track again from its beginning.
    static void unPauseAudio();

    /// In percent. Setting either saves both.
    static int getMusicVolume();
    static int getSoundVolume();
    static void setMusicVolume(int percent);
    static void setSoundVolume(int percent);

    const SoundManager& soundManager() const { return _sounds; }

private:
    void playEffect(const std::string& name);
    void crossFadeTo(const std::string& song);
    void saveVolumes() const;

    SoundManager _sounds;
    double _musicVolume;
    double _soundVolume;
    std::string _currentSong;
    std::vector<std::string> _inGameSongs;
    std::optional<std::size_t> _inGameSongIndex;
    char _selectedScale = 'C';
    NoteRun _run;
};

}  // namespace zorvanek
