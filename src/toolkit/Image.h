// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace tk {

// A picture control. Assigning a picture gives the control its own copy
// (QImage shares the pixels until either side writes, which nothing here
// does). Without stretching the picture is drawn unscaled from the top-left
// corner and clipped; with stretching it fills the control exactly, reduced
// or enlarged smoothly, each pixel of the control the average of the
// picture's pixels under it. A
// picture's device pixel ratio is honoured: one of 2 is drawn at half its
// pixel size, each pixel a device pixel on a screen of ratio 2.
// Clicks pass through to the control underneath.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    const QImage& picture() const;
    void setPicture(const QImage& picture);
    void clearPicture() { setPicture(QImage()); }
    // Gives the control a picture that `load` makes the first time it is
    // painted or read, for pictures that may never be needed, or not soon.
    void setPictureLoader(std::function<QImage()> load);

    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

    // Whether the control itself is shown, whatever its parents are.
    bool visible() const { return !isHidden(); }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Paints the control now, before returning.
    void repaintNow() { repaint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QImage m_picture;
    // The stretched picture as last drawn, at the control's size in device
    // pixels, and the picture it was made from.
    QImage m_stretched;
    qint64 m_stretchedFrom = 0;
    mutable std::function<QImage()> m_load; // empty once loaded
    bool m_stretch = false;
    int m_tag = 0;
};

} // namespace tk
