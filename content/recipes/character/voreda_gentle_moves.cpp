// The reward character's quieter animations: singing, giggling, thanking, nodding, greeting and wondering.
#include "recipes/character/voreda.hpp"

namespace zr::voreda {

namespace {

// Builds seven animations as tables of timed keys and joins them to the lively ones. Each function
// returns one Move whose tracks set out from zero and come back to zero. gentle_moves lists the
// seven, and moves appends them to the lively list once and shares the result. Within a move a
// bone may have only one track of each motion, because the skeleton writer stores tracks by bone
// and motion and a second would replace the first.
Move singing()
{
    // Head up and swaying to her song, one front hoof beating time.
    return {.name = "singing",
            .duration = 2.8,
            .voice = .06,
            .tracks = {turn("head", {{0, 0}, {.35, 14}, {.9, 4}, {1.4, 16}, {1.9, 4}, {2.4, 14}, {2.8, 0}}),
                       turn("body", {{0, 0}, {.35, 5}, {.9, 2}, {1.4, 6}, {1.9, 2}, {2.4, 5}, {2.8, 0}}),
                       shift("body", {{0, 0, 0}, {.35, 0, 5}, {2.4, 0, 5}, {2.8, 0, 0}}),
                       turn("near hind", {{0, 0}, {.35, -5}, {2.4, -5}, {2.8, 0}}),
                       turn("far hind", {{0, 0}, {.35, -5}, {2.4, -5}, {2.8, 0}}),
                       turn("near fore", {{0, 0},
                                          {.35, 40},
                                          {.65, 26},
                                          {.9, 40},
                                          {1.15, 26},
                                          {1.4, 40},
                                          {1.65, 26},
                                          {1.9, 40},
                                          {2.15, 26},
                                          {2.4, 36},
                                          {2.8, 0}}),
                       turn("tail", {{0, 0}, {.7, -16}, {1.4, 6}, {2.1, -16}, {2.8, 0}}),
                       turn("wing", {{0, 0}, {.7, 10}, {1.4, 0}, {2.1, 10}, {2.8, 0}})},
            .faces = {{0, "head"}, {.3, kLaughingHead}, {2.6, "head"}}};
}

Move smilling()
{
    // A giggle: eyes squeezed happy, head and body shaking in quick little bounces.
    return {.name = "smilling",
            .duration = 1.2,
            .voice = .04,
            .tracks = {turn("head",
                            {{0, 0}, {.15, 12}, {.3, 2}, {.45, 13}, {.6, 2}, {.75, 13}, {.9, 2}, {1.2, 0}}),
                       shift("body", {{0, 0, 0},
                                      {.15, 0, 8},
                                      {.3, 0, 0},
                                      {.45, 0, 8},
                                      {.6, 0, 0},
                                      {.75, 0, 8},
                                      {.9, 0, 0},
                                      {1.2, 0, 0}}),
                       turn("body", {{0, 0}, {.3, 3}, {.9, 3}, {1.2, 0}}),
                       turn("tail", {{0, 0}, {.2, -18}, {.4, 4}, {.6, -18}, {.8, 4}, {1.2, 0}}),
                       turn("far fore", {{0, 0}, {.3, 30}, {.9, 30}, {1.2, 0}}),
                       turn("wing", {{0, 0}, {.15, 14}, {.3, 0}, {.45, 14}, {.6, 0}, {.75, 14}, {.9, 0}})},
            .faces = {{0, "head"}, {.08, kLaughingHead}, {1.05, "head"}}};
}

// Equal values at .5 and 1.1 hold the bow for .6 seconds. Body and head then swing past rest at
// 1.5, by 2 and 8 degrees, and settle at 2.0. In the body's shift, 4, -10 means 4 across and 10
// down.
Move thank_you()
{
    // A bow: nose and chest dip low with a front hoof forward, then up again with a smile.
    return {.name = "thank you",
            .duration = 2.0,
            .voice = .1,
            .tracks = {turn("body", {{0, 0}, {.5, -10}, {1.1, -10}, {1.5, 2}, {2.0, 0}}),
                       shift("body", {{0, 0, 0}, {.5, 4, -10}, {1.1, 4, -10}, {1.5, 0, 2}, {2.0, 0, 0}}),
                       turn("head", {{0, 0}, {.5, -18}, {1.1, -18}, {1.5, 8}, {2.0, 0}}),
                       turn("near fore", {{0, 0}, {.5, 30}, {1.1, 30}, {1.5, 0}, {2.0, 0}}),
                       turn("far fore", {{0, 0}, {.5, 10}, {1.1, 10}, {1.5, 0}, {2.0, 0}}),
                       turn("near hind", {{0, 0}, {.5, -8}, {1.1, -8}, {1.5, 0}, {2.0, 0}}),
                       turn("far hind", {{0, 0}, {.5, -8}, {1.1, -8}, {1.5, 0}, {2.0, 0}}),
                       turn("tail", {{0, 0}, {.5, -18}, {1.1, -12}, {1.6, 6}, {2.0, 0}})},
            .faces = {{0, "head"}, {.4, kSmileHead}, {1.3, kLaughingHead}, {1.9, "head"}}};
}

// The body sinks by 3 on the same beats as the head's dips, .15 and .45, so retime them together.
// With no faces given, the skeleton writer leaves out the face track.
Move yes_1()
{
    // Two quick nods.
    return {
        .name = "yes1",
        .duration = 0.9,
        .voice = .04,
        .tracks = {turn("head", {{0, 0}, {.15, -14}, {.3, 4}, {.45, -14}, {.6, 4}, {.9, 0}}),
                   shift("body", {{0, 0, 0}, {.15, 0, -3}, {.3, 0, 0}, {.45, 0, -3}, {.6, 0, 0}, {.9, 0, 0}}),
                   turn("tail", {{0, 0}, {.3, -12}, {.6, 2}, {.9, 0}})}};
}

// The hoof is highest at .25 and lands at .4, and the other tracks follow that landing: at .4 the
// body is lowest and the head, wing and tail are at their furthest. Moving the stamp means moving
// all of these.
Move yes_2()
{
    // An eager "yes!": a stamp of a front hoof with her head tossed up.
    return {.name = "yes 2",
            .duration = 1.0,
            .voice = .04,
            .tracks = {turn("near fore", {{0, 0}, {.25, 40}, {.4, 0}, {1.0, 0}}),
                       turn("head", {{0, 0}, {.25, -6}, {.4, 16}, {.7, 6}, {1.0, 0}}),
                       turn("body", {{0, 0}, {.25, 4}, {.4, -2}, {.7, 2}, {1.0, 0}}),
                       shift("body", {{0, 0, 0}, {.25, 0, 4}, {.4, 0, -2}, {.6, 0, 0}, {1.0, 0, 0}}),
                       turn("tail", {{0, 0}, {.4, -24}, {.7, 4}, {1.0, 0}}),
                       turn("wing", {{0, 0}, {.4, 22}, {.7, 0}, {1.0, 0}})},
            .faces = {{0, "head"}, {.35, kLaughingHead}, {.9, "head"}}};
}

// Between .35 and 1.6 only the waving leg and the tail move; the other tracks repeat their values
// to hold the pose. The hind legs turn by -12 on the same keys as the body's 12, so change these
// together.
Move hello()
{
    // A wave of a front hoof held high, head tilted to the child.
    return {.name = "hello",
            .duration = 2.0,
            .voice = .1,
            .tracks = {
                turn("body", {{0, 0}, {.35, 12}, {1.6, 12}, {2.0, 0}}),
                shift("body", {{0, 0, 0}, {.35, -3, 8}, {1.6, -3, 8}, {2.0, 0, 0}}),
                turn("near hind", {{0, 0}, {.35, -12}, {1.6, -12}, {2.0, 0}}),
                turn("far hind", {{0, 0}, {.35, -12}, {1.6, -12}, {2.0, 0}}),
                turn("far fore", {{0, 0}, {.35, 14}, {1.6, 14}, {2.0, 0}}),
                turn("near fore",
                     {{0, 0}, {.35, 84}, {.6, 104}, {.85, 82}, {1.1, 104}, {1.35, 82}, {1.6, 90}, {2.0, 0}}),
                turn("head", {{0, 0}, {.35, -8}, {1.6, -8}, {2.0, 0}}),
                turn("tail", {{0, 0}, {.6, -14}, {1.2, 4}, {1.6, -10}, {2.0, 0}})}};
}

// The second zero key of the near fore leg, at .6, keeps the hoof still until then; without it the
// leg would start rising at once towards 28 at .75. Both taps fall while the head is held.
Move hmm()
{
    // Wondering: head tipped and held, a hoof tapping twice.
    return {
        .name = "hmm",
        .duration = 2.0,
        .voice = .15,
        .tracks = {turn("head", {{0, 0}, {.4, 18}, {1.0, 14}, {1.6, 18}, {2.0, 0}}),
                   shift("head", {{0, 0, 0}, {.4, -4, 3}, {1.6, -4, 3}, {2.0, 0, 0}}),
                   turn("body", {{0, 0}, {.4, 4}, {1.6, 4}, {2.0, 0}}),
                   turn("near fore", {{0, 0}, {.6, 0}, {.75, 28}, {.9, 0}, {1.05, 28}, {1.2, 0}, {2.0, 0}}),
                   turn("tail", {{0, 0}, {.8, -10}, {1.6, 4}, {2.0, 0}})},
        .faces = {{0, "head"}, {.3, kSmileHead}, {1.8, "head"}}};
}

}  // namespace

// A new move has to be listed here to reach the skeleton, under a name of its own, since
// animations are stored by name. Names are views, so they must point to text that outlives the
// table, as literals do.
std::vector<Move> gentle_moves()
{
    return {singing(), smilling(), thank_you(), yes_1(), yes_2(), hello(), hmm()};
}

const std::vector<Move>& moves()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Move> all = [] {
        std::vector<Move> list = lively_moves();
        // The temporary list lives until the loop ends, so its moves can be moved out rather than
        // copied with all their keys.
        for (Move& move : gentle_moves()) list.push_back(std::move(move));
        return list;
    }();
    return all;
}

}  // namespace zr::voreda
