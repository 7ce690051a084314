#pragma once

#include "platform/vector/svg/Blueprint.h"
#include "platform/vector/svg/Leaf.h"

namespace platform::vec {

// Sorts the content of a clip's root, or of a named element, into parts. Failures are thrown as FormatError.
class BlueprintReader {
public:
    static std::shared_ptr<const Blueprint> read(const SvgFile& file);

private:
    // What the groups that are seen through hand down.
    struct Context {
        Matrix matrix;
        double opacity = 1;
        int frame = Blueprint::EVERY_FRAME;
    };

    BlueprintReader(const SvgFile& file, std::string path);

    std::shared_ptr<const Blueprint> readWhole(pugi::xml_node node);
    void readChildren(pugi::xml_node group, const Context& context);
    void readElement(pugi::xml_node node, Context context);
    void readPart(pugi::xml_node node, const Context& context);
    int readFrame(pugi::xml_node group, const Matrix& matrix);
    void readMask(pugi::xml_node group);
    void finishLeaf();
    [[noreturn]] void fail(std::string_view problem) const;

    const SvgFile& file_;
    Blueprint blueprint_;

    // The static art met since the last part.
    std::vector<Leaf::Piece> pieces_;
    int piecesFrame_ = Blueprint::EVERY_FRAME;
};

} // namespace platform::vec
