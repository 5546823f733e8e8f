#include "Sleep.h"

#include "Clock.h"

namespace tk {

void Sleep(int ms)
{
    clock().sleep(ms);
}

} // namespace tk
