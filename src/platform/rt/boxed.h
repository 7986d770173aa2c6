#pragma once

#include <memory>

namespace zolt {

/// A value kept on the heap, so that a record can hold one of its own type. It never changes, so
/// copies share it; they compare by value. A box made without a value may only be assigned to.
template <class T>
class boxed {
public:
    boxed() = default;
    boxed(T value) : value_(std::make_shared<const T>(std::move(value))) {}

    const T& operator*() const { return *value_; }
    const T* operator->() const { return value_.get(); }

    friend bool operator==(const boxed& a, const boxed& b) {
        return a.value_ == b.value_ || *a == *b;
    }

private:
    std::shared_ptr<const T> value_;
};

} // namespace zolt
