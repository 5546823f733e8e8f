#pragma once
// Interim stand-in with the agreed interface; the real player replaces it.
#include <QObject>
#include <QString>
namespace tk {
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject* parent = nullptr) : QObject(parent) {}
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& name) { m_fileName = name; }
    void open() {}
    void play() {}
    void stop() {}
    void rewind() {}
    void close() {}
private:
    QString m_fileName;
};
} // namespace tk
