#pragma once

#include <string_view>
#include <utility>
#include <vector>

// The reward character: a winged unicorn who rises from the bottom of the screen and celebrates. Her
// figure, her moves and her voice are separate tables, and the figure's file ties them together.
namespace zr::voreda {

inline constexpr std::string_view kFolder = "Assets/Character";
inline constexpr std::string_view kName = "VOREDA";

// What a track moves: a bone's turn (degrees, anticlockwise), its shift (up is positive) or its scale.
enum class Motion { turn, shift, scale };

// One key of a track; `b` is the second value of a shift or a scale.
struct Beat {
    double time;
    double a;
    double b = 0;
};

struct Track {
    std::string_view bone;
    Motion motion;
    std::vector<Beat> beats;
};

// A change of face: from `time` the head slot shows `head` (the happy face is "head").
struct Face {
    double time;
    std::string_view head;
};

// One animation. Each starts and ends at rest, so that a second play follows the first without a jump; its
// sound starts at `voice`.
struct Move {
    std::string_view name;
    double duration;
    double voice;
    std::vector<Track> tracks;
    std::vector<Face> faces;
};

inline Track turn(std::string_view bone, std::vector<Beat> beats)
{
    return {bone, Motion::turn, std::move(beats)};
}
inline Track shift(std::string_view bone, std::vector<Beat> beats)
{
    return {bone, Motion::shift, std::move(beats)};
}
inline Track scale(std::string_view bone, std::vector<Beat> beats)
{
    return {bone, Motion::scale, std::move(beats)};
}

// Clapping, dancing, hooray and the two jumps; then singing, giggling, thanks, the two yeses, hello, hmm.
std::vector<Move> lively_moves();
std::vector<Move> gentle_moves();
const std::vector<Move>& moves();

// The faces that moves may swap to, beside the happy one.
inline constexpr std::string_view kLaughingHead = "head laughing";
inline constexpr std::string_view kSmileHead = "head smile";

}  // namespace zr::voreda
