#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/text.hpp"

#include <array>
#include <vector>

namespace zr::spare {

// The lock gate: a product question with four answer buttons, built inside its parent. It reports
// `onComplete` (the right answer) or `onCancel` (its close button, a release on the dim area, or the back
// key) once, and holds an entry on the back-key stack until then. The dim area keeps every touch and tap
// from the screen beneath. The opener removes it with `clear`.
class ParentalGate : public Group {
public:
    explicit ParentalGate(Services& services);

    Signal<> onComplete;
    Signal<> onCancel;

    // Takes the listeners off and removes the gate's pictures; safe to call twice. Its back-key entry, if
    // still on the stack, is popped.
    void clear();

    int a() const { return a_; }
    int b() const { return b_; }
    int product() const { return a_ * b_; }
    const std::vector<int>& answers() const { return answers_; }
    bool busy() const { return busy_; }
    Group& button(int i) const { return *buttons_.at(static_cast<std::size_t>(i)); }
    Picture& close_button() const { return *close_; }
    Picture& lock_panel() const { return *lock_; }
    Node& dim() const { return *dim_; }

    // The four answers: the product of a and b, then distinct products of c (4 to 9) and d (c to 9), in an
    // order shuffled over all four places.
    static std::vector<int> draw_answers(Random& random, int a, int b);

private:
    void ask();
    void answer(int i);
    void leave(Ms wait);
    void finish_back_entry();

    Services& services_;
    Node* dim_ = nullptr;
    Group* panel_ = nullptr;
    Picture* lock_ = nullptr;
    Picture* close_ = nullptr;
    Text* question_ = nullptr;
    std::array<Group*, 4> buttons_{};
    std::array<Text*, 4> labels_{};
    std::array<Picture*, 4> errors_{};
    std::vector<int> answers_;
    int a_ = 0, b_ = 0;
    bool busy_ = false;
    bool leaving_ = false;
    bool back_entry_ = false;
    bool answered_ = false;
};

}  // namespace zr::spare
