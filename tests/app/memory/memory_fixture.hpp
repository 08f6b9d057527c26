/*
 * Starts an app with a fresh data directory for each memory test and gives the test its means to
 * open a level, tap boxes by touch and pick boxes by picture or state. A test calls open_level
 * before anything that uses scene() or board(), since both take the current scene to be the memory
 * game without checking. Taps run one engine step; longer waits are left to the test, except in
 * find_pair.
 */
#pragma once

#include "Classes/Memory/Memory.hpp"
#include "Scenes/Memory/memory.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

// A real app on the build's content, with the memory game open at a level, and a child's fingers.
struct MemoryTest : ::testing::Test {
    std::filesystem::path data = zr::testing::fresh_data_dir("memory_");
    std::unique_ptr<zr::App> app;

    void SetUp() override
    {
        using namespace std::chrono_literals;
        app = zr::testing::start_app(data, 1280, 720);
        app->engine.run_for(100ms);
    }

    void open_level(std::optional<int> level)
    {
        using namespace std::chrono_literals;
        // An open game is left for home first, so that the jump below enters the scene anew with
        // the new level.
        if (app->engine.scenes.current() == zr::kMemoryScene) {
            app->director.jumpToScene(app->director.home);
            app->engine.run_for(100ms);
        }
        app->director.jumpToScene(zr::kMemoryScene, zr::SceneParams{.level = level});
        app->engine.run_for(100ms);
        // A failure here returns from this function only; the calling test goes on.
        ASSERT_EQ(app->engine.scenes.current(), zr::kMemoryScene);
        // Reading the log empties it, so later checks see only sounds made after the opening.
        app->audio.heard();
    }
    zr::MemoryScene& scene() { return *static_cast<zr::MemoryScene*>(app->engine.scenes.current_scene()); }
    zr::Memory& board() { return *scene().board(); }

    void tap_at(zr::Vec2 p)
    {
        app->engine.touch.press(p);
        app->engine.touch.release(p);
        app->engine.step();
    }
    void tap(const zr::Node& node) { tap_at(node.screen_bounds().centre()); }

    std::vector<zr::MemoryBox*> shown_boxes()
    {
        std::vector<zr::MemoryBox*> out;
        // A slot is null once its box was matched in shuffle mode, and some levels keep one pair
        // invisible; both are left out.
        for (zr::MemoryBox* box : board().boxes())
            if (box && box->visible()) out.push_back(box);
        return out;
    }
    // Two boxes are twins when their data is equal. Without a twin the test fails, and the box
    // itself is returned only to have a valid reference.
    zr::MemoryBox& twin_of(const zr::MemoryBox& box)
    {
        for (zr::MemoryBox* other : board().boxes())
            if (other && other != &box && other->data == box.data) return *other;
        ADD_FAILURE() << "no twin for " << box.data;
        return const_cast<zr::MemoryBox&>(box);
    }
    // Falls back to the box itself when no other picture is shown, so a caller needs at least two
    // different pictures on the board.
    zr::MemoryBox& other_than(const zr::MemoryBox& box)
    {
        for (zr::MemoryBox* other : shown_boxes())
            if (other->data != box.data) return *other;
        return const_cast<zr::MemoryBox&>(box);
    }
    zr::MemoryBox& third(const zr::MemoryBox& a, const zr::MemoryBox& b)
    {
        for (zr::MemoryBox* other : shown_boxes())
            if (other->data != a.data && other->data != b.data) return *other;
        return const_cast<zr::MemoryBox&>(a);
    }
    // Opens the first closed shown box and its twin, then lets the judging end.
    void find_pair(zr::Ms settle = std::chrono::milliseconds(1600))
    {
        for (zr::MemoryBox* box : shown_boxes()) {
            if (!box->has_touch_listeners()) continue;
            tap(*box);
            tap(twin_of(*box));
            app->engine.run_for(settle);
            return;
        }
        ADD_FAILURE() << "no closed box left";
    }
    // Keyed by box and not by slot, because a shuffle changes the slot.
    std::map<const zr::MemoryBox*, zr::Vec2> positions()
    {
        std::map<const zr::MemoryBox*, zr::Vec2> out;
        for (const zr::MemoryBox* box : board().boxes())
            if (box) out[box] = box->position();
        return out;
    }
    int moved_since(const std::map<const zr::MemoryBox*, zr::Vec2>& before)
    {
        int moved = 0;
        // The stored pointers are followed here, so the map must not be used after its level has
        // been left.
        for (const auto& [box, at] : before)
            if (box->position() != at) ++moved;
        return moved;
    }
    // Each call empties the log, so a second call cannot find a sound that an earlier one has
    // already taken out.
    bool heard(const std::string& part)
    {
        for (const auto& h : app->audio.heard())
            if (h.file.find(part) != std::string::npos) return true;
        return false;
    }
};
