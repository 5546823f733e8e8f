// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Activate.h"
#include "Modal.h"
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

// Each test slot builds its own TfrmAbout, so no state carries from one case to the next. QtTest
// pairs every slot ending in _data with the slot of the same name, which then runs once per row.
class TestAboutWindow : public QObject {
    Q_OBJECT
private slots:
    void window();
    void controls_data();
    void controls();
    void labels_data();
    void labels();
    void pictures();
    void thumbnailIsAnAreaAverage();
    void panelAndBevelLines();
    void closes_data();
    void closes();
};

void TestAboutWindow::window()
{
    TfrmAbout w;
    QCOMPARE(w.windowTitle(), QStringLiteral("About Mnemora"));
    // The client area is compared, not the outer frame, so the figure does not depend on the
    // platform's title bar or borders.
    QCOMPARE(w.clientSize(), QSize(298, 362));
    QVERIFY(w.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(w.position(), tk::TForm::Position::ScreenCenter);
    QCOMPARE(w.color(), QApplication::palette().color(QPalette::Button));
    QCOMPARE(w.windowIcon().pixmap(32).toImage(), art::windowIcon().pixmap(32).toImage());

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The offset between the frame's centre and the screen's centre may total two pixels across x
    // and y, which absorbs half-pixel rounding when a size is odd. On failure the message gives
    // the offset as x,y.
    const QPoint off = w.frameGeometry().center() - w.screen()->geometry().center();
    QVERIFY2(off.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());
}

void TestAboutWindow::controls_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    // An empty parent stands for the form's client widget, as controls() resolves it below.
    QTest::newRow("Panel1") << QString() << QRect(8, 8, 281, 313);
    // An x of 111 plus half the width of 75 gives 148.5, which centres the button in the 298-wide
    // client.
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
    // The row's tag is used as the object name, so each tag must match a child's objectName
    // exactly.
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
    // Only Panel1's descendants are searched, so a label moved off the panel yields null and fails
    // here.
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
    // QFont reports -1 here when the size was set in points, so this also checks that the size was
    // given in pixels.
    QCOMPARE(font.pixelSize(), 11);
    QVERIFY(!font.bold());
    // QFontInfo names the face actually resolved, so a substituted font fails even if the
    // requested family was right.
    QCOMPARE(QFontInfo(font).family(), tk::Fonts::family());

    // The text fits the label and the label stays inside the panel's frame
    // (two pixels of bevel) and clear of the next line.
    const QFontMetrics fm = label->fontMetrics();
    // For the 281 x 313 panel this leaves the rectangle from (2,2) of size 277 x 309.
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
    // The icon is scaled into its 65 x 57 box, while Image1 is drawn at its own size.
    QVERIFY(w.ProgramIcon->stretch());
    QCOMPARE(w.ProgramIcon->picture(), art::titlePicture());
    QVERIFY(!w.Image1->stretch());
    QCOMPARE(w.Image1->picture(), art::musicLogo());
}

namespace {

// `picture` reduced to `size` by area averaging: each pixel the mean of the
// picture's pixels under it, those cut by its edges counted by the share
// they cover.
QImage areaAverage(const QImage& picture, QSize size)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // These are source pixels per output pixel. For example, 10 source pixels reduced to 4 give sx
    // = 2.5.
    const double sx = double(source.width()) / size.width();
    const double sy = double(source.height()) / size.height();
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            double r = 0;
            double g = 0;
            double b = 0;
            double total = 0;
            // The loop visits the rows from floor(y*sy) up to ceil((y+1)*sy), clipped to the
            // image. With sy = 2.5 and y = 1 it covers 2.5 to 5.0, so v takes 2, 3 and 4 with
            // weights 0.5, 1 and 1.
            for (int v = int(y * sy); v < std::min(source.height(), int(std::ceil((y + 1) * sy)));
                 ++v) {
                const double wy = std::min(v + 1.0, (y + 1) * sy) - std::max(double(v), y * sy);
                for (int u = int(x * sx);
                     u < std::min(source.width(), int(std::ceil((x + 1) * sx))); ++u) {
                    // The weight is the vertical overlap times the horizontal overlap, that is,
                    // the share of the source pixel's area that lies under this output pixel.
                    const double w =
                        wy * (std::min(u + 1.0, (x + 1) * sx) - std::max(double(u), x * sx));
                    const QRgb p = source.pixel(u, v);
                    r += w * qRed(p);
                    g += w * qGreen(p);
                    b += w * qBlue(p);
                    total += w;
                }
            }
            // For an unclipped pixel, total equals sx*sy (2.5 x 2.5 = 6.25 in the example above),
            // so dividing by it gives the weighted mean.
            out.setPixel(x, y, qRgb(qRound(r / total), qRound(g / total), qRound(b / total)));
        }
    }
    return out;
}

} // namespace

// The title picture in the corner, squeezed 8.7 times across and 4.9 times
// down, is the average of the picture under each of its pixels, not a
// sample of a few (which breaks the marble's lines into dots and steps the
// letters). Captured from the shown window as the screen has it (the
// offscreen platform's screen), at scale factor 1 and 2, where the picture
// drawn at twice the size is reduced to 130 x 114 device pixels.
void TestAboutWindow::thumbnailIsAnAreaAverage()
{
    TfrmAbout w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const qreal ratio = w.devicePixelRatioF();
    // The position is taken in window coordinates, the same origin as the grabbed image.
    const QPoint at = w.ProgramIcon->mapTo(w.window(), QPoint(0, 0));
    QImage window = w.screen()->grabWindow(w.winId()).toImage();
    // A Wayland client cannot read the screen: there the window paints
    // itself into a picture the same way.
    if (window.isNull())
        window = w.grab().toImage();
    // The logical box is scaled by the pixel ratio, so at ratio 2 it becomes 130 x 114 device
    // pixels starting at twice the position.
    const QRect device(QPointF(at * ratio).toPoint(), (QSizeF(65, 57) * ratio).toSize());
    QVERIFY2(window.rect().contains(device),
             qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    const QImage shown = window.copy(device).convertToFormat(QImage::Format_RGB32);
    const QImage expected = areaAverage(art::titlePicture(), device.size());

    double sum = 0;
    int worst = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            for (const int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
                sum += std::abs(d);
                worst = std::max(worst, std::abs(d));
            }
        }
    }
    // The mean runs over three channels of every pixel. qInfo reports both figures even when the
    // test passes, which shows how close each scale factor comes.
    const double mean = sum / (3.0 * shown.width() * shown.height());
    qInfo("ratio %g: mean difference %.2f, largest %d", ratio, mean, worst);
    QVERIFY2(mean <= 1.5 && worst <= 12,
             qPrintable(QStringLiteral("mean %1, largest %2").arg(mean).arg(worst)));
}

// The panel's frame (lowered outside, raised inside) and the bevel's one
// etched line at 264; the bevel paints nothing else.
void TestAboutWindow::panelAndBevelLines()
{
    TfrmAbout w;
    // grab() renders the panel into an image without showing the window.
    const QImage panel = w.Panel1->grab().toImage();
    const QRgb dark = QApplication::palette().color(QPalette::Dark).rgb();
    const QRgb light = QApplication::palette().color(QPalette::Light).rgb();
    const QRgb face = w.color().rgb();
    // The panel is 281 x 313, so column 280 and row 312 are its last. Its outer ring is dark at
    // the top and left and light at the right and bottom. Its inner ring is light at row 1 and
    // dark at row 311.
    QCOMPARE(panel.pixel(150, 0), dark);
    QCOMPARE(panel.pixel(0, 150), dark);
    QCOMPARE(panel.pixel(150, 1), light);
    QCOMPARE(panel.pixel(150, 312), light);
    QCOMPARE(panel.pixel(280, 150), light);
    QCOMPARE(panel.pixel(150, 311), dark);
    // Bevel1 starts at y 216 with a height of 50, so its line occupies rows 264 (216+48) and 265.
    // Checking x 0 and 280 shows that the line is drawn over the panel's own frame columns as
    // well.
    for (int x : {0, 140, 280}) {
        QCOMPARE(panel.pixel(x, 264), dark);
        QCOMPARE(panel.pixel(x, 265), light);
    }
    // The face colour at 240, 263 and 266 shows that nothing else inside the bevel or beside its
    // line is painted.
    QCOMPARE(panel.pixel(200, 240), face);
    QCOMPARE(panel.pixel(200, 263), face);
    QCOMPARE(panel.pixel(200, 266), face);
}

void TestAboutWindow::closes_data()
{
    // The how column picks the action. The key column matters only for rows 1 to 3.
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
    // The global points at the local window only while it is shown and is cleared afterwards,
    // since w is destroyed when the test returns.
    frmAbout = &w;
    // The Return and Enter rows depend on OK being the default button.
    QVERIFY(w.OKButton->isDefault());
    bool acted = false;
    // A zero-delay timer fires only once the event loop runs, which happens inside showModal
    // below, so the checks see the window already shown modally.
    QTimer::singleShot(0, &w, [&] {
        QVERIFY(activate(&w));
        QVERIFY(isShownModal(w));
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
    // This guard closes the window if nothing else did, so showModal returns and timedOut fails
    // the test instead of hanging it.
    QTimer::singleShot(5000, &w, [&] {
        timedOut = true;
        w.close();
    });
    // This call blocks until the window closes.
    w.showModal();
    frmAbout = nullptr;
    // acted proves the first timer ran during the modal showing rather than before or after it.
    QVERIFY(acted);
    QVERIFY(!timedOut);
    QVERIFY(!w.isVisible());
}

MNEMORA_TEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
