/*
 * Shows one fixed puzzle level as a board, lets its pieces be dragged about, and turns the result
 * into stored layout JSON. build() reads the level into level_ and makes one node per element;
 * convert() later reads the node positions back and hands the layout to PuzzleDb. The items in
 * pieces_ and others_ point into level_->elements, so level_ must stay unchanged for as long as
 * they are in use. When loading fails, level_ is empty, problem_ holds the reason and convert()
 * refuses to run. The second, smaller scene wraps the difficulty chooser and makes sure it is left
 * only once.
 */
#include "Spare/Puzzle/old_converter_scene.hpp"

#include "Classes/Background.hpp"
#include "Classes/Button.hpp"
#include "Classes/Puzzle/difficulty_chooser.hpp"
#include "Classes/Puzzle/piece_table.hpp"
#include "Scenes/Puzzle/main_menu.hpp"
#include "Spare/Puzzle/puzzle_db.hpp"
#include "platform/data/log.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>

namespace zr {
namespace {

constexpr std::string_view kTag = "converter";
constexpr const char* kDatabase = "Assets/Ziroza/data.db";
constexpr float kConvertSize = 75;
constexpr const char* kHome = "Scenes.landing";

std::string level_path(const std::string& id)
{
    return "Assets/Ziroza/levels/" + id + ".xml";
}

}  // namespace

OldConverterScene::OldConverterScene(Services& services) : ActivityScene(services) {}

void OldConverterScene::create(const std::any& params)
{
    // Any puzzle passed in gives way to the one this tool converts.
    (void)params;
    // Both ways out of the scene pass this value on as bobject_index.
    position_ = 1;
    services_.engine.physics.start();
    services_.engine.physics.set_gravity(0, 0);
    services_.analytics.logEvent(std::string("Puzzle Created ") + kPuzzle, "");
    // The piece table is only written to the log; the board is built from the level document in
    // build().
    if (const PieceTable* table = piece_table(services_.resources, kPuzzle)) {
        for (const PieceEntry& e : table->entries)
            log(kTag, fmt::format("{}: x {} y {} w {} h {}", e.name, e.x, e.y, e.w, e.h));
    }
    view().add<Background>(services_, Background::Kind::plain);
    board_ = &view().add<Group>();
    board_->name = "board";
    board_->set_position(0, 0);
    build();

    convert_ = &view().add<RectShape>(kConvertSize, kConvertSize);
    convert_->name = "convert";
    convert_->set_anchor(0.5f, 0.5f);
    convert_->set_position(0, 0);
    convert_->set_fill_colour({1, 1, 1, 1});
    // The square is black while pressed. A cancelled touch restores the white but converts
    // nothing, so only a completed tap writes to the database.
    convert_->on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::began) convert_->set_fill_colour({0, 0, 0, 1});
        if (e.phase == Phase::ended || e.phase == Phase::cancelled) {
            convert_->set_fill_colour({1, 1, 1, 1});
            if (e.phase == Phase::ended) convert();
        }
        return true;
    });

    SheetButton& back = constructFromSheet(
        services_, {.off = "button-back", .on = "button-back", .parent = &view(), .sc = 1.0f});
    back.name = "back";
    const Layout& l = services_.layout;
    back.set_position(l.W - back.width() - 10, l.H - back.height() - 10);
    back.set_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended)
            services_.director.animateTopTo(kPuzzleMenu, SceneParams{.bobject_index = position_});
        return true;
    });
    services_.bars.set_immersive();
}

// Each early return leaves level_ empty and no items in the lists, which is the state convert()
// checks for.
void OldConverterScene::build()
{
    const std::optional<std::filesystem::path> file = services_.resources.find(level_path(kPuzzle));
    if (!file) {
        problem_ = "no level document for puzzle " + std::string(kPuzzle);
        log(kTag, problem_);
        return;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const Layout& l = services_.layout;
    // The level's format decides the offset, so the document is read twice: once for its format.
    const auto first = old_puzzle::read_level(text.str(), "Ziroza", kPuzzle, 0, l.H, &problem_);
    // The first pass uses an offset of 0 and only its format is kept; the positions that count
    // come from the second pass.
    if (first) {
        const float offset = old_puzzle::level_offset(first->format, services_.device.isTall,
                                                      services_.device.is_iPad, l.H, l.H);
        level_ = old_puzzle::read_level(text.str(), "Ziroza", kPuzzle, offset, l.H, &problem_);
    }
    if (!level_) {
        log(kTag, problem_);
        return;
    }
    // All pictures are checked before the first node is made, so a missing one leaves an empty
    // board and not a half-built one. Solution elements are exempt because add_element() never
    // loads a picture for them.
    for (const old_puzzle::LevelElement& e : level_->elements) {
        if (!e.solution && !services_.resources.exists(e.source)) {
            problem_ = "the level names a missing picture: " + e.source;
            log(kTag, problem_);
            level_.reset();
            return;
        }
    }
    // The loop must take the elements by reference, as their addresses are kept in the items. The
    // order of pieces_ matters too: convert() looks up piece positions by index in this list.
    for (const old_puzzle::LevelElement& e : level_->elements) {
        Node& node = add_element(e);
        (e.piece ? pieces_ : others_).push_back({&node, &e});
    }
    // Until this wait ends the pieces stand at their level positions and have no touch listener,
    // so none can be dragged before the scatter begins.
    services_.engine.tweens.wait(view(), kOpening, [this] {
        services_.sound_controls.play_effect("break");
        for (Item& item : pieces_) {
            Node& node = *item.node;
            services_.engine.tweens.to(node, {.x = item.element->start.x, .y = item.element->start.y},
                                       {.time = kScatter, .ease = Ease::out_quart});
            node.on_touch([this, &node](const TouchEvent& e) { return drag(node, e); });
        }
    });
}

Node& OldConverterScene::add_element(const old_puzzle::LevelElement& e)
{
    // A solution element becomes an invisible 1 by 1 mark, which gives it a node with a position
    // and size like the others.
    if (e.solution) {
        auto& mark = board_->add<RectShape>(1, 1);
        mark.set_alpha(0);
        mark.set_position(e.at.x, e.at.y);
        return mark;
    }
    const PictureRef picture = services_.pictures.picture(e.source);
    // The shadow is recognised by its address, so e has to be the element inside level_; a copy
    // would be built as an ordinary piece.
    Node& node = level_->format == 3 && &e == level_->shadow() ? add_shadow(picture) : add_piece(picture);
    if (e.faint) {
        node.set_blend(Blend::multiply);
        node.set_alpha(0.8f);
    }
    node.set_position(e.at.x, e.at.y);
    return node;
}

Node& OldConverterScene::add_shadow(const PictureRef& picture)
{
    auto& shadow = board_->add<Picture>(picture);
    shadow.set_anchor(0, 0);
    shadow.set_blend(Blend::multiply);
    return shadow;
}

// The piece is a group of two copies of one picture: a black one at about a quarter opacity
// (64/255), moved by one unit, and the real one added after it. Format 1 places pieces by their
// centre, other formats by their top-left corner, so both copies take the anchor that fits the
// level's coordinates.
Node& OldConverterScene::add_piece(const PictureRef& picture)
{
    const bool corner = level_->format != 1;
    Group& group = board_->add<Group>();
    Picture& drop = group.add<Picture>(picture);
    drop.set_tint(0, 0, 0);
    drop.set_alpha(64 / 255.0f);
    drop.set_blend(Blend::multiply);
    Picture& image = group.add<Picture>(picture);
    for (Picture* p : {&drop, &image}) p->set_anchor(corner ? 0.0f : 0.5f, corner ? 0.0f : 0.5f);
    drop.set_position(1, 1);
    image.set_position(0, 0);
    return group;
}

// The piece moves by the finger's total travel since the touch began: with mark_.x at 100, a touch
// going from 30 to 50 puts it at 120. mark_ and dragging_ are shared by all pieces, so they
// describe one drag at a time.
bool OldConverterScene::drag(Node& piece, const TouchEvent& e)
{
    switch (e.phase) {
    case Phase::began:
        // A piece may be caught while still scattering; without the cancel its tween would go on
        // moving it under the finger.
        services_.engine.tweens.cancel(piece);
        piece.to_front();
        mark_ = {piece.x(), piece.y()};
        dragging_ = true;
        services_.engine.touch.set_focus(piece);
        break;
    case Phase::moved:
        if (dragging_)
            piece.set_position(mark_.x + e.position.x - e.start.x, mark_.y + e.position.y - e.start.y);
        break;
    case Phase::ended:
    case Phase::cancelled:
        if (dragging_) services_.engine.touch.release_focus();
        dragging_ = false;
        break;
    }
    return true;
}

bool OldConverterScene::convert()
{
    if (!level_) {
        log(kTag, "nothing to convert: " + problem_);
        return false;
    }
    // Sizes are keyed by picture source, so elements sharing a source share one entry and the last
    // one visited wins, with others_ visited after pieces_.
    std::map<std::string, old_puzzle::Size> sizes;
    for (const auto* list : {&pieces_, &others_})
        for (const Item& item : *list)
            sizes[item.element->source] = {item.node->width(), item.node->height()};
    const old_puzzle::PuzzleLayout layout = old_puzzle::layout_of(
        *level_, [&sizes](const std::string& source) { return sizes[source]; },
        [this](std::size_t i) {
            return old_puzzle::Point{pieces_[i].node->x(), pieces_[i].node->y()};
        });
    const std::string json = old_puzzle::layout_json(layout);
    // The puzzle scene opens its database with the same two paths, one looked up among the
    // resources and one beside the preference file.
    PuzzleDb db(services_.resources.find(kDatabase), services_.preference.file().parent_path() / "data.db");
    if (!db.insert(kPuzzle, json)) {
        log(kTag, "the layout of " + std::string(kPuzzle) + " was not stored");
        return false;
    }
    // Set only after a successful insert, so a failed conversion leaves the previous text in
    // place.
    stored_ = json;
    return true;
}

void OldConverterScene::go_back()
{
    // The back key leads home, the on-screen button to the puzzle menu.
    services_.director.animateTopTo(kHome, SceneParams{.bobject_index = position_});
}

void OldConverterScene::leaving()
{
    // The listeners capture this scene, and the list is the way to reach their nodes, so they are
    // removed before it is cleared.
    for (Item& item : pieces_) item.node->clear_touch_listeners();
    pieces_.clear();
    others_.clear();
}

void OldDifficultyScene::create(const std::any&)
{
    view().add<Background>(services_, Background::Kind::plain);
    view().add<DifficultyChooser>(services_);
    auto& close = view().add<Picture>(services_.pictures.picture("Assets/Interface/close.png"), 33, 34);
    close.name = "close";
    close.set_anchor(0.5f, 0.5f);
    close.set_position(services_.layout.W - 30, 25);
    close.on_touch([this](const TouchEvent&) {
        go_back();
        return true;
    });
}

void OldDifficultyScene::entered(const std::any&)
{
    // Cleared on each entry; otherwise a scene entered a second time could no longer be left.
    leaving_ = false;
}

void OldDifficultyScene::go_back()
{
    // Any phase of a touch leaves, but only once.
    if (leaving_) return;
    // Set before the transition is requested, so the later phases of the same touch return early.
    leaving_ = true;
    services_.director.animateBottomTo(kPuzzleMenu);
}

}  // namespace zr
