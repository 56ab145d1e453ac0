/*
 * Plays the music and the effects through one SoundManager and keeps the volumes in the save data.
 * The constructor registers the sounds by name and publishes the instance through
 * sSoundController, which the static calls check first. In a chain reaction the run decides the
 * number of the next note and the selected scale its letter. Music changes go through crossFadeTo,
 * which keeps _currentSong equal to the track that resuming and volume changes act on.
 */
#include "Game/Sound/SoundController.h"

#include "Engine/Assets/AssetManager.h"
#include "Engine/Random.h"
#include "Platform/SaveStore.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace zorvanek {
namespace {

constexpr double MAX_MUSIC_VOLUME = 0.2;
constexpr double MAX_SOUND_VOLUME = 0.6;
constexpr const char* MUSIC_VOLUME_KEY = "MusicVolume";
constexpr const char* SOUND_VOLUME_KEY = "SoundVolume";
constexpr const char* MENU_SONG = "zorvanek_menu";
constexpr double CROSS_FADE_SECONDS = 1;

double storedVolume(const char* key, double maximum)
{
    // A missing value gives the maximum, and a saved one outside the range is brought back into
    // it.
    return std::clamp(MainStatics::saveDataObject->getReal(key).value_or(maximum), 0.0, maximum);
}

int toPercent(double volume, double maximum)
{
    // Rounds, since the division can land just under a whole number: truncation could then turn a
    // set 35 into 34.
    return static_cast<int>(std::lround(volume / maximum * 100));
}

double fromPercent(int percent, double maximum)
{
    return std::clamp(percent, 0, 100) / 100.0 * maximum;
}

std::string noteName(char scale, int note)
{
    return fmt::format("{}_{}", scale, note);
}

/// Profiles with none keep the menu music during a match.
std::vector<std::string> inGameSongs()
{
    if (MainStatics::isAndroid())
        return {"zorvanek_in_game_2"};
    if (MainStatics::isIOS())
        return {"zorvanek_in_game_1", "zorvanek_in_game_2"};
    return {};
}

}  // namespace

SoundController::SoundController()
    : _musicVolume(storedVolume(MUSIC_VOLUME_KEY, MAX_MUSIC_VOLUME)),
      _soundVolume(storedVolume(SOUND_VOLUME_KEY, MAX_SOUND_VOLUME)),
      _currentSong(MENU_SONG),
      _inGameSongs(inGameSongs())
{
    std::vector<std::string> names = _inGameSongs;
    names.insert(names.end(), {MENU_SONG, "Win", "Lose"});
    for (const char scale : {'C', 'D', 'E'})
        for (int note = NoteRun::LOWEST; note <= NoteRun::HIGHEST; ++note)
            names.push_back(noteName(scale, note));
    for (const std::string& name : names)
        _sounds.addSound(name, assets->sound(name));

    // The pointer must be set before unPauseAudio, which reaches the instance through it, and the
    // menu song must be registered by then.
    sSoundController = this;
    unPauseAudio();
}

SoundController::~SoundController()
{
    sSoundController = nullptr;
}

void SoundController::transitionToInGameMusic()
{
    // After pauseAudio nothing plays, so a change of scene does not bring the music back;
    // _currentSong keeps its value for unPauseAudio.
    if (_inGameSongs.empty() || !_sounds.isPlaying(_currentSong))
        return;
    // The first match picks its song by chance and later ones take turns: with two songs, index 1
    // is followed by (1 + 1) % 2 = 0. The index outlasts the menu music in between.
    if (_inGameSongIndex)
        _inGameSongIndex = (*_inGameSongIndex + 1) % _inGameSongs.size();
    else
        _inGameSongIndex = gameRandom().roundedUpTo(static_cast<int>(_inGameSongs.size()) - 1);
    crossFadeTo(_inGameSongs[*_inGameSongIndex]);
}

void SoundController::transitionToMenuMusic()
{
    if (_sounds.isPlaying(_currentSong))
        crossFadeTo(MENU_SONG);
}

void SoundController::crossFadeTo(const std::string& song)
{
    _sounds.crossFade(_currentSong, song, CROSS_FADE_SECONDS, _musicVolume);
    _currentSong = song;
}

void SoundController::playEffect(const std::string& name)
{
    _sounds.play(name, _soundVolume);
}

void SoundController::playCellSelector(CellType type)
{
    constexpr std::string_view SCALE_OF_TYPE = "CCDE";
    if (sSoundController)
        sSoundController->playEffect(
            noteName(SCALE_OF_TYPE.at(static_cast<std::size_t>(type)), NoteRun::LOWEST));
}

void SoundController::selectScaleSound(CellState state)
{
    // Empty, the three cells and the Wall. Neutral cells keep the scale that there is.
    constexpr std::string_view SCALE_OF_STATE = "ECCDE";
    const auto index = static_cast<std::size_t>(state);
    // Indices 0 to 4 pick E, C, C, D and E; 5 and above leave the scale alone.
    if (sSoundController && index < SCALE_OF_STATE.size())
        sSoundController->_selectedScale = SCALE_OF_STATE[index];
}

// The run steps before it returns a note, so a jump to 3 is heard as 4 or 2, by its direction, and
// a jump to 8 as 7. resetSoundCounters would undo the jump, so it has to come first.
void SoundController::randomNote()
{
    if (sSoundController)
        sSoundController->_run.jumpTo(NoteRun::LOWEST +
                                      gameRandom().roundedUpTo(NoteRun::HIGHEST - NoteRun::LOWEST));
}

void SoundController::playSpreadSound(int reactionNumber)
{
    SoundController* self = sSoundController;
    if (const auto note = self ? self->_run.next(reactionNumber) : std::nullopt)
        self->playEffect(noteName(self->_selectedScale, *note));
}

void SoundController::resetSoundCounters()
{
    if (sSoundController)
        sSoundController->_run = {};
}

void SoundController::pauseAudio()
{
    if (sSoundController)
        sSoundController->_sounds.stopAll();
}

void SoundController::unPauseAudio()
{
    SoundController* self = sSoundController;
    if (self && !self->_sounds.isPlaying(self->_currentSong))
        self->_sounds.play(self->_currentSong, self->_musicVolume, SoundManager::Repeat::Loop);
}

int SoundController::getMusicVolume()
{
    return sSoundController ? toPercent(sSoundController->_musicVolume, MAX_MUSIC_VOLUME) : 0;
}

int SoundController::getSoundVolume()
{
    return sSoundController ? toPercent(sSoundController->_soundVolume, MAX_SOUND_VOLUME) : 0;
}

void SoundController::setMusicVolume(int percent)
{
    if (SoundController* self = sSoundController) {
        self->_musicVolume = fromPercent(percent, MAX_MUSIC_VOLUME);
        // The current track follows at once, whereas a new effect volume is heard from the next
        // effect on.
        self->_sounds.setVolume(self->_currentSong, self->_musicVolume);
        self->saveVolumes();
    }
}

void SoundController::setSoundVolume(int percent)
{
    if (SoundController* self = sSoundController) {
        self->_soundVolume = fromPercent(percent, MAX_SOUND_VOLUME);
        self->saveVolumes();
    }
}

void SoundController::saveVolumes() const
{
    saveDataObject->set(MUSIC_VOLUME_KEY, _musicVolume);
    saveDataObject->set(SOUND_VOLUME_KEY, _soundVolume);
    saveDataObject->flush();
}

}  // namespace zorvanek
