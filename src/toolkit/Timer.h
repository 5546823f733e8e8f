#pragma once

#include <QObject>
#include <QTimer>

namespace tk {

// A periodic timer, 1000 ms unless set. Enabling a timer that already runs
// changes nothing (its ticks keep their phase); enabling a stopped one starts
// a fresh full interval. Ticks that fall due while the thread is busy arrive
// as one.
class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr);

    int interval() const { return m_timer.interval(); }
    void setInterval(int ms) { m_timer.setInterval(ms); }

    bool enabled() const { return m_timer.isActive(); }
    void setEnabled(bool on);

signals:
    void tick();

private:
    QTimer m_timer;
};

} // namespace tk
