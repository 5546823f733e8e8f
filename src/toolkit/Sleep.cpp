// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sleep.h"

#include "Clock.h"

namespace tk {

void Sleep(int ms)
{
    clock().sleep(ms);
}

} // namespace tk
