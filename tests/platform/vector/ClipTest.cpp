#include "platform/vector/Clip.h"

#include "Pixels.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/Clock.h"
#include "platform/core/Frames.h"
#include "platform/core/Text.h"
#include "platform/host/DataFolder.h"
#include "platform/vector/ClipLibrary.h"
#include "platform/vector/Rasterize.h"
#include "platform/vector/Stage.h"
#include "platform/vector/svg/Blueprint.h"
#include "platform/vector/svg/Leaf.h"
#include "platform/vector/svg/SvgFile.h"

#include <fmt/core.h>

#include <fstream>
#include <numbers>

namespace platform::vec {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ClipTest : public testing::Test {
protected:
    void write(const std::string& file, const std::string& content)
    {
        std::filesystem::create_directories((folder_.path() / file).parent_path());
        std::ofstream(folder_.path() / file) << "<svg xmlns='http://www.w3.org/2000/svg'>" << content << "</svg>";
        ClipLibrary::setFolder(folder_.path());
    }

    std::shared_ptr<Clip> make(const std::string& content)
    {
        const std::string name = fmt::format("mc{}", ++count_);
        write("ui/" + name + ".svg", content);
        return Clip::create(name);
    }

private:
    TemporaryFolder folder_;
    int count_ = 0;
};

std::vector<std::string> namesIn(const Container& container)
{
    std::vector<std::string> names;
    for (const auto& child : container.children()) {
        names.push_back(child->name());
    }
    return names;
}

TEST_F(ClipTest, NamedChildrenArePlacedThroughUnnamedGroups)
{
    const auto clip = make(R"svg(
        <g transform="translate(100 0)" fill="#f00" opacity="0.5">
          <g data-name="$a" transform="translate(10 20) rotate(90) scale(2 3)"><rect width="5" height="5"/></g>
        </g>
        <g style="fill: #00f"><rect data-name="$b" x="30" y="40" width="10" height="20" display="none"/></g>)svg");

    const auto a = clip->clip("$a");
    EXPECT_EQ(a->position(), (Point{110, 20}));
    EXPECT_DOUBLE_EQ(a->rotation(), std::numbers::pi / 2);
    EXPECT_THAT(a->bounds(), EdgesNear(Rect{95, 20, 15, 10}, 1e-9));
    EXPECT_EQ(a->alpha(), 0.5);
    EXPECT_EQ(rasterize(*a, 5, 5)->pixel(2, 2), RED);

    const auto b = clip->clip("$b");
    EXPECT_FALSE(b->visible());
    EXPECT_EQ(b->position(), (Point{30, 40}));
    EXPECT_EQ(inkOf(*rasterize(*b, 50, 50), BLUE), (Rect{0, 0, 10, 20}));
    EXPECT_EQ(clip->localBounds().x, 30) << "invisible children count";
}

TEST_F(ClipTest, FramesSwapTheirChildrenAndBoundsAtOnce)
{
    const auto clip = make(R"svg(
        <g data-name="under"/>
        <g data-frame="1" data-label="on"><rect data-name="one" width="10" height="10"/></g>
        <g data-frame="2" data-label="off idle" display="none"><rect data-name="two" width="30" height="10"/></g>
        <g data-frame="3" data-bounds="0 0 7 7"><rect width="50" height="50"/></g>
        <g data-name="over"/>)svg");
    const auto added = Container::create();
    added->setName("added");
    clip->addChild(added);
    clip->child("one")->setAlpha(0.5);

    clip->gotoAndStop("idle");
    EXPECT_THAT(namesIn(*clip), ElementsAre("under", "two", "over", "added"));
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->currentLabel(), "off");
    EXPECT_EQ(clip->width(), 30);

    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(clip->width(), 7);

    clip->child("under")->removeFromParent();
    clip->gotoAndStop(-1);
    EXPECT_THAT(namesIn(*clip), ElementsAre("one", "over", "added"));
    EXPECT_EQ(clip->width(), 10);
    EXPECT_EQ(clip->child("one")->alpha(), 0.5);
}

TEST_F(ClipTest, SharedDrawingsKeepTheirOwnIdsAndPlacedClipsTheirOwnState)
{
    write("kit/icons.svg", R"svg(
        <linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>
        <clipPath id="cut"><use href="#shape" x="-5"/></clipPath><rect id="shape" width="10" height="10"/>
        <g id="icon" clip-path="url(#cut)"><use href="#shape" fill="url(#paint)"/></g>)svg");
    write("parts/frame.svg", R"svg(
        <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
        <g id="icon"><rect width="20" height="10" fill="url(#paint)"/><use href="../kit/icons.svg#icon"/></g>)svg");
    write("other/mcInner.svg", R"svg(
        <g data-frame="1"><use href="../parts/frame.svg#icon"/></g><g data-frame="2"/>)svg");
    const auto clip = make(R"svg(
        <use data-name="$a" href="../other/mcInner.svg" y="10"/><use data-name="$b" href="../other/mcInner.svg"/>)svg");
    clip->clip("$b")->gotoAndStop(2);

    const auto bitmap = rasterize(*clip, 30, 30);
    EXPECT_EQ(inkOf(*bitmap, GREEN), (Rect{0, 10, 5, 10}));
    EXPECT_EQ(inkOf(*bitmap, BLUE), (Rect{5, 10, 15, 10}));
    EXPECT_THAT(ClipLibrary::names(), ElementsAre("mc1", "mcInner"));
}

// A clip's own file goes a while after the last file was read, and so do those that it refers to, the kit's among them;
// the clips stay, and a clip read later reads the kit again.
TEST_F(ClipTest, TheFilesOfClipsReadAreLetGoOfWithThoseThatTheyReferTo)
{
    Clock::startStepping(0);
    const auto frameAfter = [](int64_t millis) {
        Clock::step(millis * 1000);
        Frames::run();
    };
    frameAfter(3000); // for the files of tests before
    ASSERT_EQ(SvgFile::heldCount(), 0U);
    std::string kit = R"svg(<rect id="icon" width="10" height="10" fill="#0f0"/>)svg";
    for (int more = 0; more < 500; ++more) {
        kit += fmt::format(R"svg(<rect id="icon{}" width="1" height="1" fill="#0f0"/>)svg", more);
    }
    write("kit/icons.svg", kit);
    write("parts/dot.svg", R"svg(<rect id="dot" x="15" y="15" width="5" height="5" fill="#f00"/>)svg");
    const std::string art = R"svg(<use href="../kit/icons.svg#icon"/><use href="../parts/dot.svg#dot"/>)svg";
    const auto first = make(art);
    EXPECT_EQ(inkOf(*rasterize(*first, 20, 20), GREEN), (Rect{0, 0, 10, 10}));
    const auto blueprint = ClipLibrary::find("mc1");
    frameAfter(1500);
    const auto second = make(art + "<rect x='10' width='5' height='5' fill='#00f'/>");
    EXPECT_EQ(SvgFile::heldCount(), 4U);
    frameAfter(1500);
    EXPECT_EQ(SvgFile::heldCount(), 4U);

    frameAfter(1000);
    EXPECT_EQ(SvgFile::heldCount(), 0U);
    EXPECT_EQ(ClipLibrary::find("mc1"), blueprint);
    EXPECT_EQ(inkOf(*rasterize(*Clip::create("mc1"), 20, 20), GREEN), (Rect{0, 0, 10, 10}));
    const auto third = make(art);
    const auto drawn = rasterize(*third, 20, 20);
    EXPECT_EQ(inkOf(*drawn, GREEN), (Rect{0, 0, 10, 10}));
    EXPECT_EQ(inkOf(*drawn, RED), (Rect{15, 15, 5, 5}));
    EXPECT_EQ(inkOf(*rasterize(*second, 20, 20), BLUE), (Rect{10, 0, 5, 5}));
    EXPECT_EQ(SvgFile::heldCount(), 3U);
    frameAfter(2500);
    EXPECT_EQ(SvgFile::heldCount(), 0U);
}

TEST_F(ClipTest, BoundsAgreeWithWhatIsDrawn)
{
    for (const char* art : {
             "<path d='M0 0C0-30 30-30 30 0s10 30 15 0z'/>",
             "<path d='m-20-20 10 5h10v10Q20 30-5 5t-20 0'/>",
             "<path d='M0 0A20 10 30 1 1 10 5z'/>",
             "<path d='M0 0a15 15 0 1 0 10 5z'/>",
             "<path d='M0 0a15 15 0 0025 5z'/>",
             "<path d='M0 0A1 2 0 0 1 20 0z'/>",
             "<ellipse rx='30' ry='10' transform='rotate(40 5 5)'/>",
             "<rect width='30' height='30' rx='12' transform='rotate(45)'/>",
             "<polygon points='0,0 20,5 -5,30' transform='skewX(20)'/>",
             "<g stroke='red' stroke-width='4' stroke-linecap='round' transform='scale(2)'><line x2='9' y2='5'/></g>",
             "<g opacity='.5'><circle cx='-25' cy='-25' r='10'/><circle r='5' opacity='.5'/></g>",
             "<clipPath id='c'><circle r='10'/></clipPath><rect x='-99' width='200' height='99' clip-path='url(#c)'/>",
         }) {
        const auto clip = make(art);
        const Matrix matrix = Matrix::scaling(2).then(Matrix::translation(100, 100));
        EXPECT_THAT(inkOf(*rasterize(*clip, 200, 200, matrix)), EdgesNear(matrix.apply(clip->localBounds()), 1.1))
            << art;
    }
}

TEST_F(ClipTest, ClearFillsCountAndTakeInputButTheGapsOfALeafDoNot)
{
    const auto clip = make("<rect width='10' height='10' fill-opacity='0'/><rect x='90' width='10' height='10'/>");
    EXPECT_EQ(clip->localBounds(), (Rect{0, 0, 100, 10}));
    EXPECT_EQ(clip->objectAt({5, 5}), clip.get());
    EXPECT_EQ(clip->objectAt({50, 5}), nullptr);
}

TEST_F(ClipTest, AClipPathOnANamedGroupMasksWhatCodeAdds)
{
    const auto clip = make(R"svg(<clipPath id="c"><rect x="5" width="10" height="10"/></clipPath>
                                 <g data-name="$photo" transform="translate(10)" clip-path="url(#c)"/>)svg");
    clip->clip("$photo")->addChild(block({0, 0, 50, 50}, RED));
    EXPECT_EQ(inkOf(*rasterize(*clip, 60, 60)), (Rect{15, 0, 10, 10}));
}

TEST_F(ClipTest, TextFieldsTakeTheirBoxAndStyle)
{
    const auto clip = make(R"svg(
        <g font-family="Quicksand" font-size="14" data-shadow="1 2 #000 0.5">
          <text data-name="$t" data-box="10 20 100 30" fill="#123" stroke="white" stroke-width="6" text-anchor="end">
            Hello </text>
        </g>
        <text data-name="$free" x="200" y="50" text-anchor="middle">Wide words</text>)svg");
    const auto field = clip->text("$t");
    EXPECT_EQ(field->bounds(), (Rect{10, 20, 100, 30}));
    EXPECT_EQ(field->text(), "Hello");
    EXPECT_EQ(field->format(), (TextFormat{Font::body, 14, {0x112233}, Align::right}));
    EXPECT_EQ(field->outline(), (Outline{0xFFFFFF, 3}));
    EXPECT_EQ(field->shadow(), (Shadow{{1, 2}, 0, 0.5}));
    EXPECT_DOUBLE_EQ(clip->text("$free")->bounds().center().x, 200);
}

TEST_F(ClipTest, WhatIsMissingIsNamedInTheError)
{
    const auto clip = make("<g data-name='$ok'><g data-name='$icon'/></g>");
    EXPECT_THAT([&] { clip->clip("$ok")->text("$icon"); },
                ThrowsMessage<MissingArt>(HasSubstr("mc1/$ok has no text field named \"$icon\"")));
    EXPECT_THAT([&] { clip->gotoAndStop("up"); }, ThrowsMessage<MissingArt>(HasSubstr("\"up\"")));
    EXPECT_THAT([] { Clip::create("mcNone"); }, ThrowsMessage<MissingArt>(HasSubstr("mcNone")));
    EXPECT_EQ(clip->findClip("$icon"), nullptr);
}

TEST_F(ClipTest, MalformedFilesAreRefusedEveryTime)
{
    int count = 0;
    for (const char* art : {
             "<g>",
             "<use href='#nothing'/>",
             "<use href='../kit/nowhere.svg#a'/>",
             "<rect width='1' height='1' fill='url(#nothing)'/>",
             "<g id='a'><use href='#a'/><use href='#a'/></g>",
             "<use href='SELF.svg'/>",
             "<path d='M0 0 L'/>",
             "<path d='1 2'/>",
             "<g transform='rotate('/>",
             "<g data-name='a' transform='skewX(30)'/>",
             "<g data-frame='0'/>",
             "<g data-frame='1'><g data-frame='2'/></g>",
             "<text data-box='1 2 3'/>",
             "<text fill='plaid'/>",
             "<image href='/etc/passwd'/>",
         }) {
        const std::string name = fmt::format("mcBad{}", ++count);
        write("ui/" + name + ".svg", text::replaceFirst(art, "SELF", name));
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT([&] { Clip::create(name); }, ThrowsMessage<FormatError>(HasSubstr(name))) << art;
        }
    }
    write("a/mcTwin.svg", "");
    write("b/mcTwin.svg", "");
    EXPECT_THROW(Clip::create("mcTwin"), FormatError);
}

TEST_F(ClipTest, TranslucentGroupsCanBeMirroredAndTurned)
{
    const auto clip = make("<g opacity='.5'><rect width='40' height='10'/><rect width='10' height='10'/></g>");
    const Matrix toCentre = Matrix::translation(50, 50);
    const std::pair<Matrix, Rect> cases[] = {{Matrix::scaling(1, -1), {50, 40, 40, 10}},
                                             {Matrix::rotation(std::numbers::pi / 2), {40, 50, 10, 40}}};
    for (const auto& [matrix, expected] : cases) {
        EXPECT_THAT(inkOf(*rasterize(*clip, 100, 100, matrix.then(toCentre))), EdgesNear(expected, 1));
    }
}

// Art that was drawn before is copied from its last raster; that must show what drawing it afresh would.
TEST_F(ClipTest, ArtDrawnAgainLooksAsItDidElsewhereAndAtOtherScales)
{
    const std::string art = "<rect x='2' y='2' width='20' height='10' fill='#f00'/><rect x='12' y='7' width='10' "
                            "height='10' fill='#00f' opacity='.5'/>";
    // Rasters are kept for a few screens' worth.
    Stage::instance()->setStageSize(60, 60);
    const auto fresh = [&](const Matrix& matrix) { return rasterize(*make(art), 60, 60, matrix); };
    const auto shown = make(art);
    // At 4, the art covers the whole target, so only the placement tells the last two apart.
    const Matrix placements[] = {{},
                                 Matrix::translation(7, 3),
                                 Matrix::translation(7.5, 3.25),
                                 Matrix::scaling(2),
                                 Matrix::scaling(1, -1).then(Matrix::translation(0, 40)),
                                 Matrix::scaling(4).then(Matrix::translation(-20, -10)),
                                 Matrix::scaling(4).then(Matrix::translation(-20.5, -10))};
    for (const Matrix& matrix : placements) {
        rasterize(*shown, 60, 60, matrix);
        const auto again = rasterize(*shown, 60, 60, matrix);
        EXPECT_THAT(pixelsOf(*again), testing::ElementsAreArray(pixelsOf(*fresh(matrix))));
    }
    // A smaller target cuts the raster off; a larger one afterwards shows all of the art again.
    EXPECT_EQ(inkOf(*rasterize(*shown, 10, 10, Matrix::scaling(2))), (Rect{4, 4, 6, 6}));
    EXPECT_EQ(inkOf(*rasterize(*shown, 60, 60, Matrix::scaling(2))), (Rect{4, 4, 40, 30}));
}

// Over the levels, ever new art is drawn: only the documents of the art drawn lately are kept, and art whose document
// went is drawn as before.
TEST_F(ClipTest, OnlyTheDocumentsOfArtDrawnLatelyAreKept)
{
    Stage::instance()->setStageSize(60, 60);
    // Each some kilobytes, a winding path that covers most of its box.
    const auto art = [](int index) {
        std::string path = fmt::format("M{} 2", index % 7);
        for (int step = 0; step < 400; ++step) {
            path += fmt::format(" L{} {}", 2 + (step * 7 + index) % 36, 2 + step % 30);
        }
        return fmt::format("<path d='{}' fill='#3a6' stroke='#c30' opacity='.8'/>", path);
    };
    const auto first = make(art(0));
    const auto firstDrawn = rasterize(*first, 60, 60);
    std::vector<std::shared_ptr<Clip>> others;
    for (int index = 1; index < 400; ++index) {
        others.push_back(make(art(index)));
        rasterize(*others.back(), 60, 60);
        ASSERT_LE(Leaf::keptDocumentBytes(), size_t(1) << 20) << index;
    }
    EXPECT_THAT(pixelsOf(*rasterize(*first, 60, 60, Matrix::translation(10, 5))),
                testing::ElementsAreArray(pixelsOf(*rasterize(*make(art(0)), 60, 60, Matrix::translation(10, 5)))));
    EXPECT_THAT(pixelsOf(*rasterize(*first, 60, 60)), testing::ElementsAreArray(pixelsOf(*firstDrawn)));
}

// A screen at rest copies its art from the rasters: the documents of art not drawn for a while go, while those of art
// drawn on every frame stay, and art whose document went is drawn as before.
TEST_F(ClipTest, TheDocumentsOfArtNotDrawnForAWhileGo)
{
    Clock::startStepping(0);
    const auto frameAfter = [](int64_t millis) {
        Clock::step(millis * 1000);
        Frames::run();
    };
    for (int check = 0; check < 3; ++check) {
        frameAfter(2000); // for the documents of tests before
    }
    ASSERT_EQ(Leaf::keptDocumentBytes(), 0U);
    const std::string stillArt = "<circle cx='20' cy='20' r='15' fill='#3a6' stroke='#135' stroke-width='3'/>";
    const auto still = make(stillArt);
    const auto scaled = make("<rect x='5' y='5' width='30' height='20' rx='4' fill='#c30'/>");
    rasterize(*still, 40, 40);
    rasterize(*scaled, 40, 40);
    const size_t both = Leaf::keptDocumentBytes();
    ASSERT_GT(both, 0U);

    // A tween that scales art draws it anew on every frame, for a few seconds.
    for (int frame = 1; frame <= 100; ++frame) {
        frameAfter(50);
        rasterize(*scaled, 40, 40, Matrix::scaling(1 + frame / 200.0));
    }
    const size_t drawnOn = Leaf::keptDocumentBytes();
    EXPECT_GT(drawnOn, 0U);
    EXPECT_LT(drawnOn, both);

    frameAfter(2000);
    frameAfter(2000);
    EXPECT_EQ(Leaf::keptDocumentBytes(), 0U);
    EXPECT_THAT(pixelsOf(*rasterize(*still, 40, 40, Matrix::scaling(1.5))),
                testing::ElementsAreArray(pixelsOf(*rasterize(*make(stillArt), 40, 40, Matrix::scaling(1.5)))));
    EXPECT_GT(Leaf::keptDocumentBytes(), 0U);
}

// A leaf holds its document packed, in a fraction of the text's bytes, and what it draws from it, in the frame or ahead
// on another thread, is what the text says: here a board of squares, each of its own colour.
TEST_F(ClipTest, ALeafHoldsItsDocumentInAFractionOfItsBytesAndDrawsItWhole)
{
    constexpr int SQUARES = 24;
    constexpr int SIDE = 4;
    constexpr int WIDTH = SQUARES * SIDE;
    const auto colourAt = [](int column, int row) {
        return uint32_t(0xFF000000) | uint32_t(column * 10) << 16 | uint32_t(row * 10) << 8 | uint32_t(column ^ row);
    };
    std::string art;
    std::vector<uint32_t> expected(size_t(WIDTH) * WIDTH);
    for (int row = 0; row < SQUARES; ++row) {
        for (int column = 0; column < SQUARES; ++column) {
            art += fmt::format("<rect x='{}' y='{}' width='{}' height='{}' fill='#{:06x}'/>", column * SIDE, row * SIDE,
                               SIDE, SIDE, colourAt(column, row) & 0xFFFFFF);
            for (int y = row * SIDE; y < (row + 1) * SIDE; ++y) {
                std::fill_n(expected.begin() + ptrdiff_t(y) * WIDTH + ptrdiff_t(column) * SIDE, SIDE,
                            colourAt(column, row));
            }
        }
    }
    write("ui/mcBoard.svg", art);
    const auto& parts = ClipLibrary::find("mcBoard")->parts;
    ASSERT_EQ(parts.size(), 1U);
    const auto& leaf = std::get<std::shared_ptr<const Leaf>>(parts[0].content);
    // The document's text holds all of the art's own.
    EXPECT_LT(leaf->documentBytes(), art.size() / 4);

    const auto clip = Clip::create("mcBoard");
    EXPECT_THAT(pixelsOf(*rasterize(*clip, WIDTH, WIDTH)), testing::ElementsAreArray(expected));
    const size_t before = Leaf::drawnAheadBytes();
    PartwiseRaster raster(*clip, std::make_shared<Bitmap>(WIDTH, WIDTH));
    raster.drawAhead();
    BackgroundWork::waitForAll();
    EXPECT_GT(Leaf::drawnAheadBytes(), before);
    raster.finish();
    EXPECT_THAT(pixelsOf(*raster.bitmap()), testing::ElementsAreArray(expected));
}

// Copies of art whole pixels apart, such as the squares of a board, share one raster; each must still show what
// drawing it afresh in its place would, also where the target cuts it off or the fraction of a pixel differs.
TEST_F(ClipTest, ArtRepeatedWholePixelsApartLooksAsIfDrawnAfresh)
{
    const std::string art = "<rect x='0.3' y='0.6' width='9.4' height='7' fill='#f00'/><circle cx='5' cy='4' r='3' "
                            "fill='#00f' opacity='.5'/>";
    Stage::instance()->setStageSize(60, 60);
    const auto rowOf = [&](const std::vector<std::shared_ptr<Clip>>& copies) {
        const auto row = Container::create();
        // The last one runs off the target, and the one before it sits a quarter of a pixel further on.
        const Point places[] = {{0.4, 2.7}, {12.4, 2.7}, {24.4, 14.7}, {36.65, 14.7}, {50.4, 2.7}};
        for (size_t index = 0; index < copies.size(); ++index) {
            copies[index]->setPosition(places[index]);
            copies[index]->setAlpha(index == 2 ? 0.9 : 1);
            row->addChild(copies[index]);
        }
        return rasterize(*row, 80, 30, Matrix::scaling(1.5, 1));
    };
    write("ui/mcRepeated.svg", art);
    std::vector<std::shared_ptr<Clip>> shared;
    std::vector<std::shared_ptr<Clip>> fresh;
    for (int copy = 0; copy < 5; ++copy) {
        shared.push_back(Clip::create("mcRepeated"));
        fresh.push_back(make(art));
    }
    EXPECT_THAT(pixelsOf(*rowOf(shared)), testing::ElementsAreArray(pixelsOf(*rowOf(fresh))));
}

// Another thread draws a window's art ahead, for the frames to copy it: what they show is what drawing it there would
// have shown, whether the window is drawn a part at a time or put on the stage, turned, faded or not.
TEST_F(ClipTest, ArtDrawnAheadComesOutAsIfDrawnInTheFrame)
{
    const std::string art = R"svg(
        <g data-name="$turned" transform="translate(30 10) rotate(20)">
          <rect width="40" height="25" fill="#c33"/><circle cx="10" cy="30" r="12" fill="#33c" opacity="0.6"/>
        </g>
        <g data-name="$faded" opacity="0.5" transform="translate(5 40)"><rect width="60" height="20" fill="#3c3"/></g>
        <path d="M0 0 L70 5 L35 60 Z" fill="#fc0" fill-opacity="0.7"/>)svg";
    const Matrix placement = Matrix::scaling(1.37).then(Matrix::translation(0.3, 0.6));
    const auto expected = rasterize(*make(art), 120, 110, placement);
    const auto clip = make(art);
    PartwiseRaster raster(*clip, std::make_shared<Bitmap>(120, 110), placement);
    raster.drawAhead();
    BackgroundWork::waitForAll();
    while (!raster.isDone()) {
        raster.step(1);
    }
    EXPECT_THAT(pixelsOf(*raster.bitmap()), testing::ElementsAreArray(pixelsOf(*expected)));

    const auto stage = std::make_shared<Stage>();
    stage->setStageSize(120, 110);
    const auto shownOn = [&](const std::shared_ptr<Clip>& shown, bool isDrawnAhead) {
        shown->setScale(1.37);
        shown->setPosition(10.3, 5.6);
        if (isDrawnAhead) {
            stage->drawAhead(shown);
            BackgroundWork::waitForAll();
        }
        stage->addChild(shown);
        stage->render();
        const Bitmap picture = stage->picture();
        std::vector<uint32_t> pixels(pixelsOf(picture).begin(), pixelsOf(picture).end());
        stage->removeChild(shown);
        return pixels;
    };
    for (const double alpha : {1.0, 0.8}) {
        const auto drawnHere = make(art);
        const auto drawnAhead = make(art);
        drawnHere->setAlpha(alpha);
        drawnAhead->setAlpha(alpha);
        const auto here = shownOn(drawnHere, false);
        EXPECT_THAT(shownOn(drawnAhead, true), testing::ElementsAreArray(here)) << alpha;
    }
}

// Art whose raster is one colour but for a part, as a veil under a box or a transparent ground around a piece, keeps
// that colour as a pixel and the rest; laid over anything, it gives the pixels of the whole. Each is compared with the
// same art and a dot in the corner, which makes its whole raster be kept.
TEST_F(ClipTest, ArtOfOneColourAroundAPartIsKeptSmallAndDrawsAsTheWhole)
{
    constexpr int WIDTH = 400;
    constexpr int HEIGHT = 300;
    const auto stage = std::make_shared<Stage>();
    stage->setStageSize(WIDTH, HEIGHT);
    const std::string dot = "<rect width='1' height='1' fill='#0f0'/>";
    // Wider than twice the stage, so that only the part on the stage is drawn.
    const std::string veil = "<rect x='-500' y='-500' width='1400' height='1300' fill='#310F66' fill-opacity='.55'/>";
    const std::string piece = "<circle cx='230' cy='170' r='31.3' fill='#c63' stroke='#fff' stroke-opacity='.5'/>";
    const std::string ground = "<rect width='400' height='300' fill='#fff' fill-opacity='0'/>";

    Bitmap noise(WIDTH, HEIGHT);
    uint32_t seed = 7;
    for (int index = 0; index < WIDTH * HEIGHT; ++index) {
        seed = seed * 1103515245 + 12345;
        const uint32_t alpha = seed >> 24;
        const auto channel = [&](int shift) { return ((seed >> shift) & 0xFF) * alpha / 255; };
        noise.pixels()[index] = alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
    }

    for (const std::string& art : {veil + piece, ground + piece, veil}) {
        const int keeper = 0;
        const auto kept = make(art);
        stage->drawAhead(kept, &keeper);
        BackgroundWork::waitForAll();
        // A quarter of the whole raster's bytes.
        EXPECT_LT(Leaf::drawnAheadBytes(), size_t(WIDTH) * HEIGHT) << art;
        stage->forgetKept(&keeper);

        Bitmap trimmed = noise;
        rasterize(*make(art), trimmed);
        Bitmap whole = noise;
        rasterize(*make(art + dot), whole);
        whole.pixels()[0] = trimmed.pixels()[0];
        ASSERT_THAT(pixelsOf(trimmed), testing::ElementsAreArray(pixelsOf(whole))) << art;
    }
}

// The art drawn ahead for a screen that is left is let go of, but for what a keeper holds, which stays after it shows
// and goes once no keeper holds it; if it shows after all, it is drawn as usual.
TEST_F(ClipTest, ArtDrawnAheadIsLetGoOfOnceNoKeeperHoldsIt)
{
    const std::string art = "<circle cx='20' cy='15' r='12' fill='#36c' opacity='.7'/><rect width='30' height='8' "
                            "fill='#c63'/>";
    const auto stage = std::make_shared<Stage>();
    stage->setStageSize(50, 40);
    const int busyView = 0;
    const int loadingScreen = 0;
    const auto unshown = make(art);
    const auto heldByOne = make(art);
    const auto heldByTwo = make(art);
    const auto isKeptDrawn = stage->drawAhead(heldByOne, &loadingScreen);
    stage->drawAhead(heldByTwo, &busyView);
    stage->drawAhead(heldByTwo, &loadingScreen);
    stage->drawAhead(unshown);
    BackgroundWork::waitForAll();
    ASSERT_TRUE(isKeptDrawn);
    EXPECT_TRUE(isKeptDrawn->load());
    const size_t allBytes = Leaf::drawnAheadBytes();

    stage->forgetDrawnAhead();
    const size_t keptBytes = Leaf::drawnAheadBytes();
    stage->addChild(heldByTwo);
    stage->render();
    stage->removeChild(heldByTwo);
    EXPECT_EQ(Leaf::drawnAheadBytes(), keptBytes);

    stage->forgetKept(&loadingScreen);
    const size_t oneBytes = Leaf::drawnAheadBytes();
    EXPECT_GT(oneBytes, 0);
    EXPECT_EQ(keptBytes, 2 * oneBytes);
    EXPECT_EQ(allBytes, 3 * oneBytes);
    stage->forgetKept(&busyView);
    EXPECT_EQ(Leaf::drawnAheadBytes(), 0);

    for (const auto& shown : {unshown, heldByOne}) {
        stage->addChild(shown);
        stage->render();
        EXPECT_THAT(pixelsOf(stage->picture()), testing::ElementsAreArray(pixelsOf(*rasterize(*make(art), 50, 40))));
        stage->removeChild(shown);
    }
}

// The art of a window is drawn ahead and held until the window opens, most of it flat colour and gradients from top
// to bottom: it is held in fewer bytes than its pixels take, and shows as if it were drawn in the frame, each time
// that it is shown. So does art that would not be held in fewer.
TEST_F(ClipTest, ArtDrawnAheadIsHeldSmallAndShowsAsIfDrawnInTheFrame)
{
    constexpr int WIDTH = 300;
    constexpr int HEIGHT = 200;
    const std::string window = R"svg(
        <defs><linearGradient id="g" x2="0" y2="1"><stop offset="0" stop-color="#fff3d6"/>
          <stop offset="1" stop-color="#f0b35e"/></linearGradient></defs>
        <rect x="10" y="10" width="280" height="180" rx="24" fill="url(#g)" stroke="#7a3ad4" stroke-width="6"/>
        <rect x="40" y="120" width="220" height="50" rx="12" fill="#4db825"/>)svg";
    const std::string sky = R"svg(
        <defs><radialGradient id="r" cx="0.3" cy="0.2" r="0.9"><stop offset="0" stop-color="#fff8c4"/>
          <stop offset="1" stop-color="#2490e8"/></radialGradient></defs>
        <rect width="300" height="200" fill="url(#r)"/>)svg";
    // Grain, which nothing packs.
    const std::string sand = R"svg(
        <defs><filter id="n" x="0" y="0" width="1" height="1"><feTurbulence baseFrequency="0.9" numOctaves="4"/>
          </filter></defs>
        <rect width="300" height="200" filter="url(#n)"/>)svg";
    const auto stage = std::make_shared<Stage>();
    stage->setStageSize(WIDTH, HEIGHT);
    const auto shown = [&](const std::shared_ptr<Clip>& art) {
        stage->addChild(art);
        stage->render();
        const Bitmap picture = stage->picture();
        std::vector<uint32_t> pixels(pixelsOf(picture).begin(), pixelsOf(picture).end());
        stage->removeChild(art);
        return pixels;
    };
    const int opener = 0;
    for (const auto& [art, isHeldSmall] : {std::pair{window, true}, std::pair{sky, true}, std::pair{sand, false}}) {
        const auto drawnHere = shown(make(art));
        const size_t before = Leaf::drawnAheadBytes();
        const auto drawnAhead = make(art);
        stage->drawAhead(drawnAhead, &opener);
        BackgroundWork::waitForAll();
        const size_t held = Leaf::drawnAheadBytes() - before;
        EXPECT_GT(held, 0U) << art;
        EXPECT_EQ(held < size_t(WIDTH) * HEIGHT * sizeof(uint32_t) / 2, isHeldSmall) << art;
        EXPECT_THAT(shown(drawnAhead), testing::ElementsAreArray(drawnHere)) << art;
        EXPECT_THAT(shown(drawnAhead), testing::ElementsAreArray(drawnHere)) << art;
        stage->forgetKept(&opener);
    }
}

} // namespace
} // namespace platform::vec
