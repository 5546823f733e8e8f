#pragma once

#include <functional>

namespace tk {

// Blocks the calling thread for `ms` milliseconds: no event of the thread is
// handled meanwhile; what arrives waits in the queue.
void Sleep(int ms);

// Replaces what Sleep() does, for tests that must not wait; an empty
// function restores the real one. Returns the previous replacement.
using SleepFunction = std::function<void(int ms)>;
SleepFunction setSleepFunction(SleepFunction fn);

} // namespace tk
