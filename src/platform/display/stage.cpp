#include "platform/display/stage.hpp"

namespace zr {

Stage::Stage(float width, float height) : width_(width), height_(height)
{
    attach(nullptr, this);
    scenes_ = &add<Group>();
    scenes_->name = "scenes";
    name = "stage";
}

void Stage::set_content_size(float width, float height)
{
    width_ = width, height_ = height;
    mark_changed();
}

void Stage::collect()
{
    // Freeing a node can remove more (a destructor that removes a sibling), so loop until empty.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

std::size_t Stage::node_count() const
{
    std::size_t count = 0;
    std::vector<const Node*> open{this};
    while (!open.empty()) {
        const Node* n = open.back();
        open.pop_back();
        ++count;
        for (const auto& c : n->children()) open.push_back(c.get());
    }
    return count;
}

}  // namespace zr
