#pragma once

#include <string>

namespace zr {
class Node;
}

namespace zr::drive {

// What is visible, back to front: each node with its picture, frame or text, its bounds on screen and its
// alpha, as a JSON array.
std::string tree_json(const Node& root);

}  // namespace zr::drive
