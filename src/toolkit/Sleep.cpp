#include "Sleep.h"

#include <chrono>
#include <thread>
#include <utility>

namespace tk {

namespace {
SleepFunction& replacement()
{
    static SleepFunction fn;
    return fn;
}
} // namespace

void Sleep(int ms)
{
    if (const SleepFunction& fn = replacement())
        fn(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

SleepFunction setSleepFunction(SleepFunction fn)
{
    return std::exchange(replacement(), std::move(fn));
}

} // namespace tk
