#include "ormelin/game/level/rules/LevelPieceUtil.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/level/piece/PieceModel.h"
#include "ormelin/util/CharUtil.h"
#include "platform/core/Random.h"

#include <algorithm>

namespace ormelin {

namespace {

constexpr char USED = PieceModel::USED_BLANK;

// Above this level the hand holds a seventh tile.
constexpr int LAST_LEVEL_OF_SMALL_HAND = 200;

struct BagContents {
    std::string_view language;

    // With a hand of six; a hand of seven always aims at three.
    int vowelsInHand;
    std::array<int, 26> copies;
};

// clang-format off
constexpr BagContents BAGS[] = {
    //          A  B  C  D   E  F  G  H   I  J  K  L  M  N   O  P  Q  R  S  T  U  V  W  X  Y  Z
    {"en", 2, { 9, 2, 2, 4, 12, 2, 3, 2,  9, 1, 1, 4, 2, 6,  8, 2, 1, 6, 4, 6, 4, 2, 2, 1, 2, 1}},
    {"pt", 3, {14, 3, 6, 5, 11, 2, 2, 2, 10, 2, 0, 5, 6, 4, 10, 4, 1, 6, 8, 5, 7, 2, 0, 1, 0, 1}},
    {"es", 3, {12, 2, 4, 5, 12, 1, 2, 2,  6, 1, 0, 5, 2, 6,  9, 2, 1, 6, 6, 4, 5, 1, 0, 1, 1, 1}},
    {"fr", 3, { 9, 2, 2, 3, 15, 2, 2, 2,  8, 1, 1, 5, 3, 6,  6, 2, 1, 6, 6, 6, 6, 2, 1, 1, 1, 1}},
    {"de", 2, { 6, 2, 2, 4, 15, 2, 3, 4,  6, 1, 2, 3, 4, 9,  4, 1, 1, 6, 7, 6, 6, 1, 1, 1, 1, 1}},
};
// clang-format on

bool isVowel(char letter)
{
    return CharUtil::isVogal({&letter, 1});
}

bool accepts(const LevelPieceUtil::Draw& draw, char content)
{
    if (content == USED) {
        return draw.acceptJoker && !draw.markAsUsed;
    }
    if (content == PieceModel::BLANK) {
        return draw.acceptJoker;
    }
    return draw.currentVowels < 0 || isVowel(content) == (draw.currentVowels < LevelPieceUtil::maxVowels);
}

} // namespace

void LevelPieceUtil::setWeight(std::string_view language)
{
    const auto found = std::ranges::find(BAGS, language, &BagContents::language);
    const BagContents& contents = found == std::end(BAGS) ? BAGS[0] : *found;

    const auto& player = UserDataController::profile();
    const bool hasLargeHand = player.maxLevel() > LAST_LEVEL_OF_SMALL_HAND || player.boughtPieceHand();
    maxVowels = hasLargeHand ? 3 : contents.vowelsInHand;

    fullBag_.clear();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        fullBag_.append(contents.copies[letter - 'A'], letter);
    }
    fullBag_.append(TOTAL_BLANK, PieceModel::BLANK);
    bag_ = fullBag_;
}

std::string LevelPieceUtil::getPieceValues(int total, Draw draw)
{
    if (fullBag_.empty()) {
        throw std::logic_error("the letter bag has not been filled");
    }
    const auto available = [] { return std::ssize(bag_) - std::ranges::count(bag_, USED); };
    if (available() == 0) {
        bag_ = fullBag_;
    }

    std::string letters;
    for (auto count = std::min<ptrdiff_t>(total, available()); count > 0; --count) {
        letters += drawOne(draw);
    }
    std::ranges::sort(letters);
    return letters;
}

char LevelPieceUtil::peekLetter(int currentVowels)
{
    return getPieceValues(1, {.currentVowels = currentVowels, .markAsUsed = false, .acceptJoker = false}).front();
}

char LevelPieceUtil::drawOne(Draw& draw)
{
    for (size_t tries = 1;; ++tries) {
        // What is left may hold nothing that this draw accepts.
        if (tries > bag_.size()) {
            bag_ = fullBag_;
        }
        char& slot = Random::shared().pick(bag_);
        if (!accepts(draw, slot)) {
            continue;
        }
        if (draw.currentVowels >= 0 && isVowel(slot)) {
            ++draw.currentVowels;
        }
        return draw.markAsUsed ? std::exchange(slot, USED) : slot;
    }
}

} // namespace ormelin
