#pragma once

#include "kit/cast.hpp"
#include "kit/shapes.hpp"

#include <span>
#include <variant>

// Manes and tails for every view, as tables of pieces in paint order.
namespace zr::kit {

struct Piece;

// One lock; `colour` picks one of the pony's three hair tones (see kit::lock for the rest).
struct Lock {
    std::string_view spine;
    double width;
    int colour;
    double peak;
    int side;
    double root = .3;
};

// Four shrinking coils and a flicked tip, hanging from (x, y).
struct Ringlet {
    double x, y, scale, angle;
    int colour;
};

// One link of a braid: two short crossed locks.
struct Plait {
    double x, y, scale;
    double angle = -14;
};

// A bow or flower that holds the hair, in the pony's tie colour.
struct Tie {
    Drawing (*ornament)(const Tone&);
    double x, y, scale;
    double angle = 0;
};

// Pieces flipped to the other side of the head.
struct Mirrored {
    const Piece* pieces;
    std::size_t count;
};

struct Piece {
    std::variant<Lock, Ringlet, Plait, Tie, Mirrored> shape;

    constexpr Piece(Lock part) : shape(part) {}
    constexpr Piece(Ringlet part) : shape(part) {}
    constexpr Piece(Plait part) : shape(part) {}
    constexpr Piece(Tie part) : shape(part) {}
    constexpr Piece(Mirrored part) : shape(part) {}
};

using Pieces = std::span<const Piece>;

// A hair style in layers. The tail is measured from its root, the rest from the head's centre.
struct Mane {
    Pieces back;
    Pieces side;
    Pieces crown;
    Pieces forelock;
    Pieces tail;
};

// Paints a table of hair pieces in this pony's colours.
Drawing draw_hair(Pieces pieces, const Pony& pony);

// The side view's manes, which carry the tails of every view.
const Mane& side_mane(ManeStyle style);
// From the front; the tail is the side view's.
const Mane& front_mane(ManeStyle style);
// From behind: one layer, over the skull.
Pieces back_mane(ManeStyle style);

}  // namespace zr::kit
