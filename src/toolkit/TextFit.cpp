// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFit.h"

#include "Form.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <map>

namespace tk {

namespace {

// The window's inner margin: where the designs start their controls.
constexpr int Margin = 8;

bool isText(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) && !qobject_cast<const QLabel*>(w)->text().isEmpty();
}

bool sameRow(const QRect& a, const QRect& b)
{
    return a.top() < b.bottom() + 1 && b.top() < a.bottom() + 1;
}

// The visible controls directly on `container`, top to bottom, then left
// to right.
QList<QWidget*> controls(QWidget* container)
{
    QList<QWidget*> list;
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isHidden() && !w->isWindow())
            list.append(w);
    }
    std::stable_sort(list.begin(), list.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return list;
}

// The nearest control right of `w` on its row.
QWidget* rightNeighbour(const QWidget* w, const QList<QWidget*>& siblings)
{
    QWidget* nearest = nullptr;
    for (QWidget* s : siblings) {
        if (s != w && s->x() > w->x() && sameRow(s->geometry(), w->geometry())
            && (!nearest || s->x() < nearest->x()))
            nearest = s;
    }
    return nearest;
}

// What a label's text needs on one line.
int lineWidth(const QLabel* label)
{
    if (label->wordWrap()) {
        const QFontMetrics metrics(label->font());
        return metrics.horizontalAdvance(label->text()) + 2 * label->margin();
    }
    return label->sizeHint().width();
}

} // namespace

int buttonTextWidth(const QPushButton* button)
{
    QString text = button->text();
    text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    const QStyle* style = button->style();
    return QFontMetrics(button->font()).horizontalAdvance(text)
        + 2
        * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
           + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
}

namespace {

void widenButtons(const QList<QWidget*>& list)
{
    for (QWidget* w : list) {
        auto* button = qobject_cast<QPushButton*>(w);
        if (!button || buttonTextWidth(button) <= button->width())
            continue;
        const int width = buttonTextWidth(button);
        const int centre = button->geometry().center().x();
        button->setGeometry(centre - width / 2, button->y(), width, button->height());
    }
}

// Moves each column right as far as the text left of it needs.
void moveColumns(const QList<QWidget*>& list)
{
    std::map<int, int> shift; // by the column's left edge
    for (QWidget* w : list) {
        auto* label = qobject_cast<QLabel*>(w);
        if (!isText(label))
            continue;
        QWidget* next = rightNeighbour(label, list);
        if (!next)
            continue;
        const QFontMetrics metrics(label->font());
        const int needed = label->x() + lineWidth(label) - next->x();
        // Caption and number apart by a space at least, as the design has
        // them.
        const int gap = needed > 0 ? metrics.horizontalAdvance(QLatin1Char(' ')) : 0;
        shift[next->x()] = std::max(shift[next->x()], needed + gap);
    }
    QList<std::pair<QWidget*, int>> moves;
    for (QWidget* w : list) {
        const auto it = shift.find(w->x());
        if (it != shift.end() && it->second > 0)
            moves.append({w, it->second});
    }
    for (const auto& [w, by] : moves)
        w->move(w->x() + by, w->y());
}

int fitContainer(QWidget* container, int innerRight, TextGrowth growth);

// Lets a label too wide for its room wrap, or grows a panel with the
// texts on it; returns how much taller it has become.
int fitControl(QWidget* w, const QList<QWidget*>& list, int innerRight, TextGrowth growth)
{
    auto* label = qobject_cast<QLabel*>(w);
    if (!isText(label)) {
        if (qobject_cast<QLabel*>(w) || controls(w).isEmpty())
            return 0;
        const int grown =
            fitContainer(w, std::min(w->width() - Margin, innerRight - w->x()), growth);
        w->resize(w->width(), w->height() + grown);
        return grown;
    }
    const QWidget* next = rightNeighbour(label, list);
    const int room = (next ? next->x() : innerRight) - label->x();
    if (label->wordWrap()) {
        // Laid out wrapped, at its width: only its height follows the text.
        const int height = std::max(label->height(), label->heightForWidth(label->width()));
        const int grown = height - label->height();
        label->resize(label->width(), height);
        return grown;
    }
    const int width = lineWidth(label);
    if (width <= room || growth == TextGrowth::Fixed || !label->text().contains(QLatin1Char(' ')))
        return 0;
    label->setWordWrap(true);
    const int height = label->heightForWidth(room);
    const int grown = std::max(0, height - label->height());
    label->resize(room, std::max(height, label->height()));
    return grown;
}

// Fits the texts on `container`, whose controls may reach `innerRight`;
// returns how much taller its content has become.
int fitContainer(QWidget* container, int innerRight, TextGrowth growth)
{
    QList<QWidget*> list = controls(container);
    widenButtons(list);
    moveColumns(list);
    int total = 0;
    // Row by row: what grows on a row moves what lies below it down, once,
    // keeping the space the design left between them.
    for (qsizetype i = 0; i < list.size();) {
        const int top = list.at(i)->y();
        qsizetype end = i;
        int oldBottom = 0;
        int newBottom = 0;
        for (; end < list.size() && list.at(end)->y() == top; ++end) {
            QWidget* w = list.at(end);
            oldBottom = std::max(oldBottom, w->y() + w->height());
            fitControl(w, list, innerRight, growth);
            newBottom = std::max(newBottom, w->y() + w->height());
        }
        if (newBottom > oldBottom) {
            int shift = newBottom - oldBottom;
            if (end < list.size()) {
                const int next = list.at(end)->y();
                shift = std::max(0, newBottom + std::max(0, next - oldBottom) - next);
            }
            for (qsizetype j = end; j < list.size(); ++j)
                list.at(j)->move(list.at(j)->x(), list.at(j)->y() + shift);
            total += shift;
        }
        i = end;
    }
    return total;
}

} // namespace

void fitTexts(TForm& form, TextGrowth growth)
{
    QWidget* client = form.client();
    const int grown = fitContainer(client, client->width() - Margin, growth);
    if (grown > 0 && growth == TextGrowth::Taller)
        form.setClientSize(client->width(), client->height() + grown);
}

} // namespace tk
