// ormelin-clip: draws clips, with all of their frames side by side, into one PNG.

#include "ContactSheet.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/vector/ClipLibrary.h"
#include "platform/vector/Rasterize.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <set>

namespace {

using namespace platform;

// What the command line gives, mostly still as text. The background becomes a colour in the
// sheet's settings only in run; the last four lists hold edits as they were typed, for Edits to
// take apart.
struct Options {
    std::vector<std::string> clips;
    std::string output = "clips.png";
    std::string art;
    std::string background = "2A8580";
    cliptool::ContactSheet::Settings sheet{.width = 2000};
    bool packs = false;
    std::vector<std::string> texts;
    std::vector<std::string> frames;
    std::vector<std::string> hidden;
    std::vector<std::string> shown;
};

// Changes to a clip's children, each written PATH or PATH=VALUE. A path such as "$ok/$text" matches at any depth.
class Edits {
public:
    // Keeps a reference, so the options have to outlive this object.
    explicit Edits(const Options& options) : options_(options) {}

    // Walks the tree depth first, together with editClip. The path starts out empty, so a child
    // $ok of the top clip has the path "/$ok" and its field $text has "/$ok/$text". Only children
    // that are clips are entered.
    void applyTo(const vec::Container& container, const std::string& containerPath = "")
    {
        for (const auto& child : container.children()) {
            const std::string path = containerPath + "/" + child->name();
            if (match(options_.hidden, path)) {
                child->setVisible(false);
            }
            // Comes after hiding, so a child named in both lists ends up visible.
            if (match(options_.shown, path)) {
                child->setVisible(true);
            }
            if (auto* field = dynamic_cast<vec::TextField*>(child.get())) {
                editText(*field, path);
            } else if (auto* clip = dynamic_cast<vec::Clip*>(child.get())) {
                editClip(*clip, path);
            }
        }
    }

    // To be called after the last clip: an edit counts as used if it matched in any frame of any
    // clip.
    void warnOfUnused() const
    {
        for (const auto* edits : {&options_.texts, &options_.frames, &options_.hidden, &options_.shown}) {
            for (const std::string& edit : *edits) {
                if (!used_.contains(edit)) {
                    fmt::print(stderr, "warning: nothing matches {}\n", edit);
                }
            }
        }
    }

private:
    // The value of the last edit that matches.
    std::optional<std::string> match(const std::vector<std::string>& edits, const std::string& path)
    {
        // The edit "$ok/$text=OK" matches the path "/$menu/$ok/$text", because that ends with
        // "/$ok/$text". The slash put in front keeps "ok" from matching "/book". The split is at
        // the first equals sign, so markup may contain more of them. An edit without one gives an
        // empty value, which still counts as a match. Each edit that matches is marked as used,
        // even if a later one overrides it.
        std::optional<std::string> value;
        for (const std::string& edit : edits) {
            const size_t equals = edit.find('=');
            if (path.ends_with("/" + edit.substr(0, equals))) {
                value = equals == std::string::npos ? "" : edit.substr(equals + 1);
                used_.insert(edit);
            }
        }
        return value;
    }

    void editText(vec::TextField& field, const std::string& path)
    {
        if (const auto text = match(options_.texts, path)) {
            field.setHtmlText(*text);
        }
    }

    void editClip(vec::Clip& clip, const std::string& path)
    {
        if (const auto frame = match(options_.frames, path)) {
            // A value that reads as a number is a frame number, anything else a label.
            parseNumber(*frame) ? clip.gotoAndStop(toInt(*frame)) : clip.gotoAndStop(*frame);
        }
        // The frame is set before the descent, so the edits below reach the children as they are
        // in that frame.
        applyTo(clip, path);
    }

    const Options& options_;
    std::set<std::string> used_;
};

// Runs after the edits, so it also judges the texts they have put in.
void warnOfOverflow(const vec::Clip& clip, const std::string& caption)
{
    std::vector<DrawnText> texts;
    clip.collectTexts({}, texts);
    for (const DrawnText& text : texts) {
        if (text.overflows) {
            fmt::print(stderr, "warning: {}: \"{}\" overflows its field\n", caption, text.text);
        }
    }
}

// The name stands only on the first frame, and number and label only on clips with several. A clip
// "button" with two frames could give "button #1 up 80x30" and "#2 over 80x30"; with one frame,
// "button 80x30". Sizes have four significant digits, so 123.456 shows as 123.5.
std::string captionOf(const vec::Clip& clip, const std::string& name)
{
    std::string caption = clip.currentFrame() == 1 ? name + " " : "";
    if (clip.totalFrames() > 1) {
        caption += fmt::format("#{} {} ", clip.currentFrame(), clip.currentLabel());
    }
    return caption + fmt::format("{:.4g}x{:.4g}", clip.width(), clip.height());
}

void run(Options options)
{
    if (!options.art.empty() || std::filesystem::is_directory("art")) {
        // Has to come before the library is asked for names or clips below.
        vec::ClipLibrary::setFolder(options.art.empty() ? "art" : options.art);
    }
    // The option's check has let through only six hex digits with or without a #, so this
    // conversion does not fail.
    options.sheet.background = std::stoul(text::replaceFirst(options.background, "#", ""), nullptr, 16);
    cliptool::ContactSheet sheet(options.sheet);
    Edits edits(options);
    sheet.startRow();
    for (const std::string& name : options.clips.empty() ? vec::ClipLibrary::names() : options.clips) {
        const std::string stem = std::filesystem::path(name).stem();
        // A name that ends in .svg is a path to load; any other is looked up in the library.
        vec::Clip clip(name.ends_with(".svg") ? vec::ClipLibrary::load(name) : vec::ClipLibrary::find(name));
        for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
            clip.gotoAndStop(frame);
            // Applied again in each frame, since the clip has just moved and its children may be
            // others or have changed.
            edits.applyTo(clip);
            warnOfOverflow(clip, stem);
            sheet.add(clip, captionOf(clip, stem));
        }
        // Without packing each clip begins a row of its own; with it, rows break only at the
        // sheet's width.
        if (!options.packs) {
            sheet.startRow();
        }
    }
    edits.warnOfUnused();
    vec::writePng(sheet.draw(), options.output);
}

// Binds each option to a field by reference, so options has to live until the parse is over.
void describe(CLI::App& app, Options& options)
{
    const auto checkColor = [](const std::string& value) {
        const std::string digits = text::replaceFirst(value, "#", "");
        const bool isColor = digits.size() == 6 && digits.find_first_not_of("0123456789abcdefABCDEF") == digits.npos;
        // For a CLI11 check an empty text means valid; any other text is the complaint.
        return isColor ? "" : "not a colour of the form RRGGBB";
    };
    app.add_option("clips", options.clips, "Names of clips, or paths of .svg files; by default all clips");
    app.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
    app.add_option("--art", options.art, "Where names are looked up; by default ./art, else the shipped art");
    app.add_option("-s,--scale", options.sheet.scale, "Pixels a unit")->check(CLI::PositiveNumber);
    app.add_option("-b,--background", options.background, "RRGGBB")->check(checkColor)->capture_default_str();
    app.add_option("--width", options.sheet.width, "Where rows wrap, in pixels")->capture_default_str();
    app.add_flag("--pack", options.packs, "Start no new row for each clip");
    app.add_flag("--bounds", options.sheet.showsBounds, "Draw the bounds of clips and text fields");
    // A list option would otherwise swallow the words after it. With one value for each use, "-t
    // '$text=OK' button" leaves button as the name of a clip.
    app.add_option("-t,--text", options.texts, "PATH=MARKUP, such as '$ok/$text=OK'")->allow_extra_args(false);
    app.add_option("-f,--frame", options.frames, "PATH=NUMBER or PATH=LABEL")->allow_extra_args(false);
    app.add_option("--hide", options.hidden, "PATH of a child to hide")->allow_extra_args(false);
    app.add_option("--show", options.shown, "PATH of a hidden child to show")->allow_extra_args(false);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        CLI::App app("Draws clips, with all of their frames side by side, into one PNG.", "ormelin-clip");
        Options options;
        describe(app, options);
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& help) {
            return app.exit(help);
        }
        run(std::move(options));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ormelin-clip: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
