// No exception crosses the library's C boundary: each export runs its body through guarded(),
// which turns an exception (in practice std::bad_alloc, "out of memory") into the given code.
#pragma once

#include <exception>

namespace melodrix::librarybridge {

template <typename Body>
int guarded(int onException, Body&& body) noexcept
{
    try {
        return body();
    } catch (...) {
        return onException;
    }
}

} // namespace melodrix::librarybridge
