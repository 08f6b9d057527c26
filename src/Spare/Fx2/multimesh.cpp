#include "Spare/Fx2/multimesh.hpp"

#include <initializer_list>

namespace zr::spare {
namespace {

enum Quarter { kTl, kTr, kBl, kBr };

struct Tie {
    Quarter quarter;
    int vertex;  // of the quarter outline, from 1
};

// The quarter corners that lie on each lattice point, the first being the one `getVertex` reads.
const std::array<std::vector<Tie>, Multimesh::kPoints> kTies{{
    {{kTl, 4}},                                // top-left corner
    {{kTl, 2}, {kTr, 4}},                      // middle of the top edge
    {{kTr, 2}},                                // top-right corner
    {{kBl, 1}, {kTl, 5}},                      // middle of the left edge
    {{kBl, 3}, {kTl, 3}},                      // a quarter across, on the middle line
    {{kBl, 5}, {kTl, 1}, {kTr, 5}, {kBr, 1}},  // centre
    {{kTr, 3}, {kBr, 3}},                      // three quarters across, on the middle line
    {{kTr, 1}, {kBr, 5}},                      // middle of the right edge
    {{kBl, 2}},                                // bottom-left corner
    {{kBl, 4}, {kBr, 2}},                      // middle of the bottom edge
    {{kBr, 4}},                                // bottom-right corner
}};

// The upper quarters are the same outline turned half round, which is why their corners are numbered
// from the far side.
constexpr std::array<bool, 4> kFlipped{true, true, false, false};

// A five-corner strip over a quarter: the top edge has a middle corner, the bottom edge none.
std::array<Vec2, 5> outline(float w, float h)
{
    return {Vec2{0, 0}, Vec2{0, h}, Vec2{w / 2, 0}, Vec2{w, h}, Vec2{w, 0}};
}

}  // namespace

// One lattice tween's way from a matrix to another; the tween moves its progress from 0 to 1.
struct Multimesh::Morph : Tweenable {
    Multimesh& lattice;
    Matrix from{}, to{};
    TweenId tween;

    explicit Morph(Multimesh& l) : lattice(l) {}
    float get(Prop) const override { return 0; }
    void set(Prop, float p) override
    {
        for (int k = 0; k < kPoints; ++k) {
            const auto i = static_cast<std::size_t>(2 * k);
            lattice.setVertex(k + 1, from[i] + p * (to[i] - from[i]),
                              from[i + 1] + p * (to[i + 1] - from[i + 1]));
        }
    }
    Watch watch() const override { return lattice.watch(); }
};

Multimesh::Multimesh(Services& services, const std::string& picture) : services_(services)
{
    PictureRef image = services.pictures.picture(picture);
    w_ = image ? image->width() / 2 : 0;
    h_ = image ? image->height() / 2 : 0;
    const std::array<Vec2, 5> corners = outline(w_, h_);
    const std::array<Vec2, 4> centres{Vec2{w_ / 2, h_ / 2}, Vec2{1.5f * w_, h_ / 2}, Vec2{w_ / 2, 1.5f * h_},
                                      Vec2{1.5f * w_, 1.5f * h_}};
    constexpr std::array<const char*, 4> kNames{"tl", "tr", "bl", "br"};
    for (std::size_t q = 0; q < 4; ++q) {
        std::vector<Vec2> vertices, uvs;
        for (Vec2 c : corners) {
            const Vec2 local{c.x - w_ / 2, c.y - h_ / 2};
            const Vec2 on_picture = kFlipped[q] ? Vec2{centres[q].x - local.x, centres[q].y - local.y}
                                                : Vec2{centres[q].x + local.x, centres[q].y + local.y};
            vertices.push_back(local);
            uvs.push_back({w_ > 0 ? on_picture.x / (2 * w_) : 0, h_ > 0 ? on_picture.y / (2 * h_) : 0});
        }
        MeshNode& mesh = add<MeshNode>(image, std::move(vertices), std::move(uvs),
                                       std::vector<std::uint16_t>{0, 1, 2, 1, 2, 3, 2, 3, 4});
        mesh.name = kNames[q];
        mesh.set_position(centres[q].x, centres[q].y);
        if (kFlipped[q]) mesh.set_rotation(180);
        quarters_[q] = &mesh;
    }
}

Multimesh::~Multimesh() = default;

void Multimesh::setVertex(int k, float dx, float dy)
{
    if (k < 1 || k > kPoints) return;
    moved_[static_cast<std::size_t>(k - 1)] = {dx, dy};
    const std::array<Vec2, 5> corners = outline(w_, h_);
    for (const Tie& tie : kTies[static_cast<std::size_t>(k - 1)]) {
        const Vec2 rest = corners[static_cast<std::size_t>(tie.vertex - 1)];
        // A turned quarter sees the screen upside down, so the same move is the opposite one in its units.
        const float sign = kFlipped[tie.quarter] ? -1.0f : 1.0f;
        quarters_[tie.quarter]->set_vertex(static_cast<std::size_t>(tie.vertex - 1),
                                           {rest.x - w_ / 2 + sign * dx, rest.y - h_ / 2 + sign * dy});
    }
}

Vec2 Multimesh::getVertex(int k) const
{
    if (k < 1 || k > kPoints) return {};
    const Tie& first = kTies[static_cast<std::size_t>(k - 1)].front();
    return quarters_[first.quarter]->vertex(static_cast<std::size_t>(first.vertex - 1));
}

Multimesh::Matrix Multimesh::getCurrentMatrix() const
{
    Matrix m{};
    for (std::size_t k = 0; k < moved_.size(); ++k) m[2 * k] = moved_[k].x, m[2 * k + 1] = moved_[k].y;
    return m;
}

TweenId fromtomatrix(Multimesh& lattice, std::optional<Multimesh::Matrix> target, std::optional<Ms> time,
                     Ms delay, Ease ease)
{
    Tweens& tweens = lattice.services_.engine.tweens;
    // Ways whose tweens have ended are let go.
    std::erase_if(lattice.morphs_, [&](const auto& m) { return !tweens.running(m->tween); });
    auto morph = std::make_unique<Multimesh::Morph>(lattice);
    morph->from = lattice.target_.value_or(lattice.getCurrentMatrix());
    morph->to = target.value_or(Multimesh::getDefaultMatrix());
    lattice.target_ = morph->to;
    Multimesh::Morph& way = *morph;
    lattice.morphs_.push_back(std::move(morph));
    way.tween = tweens.to(way, {.more = {{Prop::custom_first, 1.0f}}},
                          {.time = time.value_or(1000ms), .delay = delay, .ease = ease});
    return way.tween;
}

}  // namespace zr::spare
