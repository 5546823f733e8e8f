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
#include "toolkit/Accessible.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Sleep.h"
#include "toolkit/Timer.h"

#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>

#include <utility>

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

// A screen reader listens for as long as it lives: it hears what the
// program announces.
class ScreenReader {
public:
    ScreenReader()
    {
        tk::setAnnouncementListener(
            [this](QObject*, const QString& message) { m_heard << message; });
    }
    ~ScreenReader() { tk::setAnnouncementListener({}); }

    // What was announced since the last call, once the event loop has run.
    QStringList said()
    {
        QCoreApplication::processEvents();
        return std::exchange(m_heard, {});
    }

    QStringList m_heard;
};

// Every text a screen reader can read of the game window and of anything
// in it: names, descriptions, values and help of each object there is.
QStringList everyText()
{
    QStringList texts;
    QList<QObject*> objects = frmEasy->findChildren<QObject*>();
    objects.prepend(frmEasy);
    for (QObject* object : objects) {
        QAccessibleInterface* read = access(object);
        if (!read)
            continue;
        for (QAccessible::Text t :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
            texts << read->text(t);
    }
    return texts;
}

} // namespace

class TestAccessible : public QObject {
    Q_OBJECT

    GameWindowFixture m_game;
    ManualClock* const m_clock = &m_game.clock;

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

    // Each box opened is announced at once, the second of a failed turn
    // while the pause shows it; each turn's result with the points; a new
    // deal; the score on S. What one handler says is one message.
    void whatHappensIsAnnounced()
    {
        ScreenReader reader;
        frmEasy->NewGame1Click();
        QCOMPARE(reader.said(), QStringList{"New game"});
        const auto [a, b] = pairOf(frmEasy->Image(1)->tag());
        QCOMPARE(a, 1);
        int other = 2;
        while (other == b)
            ++other;
        const QString face1 = QString::number(frmEasy->Image(1)->tag());
        const QString faceOther = QString::number(frmEasy->Image(other)->tag());

        // The box with the keyboard focus says its face alone (from Qt 6.8
        // its new name tells it); another one says which box it is.
        const QStringList focusedFace1 =
            QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? QStringList{} : QStringList{face1};
        QTest::keyClick(frmEasy->Panel(1), Qt::Key_Space);
        QCOMPARE(reader.said(), focusedFace1);
        QStringList duringThePause;
        m_clock->duringSleep = [&](int) {
            // The pause runs an event loop: what is queued for the reader
            // goes out while both faces show.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            QVERIFY(frmEasy->Image(other)->visible());
            duringThePause = std::exchange(reader.m_heard, {});
        };
        click(other);
        m_clock->duringSleep = {};
        QCOMPARE(duringThePause,
                 QStringList{QStringLiteral("Box %1: %2, no pair").arg(other).arg(faceOther)});
        QCOMPARE(reader.said(), QStringList{"0 points"});

        click(1); // the box with the focus, clicked
        QCOMPARE(reader.said(), focusedFace1);
        click(b);
        QCOMPARE(reader.said(),
                 QStringList{QStringLiteral("Box %1: %2, pair, 20 points").arg(b).arg(face1)});
        click(b); // an open box: nothing happens, nothing is said
        QCOMPARE(reader.said(), QStringList{});

        QCOMPARE(ElapsedSeconds, 1); // the tick that fell due in the pause
        QTest::keyClick(frmEasy, Qt::Key_S);
        QCOMPARE(reader.said(), QStringList{"20 points, 1 second, 1 attempt"});
    }

    // Without a screen reader nothing is made to be said: no object of an
    // announcement is left behind.
    void withoutAScreenReaderNothingIsAnnounced()
    {
        frmEasy->NewGame1Click();
        click(1);
        QTest::keyClick(frmEasy, Qt::Key_S);
        QCoreApplication::processEvents();
        QCOMPARE(frmEasy->pnlScore->children().size(), 6); // the six labels
    }

    // After a deal no text a reader can reach tells a face: the boxes are
    // all closed, and what the last game showed and said is gone. The
    // numbers left are those of the boxes, the score and the keys.
    void aDealLeavesNoFaceToRead()
    {
        ScreenReader reader;
        frmEasy->NewGame1Click();
        const auto [a, b] = pairOf(3);
        click(a);
        click(b); // a pair
        int other = 2;
        while (frmEasy->Image(other)->tag() == frmEasy->Image(1)->tag())
            ++other;
        click(1);
        click(other);           // a failed turn
        click(pairOf(5).first); // the first box of a turn
        frmEasy->Timer1Timer();
        reader.said();
        const QRegularExpression face(QStringLiteral("\\d"));
        QVERIFY(everyText().join(QLatin1Char('|')).contains(face));

        frmEasy->NewGame1Click();
        QCOMPARE(reader.said(), QStringList{"New game"});
        const QRegularExpression notAFace(
            QStringLiteral("Box \\d+|(Points|Time|Attempt): \\d+|\\bF\\d\\b"));
        for (QString text : everyText()) {
            const QString read = text;
            text.remove(notAFace);
            QVERIFY2(!text.contains(face), qPrintable(QStringLiteral("after a deal: ") + read));
        }
        const QString board = access(frmEasy->pnlEasy)->text(QAccessible::Description);
        QVERIFY2(board.isEmpty(), qPrintable(board));
    }

    // A reader that keeps what it was told (Orca caches names) learns of
    // every face that closes, after a failed turn and at a deal.
    void everyFaceThatClosesChangesTheBoxsName()
    {
        QList<int> seen;
        tk::setChangeListener([&](QObject* object, QAccessible::Event change) {
            const int n = frmEasy->boxNumber(object);
            if (n && change == QAccessible::NameChanged && !frmEasy->Image(n)->visible())
                seen.append(n);
        });
        const auto stop = qScopeGuard([] { tk::setChangeListener({}); });

        frmEasy->NewGame1Click();
        const auto [p, q] = pairOf(4);
        click(p);
        click(q); // a pair: stays open
        const int first = pairOf(1).first;
        const int other = pairOf(2).first;
        seen.clear();
        click(first);
        click(other); // a failed turn
        QCOMPARE(seen, (QList<int>{first, other}));

        seen.clear();
        frmEasy->NewGame1Click();
        for (int n : {p, q})
            QVERIFY2(seen.contains(n), qPrintable(QStringLiteral("box %1").arg(n)));
    }

    // A deal shows the boxes while their new faces are still on view, and
    // hides the faces only then; a reader told of a box as it shows must
    // not learn its face.
    void aDealShowsNoFaceOnTheWay()
    {
        class Watch : public QObject {
        public:
            QStringList names;

        protected:
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Show)
                    names << name(watched) + QLatin1Char('/')
                            + access(watched)->text(QAccessible::Description);
                return false;
            }
        } watch;
        QStringList expected;
        for (int n = 1; n <= BoxCount; ++n) {
            frmEasy->Panel(n)->installEventFilter(&watch);
            expected << QStringLiteral("Box %1/closed").arg(n);
        }
        frmEasy->NewGame1Click(); // the window's first deal
        QCOMPARE(watch.names, expected);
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
        QStringList texts;
        ModalAnswerer answer([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return;
            QAccessibleInterface* alert = access(box);
            role = alert->role();
            caption = alert->text(QAccessible::Name);
            // Read once: by the label inside, not by the alert too.
            texts << alert->text(QAccessible::Description);
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    texts << access(label)->text(QAccessible::Name);
            }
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
        // With the final score, which the box does not show.
        QCOMPARE(texts,
                 (QStringList{QString(),
                              "Congratulations! You did it! 300 points, 1 second, "
                              "0 attempts"}));
    }
};

MNEMORA_DRIVEN_TEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
