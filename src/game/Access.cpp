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
#include <QLocale>

#include <limits>
#include <utility>

namespace game {

namespace {

// Whether a screen reader hears a box's new name from its change event.
// Qt's bridge sends the new name with the event from Qt 6.8 (before, Orca
// rejects what it gets), and Orca then says the focused box as it opens:
// its face needs no announcement of its own.
constexpr bool NameChangesSpoken = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// A box as a screen reader names it, closed ("Box 7") and open ("Box 7: 12").
QString boxName(int n)
{
    //: A box as a screen reader names it: %1 is its place, 1 to 30
    return Access::tr("Box %L1").arg(n);
}

QString boxFace(int n, int numeral)
{
    //: An open box as a screen reader names it: %1 is its place, %2 the numeral it shows
    return Access::tr("Box %L1: %L2").arg(n).arg(numeral);
}

// The game window that `widget` belongs to, if it is one.
TfrmEasy* gameWindow(const QWidget* widget)
{
    return widget ? qobject_cast<TfrmEasy*>(widget->window()) : nullptr;
}

// Box n: a button in a cell of the board's table.
class BoxAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    BoxAccessible(QWidget* panel, int n, Access* access)
        : QAccessibleWidget(panel, QAccessible::Button)
        , m_n(n)
        , m_access(access)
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
        case QAccessible::Name: return numeral ? boxFace(m_n, numeral) : boxName(m_n);
        case QAccessible::Description:
            if (numeral)
                //: Said of a box: it shows its face
                return Access::tr("open", "a box");
            //: Said of a box: it hides its face
            return Access::tr("closed", "a box");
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
        if (!m_access)
            return;
        TfrmEasy* form = m_access->form();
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
            //: The key that opens a box, as a screen reader names it
            return {Access::tr("Space", "the key")};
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
        if (!m_access || widget()->isHidden())
            return 0;
        const tk::TImage* face = m_access->form()->Image(m_n);
        if (!face->visible() || !m_access->openedThisGame(m_n))
            return 0;
        return face->tag();
    }

    int m_n;
    QPointer<Access> m_access;
};

// The board: a table of 6 columns and 5 rows whose cells are the boxes.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    BoardAccessible(QWidget* board, Access* access)
        : QAccessibleWidget(board, QAccessible::Table)
        , m_access(access)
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
            //: The screen reader's name of the 30 boxes together (a table)
            return Access::tr("Board");
        if (t == QAccessible::Description)
            return m_access ? m_access->lastOpened() : QString();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return m_access ? BoxCount : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(box(index + 1));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int n = m_access && child ? m_access->form()->boxNumber(child->object()) : 0;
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
        return m_access && n >= 1 && n <= BoxCount ? m_access->form()->Panel(n) : nullptr;
    }

    QPointer<Access> m_access;
};

// One field of the score bar, read as its caption and its value, "Points:
// 20"; its value is also its number.
class ScoreValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ScoreValueAccessible(QLabel* value, QLabel* caption)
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
        const QString shown = label()->text();
        //: A field of the score bar as a screen reader reads it: its caption
        //: ("Points:"), then its number
        return m_caption ? Access::tr("%1 %2", "score field").arg(m_caption->text(), shown) : shown;
    }

    QVariant currentValue() const override { return label()->text().toInt(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::numeric_limits<std::int32_t>::max(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const QLabel* label() const { return static_cast<const QLabel*>(widget()); }

    QPointer<QLabel> m_caption;
};

// The score bar: a status bar holding the three fields, each read once,
// with its caption.
class ScoreBarAccessible : public QAccessibleWidget {
public:
    ScoreBarAccessible(QWidget* bar, Access* access)
        : QAccessibleWidget(bar, QAccessible::StatusBar)
        , m_access(access)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            //: The screen reader's name of the score bar
            return Access::tr("Score");
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return value(0) ? FieldCount : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < FieldCount; ++i) {
            if (child && value(i) == child->object())
                return i;
        }
        return -1;
    }

private:
    static constexpr int FieldCount = Access::ScoreFieldCount;

    QLabel* value(int index) const
    {
        if (!m_access || index < 0 || index >= FieldCount)
            return nullptr;
        return m_access->scoreFields().at(index).value;
    }

    QPointer<Access> m_access;
};

QAccessibleInterface* gameWindowParts(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    const TfrmEasy* form = gameWindow(widget);
    Access* access = form ? form->access() : nullptr;
    return access ? access->readingOf(widget) : nullptr;
}

} // namespace

void installAccess()
{
    tk::installAccessibleFactory(gameWindowParts);
}

QString spokenScore()
{
    //: The score as a screen reader says it: points, seconds, attempts (the
    //: next three texts)
    return Access::tr("%1, %2, %3", "score")
        .arg(Access::tr("%Ln point(s)", nullptr, Points),
             Access::tr("%Ln second(s)", nullptr, ElapsedSeconds),
             //: Failed attempts: turns that found no pair
             Access::tr("%Ln attempt(s)", nullptr, Attempts));
}

Access::Access(TfrmEasy* form)
    : QObject(form)
    , m_form(form)
    , m_scoreFields{{
          {form->lblScore, form->lblScorePoints},
          {form->lblTime, form->lblTimer},
          {form->lblTries, form->lblTriesCount},
      }}
{
    // A reader may have asked about the parts while the window was being
    // built, before it had them all, and Qt keeps the plain answer it got.
    tk::forgetReading(form->pnlEasy);
    tk::forgetReading(form->pnlScore);
    for (int n = 1; n <= BoxCount; ++n)
        tk::forgetReading(form->Panel(n));
    for (const ScoreField& field : m_scoreFields)
        tk::forgetReading(field.value);

    connect(form, &TfrmEasy::dealing, this, &Access::dealing);
    connect(form, &TfrmEasy::dealt, this, &Access::dealt);
    connect(form, &TfrmEasy::boxShown, this, &Access::boxShown);
    connect(form, &TfrmEasy::boxHidden, this, &Access::boxHidden);
    connect(form, &TfrmEasy::turnFailing, this, &Access::turnFailing);
    connect(form, &TfrmEasy::turnSettled, this, &Access::turnSettled);
}

QAccessibleInterface* Access::readingOf(QWidget* widget)
{
    if (widget == m_form->pnlEasy)
        return new BoardAccessible(widget, this);
    if (widget == m_form->pnlScore)
        return new ScoreBarAccessible(widget, this);
    if (const int n = m_form->boxNumber(widget))
        return new BoxAccessible(widget, n, this);
    for (const ScoreField& field : m_scoreFields) {
        if (widget == field.value)
            return new ScoreValueAccessible(field.value, field.caption);
    }
    return nullptr;
}

QString Access::lastOpened() const
{
    if (m_lastOpened.isEmpty())
        return {};
    if (m_lastOpened.size() == 1)
        //: The board's description for a screen reader: %1 is a box and its face ("Box 3: 5")
        return tr("Last opened: %1").arg(m_lastOpened.first());
    //: The board's description for a screen reader: the last two boxes opened with their
    //: faces ("Box 3: 5", then "Box 9: 12")
    return tr("Last opened: %1, then %2").arg(m_lastOpened.first(), m_lastOpened.last());
}

void Access::sayScore()
{
    say(spokenScore());
}

void Access::dealing()
{
    m_opened.clear();
    m_lastOpened.clear();
    m_pending.clear();
    tk::forgetAnnouncements(m_form->pnlScore);
}

void Access::dealt()
{
    QAccessibleEvent board(m_form->pnlEasy, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&board);
    //: Said when a new game has been dealt
    say(tr("New game"));
}

void Access::boxShown(int n)
{
    m_opened.insert(n);
    const QString face = boxFace(n, m_form->Image(n)->tag());
    m_lastOpened.append(face);
    while (m_lastOpened.size() > 2)
        m_lastOpened.removeFirst();
    // The board's description changes without an event: a reader would say
    // it with every box opened, beside the announcement.
    const bool focused = m_form->focusedBox() == n;
    if (!focused)
        say(face);
    else if (!NameChangesSpoken || boardComplete())
        // The box that completes the board is said here too: the end
        // message takes the reader's attention right away, and the box's new
        // name then goes unheard.
        say(QLocale().toString(m_form->Image(n)->tag()));
    boxChanged(n);
}

// A deal hides faces too, those the last game opened (and, in a window's
// first deal, those the boxes were built with): only the boxes' readings
// change.
void Access::boxHidden(int n)
{
    boxChanged(n);
}

// Box n's name and description follow its face.
void Access::boxChanged(int n)
{
    tk::tellChanged(m_form->Panel(n), QAccessible::NameChanged);
    tk::tellChanged(m_form->Panel(n), QAccessible::DescriptionChanged);
}

bool Access::boardComplete() const
{
    for (int k = 1; k <= BoxCount; ++k) {
        if (!m_form->Image(k)->visible())
            return false;
    }
    return true;
}

// A failed turn is said at once, with its second face, as a player who
// sees knows it at once; its points follow as the boxes close.
void Access::turnFailing()
{
    //: Said with the second box of a turn: its face differs from the first
    say(tr("no pair"));
}

void Access::turnSettled(int first, int second)
{
    const bool pair = m_form->Image(first)->visible() && m_form->Image(second)->visible();
    if (pair)
        //: Said after the second box of a turn: the two faces match; then the points now
        say(tr("pair, %Ln point(s)", nullptr, Points));
    else
        //: Said as the two boxes of a failed turn close: the points now (the same
        //: words as in the spoken score)
        say(tr("%Ln point(s)", nullptr, Points));
}

// Adds `part` to what is said next, once control is back in an event loop.
void Access::say(const QString& part)
{
    if (!tk::accessibilityListened())
        return;
    if (m_pending.isEmpty())
        QMetaObject::invokeMethod(this, &Access::flush, Qt::QueuedConnection);
    m_pending.append(part);
}

void Access::flush()
{
    QString message;
    for (const QString& part : std::exchange(m_pending, {}))
        //: Two things said one after the other as one message ("12", "pair, 40 points")
        message = message.isEmpty() ? part : tr("%1, %2", "said together").arg(message, part);
    tk::announce(m_form->pnlScore, message);
}

} // namespace game
