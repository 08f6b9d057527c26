#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <string>

namespace zr {

inline constexpr float kBoxWidth = 126, kBoxHeight = 129;
inline constexpr const char* kBoxBottom = "Assets/Interface/box-bottom.png";
inline constexpr const char* kBoxTop = "Assets/Interface/box-top.png";

// One box of the memory board: a tray holding a puzzle thumbnail under a lid. Opening slides the lid
// aside and fades it; closing puts it back. Only the lid moves.
class MemoryBox : public Group {
public:
    MemoryBox(Services& services, std::unique_ptr<Node> thumbnail, std::string id);

    void open();
    void close();

    int cIndex = 0;    // the slot the box sits in, counted from 1
    std::string data;  // the puzzle id its thumbnail shows
    Picture* lid = nullptr;

private:
    Services& services_;
};

// Wraps a thumbnail into a box added to `parent` (the `constructBox` of the board).
MemoryBox& constructBox(Services& services, Node& parent, std::unique_ptr<Node> thumbnail, std::string id);

}  // namespace zr
