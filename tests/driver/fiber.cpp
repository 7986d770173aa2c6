#include "driver/fiber.h"

#include "platform/rt/stack.h"

// The address sanitizer must be told of each change of stack. Without it these are null.
extern "C" {
[[gnu::weak]] void __sanitizer_start_switch_fiber(void** saved, const void* stack,
                                                  std::size_t size);
[[gnu::weak]] void __sanitizer_finish_switch_fiber(void* saved, const void** old_stack,
                                                   std::size_t* old_size);
}

namespace zolt::test {
namespace {

// As much as the main thread has.
constexpr std::size_t stack_size = 8 << 20;

fiber* resumed = nullptr;

void leaving(void** saved, const void* stack, std::size_t size) {
    if (__sanitizer_start_switch_fiber)
        __sanitizer_start_switch_fiber(saved, stack, size);
}

void arrived(void* saved, const void** old_stack, std::size_t* old_size) {
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(saved, old_stack, old_size);
}

} // namespace

fiber::fiber(std::function<void()> body) : body_(std::move(body)), stack_(stack_size) {
    getcontext(&inside_);
    inside_.uc_stack = {.ss_sp = stack_.data(), .ss_flags = 0, .ss_size = stack_.size()};
    inside_.uc_link = &outside_;
    makecontext(&inside_, enter, 0);
    // Or the sanitizer would forget what it knows of the stack at every switch.
    inside_.uc_stack = {};
}

void fiber::resume() {
    resumed = this;
    // Until the body yields or ends, and this switch comes back.
    const rt_running_stack inside(stack_.data());
    void* saved = nullptr;
    leaving(&saved, stack_.data(), stack_.size());
    swapcontext(&outside_, &inside_);
    arrived(saved, nullptr, nullptr);
}

void fiber::yield() {
    void* saved = nullptr;
    leaving(&saved, outer_stack_, outer_stack_size_);
    swapcontext(&inside_, &outside_);
    arrived(saved, &outer_stack_, &outer_stack_size_);
}

void fiber::enter() {
    fiber& self = *resumed;
    arrived(nullptr, &self.outer_stack_, &self.outer_stack_size_);
    self.body_();
    self.finished_ = true;
    leaving(nullptr, self.outer_stack_, self.outer_stack_size_);
}

} // namespace zolt::test
