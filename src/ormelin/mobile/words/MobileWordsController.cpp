/*
 * Keeps one dictionary open for lookups while its stored copy is made or indexed in small timed
 * steps. connect() opens a current copy, or else replaceCopy() opens the packaged file and starts
 * continueCopy(), which switches to the copy once it is whole. createIndex() then works through
 * the tables, and finishUpkeep() ends the chain on success and failure alike. The steps are
 * scheduled in upkeep_, so stopUpkeep() can drop them before the language or the file changes.
 */
#include "ormelin/mobile/words/MobileWordsController.h"

#include "ormelin/data/Settings.h"
#include "ormelin/display/loading/PreloaderEvent.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageEvent.h"
#include "ormelin/mobile/persist/States.h"
#include "ormelin/mobile/words/Dictionary.h"
#include "platform/core/Files.h"
#include "platform/storage/SlicedCopy.h"
#include "platform/tween/Tween.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

namespace ormelin {

namespace fs = std::filesystem;

namespace {

constexpr double SWITCH_DELAY = 0.3;

fs::path fileOf(std::string_view language)
{
    return fmt::format("assets/dictionary_{}.db", language);
}

// A full disk or a damaged file is no fault of the program, so it is logged and not reported.
bool attempt(std::string_view what, const std::function<void()>& step)
{
    // Filesystem errors are caught as well, since they derive from std::runtime_error. Other
    // exceptions pass through.
    try {
        step();
        return true;
    } catch (const std::runtime_error& error) {
        log::warning("[DATABASE] couldn't {}: {}", what, error.what());
        return false;
    }
}

} // namespace

void MobileWordsController::init(std::string_view language)
{
    if (dictionary_) {
        return;
    }
    EventBroadcaster::addEventListener(LanguageEvent::CHANGE_LANGUAGE,
                                       {this, &MobileWordsController::onLanguageChanged});
    connect(language);
}

bool MobileWordsController::checkWord(std::string_view word)
{
    bool isFound = false;
    // A failed lookup on the copy is asked again of the packaged file. replaceCopy() clears
    // isReadingCopy_, so the second call cannot repeat this, and a word that fails there too
    // counts as not found.
    if (dictionary_ && !attempt("look up a word", [&] { isFound = dictionary_->contains(word); }) && isReadingCopy_) {
        replaceCopy();
        return checkWord(word);
    }
    return isFound;
}

void MobileWordsController::requireDictionary()
{
    // Any word will do: a damaged file fails whatever is looked up.
    static constexpr std::string_view PROBE = "A";
    // Whether the probe is found doesn't matter, only whether the lookup throws. As in
    // checkWord(), a bad copy is replaced and the packaged file gets one try before the error.
    if (dictionary_ && attempt("look up a word", [this] { dictionary_->contains(PROBE); })) {
        return;
    }
    if (dictionary_ && isReadingCopy_) {
        replaceCopy();
        requireDictionary();
        return;
    }
    throw DatabaseError(fmt::format("the dictionary of \"{}\" cannot be read", language_));
}

void MobileWordsController::onLanguageChanged()
{
    // A step left over from the old language could reach finishUpkeep() and take the busy screen
    // down before the new dictionary is connected. The old dictionary goes on answering during the
    // delay.
    stopUpkeep();
    hasLoader_ = true;
    delayedCall(SWITCH_DELAY, {this, [this] { connect(LanguageData::LANGUAGE); }});
}

void MobileWordsController::connect(std::string_view language)
{
    if (!fs::exists(Paths::share() / fileOf(language))) {
        log::warning("[DATABASE] couldn't find database file");
        return;
    }
    // The steps build their paths and key from language_, so they must be gone before it changes.
    stopUpkeep();
    language_ = language;
    // The version alone is not enough, because the file may be gone. For "de" the key is
    // "orm_database_version_de", and it must hold DATABASE_VERSION.
    const bool isCurrent = States::getData(versionKey()) == DATABASE_VERSION && fs::exists(storedFile());
    if (isCurrent && openCopy()) {
        createIndex(0);
    } else {
        replaceCopy();
    }
}

bool MobileWordsController::openCopy()
{
    return attempt("open the copy", [this] {
        // Indexes may have made it longer, but nothing makes a sound copy shorter.
        if (fs::file_size(storedFile()) < fs::file_size(packagedFile())) {
            throw DatabaseError("it is cut short");
        }
        // Writable, because createIndex() adds the indexes to this file. If opening throws,
        // dictionary_ keeps its former value.
        dictionary_ = std::make_shared<Dictionary>(storedFile(), Database::Mode::readWrite);
        isReadingCopy_ = true;
    });
}

void MobileWordsController::replaceCopy()
{
    stopUpkeep();
    dictionary_.reset();
    isReadingCopy_ = false;
    // The version is forgotten before the file is touched, so a copy broken off halfway is not
    // taken for a current one at the next start.
    if (!States::getData(versionKey()).isNone()) {
        States::setData(versionKey(), nullptr);
    }
    const bool hasBegun = attempt("copy the database file", [this] {
        // Opened before the copying begins, so that words can be checked meanwhile. It stays open
        // if one of the next two steps fails.
        dictionary_ = std::make_shared<Dictionary>(packagedFile(), Database::Mode::readOnly);
        fs::remove(storedFile());
        copy_ = std::make_shared<SlicedCopy>(packagedFile(), storedFile());
    });
    if (hasBegun) {
        delayedCall(Settings::TIME_STEP, {&upkeep_, [this] { continueCopy(); }});
    } else {
        finishUpkeep();
    }
}

void MobileWordsController::continueCopy()
{
    bool isWhole = false;
    // openCopy() is tried only on a whole copy. If either fails, the packaged file remains the
    // open dictionary and no version is stored.
    if (!attempt("copy the database file", [&] { isWhole = copy_->copySlice(); }) || (isWhole && !openCopy())) {
        finishUpkeep();
    } else if (isWhole) {
        copy_.reset();
        // Stored only now that the copy is complete and has been opened, because connect() trusts
        // this mark.
        States::setData(versionKey(), DATABASE_VERSION);
        log::debug("[DATABASE] database file copied");
        createIndex(0);
    } else {
        delayedCall(Settings::TIME_STEP, {&upkeep_, [this] { continueCopy(); }});
    }
}

// One a frame. Lookups work without them, only more slowly.
void MobileWordsController::createIndex(int table)
{
    // Tables run from 0 to 25. A failure ends the run but leaves the dictionary open; the next
    // connect() starts again at 0, and tables that have their index are passed over.
    if (!attempt("create an index", [&] { dictionary_->createIndex(table); })) {
        finishUpkeep();
    } else if (table + 1 < Dictionary::TABLE_COUNT) {
        delayedCall(Settings::TIME_STEP, {&upkeep_, [this, table] { createIndex(table + 1); }});
    } else {
        log::debug("[DATABASE] indexes created");
        finishUpkeep();
    }
}

void MobileWordsController::stopUpkeep()
{
    upkeep_.dropCallbacks();
    copy_.reset();
}

void MobileWordsController::finishUpkeep()
{
    stopUpkeep();
    // The flag is cleared as it is read, so the busy screen is lowered once for a language change
    // and not at all after an ordinary start.
    if (std::exchange(hasLoader_, false)) {
        EventBroadcaster::broadcastEvent(PreloaderEvent(PreloaderEvent::DESTROY));
        DataLoaderEvent::lower();
    }
}

fs::path MobileWordsController::packagedFile() const
{
    return Paths::share() / fileOf(language_);
}

fs::path MobileWordsController::storedFile() const
{
    return Paths::data() / fileOf(language_);
}

std::string MobileWordsController::versionKey() const
{
    return fmt::format("{}_{}", DATABASE_STATE, language_);
}

} // namespace ormelin
