// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace tk {

// A plain coloured panel with an optional one-pixel line border and, inside
// it, an outer and an inner one-pixel bevel (a raised outer one and no inner
// one unless set). With parentColor on, it takes the colour of the Panel it
// sits on whenever that one changes. A press and release of the left button
// on it emits clicked().
class TPanel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { None, Lowered, Raised };

    explicit TPanel(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    bool parentColor() const { return m_parentColor; }
    void setParentColor(bool on);

    bool singleBorder() const { return m_singleBorder; }
    void setSingleBorder(bool on);

    Bevel bevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(Bevel bevel);
    Bevel bevelInner() const { return m_bevelInner; }
    void setBevelInner(Bevel bevel);

    // Where the client area starts: inside the line border, if any.
    int borderWidth() const { return m_singleBorder ? 1 : 0; }

    // Acts as a click of the left button on the panel: emits clicked(), so
    // that a key or an assistive tool reaches exactly the handler a click
    // reaches; and, as a click, only on a panel that can be clicked: shown,
    // enabled, in a form that takes commands.
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_color;
    bool m_parentColor = false;
    bool m_singleBorder = false;
    Bevel m_bevelOuter = Bevel::Raised;
    Bevel m_bevelInner = Bevel::None;
    bool m_pressed = false;
};

} // namespace tk
