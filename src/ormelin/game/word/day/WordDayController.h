#pragma once

#include "ormelin/game/word/day/WordDayModel.h"

namespace ormelin {

class WordDayView;

// Pays the player who forms the server's word of the day. It does nothing before init().
class WordDayController : public Singleton<WordDayController> {
public:
    using Singleton::Singleton;

    void init();
    void setData(const Value& word);
    void checkWord(std::string_view word);

    // Opens the window as soon as there is a word, unless it is open.
    void createView();
    void destroyView();

    // While this is false, a forced invite is followed by the window.
    bool isCreated = true;
    std::optional<WordDayModel> model;

private:
    void onSaved(const Value& reply);

    std::shared_ptr<WordDayView> view_;
};

} // namespace ormelin
