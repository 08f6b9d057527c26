#pragma once

#include "platform/core/lifetime.hpp"
#include "platform/display/geometry.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zr {

class Stage;
class DrawContext;
class PictureData;
struct TouchEvent;
struct TapEvent;

// The properties that tweens can move. Nodes answer the first block; pictures and effects add their own
// from `picture_first` on.
enum class Prop : std::uint8_t {
    x,
    y,
    x_scale,
    y_scale,
    rotation,
    alpha,
    width,
    height,
    picture_first = 16,
    custom_first = 48,
};

// Anything a tween can move: nodes, and plain proxies whose lifetime an owner decides.
class Tweenable {
public:
    virtual ~Tweenable() = default;
    virtual float get(Prop prop) const = 0;
    virtual void set(Prop prop, float value) = 0;
    virtual Watch watch() const = 0;
};

// Blending of a node's own drawing onto what lies below it.
enum class Blend : std::uint8_t { normal, add, multiply, screen, source_in, destination_out };

struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
};

// A picture whose luminance (times its alpha) shows the node and its children through; it is centred on
// (x, y) of the node's own units and scaled, and outside it nothing shows.
struct Mask {
    std::shared_ptr<const PictureData> picture;
    float x = 0, y = 0, x_scale = 1, y_scale = 1;
};

// What the headless driver reports of a node.
struct NodeInfo {
    std::string picture, frame, text;
};

// A node of the display tree. A parent owns its children; anyone else holds a Watch. Removing is legal in
// any callback and harmless twice: the node leaves the tree at once and is freed after the step.
class Node : public Tweenable {
public:
    using TouchHandler = std::function<bool(const TouchEvent&)>;
    using TapHandler = std::function<bool(const TapEvent&)>;

    Node();
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Tree.
    template <class T, class... Args> T& add(Args&&... args)
    {
        return static_cast<T&>(insert(std::make_unique<T>(std::forward<Args>(args)...), children_.size()));
    }
    template <class T, class... Args> T& add_at(std::size_t index, Args&&... args)
    {
        return static_cast<T&>(insert(std::make_unique<T>(std::forward<Args>(args)...), index));
    }
    Node& insert(std::unique_ptr<Node> child, std::size_t index);
    // Moves this node to another parent, on top, keeping its local position, listeners, tweens and focus.
    void move_to(Node& new_parent);
    void move_to(Node& new_parent, std::size_t index);
    void remove();
    bool removed() const { return !life_.alive(); }
    Node* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::size_t index_in_parent() const;
    void to_front();
    void to_back();
    void remove_children();

    // Placement: x, y is where the anchor point sits in the parent; scale and rotation turn about it.
    float x() const { return x_; }
    float y() const { return y_; }
    void set_x(float v) { assign(x_, v); }
    void set_y(float v) { assign(y_, v); }
    void set_position(float x, float y) { set_x(x), set_y(y); }
    Vec2 position() const { return {x_, y_}; }
    float x_scale() const { return x_scale_; }
    float y_scale() const { return y_scale_; }
    void set_x_scale(float v) { assign(x_scale_, v); }
    void set_y_scale(float v) { assign(y_scale_, v); }
    void set_scale(float s) { set_x_scale(s), set_y_scale(s); }
    void set_scale(float sx, float sy) { set_x_scale(sx), set_y_scale(sy); }
    float rotation() const { return rotation_; }  // degrees, clockwise
    void set_rotation(float degrees) { assign(rotation_, degrees); }
    float alpha() const { return alpha_; }
    void set_alpha(float v) { assign(alpha_, v); }
    bool visible() const { return visible_; }
    void set_visible(bool v);
    // Hidden and fully transparent nodes take no touches unless marked hit-testable.
    bool hit_testable() const { return hit_testable_; }
    void set_hit_testable(bool v) { hit_testable_ = v; }
    // While hidden, nothing inside takes touches, hit-testable or not (a scene's view that another covers).
    bool sealed_when_hidden() const { return sealed_when_hidden_; }
    void set_sealed_when_hidden(bool v) { sealed_when_hidden_ = v; }

    float anchor_x() const { return anchor_x_; }
    float anchor_y() const { return anchor_y_; }
    void set_anchor(float ax, float ay);
    // A group is placed by its origin unless it opts in to anchoring by its contents.
    void set_anchor_children(bool on);
    bool anchor_children() const { return anchor_children_; }

    Colour tint() const { return tint_; }
    void set_tint(Colour c);
    void set_tint(float r, float g, float b) { set_tint({r, g, b, 1}); }
    Blend blend() const { return blend_; }
    void set_blend(Blend b);
    const std::optional<Mask>& mask() const { return mask_; }
    void set_mask(Mask mask);
    void clear_mask();

    // Extent. For a group: the live extent of all children, hidden ones included, without its own scale;
    // setting it scales the group. Pictures and shapes override: their size is settable apart from scale.
    virtual Rect local_bounds() const;
    virtual float width() const;
    virtual float height() const;
    virtual void set_width(float w);
    virtual void set_height(float h);

    glm::mat3 local_transform() const;
    glm::mat3 world_transform() const;  // to content units, through all ancestors
    Rect screen_bounds() const;
    Vec2 to_local(Vec2 content) const;
    Vec2 to_content(Vec2 local) const;
    float world_alpha() const;

    // Touches and taps; every listener of a node runs, and the node claims the event if any returns true.
    void on_touch(TouchHandler handler) { touch_handlers_.push_back(std::move(handler)); }
    void on_tap(TapHandler handler) { tap_handlers_.push_back(std::move(handler)); }
    void clear_touch_listeners() { touch_handlers_.clear(); }
    void clear_tap_listeners() { tap_handlers_.clear(); }
    bool has_touch_listeners() const { return !touch_handlers_.empty(); }
    bool has_tap_listeners() const { return !tap_handlers_.empty(); }
    bool deliver(const TouchEvent& e);
    bool deliver(const TapEvent& e);

    // Tweening.
    float get(Prop prop) const override;
    void set(Prop prop, float value) override;
    Watch watch() const override { return life_.watch(); }

    // Drawing: a node draws itself, then its children in order.
    virtual void draw(DrawContext& context) const;
    virtual NodeInfo info() const { return {}; }
    // Whether this node itself can be hit (groups are hit through their children).
    virtual bool hit_by_bounds() const { return false; }
    // Asked while a finger moves over or within this node: true takes the touch over from whoever has it.
    virtual bool wants_touch_over(const TouchEvent& e) const
    {
        (void)e;
        return false;
    }
    // A node that clips its children also keeps touches outside its window from them.
    virtual bool clips() const { return false; }
    // Pictures and shapes take the stage's default anchor when they are first added.
    virtual bool wants_default_anchor() const { return false; }

    std::string name;  // for logs and the driver

protected:
    void changed() const;
    template <class T> void assign(T& field, T value)
    {
        if (field == value) return;
        field = value;
        changed();
    }
    void draw_children(DrawContext& context) const;
    virtual void on_attached() {}
    virtual void on_removed() {}

private:
    friend class Stage;
    void attach(Node* parent, Stage* stage);
    void end_subtree();
    std::unique_ptr<Node> take(Node& child);

    Node* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Lifetime life_;
    float x_ = 0, y_ = 0, x_scale_ = 1, y_scale_ = 1, rotation_ = 0, alpha_ = 1;
    float anchor_x_ = 0.5f, anchor_y_ = 0.5f;
    bool visible_ = true, hit_testable_ = false, anchor_children_ = false, ever_attached_ = false;
    bool sealed_when_hidden_ = false;
    bool anchor_set_ = false;  // set by hand: the stage's default anchor does not override it
    Colour tint_;
    Blend blend_ = Blend::normal;
    std::optional<Mask> mask_;
    std::vector<TouchHandler> touch_handlers_;
    std::vector<TapHandler> tap_handlers_;
};

// A plain group of children.
class Group : public Node {};

}  // namespace zr
