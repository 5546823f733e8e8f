// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Keyboard.h"

#include "toolkit/Panel.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The frame around the box with the keyboard focus: a band in the colour
// that stands out from the board just outside the box, and a band in the
// other one just inside its edge, so that it shows on the board, on a
// closed box and on a light face alike. It lets clicks through to the box.
class FocusFrame : public QWidget {
public:
    // Width in pixels of each band. placeFrame sizes the frame one Band larger than the box on
    // every side, so the outer band lies just outside the box and the inner band just inside its
    // edge.
    static constexpr int Band = 3;

    explicit FocusFrame(tk::TPanel* board)
        : QWidget(board)
        , m_board(board)
    {
        setObjectName(QStringLiteral("focusFrame"));
        // Clicks go through the frame to the box under it, so the frame never takes a press.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor outer = contrastingColor(m_board->color());
        const QColor inner = outer == Qt::white ? QColor(Qt::black) : QColor(Qt::white);
        // Draws 2 * Band nested one-pixel rectangles, i from 0 to 5: the first three in the outer
        // colour, the next three in the other one. The -i - 1 keeps each outline inside the
        // widget, since a one-pixel pen on a rectangle covers one pixel more than its width.
        for (int i = 0; i < 2 * Band; ++i) {
            painter.setPen(i < Band ? outer : inner);
            painter.drawRect(rect().adjusted(i, i, -i - 1, -i - 1));
        }
    }

private:
    tk::TPanel* m_board;
};

} // namespace

KeyStep keyStep(int focused, int key, Qt::KeyboardModifiers modifiers)
{
    // A key with any modifier gives the default KeyStep, KeyAction::None.
    if (modifiers != Qt::NoModifier)
        return {};
    // For focused box 8: column 1, row 1. Up gives 8 - 6 = 2, Left gives 7, and on box 1 Left or
    // Up stays on 1.
    const int from = focused == 0 ? 1 : focused;
    const int column = (from - 1) % BoardColumns;
    const int row = (from - 1) / BoardColumns;
    switch (key) {
    case Qt::Key_S: return {KeyAction::SayScore, 0};
    case Qt::Key_Left: return {KeyAction::Move, column > 0 ? from - 1 : from};
    case Qt::Key_Right: return {KeyAction::Move, column < BoardColumns - 1 ? from + 1 : from};
    case Qt::Key_Up: return {KeyAction::Move, row > 0 ? from - BoardColumns : from};
    case Qt::Key_Down: return {KeyAction::Move, row < BoardRows - 1 ? from + BoardColumns : from};
    case Qt::Key_Home: return {KeyAction::Move, 1};
    case Qt::Key_End: return {KeyAction::Move, BoxCount};
    case Qt::Key_Space:
    case Qt::Key_Return: return {KeyAction::Open, from};
    default: return {};
    }
}

QColor contrastingColor(const QColor& color)
{
    // Turns an sRGB channel into linear light, for the relative luminance below.
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    const float luminance = 0.2126f * linear(color.redF()) + 0.7152f * linear(color.greenF())
        + 0.0722f * linear(color.blueF());
    const float againstWhite = 1.05f / (luminance + 0.05f);
    const float againstBlack = (luminance + 0.05f) / 0.05f;
    // For the board's navy, luminance is about 0.016, so white gives 16.0 to 1 against black's
    // 1.3, and white wins. A tie also goes to white.
    return againstWhite >= againstBlack ? QColor(Qt::white) : QColor(Qt::black);
}

BoardFocus::BoardFocus(tk::TPanel* board, const std::array<tk::TPanel*, BoxCount>& boxes)
    : QObject(board)
    , m_boxes(boxes)
    , m_frame(new FocusFrame(board))
{
    // Each box reports its FocusIn here, so focus that reaches a box by other means still moves
    // m_focused and the frame.
    for (tk::TPanel* box : m_boxes)
        box->installEventFilter(this);
}

void BoardFocus::focusBox(int n)
{
    // m_focused is set before setFocus, so when the box's FocusIn reaches the filter it finds the
    // box already current and does nothing.
    m_focused = n;
    m_boxes.at(n - 1)->setFocus(Qt::OtherFocusReason);
    placeFrame();
}

void BoardFocus::moveByKey(int n)
{
    m_frameWanted = true;
    focusBox(n);
}

void BoardFocus::newShowing()
{
    // Only the frame is reset; the focused box stays where it was.
    m_frameWanted = false;
    placeFrame();
}

void BoardFocus::placeFrame()
{
    if (!m_frameWanted || m_focused == 0) {
        m_frame->hide();
        return;
    }
    constexpr int band = FocusFrame::Band;
    m_frame->setGeometry(m_boxes.at(m_focused - 1)->geometry().adjusted(-band, -band, band, band));
    // Raised above the boxes so that the outer band is drawn over its neighbours.
    m_frame->raise();
    m_frame->show();
}

bool BoardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        auto* const box = std::find(m_boxes.begin(), m_boxes.end(), watched);
        const int n = box == m_boxes.end() ? 0 : int(box - m_boxes.begin()) + 1;
        if (n != 0 && n != m_focused) {
            m_focused = n;
            placeFrame();
        }
    }
    // Returning false lets the box handle the focus event as usual.
    return false;
}

} // namespace game
