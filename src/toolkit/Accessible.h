// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

namespace tk {

// Adds `factory` to the ones Qt asks for the accessible reading of an
// object, unless it is there already (Qt would ask it twice).
void installAccessibleFactory(QAccessible::InterfaceFactory factory);

// Tells assistive technology (screen readers, through Qt's accessibility
// bridge) what Qt cannot guess of the toolkit's controls: a picture control
// is a graphic, named by its accessible name; a message box is an alert,
// read out when it opens. Installing twice does nothing more.
void installAccessibleRoles();

} // namespace tk
