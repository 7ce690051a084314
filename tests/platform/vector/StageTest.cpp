#include "platform/vector/Stage.h"

#include "Pixels.h"
#include "platform/core/Frames.h"
#include "platform/core/Random.h"
#include "platform/vector/Picture.h"
#include "support/Sanitised.h"

#include <malloc.h>

#include <chrono>
#include <thread>

namespace platform::vec {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StageTest : public testing::Test, public Owner {
protected:
    StageTest()
    {
        stage->setStageSize(100, 100);
        stage->addChild(button);
        button->setPosition(20, 20);
        button->setButton(true);
        button->addChild(left);
        button->addChild(right);
    }

    void record(PointerSignal& signal, const std::string& name)
    {
        signal.add({this, [this, name] { events.push_back(name); }});
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Container> button = Container::create();
    std::shared_ptr<Shape> left = block({0, 0, 10, 10}, RED);
    std::shared_ptr<Shape> right = block({10, 0, 10, 10}, BLUE, 0);
    std::vector<std::string> events;
};

TEST_F(StageTest, EventsBubbleAndAClickNeedsBothEnds)
{
    record(left->pointerOver, "over");
    record(left->pointerOut, "out");
    record(left->clicked, "click left");
    record(button->pointerDown, "down");
    record(button->clicked, "click");
    record(stage->pointerUp, "up");

    stage->press({25, 25});
    stage->release({35, 25});
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("over", "down", "out", "up", "click"));

    stage->press({35, 25});
    stage->release({90, 90});
    EXPECT_THAT(events, ElementsAre("down", "up"));
}

TEST_F(StageTest, AGestureBelongsToTheLayerThatItBeganOn)
{
    EXPECT_TRUE(stage->press({25, 25}));
    EXPECT_TRUE(stage->move({90, 90}));
    EXPECT_TRUE(stage->release({90, 90}));

    EXPECT_FALSE(stage->press({90, 90}));
    EXPECT_FALSE(stage->move({25, 25}));
    EXPECT_FALSE(stage->release({25, 25}));
}

TEST_F(StageTest, OnlyWhatIsVisibleAndTouchableCoversAButton)
{
    const auto cover = block({0, 0, 100, 100}, GREEN);
    cover->setAlpha(0);
    stage->addChild(cover);
    EXPECT_THAT(stage->reachableButtons(), IsEmpty());
    cover->setTouchable(false);
    EXPECT_THAT(stage->reachableButtons(), ElementsAre(button));
    button->setVisible(false);
    EXPECT_EQ(stage->hitTest({25, 25}), nullptr);
}

TEST_F(StageTest, AListenerMayDestroyItsOwnTree)
{
    left->pointerUp.add({this, [this] {
                             stage->removeChildren();
                             button = nullptr;
                             left = right = nullptr;
                         }});
    record(button->clicked, "click");
    record(stage->pointerUp, "up");
    stage->press({25, 25});
    stage->release({25, 25});
    EXPECT_THAT(events, ElementsAre("up"));
    EXPECT_FALSE(stage->move({26, 25}));
}

struct CountedShape : Shape {
    void drawContent(Canvas& canvas) const override
    {
        ++draws;
        Shape::drawContent(canvas);
    }
    mutable int draws = 0;
};

TEST_F(StageTest, SlidingAndFadingRedrawLittle)
{
    const auto shape = std::make_shared<CountedShape>();
    shape->addRect({0, 0, 10, 10}, {});
    button->addChild(shape);
    button->setAlpha(0.9);
    stage->render();
    EXPECT_TRUE(stage->render().isEmpty());

    button->setX(25.2);
    button->setAlpha(0.5);
    EXPECT_EQ(stage->render(), (Rect{20, 20, 25, 10}));
    EXPECT_EQ(shape->draws, 1);
}

// A layer made up over frames ahead of its showing is copied by the frame that fades it in, with the same pixels, for
// as long as it stays as it was; a change has it drawn again.
TEST_F(StageTest, ALayerMadeUpAheadIsShownWhileItStaysAsItWas)
{
    const auto group = Container::create();
    const auto shape = std::make_shared<CountedShape>();
    shape->addRect({0, 0, 30, 20}, {Color(GREEN)});
    group->addChild(shape);
    group->addChild(block({10, 10, 30, 30}, RED));
    group->setPosition(31, 12);
    stage->prepareLayer(group);
    for (int frame = 0; frame < 3; ++frame) {
        Frames::run();
    }
    ASSERT_EQ(shape->draws, 1);

    // The check draws it too.
    const auto showsAfresh = [&] {
        const int draws = shape->draws;
        stage->addChild(group);
        stage->render();
        const int drawn = shape->draws - draws;
        EXPECT_TRUE(std::ranges::equal(pixelsOf(stage->picture()), pixelsOf(*rasterize(*stage, 100, 100))));
        group->removeFromParent();
        stage->render();
        return drawn;
    };
    group->setAlpha(0.4);
    EXPECT_EQ(showsAfresh(), 0);
    group->setAlpha(0.7);
    EXPECT_EQ(showsAfresh(), 0);
    shape->addRect({0, 0, 5, 5}, {Color(BLUE)});
    EXPECT_EQ(showsAfresh(), 1);
}

// A layer made up ahead of a veil with a box on it, which keeps only the box and the veil's colour, shows as drawing it
// afresh does, over what is below, faded or not.
TEST_F(StageTest, ALayerMadeUpAheadOfAVeilShowsAsDrawnAfresh)
{
    stage->setStageSize(300, 200);
    stage->addChild(block({0, 0, 300, 200}, BLUE));
    stage->addChild(block({40, 30, 50, 50}, GREEN, 0.5));
    const auto veil = Container::create();
    veil->addChild(block({0, 0, 300, 200}, 0xFF310F66, 0.55));
    veil->addChild(block({100, 60, 80, 50}, RED, 0.8));
    stage->prepareLayer(veil);
    for (int frame = 0; frame < 3; ++frame) {
        Frames::run();
    }
    for (const double alpha : {0.3, 0.9, 1.0}) {
        veil->setAlpha(alpha);
        stage->addChild(veil);
        stage->render();
        EXPECT_TRUE(std::ranges::equal(pixelsOf(stage->picture()), pixelsOf(*rasterize(*stage, 300, 200)))) << alpha;
        veil->removeFromParent();
        stage->render();
    }
}

// A copy of the picture kept up to date with the patches is the picture drawn afresh, and the stage tells where its
// ink lies.
TEST_F(StageTest, PatchingThePictureGivesTheSameAsDrawingItAfresh)
{
    Bitmap copy(100, 100);
    Random random(7);
    const auto patchCopy = [&] {
        std::optional<Patch> patch = stage->takePatch();
        if (!patch) {
            return;
        }
        EXPECT_EQ(patch->area.united(patch->changed), patch->area);
        for (int y = 0; y < patch->pixels.height(); ++y) {
            const uint32_t* row = patch->pixels.pixels() + size_t(y) * patch->pixels.width();
            std::copy(row, row + patch->pixels.width(),
                      copy.pixels() + size_t(y + int(patch->area.y)) * copy.width() + int(patch->area.x));
        }
        // Its pixels, as the room of a later patch, must not show through.
        if (random.below(2)) {
            stage->giveBack(std::move(*patch));
        }
    };
    const auto below = [&](int limit) { return random.below(limit); };
    std::vector<std::shared_ptr<DisplayObject>> objects{button, left, right};
    for (int step = 0; step < 400; ++step) {
        const int index = below(int(objects.size()));
        const auto object = objects[index];
        const std::function<void()> changes[] = {
            [&] { object->setPosition(below(90) - 20, below(90) - 20); },
            [&] { object->setScale(1 + below(2) * below(8)); },
            [&] { object->setVisible(below(4) > 0); },
            [&] { object->setTint(below(2) ? std::optional(Tint{Color(below(0xFFFFFF))}) : std::nullopt); },
            [&] { object->bringToFront(); },
            [&] {
                objects.push_back(block({0, 0, 30, 30}, below(0xFFFFFF)));
                (below(2) ? button : stage)->addChild(objects.back());
            },
            [&] {
                if (index > 2) {
                    object->removeFromParent();
                    objects.erase(objects.begin() + index);
                }
            },
            [&] { stage->repaintWhole(); },
        };
        changes[below(std::size(changes))]();
        stage->render();
        // Patches not taken at once add up.
        if (below(3) > 0) {
            patchCopy();
            ASSERT_TRUE(std::ranges::equal(pixelsOf(copy), pixelsOf(*rasterize(*stage, 100, 100)))) << step;
            ASSERT_EQ(stage->inked(), inkOf(copy)) << step;
        }
    }
}

// The stage holds no copy of its picture, which whoever shows it keeps: a large stage with little on it holds what
// changed until that is taken, and then its rasters.
TEST_F(StageTest, HoldsNoCopyOfThePicture)
{
    if (support::IS_SANITISED) {
        GTEST_SKIP() << "the sanitiser's allocator keeps its own counts";
    }
    const auto allocated = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    const size_t before = allocated();
    const auto large = std::make_shared<Stage>();
    large->setStageSize(2000, 2000);
    large->addChild(block({10, 10, 30, 20}, RED));
    large->render();
    EXPECT_LT(allocated() - before, 1u << 20);
    const auto areaTaken = [&] {
        const std::optional<Patch> patch = large->takePatch();
        return patch ? patch->area : Rect{};
    };
    EXPECT_EQ(areaTaken(), (Rect{8, 8, 32, 24}));
    EXPECT_EQ(areaTaken(), Rect{});
    EXPECT_LT(allocated() - before, 1u << 20);
    EXPECT_EQ(large->inked(), (Rect{10, 10, 30, 20}));

    // The room that a patch gave back is held until the host is at rest.
    large->repaintWhole();
    {
        Patch whole = large->takePatch().value_or(Patch{{}, Bitmap(1, 1), {}});
        EXPECT_EQ(whole.area, (Rect{0, 0, 2000, 2000}));
        large->giveBack(std::move(whole));
    }
    EXPECT_GT(allocated() - before, 15u << 20);
    large->letGoOfRoom();
    // A large block is given back on a thread of its own.
    for (int wait = 0; wait < 200 && allocated() - before >= 1u << 20; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_LT(allocated() - before, 1u << 20);
}

// A picture shown pixel for pixel is laid on the stage as it is; every other placement draws it.
TEST_F(StageTest, APictureShowsTheSameHoweverItIsPlaced)
{
    auto bitmap = std::make_shared<Bitmap>(30, 20);
    for (int pixel = 0; pixel < 30 * 20; ++pixel) {
        // Opaque and half-covered pixels, premultiplied.
        bitmap->pixels()[pixel] = pixel % 3 == 0 ? 0x80400000 : pixel % 3 == 1 ? GREEN : 0xFF102030 + pixel;
    }
    const auto picture = Picture::create(bitmap);
    stage->addChild(picture);
    const std::function<void()> placements[] = {
        [&] { picture->setPosition(5, 7); },
        [&] { picture->setScale(1 - 1e-12); },
        [&] { picture->setAlpha(0.5); },
        [&] {
            picture->setTint(Tint{BLUE & 0xFFFFFF, 0.5});
        },
    };
    for (size_t placement = 0; placement < std::size(placements); ++placement) {
        picture->setPosition(0, 0);
        picture->setScale(1);
        picture->setRotation(0);
        picture->setAlpha(1);
        picture->setTint(std::nullopt);
        placements[placement]();
        stage->render();
        EXPECT_TRUE(std::ranges::equal(pixelsOf(stage->picture()), pixelsOf(*rasterize(*stage, 100, 100))))
            << placement;
    }
}

} // namespace
} // namespace platform::vec
