#pragma once
// Every export body runs inside guarded(): no exception crosses the C boundary, a failure
// becomes the export's failure value.

#include <utility>

namespace zonara::net {

template <class Result, class Body> Result guarded(Result onFailure, Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return onFailure;
    }
}

// For text exports whose failure value must itself be allocated: the fallback is built only
// when the body fails, and if even that fails the result is null (out of memory).
template <class Body, class Fallback>
char16_t* guardedText(Body&& body, Fallback&& fallback) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        try {
            return std::forward<Fallback>(fallback)();
        } catch (...) {
            return nullptr;
        }
    }
}

} // namespace zonara::net
