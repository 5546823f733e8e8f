#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPoint>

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
        ScreenCenter, // centred on the screen every time it is shown
        Designed,     // the frame's top-left corner at designedPos()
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
    // keep flowing meanwhile through a nested loop.
    void showModal();
    bool isShownModal() const { return m_modalLoop != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void place();

    QWidget* m_client;
    Border m_border = Border::Single;
    Position m_position = Position::ScreenCenter;
    QPoint m_designedPos;
    QPushButton* m_defaultButton = nullptr;
    bool m_enterBound = false;
    QEventLoop* m_modalLoop = nullptr;
};

} // namespace tk
