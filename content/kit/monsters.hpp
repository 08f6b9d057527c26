#pragma once

#include "kit/shapes.hpp"

#include <array>

// Five harmless blob monsters, each with its own outline and colour, standing on the origin.
namespace zr::kit {

enum class MonsterKind { jelly, fluff, sprout, bean, bun };
inline constexpr std::array kMonsters{MonsterKind::jelly, MonsterKind::fluff, MonsterKind::sprout,
                                      MonsterKind::bean, MonsterKind::bun};

// Room for any monster on its shadow.
inline constexpr Rect kMonsterBounds{-140, -245, 280, 265};

// The monster alone, without its shadow.
Drawing monster_figure(MonsterKind kind);
// A monster on its shadow.
Drawing monster(MonsterKind kind);

// The body alone and the face alone, each placed so that the face's centre is the origin: any face sits
// on any body.
inline constexpr Rect kMonsterBodyBounds{-140, -150, 280, 250};
inline constexpr Rect kMonsterFaceBounds{-75, -55, 150, 110};
Drawing monster_body(MonsterKind kind);
Drawing monster_face(MonsterKind kind);

}  // namespace zr::kit
