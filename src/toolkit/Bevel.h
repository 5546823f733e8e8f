#pragma once

#include <QWidget>

namespace tk {

// An etched line along one edge of its rectangle: a one-pixel line of the
// shadow colour above (or left of) a one-pixel line of the highlight colour
// when lowered, so that it looks cut in, and the other way round when
// raised. It paints nothing else and lets clicks through to what lies
// beneath.
class Bevel : public QWidget {
    Q_OBJECT
public:
    enum class Shape { TopLine, BottomLine, LeftLine, RightLine };
    enum class Style { Lowered, Raised };

    explicit Bevel(QWidget* parent = nullptr);

    Shape shape() const { return m_shape; }
    void setShape(Shape shape);
    Style style() const { return m_style; }
    void setStyle(Style style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape m_shape = Shape::BottomLine;
    Style m_style = Style::Lowered;
};

} // namespace tk
