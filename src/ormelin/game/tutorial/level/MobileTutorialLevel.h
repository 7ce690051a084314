#pragma once

#include "ormelin/game/level/piece/PieceModel.h"
#include "ormelin/game/tutorial/ITutorialLevel.h"
#include "ormelin/game/tutorial/LessonScript.h"
#include "ormelin/game/tutorial/level/LessonHand.h"

namespace ormelin {

class Dimmer;
class LevelView;

// Plays a lesson's script. A step darkens the level, lifts what the player needs above the overlay, marks the cells
// to fill and has the mascot explain. Nothing that was lifted is put back: removing the overlay gives the screen back.
class MobileTutorialLevel : public ITutorialLevel {
public:
    explicit MobileTutorialLevel(const LessonScript& script) : script_(script) {}

    // Draws ahead the mascot of a step's panel, which is the same in every lesson: for the first step of a lesson that
    // begins with its level, and, once a step shows, for the next.
    static void drawAhead(int step);

    // Does nothing while a step is shown.
    void create() override;
    void reset() override;
    bool checkWord(const std::vector<std::string>& words) const override;
    void destroy() override;
    bool isLocked() const override { return overlay_ != nullptr; }

protected:
    // What a lesson adds to the step that is being shown, and its removal, which may come at any time.
    virtual void arrange(LevelView& /*view*/) {}
    virtual void clear() {}

    bool isStepShown() const { return panel_ != nullptr; }
    // The overlay, which takes every touch. The settings button is hidden for as long.
    void lock();
    void unlock();
    // The action bar with all that lies on it, and the board.
    void liftTable(LevelView& view);

    // Owns what the shown step has scheduled.
    Scope step_{this};

private:
    void createTargets(LevelView& view, const LessonStep& step);
    void createMico(LessonStep::Text text);
    void takeDown();
    // A window that opens over a shown step covers all of it, also what the step lifts later: a sheet as dark as the
    // overlay goes over the whole level in its place, and the mascot's panel goes away until the last window has.
    void refreshCover();

    const LessonScript& script_;
    std::shared_ptr<Dimmer> overlay_;
    std::shared_ptr<Dimmer> cover_;
    Pieces targets_;
    LessonHand hand_;
    SpritePtr panel_;
    bool isBarLifted_ = false;
};

} // namespace ormelin
