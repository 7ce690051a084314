#pragma once

#include "ormelin/game/level/piece/PieceModel.h"
#include "platform/core/Geometry.h"

#include <string_view>

namespace ormelin {
class LevelView;
}

namespace drive {

class Driver;

// Lays tiles on the board of the level being played, by touches. What cannot be done throws std::runtime_error.
class TilePlacer {
public:
    enum class Direction { across, down };

    explicit TilePlacer(Driver& driver) : driver_(driver) {}

    // Lays the letters that the board lacks, from the hand, the pouch or the top of the bonus stack; a blank stands in
    // for one that none of them has. It does not press Play.
    void placeWord(std::string_view word, ormelin::Cell first, Direction direction);

    // Pans to the cell if it has to, and waits until all is at rest again. A blank is given the letter.
    void placeTile(const ormelin::PiecePtr& tile, ormelin::Cell cell, char letter);

    static ormelin::LevelView& currentView();

    // The tiles that a finger could pick up to lay.
    static ormelin::Pieces freeTiles();

    // On the stage.
    static platform::Point centerOfCell(ormelin::Cell cell);
    static platform::Point centerOfHome(const ormelin::PieceView& tile);

private:
    void bringIntoView(ormelin::Cell cell);
    void waitForRest(const ormelin::PiecePtr& tile);

    Driver& driver_;
};

} // namespace drive
