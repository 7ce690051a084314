#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/game/level/model/Cell.h"
#include "platform/core/Lifetime.h"

#include <vector>

namespace ormelin {

class LevelModel;
class PieceFrog;

// The little owls of a level, each of which blocks a cell until the next turn. Held by shared_ptr.
class PieceFrogController : public Owner {
public:
    // The owls come a moment later.
    explicit PieceFrogController(std::shared_ptr<LevelModel> level);

    // Every owl hops to another free cell, if there is one; without `move` they are only raised.
    void refreshFrogs(bool move = true);
    void refreshIndex();
    // Whether an owl may land on the cell or, `forSelection`, a tile be aimed at it.
    bool isValidPosition(Cell cell, bool forSelection = false) const;
    bool hasOwlsOnPoint(Cell cell) const;
    bool isLocationAvailable(Cell cell) const { return !hasOwlsOnPoint(cell); }
    void destroy();

private:
    void createFrogs();
    std::vector<Cell> freeCells() const;

    std::shared_ptr<LevelModel> level_;
    std::vector<std::shared_ptr<PieceFrog>> frogs_;
};

} // namespace ormelin
