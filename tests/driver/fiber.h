#pragma once

#include <functional>
#include <vector>

#include <ucontext.h>

namespace zolt::test {

/// A second stack in the same thread. The program runs on one, so that a test can go on in a
/// straight line while the program waits inside a modal dialog.
class fiber {
public:
    explicit fiber(std::function<void()> body);

    /// From outside: runs the body until it yields or ends.
    void resume();

    /// From inside the body.
    void yield();

    bool finished() const { return finished_; }

private:
    static void enter();

    std::function<void()> body_;
    std::vector<char> stack_;
    ucontext_t inside_{};
    ucontext_t outside_{};
    const void* outer_stack_ = nullptr;
    std::size_t outer_stack_size_ = 0;
    bool finished_ = false;
};

} // namespace zolt::test
