// The reward character's twelve animations as key tables. Angles are degrees anticlockwise: a positive turn
// swings a leg forward, lifts the head's nose and drops the tail. Shifts are in the figure's units, up
// positive. Every track starts and ends at rest.
#include "recipes/character/voreda.hpp"

namespace zr::voreda {
namespace {

struct Span {
    double from, to;
};

// Hops: in each span she crouches, springs up `height`, hangs, lands and settles; the shadow shrinks while
// she is up.
std::vector<Track> hops(std::initializer_list<Span> spans, double height)
{
    Track body = shift("body", {});
    Track shadow = scale("ground", {});
    for (const Span& s : spans) {
        const auto at = [&](double part) { return s.from + (s.to - s.from) * part; };
        if (body.beats.empty() || body.beats.back().time < s.from) body.beats.push_back({s.from, 0, 0});
        if (shadow.beats.empty() || shadow.beats.back().time < s.from) shadow.beats.push_back({s.from, 1, 1});
        body.beats.insert(
            body.beats.end(),
            {{at(.2), 0, -8}, {at(.5), 0, height}, {at(.8), 0, 0}, {at(.9), 0, -5}, {s.to, 0, 0}});
        shadow.beats.insert(shadow.beats.end(),
                            {{at(.2), 1.04, 1.04}, {at(.5), .72, .72}, {at(.8), 1, 1}, {s.to, 1, 1}});
    }
    return {body, shadow};
}

std::vector<Track> joined(std::vector<Track> a, const std::vector<Track>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Move clapping()
{
    // Sitting up on her hind legs, front hooves held high, parting and meeting in front of her chest four
    // times.
    constexpr double kApart = 30, kMeet = 62, kFarApart = 92;
    std::vector<Beat> near{{0, 0}, {.35, kApart}}, far{{0, 0}, {.35, kFarApart}};
    for (int clap = 0; clap < 4; ++clap) {
        const double at = .5 + .3 * clap;
        near.insert(near.end(), {{at, kMeet}, {at + .15, kApart}});
        far.insert(far.end(), {{at, kMeet}, {at + .15, kFarApart}});
    }
    near.insert(near.end(), {{1.75, 20}, {2.1, 0}});
    far.insert(far.end(), {{1.75, 30}, {2.1, 0}});
    return {.name = "clapping",
            .duration = 2.1,
            .voice = .06,
            .tracks =
                {turn("body", {{0, 0}, {.35, 20}, {1.75, 20}, {2.1, 0}}),
                 shift("body", {{0, 0, 0}, {.35, -6, 18}, {1.75, -6, 18}, {2.1, 0, 0}}),
                 turn("near hind", {{0, 0}, {.35, -20}, {1.75, -20}, {2.1, 0}}),
                 turn("far hind", {{0, 0}, {.35, -20}, {1.75, -20}, {2.1, 0}}), turn("near fore", near),
                 turn("far fore", far),
                 turn("head",
                      {{0, 0}, {.35, -10}, {.5, -4}, {.8, -12}, {1.1, -4}, {1.4, -12}, {1.75, -6}, {2.1, 0}}),
                 turn("tail", {{0, 0}, {.5, -14}, {1.0, 6}, {1.5, -14}, {2.1, 0}})},
            .faces = {{0, "head"}, {.5, kLaughingHead}, {1.8, "head"}}};
}

Move dancing()
{
    // Sways side to side on the beat, stepping with alternate front hooves and swishing her tail.
    return {
        .name = "dancing",
        .duration = 2.4,
        .voice = .06,
        .tracks =
            {shift("body", {{0, 0, 0},
                            {.3, 12, 6},
                            {.6, 0, 0},
                            {.9, -12, 6},
                            {1.2, 0, 0},
                            {1.5, 12, 6},
                            {1.8, 0, 0},
                            {2.1, -12, 6},
                            {2.4, 0, 0}}),
             turn("body",
                  {{0, 0}, {.3, 6}, {.6, 0}, {.9, -6}, {1.2, 0}, {1.5, 6}, {1.8, 0}, {2.1, -6}, {2.4, 0}}),
             turn("near fore", {{0, 0}, {.3, 36}, {.6, 0}, {1.5, 36}, {1.8, 0}, {2.4, 0}}),
             turn("far fore", {{0, 0}, {.6, 0}, {.9, 36}, {1.2, 0}, {2.1, 36}, {2.4, 0}}),
             turn("near hind",
                  {{0, 0}, {.3, -6}, {.6, 0}, {.9, 6}, {1.2, 0}, {1.5, -6}, {1.8, 0}, {2.1, 6}, {2.4, 0}}),
             turn("far hind",
                  {{0, 0}, {.3, -6}, {.6, 0}, {.9, 6}, {1.2, 0}, {1.5, -6}, {1.8, 0}, {2.1, 6}, {2.4, 0}}),
             turn("head", {{0, 0}, {.3, -14}, {.9, 14}, {1.5, -14}, {2.1, 14}, {2.4, 0}}),
             turn("tail", {{0, 0}, {.3, -22}, {.9, 12}, {1.5, -22}, {2.1, 12}, {2.4, 0}}),
             turn("wing", {{0, 0}, {.6, 16}, {1.2, 0}, {1.8, 16}, {2.4, 0}})},
        .faces = {{0, "head"}, {.3, kLaughingHead}, {2.2, "head"}}};
}

Move hooray()
{
    // A big jump with her head thrown back, hooves flung out and wings up.
    return {
        .name = "hooray",
        .duration = 1.8,
        .voice = .3,
        .tracks = joined(
            hops({{0, 1.5}}, 70),
            {turn("body", {{0, 0}, {.3, -4}, {.75, 10}, {1.2, 0}, {1.8, 0}}),
             turn("head", {{0, 0}, {.3, -8}, {.75, 18}, {1.3, 4}, {1.8, 0}}),
             turn("near fore", {{0, 0}, {.3, -6}, {.75, 44}, {1.2, 0}, {1.8, 0}}),
             turn("far fore", {{0, 0}, {.3, -6}, {.75, 54}, {1.2, 0}, {1.8, 0}}),
             turn("near hind", {{0, 0}, {.3, 6}, {.75, -34}, {1.2, 0}, {1.8, 0}}),
             turn("far hind", {{0, 0}, {.3, 6}, {.75, -28}, {1.2, 0}, {1.8, 0}}),
             turn("tail", {{0, 0}, {.3, 10}, {.75, -30}, {1.2, 8}, {1.8, 0}}),
             turn("wing", {{0, 0}, {.45, 34}, {.6, 6}, {.75, 38}, {.9, 8}, {1.05, 34}, {1.4, 0}, {1.8, 0}})}),
        .faces = {{0, "head"}, {.45, kLaughingHead}, {1.6, "head"}}};
}

Move jumping_1()
{
    // A bouncy hop on the spot with all four legs tucked.
    return {.name = "jumping 1",
            .duration = 1.1,
            .voice = .2,
            .tracks = joined(hops({{0, 1.0}}, 48),
                             {turn("near fore", {{0, 0}, {.2, -4}, {.5, 34}, {.8, 0}, {1.1, 0}}),
                              turn("far fore", {{0, 0}, {.2, -4}, {.5, 40}, {.8, 0}, {1.1, 0}}),
                              turn("near hind", {{0, 0}, {.2, 4}, {.5, -26}, {.8, 0}, {1.1, 0}}),
                              turn("far hind", {{0, 0}, {.2, 4}, {.5, -22}, {.8, 0}, {1.1, 0}}),
                              turn("head", {{0, 0}, {.2, -6}, {.5, 8}, {.85, -4}, {1.1, 0}}),
                              turn("tail", {{0, 0}, {.2, 8}, {.5, -20}, {.85, 6}, {1.1, 0}}),
                              turn("wing", {{0, 0}, {.35, 24}, {.65, 0}, {1.1, 0}})})};
}

Move jumping_2()
{
    // Two hops: the first turns her round in the air to face the other way, the second turns her back.
    const auto legs = [](double lift, double land) {
        return std::vector<Beat>{{lift - .3, 0}, {lift - .05, -4}, {lift + .25, 30}, {land, 0}};
    };
    const auto both = [&](double sign) {
        std::vector<Beat> beats = legs(.3, .85);
        const std::vector<Beat> second = legs(1.4, 1.95);
        beats.insert(beats.end(), second.begin(), second.end());
        beats.push_back({2.2, 0});
        for (Beat& beat : beats) beat.a *= sign;
        return beats;
    };
    return {.name = "jumping 2",
            .duration = 2.2,
            .voice = .2,
            .tracks = joined(
                hops({{0, 1.1}, {1.1, 2.2}}, 56),
                {scale("root", {{0, 1, 1}, {.3, 1, 1}, {.6, -1, 1}, {1.4, -1, 1}, {1.7, 1, 1}, {2.2, 1, 1}}),
                 turn("near fore", both(1)), turn("far fore", both(1.1)), turn("near hind", both(-.8)),
                 turn("far hind", both(-.8)),
                 turn("tail",
                      {{0, 0}, {.25, 8}, {.55, -24}, {.9, 6}, {1.35, 8}, {1.65, -24}, {2.0, 6}, {2.2, 0}}),
                 turn("head", {{0, 0}, {.55, 12}, {.9, 0}, {1.65, 12}, {2.0, 0}, {2.2, 0}})}),
            .faces = {{0, "head"}, {.4, kLaughingHead}, {2.0, "head"}}};
}

}  // namespace

std::vector<Move> lively_moves()
{
    return {clapping(), dancing(), hooray(), jumping_1(), jumping_2()};
}

}  // namespace zr::voreda
