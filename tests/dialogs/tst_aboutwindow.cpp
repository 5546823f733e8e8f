// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Activate.h"
#include "TestMain.h"

#include "art/Pictures.h"
#include "dialogs/Unit2.h"
#include "toolkit/Bevel.h"
#include "toolkit/Fonts.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QtTest>

class TestAboutWindow : public QObject {
    Q_OBJECT
private slots:
    void window();
    void controls_data();
    void controls();
    void labels_data();
    void labels();
    void pictures();
    void panelAndBevelLines();
    void closes_data();
    void closes();
};

void TestAboutWindow::window()
{
    TfrmAbout w;
    QCOMPARE(w.windowTitle(), QStringLiteral("About Mnemora"));
    QCOMPARE(w.clientSize(), QSize(298, 362));
    QVERIFY(w.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(w.position(), tk::TForm::Position::ScreenCenter);
    QCOMPARE(w.color(), QApplication::palette().color(QPalette::Button));
    QCOMPARE(w.windowIcon().pixmap(32).toImage(), art::windowIcon().pixmap(32).toImage());

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QPoint off = w.frameGeometry().center() - w.screen()->geometry().center();
    QVERIFY2(off.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    QCOMPARE(w.minimumSize(), w.maximumSize());
}

void TestAboutWindow::controls_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Panel1") << QString() << QRect(8, 8, 281, 313);
    QTest::newRow("OKButton") << QString() << QRect(111, 332, 75, 25);
    QTest::newRow("ProgramIcon") << "Panel1" << QRect(8, 8, 65, 57);
    QTest::newRow("Label1") << "Panel1" << QRect(8, 80, 265, 33);
    QTest::newRow("Image1") << "Panel1" << QRect(8, 192, 121, 65);
    QTest::newRow("Bevel1") << "Panel1" << QRect(0, 216, 281, 50);
}

void TestAboutWindow::controls()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    TfrmAbout w;
    auto* control = w.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->parentWidget(),
             parent.isEmpty() ? w.client() : w.findChild<QWidget*>(parent));
    QCOMPARE(control->geometry(), geometry);
}

void TestAboutWindow::labels_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("text"); // empty: ours to word, checked below
    QTest::newRow("ProductName") << QPoint(88, 16) << QStringLiteral("Mnemora");
    QTest::newRow("Version") << QPoint(88, 32) << QStringLiteral("Version 1.5");
    QTest::newRow("Copyright") << QPoint(88, 48) << QString();
    QTest::newRow("Label1") << QPoint(8, 80) << QString();
    QTest::newRow("Label2") << QPoint(8, 112) << QString();
    QTest::newRow("Label3") << QPoint(8, 136) << QString();
    QTest::newRow("Label4") << QPoint(8, 152) << QString();
    QTest::newRow("Label8") << QPoint(8, 176) << QString();
    QTest::newRow("Label7") << QPoint(136, 192) << QString();
}

void TestAboutWindow::labels()
{
    QFETCH(QPoint, pos);
    QFETCH(QString, text);
    TfrmAbout w;
    auto* label = w.Panel1->findChild<QLabel*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    QCOMPARE(label->pos(), pos);
    if (!text.isEmpty())
        QCOMPARE(label->text(), text);
    QVERIFY(!label->text().isEmpty());
    if (label == w.Copyright)
        QVERIFY(label->text().contains(QStringLiteral("Mnemora project")));

    // Every web address lies under a reserved example domain.
    static const QRegularExpression address(QStringLiteral("https?://|www\\.|\\.(org|com|net)"));
    if (label->text().contains(address)) {
        static const QRegularExpression example(
            QStringLiteral("^(https?://)?([a-z0-9-]+\\.)*example\\.(org|com|net)(/\\S*)?$"));
        QVERIFY2(example.match(label->text()).hasMatch(), qPrintable(label->text()));
    }

    const QFont font = label->font();
    QCOMPARE(font.pixelSize(), 11);
    QVERIFY(!font.bold());
    QCOMPARE(QFontInfo(font).family(), tk::Fonts::family());

    // The text fits the label and the label stays inside the panel's frame
    // (two pixels of bevel) and clear of the next line.
    const QFontMetrics fm = label->fontMetrics();
    const QRect inside = w.Panel1->rect().adjusted(2, 2, -2, -2);
    QVERIFY2(inside.contains(label->geometry()), qPrintable(label->text()));
    if (label->wordWrap()) {
        const QRect r =
            fm.boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, label->text());
        QVERIFY(r.height() <= label->height());
    } else {
        QVERIFY(fm.horizontalAdvance(label->text()) <= label->width());
        QVERIFY(label->height() <= 16);
    }
}

void TestAboutWindow::pictures()
{
    TfrmAbout w;
    QVERIFY(w.ProgramIcon->stretch());
    QCOMPARE(w.ProgramIcon->picture(), art::titlePicture());
    QVERIFY(!w.Image1->stretch());
    QCOMPARE(w.Image1->picture(), art::musicLogo());
}

// The panel's frame (lowered outside, raised inside) and the bevel's one
// etched line at 264; the bevel paints nothing else.
void TestAboutWindow::panelAndBevelLines()
{
    TfrmAbout w;
    const QImage panel = w.Panel1->grab().toImage();
    const QRgb dark = QApplication::palette().color(QPalette::Dark).rgb();
    const QRgb light = QApplication::palette().color(QPalette::Light).rgb();
    const QRgb face = w.color().rgb();
    QCOMPARE(panel.pixel(150, 0), dark);
    QCOMPARE(panel.pixel(0, 150), dark);
    QCOMPARE(panel.pixel(150, 1), light);
    QCOMPARE(panel.pixel(150, 312), light);
    QCOMPARE(panel.pixel(280, 150), light);
    QCOMPARE(panel.pixel(150, 311), dark);
    for (int x : {0, 140, 280}) {
        QCOMPARE(panel.pixel(x, 264), dark);
        QCOMPARE(panel.pixel(x, 265), light);
    }
    QCOMPARE(panel.pixel(200, 240), face);
    QCOMPARE(panel.pixel(200, 263), face);
    QCOMPARE(panel.pixel(200, 266), face);
}

void TestAboutWindow::closes_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("OK clicked") << 0 << Qt::Key_unknown;
    QTest::newRow("Return on OK") << 1 << Qt::Key_Return;
    QTest::newRow("Return on the panel") << 2 << Qt::Key_Return;
    QTest::newRow("keypad Enter on the window") << 3 << Qt::Key_Enter;
    QTest::newRow("close box") << 4 << Qt::Key_unknown;
}

// Each way of closing ends the modal showing of the window in frmAbout.
void TestAboutWindow::closes()
{
    QFETCH(int, how);
    QFETCH(Qt::Key, key);
    TfrmAbout w;
    frmAbout = &w;
    QVERIFY(w.OKButton->isDefault());
    bool acted = false;
    QTimer::singleShot(0, &w, [&] {
        QVERIFY(activate(&w));
        QVERIFY(w.isShownModal());
        acted = true;
        switch (how) {
        case 0: QTest::mouseClick(w.OKButton, Qt::LeftButton); break;
        case 1: QTest::keyClick(w.OKButton, key); break;
        case 2: QTest::keyClick(w.Panel1, key); break;
        case 3: QTest::keyClick(&w, key, Qt::KeypadModifier); break;
        default: w.close();
        }
    });
    bool timedOut = false;
    QTimer::singleShot(5000, &w, [&] {
        timedOut = true;
        w.close();
    });
    w.showModal();
    frmAbout = nullptr;
    QVERIFY(acted);
    QVERIFY(!timedOut);
    QVERIFY(!w.isVisible());
}

MNEMORA_TEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
