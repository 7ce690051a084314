/*
 * Builds small display trees under the engine's stage, sends them input through a simulated host,
 * and checks what is hit, heard and drawn. Input comes either straight from the host or through
 * the driver, which bundles whole gestures. Results are read back as pixels of a screenshot, as
 * counters, or as the strings that listeners append in order to a list shared within a test. Black
 * in a screenshot means that nothing was drawn there.
 */
#include "platform/core/Packed.h"
#include "platform/gpu/AnimationClock.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Quad.h"
#include "support/HostTest.h"

#include <gmock/gmock.h>

#include <numbers>

using namespace platform;
using namespace platform::gpu;
using testing::ElementsAre;

namespace {

// The fill is ARGB, opaque white unless given. The scale divides the pixels into stage units, so
// 40 by 20 pixels at scale 2 show as 20 by 10.
std::shared_ptr<Texture> texture(int width, int height, uint32_t fill = 0xFFFFFFFF, double scale = 1)
{
    return Texture::fromBitmap(std::make_shared<Bitmap>(width, height, fill), scale);
}

// Gives the object back with its own type, so that a test can build and keep it in one expression
// and still reach members such as a button's signal.
template <class Object>
std::shared_ptr<Object> add(const std::shared_ptr<Sprite>& parent, std::shared_ptr<Object> object, Point position = {})
{
    object->setPosition(position);
    parent->addChild(object);
    return object;
}

class DisplayTest : public support::HostTest {
protected:
    DisplayTest() : HostTest(withPixels()) {}

    void listen(DisplayObject& object, const std::string& name)
    {
        // The name is captured by copy, because the parameter is a reference that may not outlive
        // this call.
        object.touched.add({this, [this, name](const Touch& touch) {
                                // Indexed by the number of the phase, so the order here must match
                                // that of the enumeration.
                                static const char* const PHASES[] = {" began", " moved", " ended", " hover"};
                                heard.push_back(name + PHASES[int(touch.phase)]);
                            }});
    }

    std::shared_ptr<Sprite> stage = Engine::stage();
    std::vector<std::string> heard;
};

TEST_F(DisplayTest, HitsGoTopmostFirstPastWhatIsHiddenUntouchableOrClipped)
{
    const auto below = add(stage, Quad::create(100, 100));
    const auto layer = add(stage, Sprite::create(), {10, 10});
    const auto above = add(layer, Quad::create(50, 50));

    // Zero alpha does not take an object out of hit testing.
    above->setAlpha(0);
    EXPECT_EQ(Engine::hitTest({40, 40}), above);
    // The clip is in the layer's own coordinates. With the layer at (10, 10) it spans 10 to 30
    // across the stage, so x = 40 falls through to the quad below while x = 20 still hits.
    layer->setClipRect(Rect{0, 0, 20, 50});
    EXPECT_EQ(Engine::hitTest({40, 40}), below);
    EXPECT_EQ(Engine::hitTest({20, 40}), above);
    // Turning touch off on a parent takes its children out as well.
    layer->setTouchable(false);
    EXPECT_EQ(Engine::hitTest({20, 40}), below);
    below->setVisible(false);
    EXPECT_EQ(Engine::hitTest({20, 40}), nullptr);
}

TEST_F(DisplayTest, ATouchStaysWithItsObjectThroughEveryChangeOfTheTree)
{
    const auto board = add(stage, Sprite::create());
    const auto hand = add(stage, Sprite::create());
    const auto tile = add(board, Sprite::create());
    const auto face = add(tile, Quad::create(40, 40));
    listen(*board, "board");
    listen(*hand, "hand");
    listen(*tile, "tile");

    // The quad is hit but has no listener, so the touch is heard by its ancestors, innermost
    // first: the tile, then the board.
    host.press({5, 5});
    // Moves the tile from the board to the hand in mid-touch. Later events climb the parents of
    // that moment, so the hand hears them and the board does not.
    hand->addChild(tile);
    // Being touchable matters when a touch looks for its target, not for one already under way.
    hand->setTouchable(false);
    host.move({200, 200});
    // The release must still reach the tile and the hand, though the quad that was hit no longer
    // hangs beneath them.
    face->removeFromParent();
    host.release({200, 200});

    EXPECT_THAT(heard,
                ElementsAre("tile began", "board began", "tile moved", "hand moved", "tile ended", "hand ended"));
    EXPECT_EQ(Engine::pointerPosition(), (Point{200, 200}));
}

TEST_F(DisplayTest, AButtonShrinksAboutItsCentreAndFiresOnReleaseInside)
{
    const auto button = add(stage, Button::create(texture(100, 100)));
    int taps = 0;
    button->triggered.add({this, [&] { ++taps; }});

    host.press({1, 1});
    const Bitmap pressed = host.screenshot();
    // Pressed, the picture is drawn at nine tenths about its centre: 100 wide becomes 90, from 5
    // up to but not including 95.
    EXPECT_EQ(pressed.pixel(4, 50), 0xFF000000);
    EXPECT_EQ(pressed.pixel(5, 50), 0xFFFFFFFF);
    EXPECT_EQ(pressed.pixel(95, 50), 0xFF000000);
    // The shrinking must not show in the reported size, or layout around the button would shift
    // during a press.
    EXPECT_EQ(button->width(), 100);
    // The point (1, 1) lies outside the shrunken picture, yet the release counts as inside.
    host.release({1, 1});
    EXPECT_EQ(taps, 1);

    // One drag starts inside and ends outside, the next does the reverse; neither is a tap, so the
    // count stays at 1.
    driver.drag({50, 50}, {150, 50});
    driver.drag({150, 50}, {50, 50});
    button->setEnabled(false);
    driver.tap(Point{50, 50});
    EXPECT_EQ(taps, 1);
}

TEST_F(DisplayTest, AButtonMayDestroyItsOwnWindow)
{
    auto window = add(stage, Sprite::create());
    add(window, Button::create(texture(50, 50)))->triggered.add({this, [&] {
                                                                     // The exchange empties the captured pointer, and its
                                                                     // temporary lets go of the window at the end of the
                                                                     // statement, so the test holds no reference to the
                                                                     // tree while the button's signal is still running.
                                                                     std::exchange(window, nullptr)->dispose();
                                                                 }});
    driver.tap(Point{10, 10});
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(DisplayTest, DrawsWithInheritedAlphaRotationTextureScaleAndClipping)
{
    const auto faded = add(stage, Sprite::create());
    faded->setAlpha(0.5);
    // Alphas multiply down the tree: 0.5 times 0.5 leaves a quarter of 0xC8, which is 200, so red
    // 50 or 0x32 over black.
    add(faded, Quad::create(10, 10, 0xC80000))->setAlpha(0.5);
    // A quarter turn about its corner at (100, 0) swings the 20 by 10 image to x 90 to 100 and y 0
    // to 20, so (91, 19) is inside and (89, 19) is not.
    add(stage, Image::create(texture(40, 20, 0xFF00FF00, 2)), {100, 0})->setRotation(std::numbers::pi / 2);
    // A scale of zero leaves a matrix without an inverse. The quad lies over the faded one, which
    // must still show at (5, 5).
    add(stage, Quad::create(10, 10))->setScale(0);
    const auto bar = add(stage, Sprite::create(), {0, 100});
    add(bar, Quad::create(100, 10, 0x0000FF));
    bar->setClipWidth(30);

    const Bitmap shot = host.screenshot();
    EXPECT_EQ(shot.pixel(5, 5), 0xFF320000);
    EXPECT_EQ(shot.pixel(91, 19), 0xFF00FF00);
    EXPECT_EQ(shot.pixel(89, 19), 0xFF000000);
    EXPECT_EQ(shot.pixel(29, 105), 0xFF0000FF);
    EXPECT_EQ(shot.pixel(30, 105), 0xFF000000);
    // A clip width of zero hides everything; it does not mean that there is no clip.
    bar->setClipWidth(0);
    EXPECT_EQ(host.screenshot().pixel(0, 105), 0xFF000000);
}

TEST_F(DisplayTest, ATextureOutlivesItsImagesAndHasALimit)
{
    const auto shared = texture(10, 10);
    // Disposing of an image must leave its texture usable for the next one.
    add(stage, Image::create(shared))->dispose();
    add(stage, Image::create(shared));
    EXPECT_EQ(host.screenshot().pixel(5, 5), 0xFFFFFFFF);
    // The second image is still on the stage, but without its texture it draws nothing.
    shared->dispose();
    EXPECT_EQ(host.screenshot().pixel(5, 5), 0xFF000000);

    Texture::setMaxSide(64);
    // The limit is inclusive and holds for each side: 64 passes, while a height of 65 is refused
    // although the width is small.
    EXPECT_NO_THROW(texture(64, 64));
    EXPECT_THROW(texture(10, 65), TextureTooLarge);
}

// Pixels held packed take a fraction of their size until the first frame that shows them unpacks them, once, and
// are then held as the bitmap alone.
TEST_F(DisplayTest, APackedTextureHoldsLittleUntilItIsDrawnAndThenDrawsItsPixels)
{
    constexpr int WIDTH = 64, HEIGHT = 32;
    constexpr size_t PIXELS = size_t{WIDTH} * HEIGHT, BYTES = PIXELS * sizeof(uint32_t);
    // Each pixel of a row unlike the others, and each row marked at its start.
    Bitmap pattern(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            // Red is x * 4, at most 252, so it does not repeat within a row; green rises by 64
            // every 8 rows. Pixel (3, 17), for example, is 0xFF0C8000.
            pattern.pixels()[y * WIDTH + x] =
                0xFF000000 | uint32_t(x * 4) << 16 | uint32_t(y / 8 * 64) << 8 | uint32_t(x == 0 ? y : 0);
        }
    }
    const auto packed = [&] { return Packed(std::as_bytes(std::span(pattern.pixels(), PIXELS))); };

    const auto shown = Texture::fromPacked(packed(), WIDTH, HEIGHT);
    EXPECT_LT(shown->heldBytes(), BYTES / 4);
    const auto image = add(stage, Image::create(shown), {10, 20});
    const Bitmap shot = host.screenshot();
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            ASSERT_EQ(shot.pixel(10 + x, 20 + y), pattern.pixel(x, y)) << x << ", " << y;
        }
    }
    // Exactly 64 * 32 * 4 = 8192 bytes, so the packed copy is no longer held beside the bitmap.
    EXPECT_EQ(shown->heldBytes(), BYTES);
    const Bitmap* unpacked = shown->bitmap();
    host.screenshot();
    // The same address after another frame shows that the pixels were not unpacked again.
    EXPECT_EQ(shown->bitmap(), unpacked);

    // At a scale, and let go of before it was ever drawn.
    const auto unshown = Texture::fromPacked(packed(), WIDTH, HEIGHT, 2);
    EXPECT_EQ(unshown->width(), WIDTH / 2);
    image->setTexture(unshown);
    unshown->dispose();
    EXPECT_TRUE(unshown->isDisposed());
    EXPECT_EQ(unshown->heldBytes(), 0);
    EXPECT_EQ(host.screenshot().pixel(10, 20), 0xFF000000);

    // The packed bytes fill 32 rows, so a claim of 31 does not match them and is refused.
    EXPECT_THROW(Texture::fromPacked(packed(), WIDTH, HEIGHT - 1), std::invalid_argument);
    // The limit is shared by all textures, so it is put back at the end.
    const int longest = Texture::maxSide();
    Texture::setMaxSide(WIDTH - 1);
    EXPECT_THROW(Texture::fromPacked(packed(), WIDTH, HEIGHT), TextureTooLarge);
    Texture::setMaxSide(longest);
}

TEST_F(DisplayTest, AnimationsKeepTheirFrameTimesAndStandStillWithTheEngine)
{
    const auto clip = MovieClip::create({texture(1, 1), texture(2, 2), texture(3, 3)}, 10);
    // Frames count from zero: the first two last 0.1 s each and the last now 1 s, 1.2 s in all.
    clip->setFrameDuration(2, 1);
    clip->setLoops(false);
    clip->completed.add({this, [this] { heard.push_back("completed"); }});
    AnimationClock::add(clip);
    // Adding the clip twice must not make it run twice as fast: after 0.15 s it would then be at
    // 0.3 s, on frame 2 instead of 1.
    AnimationClock::add(clip);
    AnimationClock::delayCall(0.5, {this, [this] { heard.push_back("called"); }});

    driver.wait(0.15);
    EXPECT_EQ(clip->currentFrame(), 1);
    Engine::stop();
    // These 5 s must not count. The next wait brings the running time to 1.15 s, past the delayed
    // call but just short of the clip's end.
    driver.wait(5);
    Engine::start();
    driver.wait(1);
    EXPECT_THAT(heard, ElementsAre("called"));
    driver.wait(1);
    EXPECT_THAT(heard, ElementsAre("called", "completed"));
    EXPECT_EQ(clip->width(), 3);
}

TEST_F(DisplayTest, ATextFieldShowsItsLatestText)
{
    const auto field = add(stage, TextField::create(100, 40, "", "unknown font", 30, 0xFF0000));
    const auto redPixels = [this] {
        // Only pure red counts, so pixels blended at the edges of the glyphs are left out.
        const Bitmap shot = host.screenshot();
        return std::count(shot.pixels(), shot.pixels() + ptrdiff_t{shot.width()} * 40, 0xFFFF0000);
    };
    EXPECT_EQ(redPixels(), 0);
    field->setText("8");
    const auto one = redPixels();
    field->setText("888");
    EXPECT_GT(redPixels(), 2 * one);
    EXPECT_THAT(driver.texts(), ElementsAre("888"));
    // The field is 100 wide, so this puts it wholly off the stage, and the driver no longer lists
    // its text.
    field->setX(-100);
    EXPECT_THAT(driver.texts(), ElementsAre());
}

} // namespace
