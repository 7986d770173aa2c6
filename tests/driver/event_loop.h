#pragma once

#include "driver/driver.h"
#include "driver/fiber.h"

#include <QEventLoop>

namespace zolt::test {

/// Delivers the program's events, on a stack of their own.
struct driver::event_loop {
    event_loop();
    ~event_loop();

    /// Has the code called as an event, and returns when things have come to rest.
    void run(std::function<void()> code);

private:
    void settle(int rounds, std::shared_ptr<bool> done);

    QEventLoop events_;
    fiber program_{[this] { events_.exec(); }};
};

} // namespace zolt::test
