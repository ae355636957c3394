#pragma once

#include <functional>
#include <utility>

namespace glimora {

// Holds back an observable object's change notifications while a batch of
// changes runs, so that observers hear once at its end rather than once per
// change. A batch inside a batch joins the outer one. GUI thread only.
class ChangeBatch {
public:
    // Whether a batch is running: the caller notes its change instead of
    // notifying.
    bool isOpen() const { return depth_ > 0; }
    void noteChange() { changed_ = true; }

    // Runs `changes`; when the outermost batch ends having noted a change,
    // calls `deliver` once.
    void run(const std::function<void()> &changes, const std::function<void()> &deliver)
    {
        struct Depth {
            int &depth;
            explicit Depth(int &value) : depth(value) { ++depth; }
            ~Depth() { --depth; }
        };
        {
            const Depth depth(depth_);
            changes();
        }
        if (depth_ == 0 && std::exchange(changed_, false))
            deliver();
    }

private:
    int depth_ = 0;
    bool changed_ = false;
};

} // namespace glimora
