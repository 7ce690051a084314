/*
 * Turns events of the game into localized text with a picture and sends the result one of two
 * ways. The share methods go through showDialog to FacebookRequestController, while the autoShare
 * methods build a Story and emit it on storyTold. Both get their words from fill, which looks up a
 * key and puts values into the bracketed blanks of its text. The blanks named here must therefore
 * match those in the texts of LanguageData, in each language.
 */
#include "ormelin/share/ShareController.h"

#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/mobile/facebook/FacebookRequestController.h"
#include "ormelin/net/GameRequestController.h"
#include "platform/storage/BuildSettings.h"

namespace ormelin {

namespace {

using Blanks = std::initializer_list<std::pair<std::string_view, Value>>;

// The picture for this many letters serves all longer words too.
constexpr int LONGEST_PICTURED_WORD = 11;

// Takes the blanks in the order listed and fills one occurrence of each, so a text that holds the
// same blank twice needs it listed twice. Each step searches the text as filled so far, including
// the values already put in.
std::string fill(std::string_view key, Blanks blanks = {})
{
    std::string filled = LanguageData::localize(key);
    for (const auto& [blank, value] : blanks) {
        filled = text::replaceFirst(filled, blank, value.toText());
    }
    return filled;
}

// Adds no slash between the root and "img/", so rootURL has to end in one.
std::string picturePath(std::string_view name)
{
    return fmt::format("{}img/{}", GameRequestController::getInstance().rootURL, name);
}

// For the kind "connect", 4 letters give connect_letters_4.png and 13 letters give
// connect_letters_11.png, because min caps the number. Low sizes are not raised, so each size that
// can be played needs its own picture.
std::string letterPicture(std::string_view kind, int size)
{
    return picturePath(fmt::format("opengraph/{}_letters_{}.png", kind, std::min(size, LONGEST_PICTURED_WORD)));
}

// Each language has its own plural of "star": an added "s" suits only some.
std::string levelText(int levelNumber, int points, int stars)
{
    // One star takes the singular word; 0, 2 or 3 stars take the plural. The inner fill calls
    // localize the star word and the game's name before they are placed in the sentence.
    return fill(LanguageKey::AUTO_SHARE_LEVEL_FINISHED_DESCRIPTION_2,
                {{"[levelNumber]", levelNumber},
                 {"[points]", points},
                 {"[stars]", stars},
                 {"[textStar]", fill(stars == 1 ? LanguageKey::STAR : LanguageKey::STARS)},
                 {"[gameName]", fill(LanguageKey::ORM)}});
}

// The picture is a path below img/, which picturePath completes; callers pass no full address.
void showDialog(std::string title, std::string message, std::string_view picture)
{
    FacebookRequestController::getInstance().share(
        {std::move(title), std::move(message), BuildSettings::current().socialCanvasUrl, picturePath(picture)});
}

} // namespace

void ShareController::shareLevelPass(int levelNumber, int myLevelNumber)
{
    showDialog(fill(LanguageKey::AUTO_SHARE_LEVEL_PASS),
               fill(LanguageKey::AUTO_SHARE_LEVEL_PASS_DESCRIPTION,
                    {{"[levelNumber]", levelNumber}, {"[myLevelNumber]", myLevelNumber}}),
               "share/share_pass_friend_level.jpg");
}

void ShareController::sharePointsPass(std::string_view friendName, int levelNumber, int myPoints, int friendPoints)
{
    showDialog(fill(LanguageKey::AUTO_SHARE_POINTS_PASS_ORM,
                    {{"[levelNumber]", levelNumber}, {"[otherPlayerName]", friendName}}),
               fill(LanguageKey::AUTO_SHARE_POINTS_PASS_DESCRIPTION,
                    {{"[myPoints]", myPoints}, {"[levelNumber]", levelNumber}, {"[friendPoints]", friendPoints}}),
               "share/share_pass_friend.jpg");
}

void ShareController::shareLevelFinished(std::string_view section, std::string_view colour, int levelNumber, int points,
                                         int stars)
{
    // The text comes from levelText, as in autoShareLevelFinished, so the dialog and the story
    // describe a level alike. Section "2" and colour "red" pick shares/fase2_red.png.
    showDialog(fill(LanguageKey::AUTO_SHARE_LEVEL_FINISHED), levelText(levelNumber, points, stars),
               fmt::format("shares/fase{}_{}.png", section, colour));
}

void ShareController::shareThankYouUnlock(std::string_view friendName, int levelNumber)
{
    showDialog(fill(LanguageKey::AUTO_SHARE_THANK_YOU_UNLOCK),
               fill(LanguageKey::AUTO_SHARE_THANK_YOU_UNLOCK_DESCRIPTION,
                    {{"[levelNumber]", levelNumber}, {"[friendName]", friendName}}),
               "share/share_thank_you.jpg");
}

void ShareController::autoShareLevelFinished(int levelNumber, int points, int stars)
{
    // The number in the picture's name is padded to three digits: level 7 uses
    // level_complete_007.png, level 120 uses level_complete_120.png. The Story is a temporary that
    // ends with this statement, so a listener that needs it later must copy it.
    storyTold.emit({"complete", "stage", fmt::format("{} {}", fill(LanguageKey::STAGE), levelNumber),
                    levelText(levelNumber, points, stars),
                    picturePath(fmt::format("opengraph/level_complete_{:03}.png", levelNumber))});
}

void ShareController::autoShareHeartGiven(std::string_view /*friendName*/)
{
    // The friend's name does not enter the story: the text is the same whoever got the heart.
    storyTold.emit(
        {"give", "life", "Vida", fill(LanguageKey::AUTO_SHARE_HEART_GIVEN), picturePath("opengraph/gave_heart.png")});
}

void ShareController::autoShareWord(int size, std::string_view word)
{
    storyTold.emit({"make", "word", fill(LanguageKey::AUTO_SHARE_WORD_TITLE_ORM, {{"[size]", size}}),
                    fill(LanguageKey::AUTO_SHARE_WORD_ORM, {{"[word]", word}, {"[gameName]", fill(LanguageKey::ORM)}}),
                    letterPicture("connect", size)});
}

void ShareController::autoShareExplode(int size)
{
    // The title is filled from the key that ends in DESCRIPTION and the description from the
    // shorter key, so a change to either text shows up in the other place than its name suggests.
    storyTold.emit({"explode", "letters", fill(LanguageKey::AUTO_SHARE_EXPLODE_DESCRIPTION, {{"[size]", size}}),
                    fill(LanguageKey::AUTO_SHARE_EXPLODE, {{"[size]", size}, {"[gameName]", fill(LanguageKey::ORM)}}),
                    letterPicture("destroy", size)});
}

void ShareController::autoSharePower(std::string_view powerName, std::string_view levelId, std::string_view pictureName)
{
    // The picture's name must bring its own extension, as none is added here.
    storyTold.emit({"use", "power", std::string(powerName),
                    fill(LanguageKey::AUTO_SHARE_POWER, {{"[powerName]", powerName}, {"[levelID]", levelId}}),
                    picturePath(fmt::format("opengraph/{}", pictureName))});
}

void ShareController::autoShareHelpGiven(std::string_view friendName, std::string_view picture)
{
    // The picture is passed on unchanged, without picturePath, so the caller has to give its
    // complete address. The same holds for the two stories about friends below.
    storyTold.emit({"help", "profile", std::string(friendName),
                    fill(LanguageKey::AUTO_SHARE_HELP_GIVEN, {{"[friendName]", friendName}}), std::string(picture)});
}

void ShareController::autoShareWinFriend(std::string_view friendName, int level, std::string_view picture)
{
    storyTold.emit({"leave", "friend", std::string(friendName),
                    fill(LanguageKey::AUTO_SHARE_WIN_FRIEND, {{"[level]", level}, {"[friend]", friendName}}),
                    std::string(picture)});
}

void ShareController::autoSharePassFriend(std::string_view friendName, int level, std::string_view picture)
{
    // Action and object are the same as in autoShareWinFriend; what tells the two stories apart is
    // the text key.
    storyTold.emit({"leave", "friend", std::string(friendName),
                    fill(LanguageKey::AUTO_SHARE_PASS_FRIEND, {{"[level]", level}, {"[friend]", friendName}}),
                    std::string(picture)});
}

} // namespace ormelin
