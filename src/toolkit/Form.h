// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QDeadlineTimer>
#include <QMainWindow>
#include <QMargins>
#include <QPoint>
#include <QRect>

class QEventLoop;
class QPushButton;

namespace tk {

// A top-level window with a fixed client area below an optional menu bar.
// Controls are placed on client() at absolute positions.
class TForm : public QMainWindow {
    Q_OBJECT
public:
    enum class Border {
        Single,     // caption, system menu, minimise and close box; fixed size
        ToolWindow, // small caption with a close box only; fixed size
    };
    enum class Position {
        ScreenCenter, // the frame centred on the screen every time it is shown
        Designed,     // the frame's top-left corner at the designed point
    };

    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // The area below the menu bar that holds the controls.
    QWidget* client() const { return m_client; }
    void setClientSize(int width, int height);
    QSize clientSize() const;

    void setBorder(Border border);
    Border border() const { return m_border; }

    void setPosition(Position position, QPoint designed = {});
    Position position() const { return m_position; }

    void setColor(const QColor& color);
    QColor color() const;

    // The button that Enter and the keypad's Enter press wherever the focus
    // is in the form.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return m_defaultButton; }

    // Shows the form application-modal and returns when it closes; events
    // keep flowing meanwhile through a nested loop. `opener`, the window
    // whose command opens it, is the window it belongs to on the desktop
    // (it stays above it and is placed by it): not its owner.
    void showModal(TForm* opener = nullptr);

    // Where a frame of `frame`'s size and designed place goes on a screen
    // whose free area (less panels) is `area`: moved inside where it
    // would stick out, and with its top-left corner at the area's when it
    // is larger, so that the menu bar and the close box can be reached.
    static QPoint keptInside(const QRect& frame, const QRect& area);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint framePlace(const QMargins& frame) const;
    void place();
    bool settle();
    void paintHeldBack();
    void placed();

    QWidget* m_client;
    Border m_border = Border::Single;
    Position m_position = Position::ScreenCenter;
    QPoint m_designedPos;
    QPushButton* m_defaultButton = nullptr;
    bool m_enterBound = false;
    QEventLoop* m_modalLoop = nullptr;
    // Where the window stands in being placed, from its show on.
    enum class Placing {
        Done,
        AtFirstExposure, // shown, and the frame not yet drawn
        AwaitingFrame,   // exposed, the frame drawn but not yet said
        Moving,          // moved into its place, and not yet there
    };
    Placing m_placing = Placing::Done;
    QDeadlineTimer m_frameDeadline;
    QPoint m_wanted;           // where a moving window's client area goes
    bool m_seeThrough = false; // shown see-through until it stands in its place
};

// Whether a command given to `control` (a control of a form, or a menu
// entry of one) is carried out now: not while its form is disabled, as one
// that has closed is, nor while a modal window holds it back. The player
// cannot reach such a control; neither may a screen reader or another tool
// that presses it through the accessibility bus. A control of no form
// always is.
bool takesCommands(const QObject* control);

} // namespace tk
