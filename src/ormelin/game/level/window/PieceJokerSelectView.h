#pragma once

#include "ormelin/display/BasicWindow.h"
#include "ormelin/game/level/piece/PieceModel.h"

namespace ormelin {

// The window in which a blank gets its letter.
class PieceJokerSelectView : public BasicWindow {
public:
    // Gets the letter, or PieceModel::BLANK for none, once the window has closed.
    using Answer = Callback<char, const PiecePtr&>;

    static void create(PiecePtr blank, Answer answer);
    // Removes the one that is open, which then gives no answer.
    static void dismiss();
    // The letters that a blank may be given in the current language.
    static std::string_view offeredLetters();
    PieceJokerSelectView(PiecePtr blank, Answer answer);

    void hide() override;
    void destroy() override;

    static inline bool opened = false;

private:
    void open();
    void createLetters();
    void pick(char letter);
    void checkTutorial();
    void pointAtLessonTile();
    void finish();

    static inline std::weak_ptr<PieceJokerSelectView> current_;

    PiecePtr blank_;
    Answer answer_;
    std::optional<char> choice_;
    Pieces letters_;
    PiecePtr lessonTile_;
    std::shared_ptr<Dimmer> overlay_;
    std::shared_ptr<Dimmer> darkening_;
    ImagePtr arrow_;
};

} // namespace ormelin
