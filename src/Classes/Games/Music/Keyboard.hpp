#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <array>

namespace zr::music {

// One of the nine coloured keys: its picture, and over it a hidden layer of coloured spotlights that
// shows while the key sounds.
class Key : public Group {
public:
    Key(Services& services, int index);

    // Builds the spotlights once; glow before then shows an empty layer.
    void highlight();
    void glow();
    void dimm();
    // Lights the key for a moment after `delay` and reports it; returns the key's colour.
    std::string press(Ms delay = 0ms);

    int index() const { return index_; }
    bool glowing() const { return layer_->visible(); }
    Picture& picture() const { return *picture_; }
    Signal<int> onButtonPressed;

private:
    Services& services_;
    int index_;
    Group* layer_ = nullptr;
    Picture* picture_ = nullptr;
    bool lit_ = false;
};

// Three shelves of three keys each, seen in perspective: the keys grow from the top shelf to the bottom.
// Its origin is the centre of the top shelf.
class Keyboard : public Group {
public:
    explicit Keyboard(Services& services);

    // Keys by index, 1 first.
    const std::array<Key*, 9>& allButtons() const { return keys_; }
    Key& key(int index) const { return *keys_[static_cast<std::size_t>(index - 1)]; }

private:
    std::array<Key*, 9> keys_{};
};

}  // namespace zr::music
