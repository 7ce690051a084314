/*
 * Collects the sound names written in the game's sources, completes those that get a number at run
 * time, and decodes each sound to compare its length with the listed one.
 */
#include "platform/audio/OggStream.h"
#include "platform/audio/Sound.h"
#include "platform/core/Files.h"
#include "support/Present.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;

namespace {

// The texts of the form "sName" in the game's sources.
std::set<std::string> namesInSources()
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_SOURCES)) {
        const std::string source = entry.is_regular_file() ? support::present(readFile(entry.path())) : "";
        for (size_t quote = source.find("\"s"); quote != std::string::npos; quote = source.find("\"s", quote + 1)) {
            // A name ends at the closing quote or at a brace, so "sLetter{}" yields "sLetter".
            const std::string name = source.substr(quote + 1, source.find_first_of("\"{", quote + 1) - quote - 1);
            const size_t word = name.find_first_not_of("0123456789", 1);
            // After the s and any digits a capital must follow: "sStar" is taken and "settings" is
            // not.
            if (word != std::string::npos && std::isupper(static_cast<unsigned char>(name[word]))) {
                names.insert(name);
            }
        }
    }
    return names;
}

TEST(SoundNames, EverySoundThatTheGameNamesDecodesToItsWholeLength)
{
    std::set<std::string> names = namesInSources();
    for (const auto& [stem, count] : {std::pair{"sLetter", 8}, std::pair{"sStar", 3}}) {
        // The bare stem is no sound, so it gives way to its numbered names, sStar1 to sStar3 for
        // example. The check fails if the sources stop using the stem.
        ASSERT_TRUE(names.erase(stem)) << stem;
        for (int number = 1; number <= count; ++number) {
            names.insert(stem + std::to_string(number));
        }
    }

    for (const std::string& name : names) {
        const Sound* sound = Sound::find(name);
        ASSERT_TRUE(sound) << name;
        const std::vector<int16_t> decoded = decodeOgg(sound->file);
        // The samples of all speakers are counted together: with 2 speakers at 48,000 a second,
        // 96,000 samples would be 1,000 ms.
        const double millis = 1000.0 * static_cast<double>(decoded.size()) / device::SPEAKERS / device::RATE;
        EXPECT_NEAR(millis, static_cast<double>(sound->lengthMillis), 20) << name;
    }
}

} // namespace
