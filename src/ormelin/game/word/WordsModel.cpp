/*
 * Looks a word up in the dictionary, trying the letters A to Z in place of a blank.
 */
#include "ormelin/game/word/WordsModel.h"

#include "ormelin/game/level/piece/PieceModel.h"
#include "ormelin/mobile/words/MobileWordsController.h"

namespace ormelin {

bool WordsModel::isWordAvailable(std::string word)
{
    const size_t blank = word.find(PieceModel::BLANK);
    if (blank == std::string::npos) {
        return MobileWordsController::getInstance().checkWord(word);
    }
    for (word[blank] = 'A'; word[blank] <= 'Z'; ++word[blank]) {
        // The recursion fills the next blank, so two blanks can take 26 * 26 lookups.
        if (isWordAvailable(word)) {
            return true;
        }
    }
    return false;
}

} // namespace ormelin
