/*
 * Keeps the display tree: who owns whom, where nodes stand, how events reach listeners and in what
 * order children draw. Children enter through insert() and leave through take(), and moving and
 * removing are built on these two. Transforms and extents are worked out anew at each call,
 * extents from the children and world placement through the ancestors. What alters the display is
 * reported to the stage through changed().
 */
#include "platform/display/node.hpp"

#include "platform/display/draw_context.hpp"
#include "platform/display/stage.hpp"
#include "platform/input/touch.hpp"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace zr {

Node::Node() = default;
Node::~Node() = default;

Node& Node::insert(std::unique_ptr<Node> child, std::size_t index)
{
    assert(child && !child->parent_);
    Node& ref = *child;
    // Must come before attach(), which sets ever_attached_: a node that is moved later keeps the
    // anchor it has.
    if (stage_ && ref.wants_default_anchor() && !ref.ever_attached_) {
        const Vec2 a = stage_->default_anchor();
        ref.anchor_x_ = a.x, ref.anchor_y_ = a.y;
    }
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    ref.attach(this, stage_);
    changed();
    return ref;
}

void Node::attach(Node* parent, Stage* stage)
{
    parent_ = parent;
    const bool first = !ever_attached_;
    ever_attached_ = true;
    // Children already point at this node, so the walk down is needed only when the stage differs.
    // on_attached() runs at the first insertion alone, even under a parent that has no stage.
    if (stage_ != stage) {
        stage_ = stage;
        for (auto& c : children_) c->attach(this, stage);
    }
    if (first) on_attached();
}

std::unique_ptr<Node> Node::take(Node& child)
{
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    assert(it != children_.end());
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    changed();
    return owned;
}

void Node::move_to(Node& new_parent)
{
    move_to(new_parent, new_parent.children_.size());
}

void Node::move_to(Node& new_parent, std::size_t index)
{
    if (removed() || !parent_) return;
    for (const Node* n = &new_parent; n; n = n->parent_) {
        if (n == this) return;  // a node cannot go inside itself
    }
    // From here the index counts the siblings without this node, and insert() cuts it to the end:
    // the first of three moved to index 3 lands at 2, on top. Lifetimes are not ended, so watches
    // stay good.
    std::unique_ptr<Node> self = parent_->take(*this);
    if (&new_parent == self->parent_) index = std::min(index, new_parent.children_.size());
    new_parent.insert(std::move(self), index);
}

void Node::remove()
{
    if (removed()) return;
    // Lifetimes end while the node still hangs in the tree: on_removed() can see the parent, and a
    // second remove() from there returns at once.
    end_subtree();
    if (parent_) {
        Stage* stage = stage_;
        std::unique_ptr<Node> self = parent_->take(*this);
        if (stage) stage->bury(std::move(self));
        // Without a stage the node is a free-standing tree's child: it is freed here, which is safe
        // because nothing outside a stage dispatches events to it.
    }
}

void Node::end_subtree()
{
    life_.end();
    on_removed();
    for (auto& c : children_) c->end_subtree();
}

void Node::remove_children()
{
    while (!children_.empty()) children_.back()->remove();
}

std::size_t Node::index_in_parent() const
{
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void Node::to_front()
{
    if (parent_) move_to(*parent_);
}

void Node::to_back()
{
    if (parent_) move_to(*parent_, 0);
}

void Node::set_visible(bool v)
{
    assign(visible_, v);
}

void Node::set_anchor(float ax, float ay)
{
    assign(anchor_x_, ax);
    assign(anchor_y_, ay);
}

void Node::set_anchor_children(bool on)
{
    assign(anchor_children_, on);
}

void Node::set_tint(Colour c)
{
    if (c.r == tint_.r && c.g == tint_.g && c.b == tint_.b && c.a == tint_.a) return;
    tint_ = c;
    changed();
}

void Node::set_blend(Blend b)
{
    assign(blend_, b);
}

void Node::set_mask(Mask mask)
{
    mask_ = std::move(mask);
    changed();
}

void Node::clear_mask()
{
    if (!mask_) return;
    mask_.reset();
    changed();
}

void Node::changed() const
{
    // A tree without a stage reports nothing; insert() reports it when it joins one.
    if (stage_) stage_->mark_changed();
}

Rect Node::local_bounds() const
{
    Rect box = Rect::none();
    // Each child's box is first carried into this node's units, so a rotated child counts with the
    // upright box around its four corners.
    for (const auto& c : children_) box = box.united(transformed(c->local_transform(), c->local_bounds()));
    return box;
}

float Node::width() const
{
    const Rect b = local_bounds();
    return b.is_none() ? 0 : b.w;
}

float Node::height() const
{
    const Rect b = local_bounds();
    return b.is_none() ? 0 : b.h;
}

// A group's size is set through its scale; a mirrored group stays mirrored.
void Node::set_width(float w)
{
    const float current = width();
    // width() leaves out this node's own scale, so the division gives the new scale outright:
    // contents 200 wide set to 100 get 0.5, or -0.5 when mirrored. With no extent there is nothing
    // to divide by, and the scale stays.
    if (current > 0) set_x_scale(x_scale_ < 0 ? -w / current : w / current);
}

void Node::set_height(float h)
{
    const float current = height();
    if (current > 0) set_y_scale(y_scale_ < 0 ? -h / current : h / current);
}

glm::mat3 Node::local_transform() const
{
    const float radians = rotation_ * glm::pi<float>() / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    glm::mat3 m(1.0f);
    // Columns: scale then rotate, then move to x, y.
    m[0] = glm::vec3(c * x_scale_, s * x_scale_, 0);
    m[1] = glm::vec3(-s * y_scale_, c * y_scale_, 0);
    m[2] = glm::vec3(x_, y_, 1);
    if (anchor_children_) {
        // A group that anchors by its contents turns about that point of its children's extent.
        const Rect b = Node::local_bounds();
        if (!b.is_none()) {
            // Shifting by -pivot happens before scale and rotation, so the pivot lands on x, y:
            // contents from 0 to 100 with anchor 0.5 have their 50 at x_.
            const Vec2 pivot{b.x + b.w * anchor_x_, b.y + b.h * anchor_y_};
            m = m * glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(-pivot, 1));
        }
    }
    return m;
}

glm::mat3 Node::world_transform() const
{
    glm::mat3 m = local_transform();
    // Parents multiply from the left, so the node's own transform applies first. The stage's own
    // transform is left out.
    for (const Node* p = parent_; p && p != stage_; p = p->parent_) m = p->local_transform() * m;
    return m;
}

Rect Node::screen_bounds() const
{
    return transformed(world_transform(), local_bounds());
}

Vec2 Node::to_local(Vec2 content) const
{
    return apply(glm::inverse(world_transform()), content);
}

Vec2 Node::to_content(Vec2 local) const
{
    return apply(world_transform(), local);
}

float Node::world_alpha() const
{
    float a = 1;
    // Clamped node by node, since alpha_ is stored as given: a parent's 2 over a child's 0.5 gives
    // 0.5, not 1.
    for (const Node* n = this; n; n = n->parent_) a *= std::clamp(n->alpha_, 0.0f, 1.0f);
    return a;
}

bool Node::deliver(const TouchEvent& e)
{
    bool claimed = false;
    const Watch alive = watch();
    // A copy, since a handler may add or clear listeners.
    const auto handlers = touch_handlers_;
    for (const auto& h : handlers) {
        // The call stands first in the ||, so later listeners run even when the event is already
        // claimed.
        claimed = h(e) || claimed;
        // The handler may have removed this node: the remaining ones are skipped, but a claim
        // already made still counts.
        if (!alive.alive()) break;
    }
    return claimed;
}

bool Node::deliver(const TapEvent& e)
{
    bool claimed = false;
    const Watch alive = watch();
    const auto handlers = tap_handlers_;
    for (const auto& h : handlers) {
        claimed = h(e) || claimed;
        if (!alive.alive()) break;
    }
    return claimed;
}

float Node::get(Prop prop) const
{
    switch (prop) {
    case Prop::x:
        return x_;
    case Prop::y:
        return y_;
    case Prop::x_scale:
        return x_scale_;
    case Prop::y_scale:
        return y_scale_;
    case Prop::rotation:
        return rotation_;
    case Prop::alpha:
        return alpha_;
    case Prop::width:
        return width();
    case Prop::height:
        return height();
    default:
        return 0;
    }
}

void Node::set(Prop prop, float value)
{
    // The setters report changes, and those for width and height are virtual, so a derived class
    // sizes itself its own way. Other properties are ignored.
    switch (prop) {
    case Prop::x:
        set_x(value);
        break;
    case Prop::y:
        set_y(value);
        break;
    case Prop::x_scale:
        set_x_scale(value);
        break;
    case Prop::y_scale:
        set_y_scale(value);
        break;
    case Prop::rotation:
        set_rotation(value);
        break;
    case Prop::alpha:
        set_alpha(value);
        break;
    case Prop::width:
        set_width(value);
        break;
    case Prop::height:
        set_height(value);
        break;
    default:
        break;
    }
}

void Node::draw(DrawContext& context) const
{
    draw_children(context);
}

void Node::draw_children(DrawContext& context) const
{
    for (const auto& c : children_) {
        // A hidden or fully transparent child is skipped with its whole subtree; later children
        // lie on top of earlier ones.
        if (c->visible_ && c->alpha_ > 0) context.draw_node(*c);
    }
}

}  // namespace zr
