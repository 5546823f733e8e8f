// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

namespace tk {

// The program's exception family: every error the toolkit raises for the
// program to report derives from this class.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tk
