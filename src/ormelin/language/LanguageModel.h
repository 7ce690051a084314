#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ormelin {

// Texts by key. "[name]" in a text is a placeholder that the caller fills, and "<br>" breaks the line.
using LanguageTable = std::map<std::string, std::string, std::less<>>;

// The texts of one language.
class LanguageModel {
public:
    void deserialize(LanguageTable data);

    // The text of a key, or "[key]" when the table lacks it, so that the gap shows on screen.
    std::string localize(std::string_view key) const;

    // The lookups below give an empty text when the table lacks the key.
    std::string getLives() const;
    std::string getLife() const;
    std::string getRechargeLives() const;
    std::string getAskFriendsLives() const;
    std::string getNoLivesLeft() const;

    // What the mascot says in a lesson; steps count from 0.
    std::string getTutorial(int tutorial, int step) const;
    std::string getWarning(int id) const;

    // Whether lives are called lives, or energy.
    bool isHearts = true;

private:
    std::string textOrEmpty(std::string_view key) const;

    LanguageTable table_;
};

} // namespace ormelin
