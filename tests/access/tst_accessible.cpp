// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a screen reader is told of the windows, read through the same Qt
// accessibility interfaces its bridge reads: the boxes as buttons in a 6 by
// 5 table, opened by their press action; the score bar's values with their
// captions; the named pictures; the end message as an alert.
#include "GameWindowFixture.h"
#include "Modal.h"
#include "TestMain.h"

#include "dialogs/Unit2.h"
#include "game/Random.h"
#include "game/Unit3.h"
#include "shell/Unit1.h"
#include "toolkit/Clock.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Sleep.h"
#include "toolkit/Timer.h"

#include <QAccessible>

#include <optional>

namespace {

QAccessibleInterface* access(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString name(QObject* object)
{
    return access(object)->text(QAccessible::Name);
}

void click(int n)
{
    QTest::mouseClick(frmEasy->Panel(n), Qt::LeftButton, {}, QPoint(40, 40));
}

} // namespace

class TestAccessible : public QObject {
    Q_OBJECT

    GameWindowFixture m_game;
    std::optional<tk::ManualClock>& m_clock = m_game.clock;

private slots:
    void initTestCase() { m_game.initTestCase(); }
    void init() { QVERIFY(m_game.init()); }
    void cleanup() { m_game.cleanup(); }
    void cleanupTestCase() { m_game.cleanupTestCase(); }

    void everyBoxIsAButtonInTheBoardsTable()
    {
        frmEasy->NewGame1Click();
        QAccessibleInterface* board = access(frmEasy->pnlEasy);
        QCOMPARE(board->role(), QAccessible::Table);
        QCOMPARE(board->childCount(), BoxCount);
        QAccessibleTableInterface* table = board->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->columnCount(), 6);
        QCOMPARE(table->rowCount(), 5);
        for (int n = 1; n <= BoxCount; ++n) {
            const int row = (n - 1) / 6;
            const int column = (n - 1) % 6;
            QAccessibleInterface* box = table->cellAt(row, column);
            QVERIFY(box);
            QCOMPARE(box->object(), frmEasy->Panel(n));
            QCOMPARE(board->child(n - 1), box);
            QCOMPARE(board->indexOfChild(box), n - 1);
            QCOMPARE(box->parent(), board);
            QCOMPARE(box->role(), QAccessible::Button);
            QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Box %1").arg(n));
            QCOMPARE(box->text(QAccessible::Description), QStringLiteral("closed"));
            QCOMPARE(box->childCount(), 0);
            QAccessibleTableCellInterface* cell = box->tableCellInterface();
            QVERIFY(cell);
            QCOMPARE(std::pair(cell->rowIndex(), cell->columnIndex()), std::pair(row, column));
            QCOMPARE(cell->table(), board);
            QVERIFY(!box->state().invisible);
        }
        QVERIFY(!table->cellAt(5, 0));
        QVERIFY(!table->cellAt(0, 6));
    }

    void anOpenBoxSaysItsNumeral()
    {
        frmEasy->NewGame1Click();
        click(7);
        const int numeral = frmEasy->Image(7)->tag();
        QCOMPARE(name(frmEasy->Panel(7)), QStringLiteral("Box 7: %1").arg(numeral));
        QCOMPARE(access(frmEasy->Panel(7))->text(QAccessible::Description), QStringLiteral("open"));
        QCOMPARE(name(frmEasy->Panel(8)), QStringLiteral("Box 8"));
    }

    // The second box of a failed turn has closed again before a reader can
    // ask for its name; the board still tells what it showed.
    void theBoardTellsTheLastTwoFacesOpened()
    {
        frmEasy->NewGame1Click();
        QAccessibleInterface* board = access(frmEasy->pnlEasy);
        QCOMPARE(board->text(QAccessible::Description), QString());
        int other = 2;
        while (frmEasy->Image(other)->tag() == frmEasy->Image(1)->tag())
            ++other;
        click(1);
        QCOMPARE(board->text(QAccessible::Description),
                 QStringLiteral("Last opened: Box 1: %1").arg(frmEasy->Image(1)->tag()));
        click(other);
        QVERIFY(!frmEasy->Image(other)->visible());
        QCOMPARE(board->text(QAccessible::Description),
                 QStringLiteral("Last opened: Box 1: %1, then Box %2: %3")
                     .arg(frmEasy->Image(1)->tag())
                     .arg(other)
                     .arg(frmEasy->Image(other)->tag()));
        frmEasy->NewGame1Click(); // a new deal forgets them
        QCOMPARE(board->text(QAccessible::Description), QString());
    }

    void thePressActionOpensTheBoxAsAClick()
    {
        frmEasy->NewGame1Click();
        QAccessibleActionInterface* actions = access(frmEasy->Panel(12))->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(OpenedBox, 12);

        // The second box of a failed turn, through the same handler: the
        // pause, then both close and the attempt is counted.
        int other = 1;
        while (frmEasy->Image(other)->tag() == frmEasy->Image(12)->tag() || other == 12)
            ++other;
        bool paused = false;
        m_clock->duringSleep = [&](int) { paused = true; };
        access(frmEasy->Panel(other))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(Attempts, 1);
        m_clock->duringSleep = {};
        QVERIFY(paused);
        QCOMPARE(OpenedBox, 0);
        QCOMPARE(name(frmEasy->Panel(12)), QStringLiteral("Box 12"));
    }

    void theFocusActionMovesTheKeyboardFocus()
    {
        frmEasy->NewGame1Click();
        access(frmEasy->Panel(20))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(frmEasy->focusedBox(), 20);
        QVERIFY(access(frmEasy->Panel(20))->state().focusable);
    }

    void theScoreBarReadsEachValueWithItsCaption()
    {
        QAccessibleInterface* bar = access(frmEasy->pnlScore);
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QCOMPARE(bar->childCount(), 3);
        QStringList read;
        for (int i = 0; i < bar->childCount(); ++i)
            read << bar->child(i)->text(QAccessible::Name);
        QCOMPARE(read, (QStringList{"Points: 0", "Time: 0", "Attempt: 0"}));

        // A failed turn, a pair and a tick.
        frmEasy->NewGame1Click();
        int other = 2;
        while (frmEasy->Image(other)->tag() == frmEasy->Image(1)->tag())
            ++other;
        click(1);
        click(other);
        int partner = 2;
        while (frmEasy->Image(partner)->tag() != frmEasy->Image(3)->tag() || partner == 3)
            ++partner;
        click(3);
        click(partner);
        frmEasy->Timer1Timer();
        QCOMPARE(name(frmEasy->lblScorePoints), QStringLiteral("Points: 20"));
        QCOMPARE(name(frmEasy->lblTimer), QStringLiteral("Time: 1"));
        QCOMPARE(name(frmEasy->lblTriesCount), QStringLiteral("Attempt: 1"));
        QAccessibleValueInterface* points = access(frmEasy->lblScorePoints)->valueInterface();
        QVERIFY(points);
        QCOMPARE(points->currentValue().toInt(), 20);
        QCOMPARE(access(frmEasy->lblTriesCount)->valueInterface()->currentValue().toInt(), 1);
    }

    void thePicturesAreNamed()
    {
        QAccessibleInterface* title = access(frmMain->Image1);
        QCOMPARE(title->role(), QAccessible::Graphic);
        QCOMPARE(title->text(QAccessible::Name), QStringLiteral("Mnemora"));

        TfrmAbout about;
        QCOMPARE(access(about.ProgramIcon)->role(), QAccessible::Graphic);
        QCOMPARE(name(about.ProgramIcon), QStringLiteral("Mnemora"));
        QCOMPARE(access(about.Image1)->role(), QAccessible::Graphic);
        QVERIFY(!name(about.Image1).isEmpty());
    }

    void theEndMessageIsAnAlert()
    {
        QAccessible::Role role = QAccessible::NoRole;
        QString caption;
        QString text;
        ModalAnswerer answer([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return;
            QAccessibleInterface* alert = access(box);
            role = alert->role();
            caption = alert->text(QAccessible::Name);
            text = alert->text(QAccessible::Description);
            box->accept();
        });
        frmEasy->NewGame1Click();
        for (int t = 1; t <= 15; ++t) {
            for (int n = 1; n <= BoxCount; ++n) {
                if (frmEasy->Image(n)->tag() == t)
                    click(n);
            }
        }
        frmEasy->Timer1Timer();
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(caption, QStringLiteral("Mnemora"));
        QCOMPARE(text, QStringLiteral("Congratulations! You did it!"));
    }
};

MNEMORA_TEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
