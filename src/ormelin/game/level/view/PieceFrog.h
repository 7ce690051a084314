#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/game/level/model/Cell.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

// One little owl on the board of the current level view. Letting go of it takes it off.
class PieceFrog : public Owner {
public:
    // Fades in on the cell.
    explicit PieceFrog(Cell cell);
    ~PieceFrog() override;

    // The cell is the owl's from the start of the hop.
    void move(Cell cell);
    void refreshIndex();

    Cell currentGrid;

private:
    Point perchOn(Cell cell) const;
    void land();

    std::shared_ptr<gpu::MovieClip> clip_;
};

} // namespace ormelin
