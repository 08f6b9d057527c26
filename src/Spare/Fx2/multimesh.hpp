#pragma once

#include "Classes/services.hpp"
#include "platform/display/mesh.hpp"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace zr::spare {

// A picture cut into four quarters that bend like jelly: eleven lattice points (corners, edge middles, the
// centre and two points on the middle line) each move every quarter corner that lies on them, so the
// quarters stay joined however the lattice is pulled.
class Multimesh : public Group {
public:
    static constexpr int kPoints = 11;
    // The displacement (dx, dy) of points 1 to 11, in order.
    using Matrix = std::array<float, 2 * kPoints>;

    Multimesh(Services& services, const std::string& picture);
    ~Multimesh() override;

    // Moves lattice point k (1 to 11) by (dx, dy) from its rest place, as seen on screen.
    void setVertex(int k, float dx, float dy);
    // Where the first corner tied to point k stands, in its quarter's own units.
    Vec2 getVertex(int k) const;
    Matrix getCurrentMatrix() const;
    static Matrix getDefaultMatrix() { return {}; }
    // The matrix the last lattice tween was sent to, once there has been one.
    const std::optional<Matrix>& c_mx() const { return target_; }

    MeshNode& tl() const { return *quarters_[0]; }
    MeshNode& tr() const { return *quarters_[1]; }
    MeshNode& bl() const { return *quarters_[2]; }
    MeshNode& br() const { return *quarters_[3]; }
    // Half the picture's width and height.
    float half_width() const { return w_; }
    float half_height() const { return h_; }

private:
    friend TweenId fromtomatrix(Multimesh&, std::optional<Matrix>, std::optional<Ms>, Ms, Ease);
    struct Morph;

    Services& services_;
    float w_ = 0, h_ = 0;
    std::array<MeshNode*, 4> quarters_{};
    std::array<Vec2, kPoints> moved_{};
    std::optional<Matrix> target_;
    std::vector<std::unique_ptr<Morph>> morphs_;
};

// Moves the whole lattice to `target` (all zeros when absent) over `time` (1000 ms when absent), easing
// out elastically unless told otherwise. It starts from where the last lattice tween was headed, so a
// second tween sent mid-way carries on from the first one's goal. The tween belongs to the lattice.
TweenId fromtomatrix(Multimesh& lattice, std::optional<Multimesh::Matrix> target = std::nullopt,
                     std::optional<Ms> time = std::nullopt, Ms delay = 0ms, Ease ease = Ease::out_elastic);

}  // namespace zr::spare
