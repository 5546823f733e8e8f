// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Activate.h"
#include "Modal.h"
#include "TestMain.h"

#include "art/Pictures.h"
#include "dialogs/Help.h"
#include "toolkit/Fonts.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

// As in the About tests, each slot builds a fresh TfrmHelp, and each _data slot feeds rows to its
// namesake.
class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void window();
    void labels_data();
    void labels();
    void paragraphWrapsOnTwoLines();
    void button();
    void closes_data();
    void closes();
};

void TestHelpWindow::window()
{
    TfrmHelp w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Help"));
    QCOMPARE(w.clientSize(), QSize(529, 386));
    QVERIFY(w.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The Designed position keeps the window at its designed coordinates, which are checked once
    // it is shown.
    QCOMPARE(w.position(), tk::TForm::Position::Designed);
    QCOMPARE(w.color(), QApplication::palette().color(QPalette::Button));
    QCOMPARE(w.windowIcon().pixmap(32).toImage(), art::windowIcon().pixmap(32).toImage());

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The frame's top-left corner is compared, not the client's, so the check is on where the
    // window itself is placed.
    QCOMPARE(w.frameGeometry().topLeft(), QPoint(207, 116));
    QCOMPARE(w.minimumSize(), w.maximumSize());
}

void TestHelpWindow::labels_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("width"); // the most it may take
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");

    // The lambda keeps each row on one call, and the text is taken as UTF-8.
    auto row = [](const char* name, int x, int y, int width, int px, bool bold, const char* text) {
        QTest::newRow(name) << QPoint(x, y) << width << px << bold << QString::fromUtf8(text);
    };
    // Headings are bold at 13 pixels, and the body text is plain at 11.
    row("Label1", 8, 8, 149, 13, true, "Controlling the Game:");
    row("Label2", 40, 32, 72, 11, true, "Titlescreen: ");
    row("Label4", 112, 32, 178, 11, false, "F1 - Enter a new game with 30 pieces");
    row("Label3", 40, 80, 67, 11, true, "Playscreen:");
    row("Label6", 112, 80, 104, 11, false, "F1 - Start a new game");
    row("Label7", 112, 96, 125, 11, false, "F3 - Go back to titlescreen");
    row("Label25", 40, 128, 346, 11, false,
        "The game can also be controlled using the menu on top of every window.");
    row("Label26", 40, 144, 337, 11, false,
        "You can choose colors and motifs on the pieces in the \"Options\" menu.");
    row("Label14", 8, 192, 93, 13, true, "How To Play:");
    row("Label15", 48, 216, 439, 11, false,
        "The object of the game is to open two similar boxes in a turn in order to make them "
        "stay open.");
    row("Label16", 48, 232, 242, 11, false, "Once all the boxes are open, the game is complete.");
    row("Label17", 48, 248, 472, 11, false,
        "Open a box by clicking on it with the left mouse button. The box will stay open until "
        "you click another");
    row("Label18", 48, 264, 464, 11, false,
        "box. If the contents of the two boxes match each other they will remain open until the "
        "game is won,");
    row("Label19", 48, 280, 436, 11, false,
        "or you quit the current game. Else the boxes will stay open for a few seconds allowing "
        "you to memorize them.");
    row("Label9", 48, 312, 349, 11, false,
        "You will se how many attempts you have had and the time you have used.");
    row("Label10", 48, 328, 467, 11, false,
        "It is however no limitations to how many wrong guesses you can have. Neither is there "
        "any timelimit.");
}

void TestHelpWindow::labels()
{
    QFETCH(QPoint, pos);
    QFETCH(int, width);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, text);

    TfrmHelp w;
    // The search covers every descendant of the client, not only its direct children.
    auto* label = w.client()->findChild<QLabel*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), pos);

    const QFont font = label->font();
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(QFontInfo(font).family(), tk::Fonts::family()); // the face is installed

    // The whole text is drawn within the label, the label within the width
    // it was laid out for, and single lines within their 16-pixel rows.
    if (!label->wordWrap()) {
        QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->width(),
                 qPrintable(QString::number(label->fontMetrics().horizontalAdvance(text))));
        // The label must be at least one line of the font tall, so the text is not clipped
        // vertically.
        QVERIFY(label->height() >= label->fontMetrics().height());
        QVERIFY(label->height() <= 16);
    }
    // The row's width is an upper bound: a label may come out narrower but never wider.
    QVERIFY2(label->width() <= width, qPrintable(QString::number(label->width())));
    // right() is x + width - 1. Label17, for example, at 48 with a width of 472 ends at 519,
    // inside the 529-wide client.
    QVERIFY(label->geometry().right() < w.clientSize().width());
    // Labels never take keyboard focus, which leaves Button1 to receive it in button().
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void TestHelpWindow::paragraphWrapsOnTwoLines()
{
    TfrmHelp w;
    QLabel* label = w.Label19;
    QVERIFY(label->wordWrap());
    QCOMPARE(label->width(), 436);
    // The lines counted as the label breaks them at its width, not measured
    // against the font's line spacing: for Carlito at 11 pixels Qt 6.4 gives
    // 15 (a leading of 2) and Qt 6.8 gives 13 (none), while two laid-out
    // lines take 30 and 28.
    QTextLayout layout(label->text(), label->font());
    int lines = 0;
    layout.beginLayout();
    // createLine() returns an invalid line once the text is used up. Giving each line the label's
    // width makes the count match the label's own breaks.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        ++lines;
    }
    layout.endLayout();
    QCOMPARE(lines, 2);
    const QRect text =
        label->fontMetrics().boundingRect(QRect(0, 0, 436, 1000), Qt::TextWordWrap, label->text());
    QVERIFY(label->height() >= text.height());
    // Label9 sits at y 312, so Label19, starting at 280, must end by row 311.
    QVERIFY(label->geometry().bottom() < w.Label9->y()); // clear of the next line
}

void TestHelpWindow::button()
{
    TfrmHelp w;
    QCOMPARE(w.Button1->objectName(), QStringLiteral("Button1"));
    QCOMPARE(w.Button1->text(), QStringLiteral("OK"));
    QCOMPARE(w.Button1->geometry(), QRect(224, 352, 75, 25));
    QCOMPARE(w.Button1->font().pixelSize(), 11);
    // Not being the default button, with no cancel button either, is why Escape below leaves the
    // window open.
    QVERIFY(!w.Button1->isDefault());

    w.show();
    QVERIFY(activate(&w));
    // Focus lands on the button, which is what lets Return on it in closes() press it.
    QCOMPARE(QApplication::focusWidget(), w.Button1);
    QTest::keyClick(&w, Qt::Key_Escape); // no cancel button
    QVERIFY(w.isVisible());
}

void TestHelpWindow::closes_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("OK clicked") << 0;
    QTest::newRow("Enter on OK") << 1;
    QTest::newRow("close box") << 2;
}

// Each way of closing ends the modal showing. frmHelp is left null: the
// button closes its own window.
void TestHelpWindow::closes()
{
    QFETCH(int, how);
    frmHelp = nullptr;
    TfrmHelp w;
    bool acted = false;
    QTimer::singleShot(0, &w, [&] {
        QVERIFY(activate(&w));
        QVERIFY(isShownModal(w));
        acted = true;
        if (how == 0)
            QTest::mouseClick(w.Button1, Qt::LeftButton);
        else if (how == 1)
            QTest::keyClick(w.Button1, Qt::Key_Return);
        else
            w.close();
    });
    bool timedOut = false;
    QTimer::singleShot(5000, &w, [&] {
        timedOut = true;
        w.close();
    });
    w.showModal();
    // acted shows the action ran within the modal loop, and the final check shows showModal left
    // the modal state behind on returning.
    QVERIFY(acted);
    QVERIFY(!timedOut);
    QVERIFY(!w.isVisible());
    QVERIFY(!isShownModal(w));
}

MNEMORA_TEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
