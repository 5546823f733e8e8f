// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace tk {

// An etched line along the bottom edge of its rectangle: a one-pixel line of
// the shadow colour above a one-pixel line of the highlight colour, so that
// it looks cut in. It paints nothing else and lets clicks through to what
// lies beneath.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tk
