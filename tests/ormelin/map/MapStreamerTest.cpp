#include "ormelin/map/MapStreamer.h"
#include "ormelin/util/StageUtil.h"
#include "platform/core/Frames.h"
#include "support/HostTest.h"

#include <gmock/gmock.h>

using namespace ormelin;
using testing::ElementsAre;

namespace {

// A piece that writes down what the streamer asks of it.
class Piece : public MapPiece {
public:
    Piece(std::string name, double y, std::vector<std::string>& log) : name_(std::move(name)), y_(y), log_(log) {}

private:
    Rect stageBounds() const override { return {0, y_, 100, 100}; }
    bool isReady() override
    {
        log_.push_back("ask " + name_);
        return false;
    }
    void drawTextures() override { log_.push_back("draw " + name_); }
    void releaseTextures() override { log_.push_back("release " + name_); }

    std::string name_;
    double y_;
    std::vector<std::string>& log_;
};

// The stage takes its height when the game starts, and this one is not started.
struct MapStreamerTest : support::HostTest {
    MapStreamerTest() { StageUtil::STAGE_HEIGHT = HEIGHT; }
    ~MapStreamerTest() override { StageUtil::STAGE_HEIGHT = before_; }

    static constexpr int HEIGHT = 800;

private:
    int before_ = StageUtil::STAGE_HEIGHT;
};

// Pictures in view are drawn even before they are ready, but their decoding is begun for all of them before the
// first is drawn, so that they are decoded side by side and not one after the other. What is out of view and not
// ready waits.
TEST_F(MapStreamerTest, BeginsTheWorkOfEveryPieceInViewBeforeDrawingAny)
{
    std::vector<std::string> log;
    MapStreamer streamer;
    const double below = HEIGHT * 1.5;
    const auto pieces = {std::make_shared<Piece>("a", 0, log), std::make_shared<Piece>("b", 200, log),
                         std::make_shared<Piece>("far", below, log)};
    for (const auto& piece : pieces) {
        streamer.add(piece);
    }
    platform::Frames::run();
    EXPECT_THAT(log, ElementsAre("ask far", "ask a", "ask b", "draw a", "draw b"));
}

} // namespace
