/*
 * Finds sounds by name, plays them, and follows each playing until it ends. Sound::play() adds a
 * Playback to the player's list, with a voice if the mixer can give one; without a voice the clock
 * alone decides when it ends. The list owns the playbacks and a SoundChannel only refers to one,
 * so taking an entry off the list silences it. The device opens on another thread, and whoever
 * needs the mixer first waits for that.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Frames.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

#include <mutex>

namespace platform {

namespace fs = std::filesystem;

namespace {

class Player : public Singleton<Player> {
public:
    explicit Player(Key key) : Singleton(key)
    {
        Frames::polling().add({this, &Player::announceEnds});
        // Its end is announced in the frame that finds it; music that repeats has none.
        Frames::resting().add({this, [this](int64_t& quiet) {
                                   const auto ends = [](const auto& playback) { return !playback->options.repeats; };
                                   quiet = std::ranges::any_of(playing, ends) ? 0 : quiet;
                               }});
    }

    // The device, once it is open; null without one.
    Mixer* mixer()
    {
        // get() waits for the opening thread and empties the future, so this branch runs once for
        // each opening. A failed opening leaves null.
        if (opening.valid()) {
            mixer_ = opening.get();
        }
        return mixer_.get();
    }

    void closeMixer()
    {
        // Takes over a mixer that is still being opened, which would otherwise turn up after the
        // close.
        mixer();
        mixer_.reset();
    }

    // The mixer's thread finds the effects while the game may look for sounds.
    std::mutex finding;
    // An empty entry remembers a name without a usable file, so that it is read and warned about
    // only once. Map entries do not move, so pointers to the sounds stay valid as others are
    // added.
    std::map<std::string, std::optional<Sound>, std::less<>> sounds;
    std::future<std::unique_ptr<Mixer>> opening;
    std::vector<std::shared_ptr<Playback>> playing;
    // Empty while nothing is recorded, which differs from a recording without names.
    std::optional<std::vector<std::string>> played;

private:
    std::unique_ptr<Mixer> mixer_;

    void announceEnds()
    {
        // An end callback may stop a playback that comes later, which then has no end.
        for (const auto& entry : std::vector<std::weak_ptr<Playback>>(playing.begin(), playing.end())) {
            if (auto playback = entry.lock(); playback && playback->hasEnded()) {
                const Callback<> onEnd = playback->options.onEnd;
                // The exchange gives up the local reference too, so the playback and its voice are
                // gone before the callback runs, which may then play another sound in its place.
                // The callback was copied for that reason.
                std::erase(playing, std::exchange(playback, nullptr));
                guarded(onEnd);
            }
        }
    }
};

fs::path soundFolder()
{
    return Paths::share() / "assets" / "sounds";
}

uint64_t littleEndian(std::string_view bytes)
{
    uint64_t number = 0;
    // Starts at the last byte, the most significant one: the bytes 44 AC 00 00, in hexadecimal,
    // give 44,100.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        number = number << 8 | static_cast<uint8_t>(*byte);
    }
    return number;
}

// The first page of an Ogg Vorbis file gives its sample rate and the last one its number of samples.
std::optional<int64_t> lengthOf(std::string_view ogg)
{
    // The length is given because the zero byte belongs to the pattern, and a plain literal would
    // stop before it.
    constexpr std::string_view PAGE("OggS\0", 5);
    constexpr std::string_view HEADER = "\x01vorbis";
    // Counted from the start of HEADER: its 7 bytes, 4 of version and 1 of channels come before
    // the rate. In a page, 6 bytes come before the sample count.
    constexpr size_t RATE_OFFSET = 12;
    constexpr size_t SAMPLES_OFFSET = 6;

    const size_t header = ogg.find(HEADER);
    const size_t lastPage = ogg.rfind(PAGE);
    // A missing header is npos and so fails the second test. The header must lie before the last
    // page, so a file of a single page is refused.
    if (!ogg.starts_with(PAGE) || header >= lastPage || lastPage + SAMPLES_OFFSET + 8 > ogg.size()) {
        return std::nullopt;
    }
    const uint64_t rate = littleEndian(ogg.substr(header + RATE_OFFSET, 4));
    const uint64_t samples = littleEndian(ogg.substr(lastPage + SAMPLES_OFFSET, 8));
    // The upper limit also refuses the all-ones mark of a page on which no packet ends, and keeps
    // the multiplication below from overflowing.
    if (rate == 0 || samples == 0 || samples > UINT32_MAX) {
        return std::nullopt;
    }
    // 66,150 samples at 44,100 give 1500 ms. At least 1, as positionMillis() divides by the
    // length.
    return std::max<int64_t>(static_cast<int64_t>(samples * 1000 / rate), 1);
}

std::optional<Sound> readSound(std::string_view name)
{
    // Folders in the name are dropped: "menu/click" reads click.ogg.
    const fs::path file = soundFolder() / fs::path(std::string(name) + ".ogg").filename();
    if (const auto length = lengthOf(readFile(file).value_or(""))) {
        return Sound{std::string(name), file, *length};
    }
    log::warning("[Sound] {} is missing or is no Ogg Vorbis", file.string());
    return std::nullopt;
}

std::vector<const Sound*> findEffects()
{
    std::vector<const Sound*> effects;
    // A missing folder throws here, which the opening thread catches, and the game plays without
    // sound.
    for (const auto& entry : fs::directory_iterator(soundFolder())) {
        const Sound* sound = entry.path().extension() == ".ogg" ? Sound::find(entry.path().stem().string()) : nullptr;
        if (sound && !sound->isLong()) {
            effects.push_back(sound);
        }
    }
    return effects;
}

} // namespace

int64_t Playback::playedMillis() const
{
    // Started at 2000 ms into the sound when the clock stood at 10,000, it has played 2500 ms at
    // 10,500.
    return options.startMillis + Clock::millis() - startedAtMillis;
}

bool Playback::hasEnded() const
{
    return !options.repeats && (voice ? voice->hasEnded() : playedMillis() >= sound->lengthMillis);
}

double SoundChannel::volume() const
{
    const auto playback = playback_.lock();
    return playback ? playback->options.volume : 0;
}

void SoundChannel::setVolume(double volume)
{
    if (const auto playback = playback_.lock()) {
        playback->options.volume = std::clamp(volume, 0.0, 1.0);
        if (playback->voice) {
            playback->voice->setVolume(playback->options.volume);
        }
    }
}

int64_t SoundChannel::positionMillis() const
{
    const auto playback = playback_.lock();
    if (!playback) {
        return 0;
    }
    const int64_t length = playback->sound->lengthMillis;
    // With a length of 3000 ms, 7500 played ones give 1500 if it repeats and 3000 if not.
    return playback->options.repeats ? playback->playedMillis() % length : std::min(playback->playedMillis(), length);
}

void SoundChannel::stop()
{
    // The voice goes with the playback, and onEnd is not called. For a playback already gone,
    // lock() gives null, which matches no entry.
    std::erase(Player::getInstance().playing, playback_.lock());
}

const Sound* Sound::find(std::string_view name)
{
    Player& player = Player::getInstance();
    // Held while the file is read as well, so two threads cannot read the same sound twice.
    const std::lock_guard lock(player.finding);
    auto& sounds = player.sounds;
    auto entry = sounds.find(name);
    if (entry == sounds.end()) {
        entry = sounds.emplace(name, readSound(name)).first;
    }
    const auto& sound = entry->second;
    return sound ? &*sound : nullptr;
}

SoundChannel Sound::play(PlayOptions options) const
{
    Player& player = Player::getInstance();
    if (isLong()) {
        // A new long sound replaces the one before, without calling its onEnd, and before the
        // mixer is asked for another voice. Effects are refused instead once the list is full.
        std::erase_if(player.playing, [](const auto& other) { return other->sound->isLong(); });
    } else if (player.playing.size() >= Mixer::CHANNELS) {
        return {};
    }
    options.volume = std::clamp(options.volume, 0.0, 1.0);
    options.startMillis = std::clamp<int64_t>(options.startMillis, 0, lengthMillis);

    // May wait for a device that is still opening. A null mixer or voice does not stop the sound
    // from being listed and timed.
    Mixer* mixer = player.mixer();
    auto voice = mixer ? mixer->play(*this, options) : nullptr;
    player.playing.push_back(std::make_shared<Playback>(Playback{this, options, Clock::millis(), std::move(voice)}));
    if (player.played) {
        player.played->push_back(name);
    }
    return SoundChannel(player.playing.back());
}

bool audio::openDevice()
{
    openDeviceInBackground();
    return Player::getInstance().mixer() != nullptr;
}

void audio::openDeviceInBackground()
{
    // The old voices and mixer go first, so two devices are never open at once.
    closeDevice();
    Player::getInstance().opening = std::async(std::launch::async, []() -> std::unique_ptr<Mixer> {
        std::unique_ptr<Mixer> mixer;
        try {
            mixer = std::make_unique<Mixer>(findEffects());
        } catch (const std::exception& error) {
            log::warning("[Sound] playing without sound: {}", error.what());
        }
        // Comes after the catch, as a failed opening leaves an SDL error stored for this thread.
        Mixer::releaseThread();
        return mixer;
    });
}

void audio::closeDevice()
{
    // Voices refer to the mixer's tracks, so they must go before it does.
    Player::getInstance().playing.clear();
    Player::getInstance().closeMixer();
}

void audio::recordPlayed()
{
    // Starting again while recording discards the names kept so far.
    Player::getInstance().played.emplace();
}

std::vector<std::string> audio::takePlayed()
{
    auto& played = Player::getInstance().played;
    // Leaves an empty list behind, so the recording goes on; without one the answer is empty.
    return played ? std::exchange(*played, {}) : std::vector<std::string>();
}

} // namespace platform
