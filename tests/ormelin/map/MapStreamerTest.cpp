#include "ormelin/map/MapStreamer.h"
#include "ormelin/map/MapPicture.h"
#include "ormelin/util/StageUtil.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Frames.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Texture.h"
#include "support/HostTest.h"

#include <gmock/gmock.h>

using namespace ormelin;
using testing::ElementsAre;

namespace {

// A piece that writes down what the streamer asks of it.
class Piece : public MapPiece {
public:
    Piece(std::string name, double y, std::vector<std::string>& log, bool isArt = false)
        : name_(std::move(name)), y_(y), log_(log), isArt_(isArt)
    {
    }

    bool isDone = false;

private:
    bool drawsArt() const override { return isArt_; }
    Rect stageBounds() const override { return {0, y_, 100, 100}; }
    bool isReady() override
    {
        log_.push_back("ask " + name_);
        return isDone;
    }
    void drawTextures(bool isInView) override { log_.push_back("draw " + name_ + (isInView ? "" : " ahead")); }
    void releaseTextures() override { log_.push_back("release " + name_); }

    std::string name_;
    double y_;
    std::vector<std::string>& log_;
    bool isArt_;
};

// The stage takes its height when the game starts, and this one is not started.
struct MapStreamerTest : support::HostTest {
    MapStreamerTest() { StageUtil::STAGE_HEIGHT = HEIGHT; }
    ~MapStreamerTest() override { StageUtil::STAGE_HEIGHT = before_; }

    static constexpr int HEIGHT = 800;

private:
    int before_ = StageUtil::STAGE_HEIGHT;
};

// The decoding of every picture in view is begun before the first is drawn, so that they are decoded side by side and
// not one after the other. A piece whose work is not done is not waited for: it is drawn on the first frame that finds
// it ready, once. What is out of view and not ready waits.
TEST_F(MapStreamerTest, BeginsTheWorkOfEveryPieceInViewAndDrawsEachOnceItIsReady)
{
    std::vector<std::string> log;
    MapStreamer streamer;
    const double below = HEIGHT * 1.5;
    const auto a = std::make_shared<Piece>("a", 0, log);
    const auto b = std::make_shared<Piece>("b", 200, log);
    const auto far = std::make_shared<Piece>("far", below, log);
    for (const auto& piece : {a, b, far}) {
        streamer.add(piece);
    }
    a->isDone = true;
    platform::Frames::run();
    EXPECT_THAT(log, ElementsAre("ask far", "ask a", "ask b", "ask a", "draw a", "ask b"));

    log.clear();
    platform::Frames::run();
    EXPECT_THAT(log, ElementsAre("ask far", "ask b", "ask b"));

    log.clear();
    b->isDone = true;
    platform::Frames::run();
    platform::Frames::run();
    EXPECT_THAT(log, testing::Contains("draw b"));
    EXPECT_EQ(std::ranges::count(log, std::string("draw b")), 1);
    EXPECT_THAT(log, testing::Not(testing::Contains("draw far")));
}

// With nothing in view left to draw, the nearest piece within a screen is drawn, one a frame, and told that it is not
// in view, so that its textures may wait packed.
TEST_F(MapStreamerTest, DrawsTheNearestPieceAheadOnceTheViewIsDrawn)
{
    std::vector<std::string> log;
    MapStreamer streamer;
    const auto shown = std::make_shared<Piece>("shown", 0, log);
    const auto next = std::make_shared<Piece>("next", HEIGHT + 100, log);
    const auto later = std::make_shared<Piece>("later", HEIGHT + 300, log);
    for (const auto& piece : {shown, next, later}) {
        piece->isDone = true;
        streamer.add(piece);
    }
    const auto drawn = [&] {
        std::vector<std::string> draws;
        std::ranges::copy_if(log, std::back_inserter(draws),
                             [](const auto& entry) { return entry.starts_with("draw"); });
        log.clear();
        return draws;
    };
    platform::Frames::run();
    EXPECT_THAT(drawn(), ElementsAre("draw shown"));
    platform::Frames::run();
    EXPECT_THAT(drawn(), ElementsAre("draw next ahead"));
    platform::Frames::run();
    EXPECT_THAT(drawn(), ElementsAre("draw later ahead"));
}

// A frame draws a few pieces of art at most, and the rest on the frames after; the pieces that only show pictures are
// not counted. Until the last is drawn, the map in view is not whole.
TEST_F(MapStreamerTest, DrawsAFewPiecesOfArtAFrameAndTheViewIsWholeAfterTheLast)
{
    std::vector<std::string> log;
    MapStreamer streamer;
    std::vector<std::shared_ptr<Piece>> pieces;
    pieces.reserve(MapStreamer::MOST_ART_A_FRAME + 3);
    for (int index = 0; index < MapStreamer::MOST_ART_A_FRAME + 2; ++index) {
        pieces.push_back(std::make_shared<Piece>("art" + std::to_string(index), 10.0 * index, log, true));
    }
    pieces.push_back(std::make_shared<Piece>("picture", 100, log));
    for (const auto& piece : pieces) {
        piece->isDone = true;
        streamer.add(piece);
    }
    bool isWhole = false;
    streamer.whenInViewDrawn({&streamer, [&] { isWhole = true; }});
    const auto drawn = [&] {
        return std::ranges::count_if(log, [](const auto& entry) { return entry.starts_with("draw"); });
    };

    platform::Frames::run();
    EXPECT_EQ(drawn(), MapStreamer::MOST_ART_A_FRAME + 1);
    EXPECT_THAT(log, testing::Contains("draw picture"));
    EXPECT_FALSE(isWhole);

    platform::Frames::run();
    EXPECT_EQ(drawn(), MapStreamer::MOST_ART_A_FRAME + 3);
    EXPECT_TRUE(isWhole);
}

// A picture on the map whose rows come packed as well lays the rows that show with their pixels, for the frame that
// takes them up, and those beyond the view packed.
struct MapPictureTest : support::HostTest {
    MapPictureTest() : HostTest(withPixels())
    {
        StageUtil::STAGE_WIDTH = 100;
        StageUtil::STAGE_HEIGHT = 800;
    }
    ~MapPictureTest() override
    {
        StageUtil::STAGE_WIDTH = width_;
        StageUtil::STAGE_HEIGHT = height_;
    }

private:
    int width_ = StageUtil::STAGE_WIDTH;
    int height_ = StageUtil::STAGE_HEIGHT;
};

TEST_F(MapPictureTest, RowsBeyondTheViewWaitPacked)
{
    std::vector<MapPicture::Row> rows;
    for (uint32_t row = 0; row < 4; ++row) {
        auto pixels = std::make_shared<platform::Bitmap>(100, 400, 0xFF336699 + row);
        const std::span bytes(pixels->pixels(), size_t{100} * 400);
        rows.push_back({pixels, platform::gpu::Texture::fromPacked(platform::Packed(std::as_bytes(bytes)), 100, 400)});
    }
    const auto parent = platform::gpu::Sprite::create();
    MapStreamer streamer;
    const auto picture = std::make_shared<MapPicture>(*parent, Rect{0, 0, 100, 1600}, [&] { return rows; });
    streamer.add(picture);
    platform::Frames::run();

    const auto& laid = dynamic_cast<const platform::gpu::Sprite&>(*parent->getChildAt(0));
    ASSERT_EQ(laid.numChildren(), 5);
    for (size_t row = 0; row < rows.size(); ++row) {
        const auto& image = dynamic_cast<const platform::gpu::Image&>(*laid.getChildAt(int(row) + 1));
        EXPECT_EQ(image.texture() == rows[row].packed, row >= 2) << row;
        EXPECT_EQ(image.texture()->bitmap()->pixel(0, 0), 0xFF336699 + row) << row;
    }
}

} // namespace
