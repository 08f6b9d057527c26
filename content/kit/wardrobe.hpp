#pragma once

#include "kit/views.hpp"

// Clothes for the upright pony. Body pieces use its ground origin, head pieces the head's centre.
namespace zr::kit {

// A bodice, a bell skirt over a frilled petticoat, and a sash with a bow.
Drawing dress(const Tone& cloth, const Tone& trim);
// A short sleeve about the shoulder, for an arm that hangs straight down.
Drawing puff_sleeve(const Tone& cloth);
// Five gold points with pearls and a heart, resting on the origin.
Drawing tiara();
// Big round shades that cover both eyes.
Drawing sunglasses(const Tone& frame);
// A bag hanging by its handle from the origin.
Drawing handbag(const Tone& leather);
// A puffed white hat resting on the origin.
Drawing chef_hat();
// A frilled bib apron with a pocket.
Drawing apron(const Tone& cloth);
// A spoon held upright at the origin.
Drawing wooden_spoon();

// Whole outfits: a simple dress; a dress with tiara, sunglasses and bag; hat, apron and spoon.
Outfit day_outfit();
Outfit party_outfit();
Outfit chef_outfit();

}  // namespace zr::kit
