// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeferredIcon.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>
#include <optional>

namespace tk {

namespace {

// Every drawing or size question goes through icon(), so the first one runs make and all later
// ones reuse its result.
class DeferredIconEngine final : public QIconEngine {
public:
    // An engine and all its clones share one Source, so the picture is made at most once however
    // many copies the icon has.
    struct Source {
        std::function<QIcon()> make;
        std::optional<QIcon> made;
    };

    explicit DeferredIconEngine(std::shared_ptr<Source> source)
        : m_source(std::move(source))
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The pixmap is asked for at a device pixel ratio of 1.0.
        return icon().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    // Not null, without making it: what is made is never null.
    bool isNull() override { return false; }

    QString key() const override { return QStringLiteral("tk::DeferredIcon"); }

    QIconEngine* clone() const override { return new DeferredIconEngine(m_source); }

private:
    const QIcon& icon()
    {
        // An empty optional means not yet made; if make throws, nothing is kept and the next
        // question tries again.
        if (!m_source->made)
            m_source->made = m_source->make();
        return *m_source->made;
    }

    std::shared_ptr<Source> m_source;
};

} // namespace

QIcon deferredIcon(std::function<QIcon()> make)
{
    // The source starts with no icon made; make is only stored here, not called.
    auto source = std::make_shared<DeferredIconEngine::Source>();
    source->make = std::move(make);
    return QIcon(new DeferredIconEngine(std::move(source)));
}

} // namespace tk
