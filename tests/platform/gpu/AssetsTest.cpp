/*
 * Takes pictures and fonts from bytes or files to usable textures and styles, and checks what
 * comes out on the way. Single pictures are decoded directly, whole folders go through
 * AssetManager's queue, and PictureSet decodes a folder ahead or on demand. Decoding may happen on
 * background threads, so tests that depend on its outcome first wait for that work or run several
 * frames. Broken files must surface as a FormatError or a reported message, without stopping the
 * rest.
 */
#include "platform/core/BackgroundWork.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/gpu/AssetManager.h"
#include "platform/gpu/FontStyle.h"
#include "platform/gpu/PictureSet.h"
#include "platform/gpu/Pictures.h"
#include "platform/host/DataFolder.h"
#include "platform/vector/Rasterize.h"
#include "support/Present.h"
#include "support/ReportedErrors.h"
#include "support/Time.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

using namespace platform;
using namespace platform::gpu;
using namespace std::string_literals;

namespace {

// Plain blue, 12 x 5.
const std::string JPEG =
    "\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xDB\x00\x43\x00\x02\x01\x01"
    "\x01\x01\x01\x02\x01\x01\x01\x02\x02\x02\x02\x02\x04\x03\x02\x02\x02\x02\x05\x04\x04\x03\x04\x06\x05\x06\x06\x06"
    "\x05\x06\x06\x06\x07\x09\x08\x06\x07\x09\x07\x06\x06\x08\x0B\x08\x09\x0A\x0A\x0A\x0A\x0A\x06\x08\x0B\x0C\x0B\x0A"
    "\x0C\x09\x0A\x0A\x0A\xFF\xDB\x00\x43\x01\x02\x02\x02\x02\x02\x02\x05\x03\x03\x05\x0A\x07\x06\x07\x0A\x0A\x0A\x0A"
    "\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A"
    "\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\xFF\xC0\x00\x11\x08\x00\x05\x00\x0C\x03"
    "\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xC4\x00\x15\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x09\xFF\xC4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xC4"
    "\x00\x15\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x07\x09\xFF\xC4\x00\x14\x11\x01\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F"
    "\x00\x8E\x60\x2F\xE0\xAD\xFF\xD9"s;

// Red, 3 by 2, with its last pixel transparent; a control block stands before the image.
const std::string GIF = "\x47\x49\x46\x38\x39\x61\x03\x00\x02\x00\x81\x00\x00\xFF\x00\x00\x00\x00\xFF\x00\x00\x00"
                        "\x00\x00\x00\x21\xF9\x04\x01\x00\x00\x01\x00\x2C\x00\x00\x00\x00\x03\x00\x02\x00\x00\x08"
                        "\x07\x00\x01\x08\x14\x18\x20\x20\x00\x3B"s;

class AssetsTest : public testing::Test, public Owner {
protected:
    // Each test gets a folder of its own that already holds red.png, 3 by 2, so tests that load
    // the whole folder load this picture as well.
    AssetsTest() { vec::writePng(Bitmap(3, 2, HALF_RED), folder.path() / "red.png"); }

    // Alpha 0x80 with red 0x80 is full red at half opacity, since the colour is already multiplied
    // by its alpha.
    static constexpr uint32_t HALF_RED = 0x80800000;

    TemporaryFolder folder;
};

TEST_F(AssetsTest, PicturesArePremultipliedAndKeepTheirSizeWithoutPixels)
{
    // PNG stores colours not multiplied by alpha, so getting the same number back shows that
    // writing divides and loading multiplies again.
    EXPECT_EQ(loadPicture(folder.path() / "red.png")->pixel(2, 1), HALF_RED);
    // JPEG is lossy, hence the tolerance. It applies to the pixel as one number, so 2 leaves room
    // for a small error in blue, the lowest byte, but not for one in red or alpha.
    EXPECT_NEAR(decodePicture(JPEG)->pixel(11, 4), 0xFF0000FF, 2);
    EXPECT_EQ(decodePicture(GIF)->pixel(0, 0), 0xFFFF0000);
    EXPECT_EQ(decodePicture(GIF)->pixel(2, 1), 0u);

    // With drawing switched off, pictures must still report their real sizes, because layout
    // depends on them.
    Bitmap::setDrawsPixels(false);
    EXPECT_EQ(loadPicture(folder.path() / "red.png")->height(), 2);
    EXPECT_EQ(decodePicture(JPEG)->width(), 12);
    EXPECT_EQ(decodePicture(JPEG)->height(), 5);
    EXPECT_EQ(decodePicture(GIF)->width(), 3);
    EXPECT_EQ(decodePicture(GIF)->height(), 2);
}

TEST_F(AssetsTest, BadPicturesAreCatchableErrors)
{
    const std::string png = readFile(folder.path() / "red.png").value();
    for (const std::string& whole : {png, JPEG, GIF}) {
        // Each cut loses at least five bytes. Cuts of the last four or fewer are left out: a PNG,
        // for one, ends in a four-byte checksum that comes after all its content.
        for (size_t length = 0; length + 4 < whole.size(); ++length) {
            EXPECT_THROW(decodePicture(whole.substr(0, length)), FormatError) << length;
        }
    }
    // The width stands at byte 16 of a PNG, after the 8-byte signature and the length and type of
    // the first chunk. A width of 2,147,483,647 has to be refused rather than given memory.
    EXPECT_THROW(decodePicture(std::string(png).replace(16, 4, "\x7F\xFF\xFF\xFF")), FormatError);
    // The six bytes replace as many at the start of the compressed data, so the chunk lengths
    // still fit and only the content is wrong.
    EXPECT_THROW(decodePicture(std::string(png).replace(png.find("IDAT") + 4, 6, "broken")), FormatError);
    EXPECT_THROW(decodePicture("<html>Not found</html>"), FormatError);
    EXPECT_THROW(loadPicture(folder.path() / "absent.png"), FormatError);
}

// Pictures are decoded beside the game. What the picture library keeps for a thread's error must go with the thread,
// or a sanitised run ends by reporting it leaked.
TEST_F(AssetsTest, ABadPictureDecodedOnAnotherThreadLeavesNothingBehind)
{
    const std::string png = support::present(readFile(folder.path() / "red.png"));
    const std::string broken = std::string(png).replace(png.find("IDAT") + 4, 6, "broken");
    // The exception must be caught inside the thread, as one that leaves a thread's function ends
    // the program.
    std::thread([&] { EXPECT_THROW(decodePicture(broken), FormatError); }).join();
}

TEST_F(AssetsTest, AFolderLoadsToItsEndPastABadFile)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        writeFileAtomically(folder.path() / name, JPEG);
    }
    writeFileAtomically(folder.path() / "bad.png", "no picture");
    writeFileAtomically(folder.path() / "Title.font", R"({"outline": "#102030"})");
    const support::ReportedErrors errors;
    std::vector<double> ratios;

    AssetManager assets;
    assets.enqueue(folder.path());
    assets.loadQueue({this, [&](double ratio) { ratios.push_back(ratio); }});
    // Queueing reports nothing by itself; progress comes with the frames that follow.
    EXPECT_TRUE(ratios.empty());
    support::runFrames(10);

    // Progress is reported once on the way and once at exactly 1. The bad file counts as done, so
    // the queue still reaches its end.
    EXPECT_THAT(ratios, testing::ElementsAre(testing::Lt(1), 1));
    EXPECT_THAT(errors.messages, testing::ElementsAre(testing::HasSubstr("bad.png")));
    EXPECT_EQ(assets.getTexture("red.png")->width(), 3);
    // Textures are kept under the full file name with its extension, while a font style goes by
    // the name without it.
    EXPECT_EQ(assets.getTexture("red"), nullptr);
    EXPECT_EQ(FontStyle::named("Title").outline.value().color, 0x102030);
}

// Once the threads have decoded the pictures, the rest of the queue loads in one frame rather than a few at a time.
TEST_F(AssetsTest, DecodedPicturesLoadWithoutWaitingOutFrames)
{
    constexpr int FILES = 12;
    for (int file = 0; file < FILES; ++file) {
        writeFileAtomically(folder.path() / fmt::format("{:02}.jpg", file), JPEG);
    }
    std::vector<double> ratios;

    AssetManager assets;
    assets.enqueue(folder.path());
    assets.loadQueue({this, [&](double ratio) { ratios.push_back(ratio); }});
    // The first frame sets the decoding going. After the wait every picture is ready, and the
    // second frame must take all thirteen, red.png included, or there would be more than two
    // reports.
    support::runFrames(1);
    BackgroundWork::waitForAll();
    support::runFrames(1);

    EXPECT_THAT(ratios, testing::ElementsAre(testing::Lt(1), 1));
    EXPECT_EQ(assets.getTexture("11.jpg")->width(), 12);
}

// On a screen that shows a quarter of their pixels or fewer, pictures are kept at half size, and measure the same.
TEST_F(AssetsTest, PicturesForALargerScreenAreHalvedButKeepTheirSize)
{
    Bitmap stripes(5, 3, 0xFF0000FF);
    for (int y = 0; y < 3; ++y) {
        stripes.pixels()[y * 5 + 1] = 0xFFFF0000;
    }
    vec::writePng(stripes, folder.path() / "stripes.png");
    // The pictures are drawn for a scale of 2. Shown at 1.5 they keep their 5 columns; at 1, half
    // the scale and a quarter of the pixels, they go to 3, rounded up. At 0.4 they are halved
    // twice, from 5 to 3 to 2. A shown scale of 0 leaves them whole.
    const std::pair<double, int> cases[] = {{0, 5}, {1.5, 5}, {1, 3}, {0.4, 2}};
    for (const auto& [shownScale, width] : cases) {
        AssetManager assets;
        assets.enqueue(folder.path(), 2, shownScale);
        assets.loadQueue({});
        support::runFrames(2);
        const auto texture = assets.getTexture("stripes.png");
        EXPECT_EQ(texture->bitmap()->width(), width) << shownScale;
        // The measured size is the file's 5 by 3 divided by its scale of 2, however few pixels are
        // kept.
        EXPECT_DOUBLE_EQ(texture->width(), 2.5);
        EXPECT_DOUBLE_EQ(texture->height(), 1.5);
    }
    // A blue and a red column make one of half each; the odd column and row are averaged with clear pixels.
    const auto half = halvePicture(stripes);
    // Each result averages a block of two by two, rounded to the nearest: 255 over 2 gives 0x80.
    // The last column has one blue pixel beside a clear one, so alpha halves too. In the corner a
    // single blue pixel out of four leaves 0x40.
    EXPECT_EQ(half->pixel(0, 0), 0xFF800080);
    EXPECT_EQ(half->pixel(2, 0), 0x80000080);
    EXPECT_EQ(half->pixel(0, 1), 0x80400040);
    EXPECT_EQ(half->pixel(2, 1), 0x40000040);
}

// A set decodes its folder beside the game when asked to, gives each picture as the asset manager would, and holds none
// once it lets go.
TEST_F(AssetsTest, APictureSetDecodesAheadAndLetsGo)
{
    writeFileAtomically(folder.path() / "blue.jpg", JPEG);
    writeFileAtomically(folder.path() / "bad.png", "no picture");
    PictureSet pictures(folder.path(), 2, 1);
    pictures.decodeAhead();
    BackgroundWork::waitForAll();

    // The test holds only a weak pointer, so that it can tell later whether the set has really let
    // go of the texture.
    const std::weak_ptr<Texture> blue = pictures.texture("blue.jpg");
    ASSERT_FALSE(blue.expired());
    // With scale 2 shown at 1, the 12 columns are halved to 6, and the measured width is 12 / 2,
    // also 6.
    EXPECT_EQ(blue.lock()->bitmap()->width(), 6);
    EXPECT_DOUBLE_EQ(blue.lock()->width(), 6);
    EXPECT_EQ(blue.lock(), pictures.texture("blue.jpg"));
    EXPECT_DOUBLE_EQ(pictures.texture("red.png")->height(), 1);
    // A file that cannot be decoded throws when it is asked for, even though the decoding ran
    // earlier on another thread. A name that matches no file in the folder gives null instead, and
    // so does one without its extension or with a path that leads out.
    EXPECT_THROW(pictures.texture("bad.png"), FormatError);
    for (const char* unknown : {"absent.png", "red", "", "../red.png"}) {
        EXPECT_EQ(pictures.texture(unknown), nullptr) << unknown;
    }

    // This strong pointer keeps its texture usable past the release, while the blue one, held by
    // the set alone, is gone.
    const std::shared_ptr<Texture> shown = pictures.texture("red.png");
    pictures.release();
    EXPECT_TRUE(blue.expired());
    EXPECT_EQ(shown->bitmap()->width(), 2);
    // Asked again without decoding ahead, it is decoded then.
    EXPECT_NE(pictures.texture("red.png"), shown);
    EXPECT_EQ(pictures.texture("blue.jpg")->bitmap()->width(), 6);
}

TEST_F(AssetsTest, TheShippedFontsLoad)
{
    AssetManager assets;
    assets.enqueue("assets/fonts");
    assets.loadQueue({});
    support::runFrames(10);
    // Styles are looked up by name through FontStyle, not through the manager that loaded them, so
    // the outline shows that loading the folder registered the style.
    EXPECT_TRUE(FontStyle::named("GreenButtonFont").outline);
}

} // namespace
