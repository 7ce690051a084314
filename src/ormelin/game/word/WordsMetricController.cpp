/*
 * Gathers words between startTrack() and send() and hands them over in one request. The optional
 * level_ is also the switch: words added while it is empty are dropped.
 */
#include "ormelin/game/word/WordsMetricController.h"

#include "ormelin/language/LanguageData.h"
#include "ormelin/net/GameRequestController.h"

namespace ormelin {

void WordsMetricController::startTrack(int levelNumber)
{
    // Must come before the assignment, since send() reports under the old number.
    send();
    level_ = levelNumber;
    log::debug("Word tracking started for level {}", levelNumber);
}

void WordsMetricController::addWord(std::string_view word)
{
    if (level_) {
        words_.emplace_back(word);
    }
}

void WordsMetricController::send()
{
    if (level_) {
        GameRequestController::getInstance().sendWordMetric(*level_, LanguageData::LANGUAGE, words_);
        words_.clear();
        level_.reset();
    }
}

} // namespace ormelin
