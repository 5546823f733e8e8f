// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Access.h"

#include "game/Unit3.h"
#include "toolkit/Accessible.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Sleep.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QSet>

#include <limits>

namespace game {

namespace {

// Whether a screen reader hears a box's new name from its change event.
// Qt's bridge sends the new name with the event from Qt 6.8 (before, Orca
// rejects what it gets), and Orca then says the focused box as it opens:
// its face needs no announcement of its own.
constexpr bool NameChangesSpoken = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// The game window that `widget` belongs to, if it is one.
TfrmEasy* gameWindow(const QWidget* widget)
{
    return widget ? qobject_cast<TfrmEasy*>(widget->window()) : nullptr;
}

// The controls are recognised by their names, since a screen reader may ask
// for one while the window is still being built and its members are not
// all set yet; everything else is looked up when asked.
int boxNumberByName(const QWidget* widget)
{
    const QWidget* board = widget->parentWidget();
    if (!board || board->objectName() != QLatin1String("pnlEasy"))
        return 0;
    const QString name = widget->objectName();
    if (!name.startsWith(QLatin1String("Panel")))
        return 0;
    const int n = name.mid(5).toInt();
    return n >= 1 && n <= BoxCount ? n : 0;
}

// Tells the reader what happens on the board, as it happens: the face of
// each box opened ("12", or "Box 7: 12" when the box is not the one with the
// keyboard focus), the result of each turn with the points after it ("pair,
// 40 points", "no pair, 35 points"), a new deal. What happens within one
// handler is said as one message ("12, pair, 40 points"), once control is
// back in an event loop: the pause of a failed turn runs one, so the second
// face is heard while it shows and the result once the boxes have closed.
// The names and descriptions of the boxes change with their faces too; where
// a reader hears those changes (NameChangesSpoken) the focused box's face
// is left to them. It also keeps the last two faces opened, which the board's description
// gives: the second box of a failed turn closes again soon after it opened.
// Nothing it says or keeps outlives a deal.
class Narrator : public QObject {
public:
    explicit Narrator(TfrmEasy* form)
        : QObject(form)
        , m_form(form)
    {
        setObjectName(QStringLiteral("narrator"));
        for (int n = 1; n <= BoxCount; ++n)
            form->Image(n)->installEventFilter(this);
        connect(form, &TfrmEasy::dealing, this, &Narrator::dealing);
        connect(form, &TfrmEasy::dealt, this, &Narrator::dealt);
        connect(form, &TfrmEasy::turnEnded, this, &Narrator::turnEnded);
    }

    QString lastOpened() const
    {
        if (m_lastOpened.isEmpty())
            return {};
        return QStringLiteral("Last opened: ") + m_lastOpened.join(QStringLiteral(", then "));
    }

    void sayScore() { say(spokenScore()); }

    // Whether box n has been opened since the last deal began. A face can
    // be visible without that: while a deal gives the boxes their new faces
    // and shows them, before it hides the faces.
    bool openedThisGame(int n) const { return m_opened.contains(n); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShowToParent && event->type() != QEvent::HideToParent)
            return false;
        QObject* box = watched->parent();
        const int n = m_form->boxNumber(box);
        if (n == 0)
            return false;
        // A deal shows and hides faces: it shows the boxes, and with them
        // faces that were never hidden (those of a window's first deal),
        // then hides every face. Only a box shown outside a deal opens.
        const bool onBoard = !m_dealing && !m_form->Panel(n)->isHidden();
        if (event->type() == QEvent::ShowToParent && onBoard) {
            m_opened.insert(n);
            const QString face = QStringLiteral("Box %1: %2").arg(n).arg(m_form->Image(n)->tag());
            m_lastOpened.append(face);
            while (m_lastOpened.size() > 2)
                m_lastOpened.removeFirst();
            // The board's description changes without an event: a reader
            // would say it with every box opened, beside the announcement.
            const bool focused = m_form->focusedBox() == n;
            if (!focused)
                say(face);
            else if (!NameChangesSpoken || boardComplete())
                // The box that completes the board is said here too: the
                // end message takes the reader's attention right away, and
                // the box's new name then goes unheard.
                say(QString::number(m_form->Image(n)->tag()));
        }
        QAccessibleEvent name(box, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        QAccessibleEvent description(box, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
        return false;
    }

private:
    bool boardComplete() const
    {
        for (int k = 1; k <= BoxCount; ++k) {
            if (!m_form->Image(k)->visible())
                return false;
        }
        return true;
    }

    void dealing()
    {
        m_dealing = true;
        m_opened.clear();
        m_lastOpened.clear();
        m_pending.clear();
        tk::forgetAnnouncements(m_form->pnlScore);
    }

    void dealt()
    {
        m_dealing = false;
        QAccessibleEvent board(m_form->pnlEasy, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&board);
        say(QStringLiteral("New game"));
    }

    void turnEnded(int first, int second)
    {
        const bool pair = m_form->Image(first)->visible() && m_form->Image(second)->visible();
        say(QStringLiteral("%1, %2 points")
                .arg(pair ? QStringLiteral("pair") : QStringLiteral("no pair"))
                .arg(Points));
    }

    // Adds `part` to what is said next, once control is back in an event
    // loop.
    void say(const QString& part)
    {
        if (!tk::accessibilityListened())
            return;
        if (m_pending.isEmpty())
            QMetaObject::invokeMethod(this, &Narrator::flush, Qt::QueuedConnection);
        m_pending.append(part);
    }

    void flush()
    {
        const QString message = m_pending.join(QStringLiteral(", "));
        m_pending.clear();
        tk::announce(m_form->pnlScore, message);
    }

    TfrmEasy* m_form;
    bool m_dealing = false;
    QSet<int> m_opened;
    QStringList m_lastOpened;
    QStringList m_pending;
};

Narrator* narratorOf(const TfrmEasy* form)
{
    return dynamic_cast<Narrator*>(
        form->findChild<QObject*>(QStringLiteral("narrator"), Qt::FindDirectChildrenOnly));
}

// Box n: a button in a cell of the board's table.
class BoxAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    BoxAccessible(QWidget* panel, int n)
        : QAccessibleWidget(panel, QAccessible::Button)
        , m_n(n)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        const int numeral = shownNumeral();
        switch (t) {
        case QAccessible::Name:
            return numeral ? QStringLiteral("Box %1: %2").arg(m_n).arg(numeral)
                           : QStringLiteral("Box %1").arg(m_n);
        case QAccessible::Description:
            return numeral ? QStringLiteral("open") : QStringLiteral("closed");
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = widget()->hasFocus();
        return s;
    }

    // A box shows only its face; the picture control inside is no object
    // of its own for the reader.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString& action) override
    {
        TfrmEasy* form = gameWindow(widget());
        if (!form)
            return;
        if (action == pressAction()) {
            // Queued as the window system queues a click: the press returns
            // at once to the reader, and the box opens from the event loop,
            // in order with the player's other input (after a pause).
            tk::TPanel* panel = form->Panel(m_n);
            tk::postInput(panel, [panel] { panel->click(); });
        } else if (action == setFocusAction()) {
            // Moving the focus draws its frame: not during a pause.
            if (!tk::isSleeping()) {
                form->focusBox(m_n);
                return;
            }
            QPointer<TfrmEasy> game = form;
            tk::postInput(form, [game, n = m_n] {
                if (game)
                    game->focusBox(n);
            });
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space")};
        return {};
    }

    // Table cell.
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return (m_n - 1) % BoardColumns; }
    int rowIndex() const override { return (m_n - 1) / BoardColumns; }
    bool isSelected() const override { return false; }
    QAccessibleInterface* table() const override
    {
        return QAccessible::queryAccessibleInterface(widget()->parentWidget());
    }

private:
    // The numeral the box shows: its pair number while it is open, since
    // the faces of pair k show the numeral k; 0 while it is closed, and
    // while a deal has its face on view without the player having opened
    // it (Qt tells a reader the names of the boxes the deal shows).
    int shownNumeral() const
    {
        const TfrmEasy* form = gameWindow(widget());
        if (!form || widget()->isHidden())
            return 0;
        const tk::TImage* face = form->Image(m_n);
        const Narrator* narrator = narratorOf(form);
        if (!face || !face->visible() || !narrator || !narrator->openedThisGame(m_n))
            return 0;
        return face->tag();
    }

    int m_n;
};

// The board: a table of 6 columns and 5 rows whose cells are the boxes.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(QWidget* board)
        : QAccessibleWidget(board, QAccessible::Table)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QStringLiteral("Board");
        if (t == QAccessible::Description) {
            const TfrmEasy* form = gameWindow(widget());
            const Narrator* narrator = form ? narratorOf(form) : nullptr;
            return narrator ? narrator->lastOpened() : QString();
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return box(1) ? BoxCount : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(box(index + 1));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const TfrmEasy* form = gameWindow(widget());
        const int n = form && child ? form->boxNumber(child->object()) : 0;
        return n - 1;
    }

    // Table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= BoardRows || column < 0 || column >= BoardColumns)
            return nullptr;
        return child(row * BoardColumns + column);
    }
    int columnCount() const override { return BoardColumns; }
    int rowCount() const override { return BoardRows; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    tk::TPanel* box(int n) const
    {
        const TfrmEasy* form = gameWindow(widget());
        return form && n >= 1 && n <= BoxCount ? form->Panel(n) : nullptr;
    }
};

// The caption and the value label of each field of the score bar.
struct ScoreField {
    const char* caption;
    const char* value;
};
constexpr ScoreField ScoreFields[] = {
    {"lblScore", "lblScorePoints"},
    {"lblTime", "lblTimer"},
    {"lblTries", "lblTriesCount"},
};

// One field of the score bar, read as its caption and its value, "Points:
// 20"; its value is also its number.
class ScoreValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ScoreValueAccessible(QLabel* value, const char* caption)
        : QAccessibleWidget(value, QAccessible::StaticText)
        , m_caption(caption)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* caption =
            widget()->parentWidget()->findChild<QLabel*>(QLatin1String(m_caption));
        const QString shown = label()->text();
        return caption ? caption->text() + QLatin1Char(' ') + shown : shown;
    }

    QVariant currentValue() const override { return label()->text().toInt(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::numeric_limits<std::int32_t>::max(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const QLabel* label() const { return static_cast<const QLabel*>(widget()); }

    const char* m_caption;
};

// The score bar: a status bar holding the three fields, each read once,
// with its caption.
class ScoreBarAccessible : public QAccessibleWidget {
public:
    explicit ScoreBarAccessible(QWidget* bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QStringLiteral("Score");
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return value(0) ? std::size(ScoreFields) : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < int(std::size(ScoreFields)); ++i) {
            if (child && value(i) == child->object())
                return i;
        }
        return -1;
    }

private:
    QLabel* value(int index) const
    {
        if (index < 0 || index >= int(std::size(ScoreFields)))
            return nullptr;
        return widget()->findChild<QLabel*>(QLatin1String(ScoreFields[index].value),
                                            Qt::FindDirectChildrenOnly);
    }
};

QAccessibleInterface* gameWindowParts(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!gameWindow(widget))
        return nullptr;
    const QString name = widget->objectName();
    if (name == QLatin1String("pnlEasy"))
        return new BoardAccessible(widget);
    if (name == QLatin1String("pnlScore"))
        return new ScoreBarAccessible(widget);
    if (const int n = boxNumberByName(widget))
        return new BoxAccessible(widget, n);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        for (const ScoreField& field : ScoreFields) {
            if (name == QLatin1String(field.value))
                return new ScoreValueAccessible(label, field.caption);
        }
    }
    return nullptr;
}

} // namespace

void installAccess()
{
    tk::installAccessibleFactory(gameWindowParts);
}

QString spokenScore()
{
    const auto count = [](std::int32_t n, const char* one, const char* many) {
        return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
    };
    return QStringLiteral("%1, %2, %3")
        .arg(count(Points, "point", "points"), count(ElapsedSeconds, "second", "seconds"),
             count(Attempts, "attempt", "attempts"));
}

void narrate(TfrmEasy* form)
{
    new Narrator(form);
}

void sayScore(TfrmEasy* form)
{
    if (Narrator* narrator = narratorOf(form))
        narrator->sayScore();
}

} // namespace game
