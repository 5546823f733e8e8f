// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window in every language the program ships, and in the
// pseudo-language whose texts are half as long again as English: each text
// inside its control by the font's measure, each control inside its window,
// no two controls over one another, the windows as large as they may be,
// and every menu's accelerators apart. The game window is dealt and scored
// (a pair, a failed turn, seconds), and played to its end message.
#include "GameWindowFixture.h"
#include "Modal.h"
#include "TestMain.h"

#include "dialogs/Help.h"
#include "dialogs/Unit2.h"
#include "game/Unit3.h"
#include "shell/Unit1.h"
#include "toolkit/Image.h"
#include "toolkit/Language.h"
#include "toolkit/TextFit.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include <climits>

namespace {

QString describe(const QWidget* w)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (const auto* button = qobject_cast<const QPushButton*>(w))
        text = button->text();
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), text);
}

// What the font needs for a label's text, laid out as the label lays it
// out (on one line, or wrapped within its width).
QSize needed(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const int width = label->contentsRect().width();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    return metrics
        .boundingRect(QRect(0, 0, label->wordWrap() ? width : INT_MAX / 2, INT_MAX / 2), flags,
                      label->text())
        .size();
}

// The controls of `window` that show something: texts, buttons, pictures.
QList<QWidget*> shownControls(QWidget* window)
{
    QList<QWidget*> shown;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        const auto* label = qobject_cast<const QLabel*>(w);
        if ((label && !label->text().isEmpty()) || qobject_cast<QPushButton*>(w)
            || qobject_cast<tk::TImage*>(w))
            shown.append(w);
    }
    return shown;
}

// What is wrong with the texts of `window` (its client area `client`).
QStringList misfits(QWidget* window, QWidget* client)
{
    QStringList faults;
    const QList<QWidget*> shown = shownControls(client);
    for (QWidget* w : shown) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            const QSize need = needed(label);
            if (need.width() > label->contentsRect().width()
                || need.height() > label->contentsRect().height())
                faults.append(QStringLiteral("%1 needs %2 x %3 in %4 x %5")
                                  .arg(describe(w))
                                  .arg(need.width())
                                  .arg(need.height())
                                  .arg(label->contentsRect().width())
                                  .arg(label->contentsRect().height()));
            if (label->font().pixelSize() > 0 && label->font().pixelSize() < 11)
                faults.append(describe(w) + QStringLiteral(" is set smaller than designed"));
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            if (tk::buttonTextWidth(button) > button->width())
                faults.append(QStringLiteral("%1 needs %2 of %3")
                                  .arg(describe(w))
                                  .arg(tk::buttonTextWidth(button))
                                  .arg(button->width()));
        }
        // Inside its parent, and inside the window's client area.
        const QRect inParent = w->geometry();
        const QRect inClient(w->mapTo(client, QPoint(0, 0)), w->size());
        if (!w->parentWidget()->rect().contains(inParent)
            || (!qobject_cast<tk::TImage*>(w) && !client->rect().contains(inClient)))
            faults.append(describe(w) + QStringLiteral(" sticks out of its window"));
    }
    // What each control covers: a label its text (a wrapped label's box
    // may reach past its last line, as the design's do).
    const auto covered = [window](const QWidget* w) {
        const auto* label = qobject_cast<const QLabel*>(w);
        const QSize size = label ? needed(label).boundedTo(w->size()) : w->size();
        return QRect(w->mapTo(window, QPoint(0, 0)), size);
    };
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QRect a = covered(shown.at(i));
            const QRect b = covered(shown.at(j));
            // The faces inside the boxes are the boxes' own.
            if (a.intersects(b) && !shown.at(i)->isAncestorOf(shown.at(j))
                && shown.at(i)->parentWidget() == shown.at(j)->parentWidget())
                faults.append(describe(shown.at(i)) + QStringLiteral(" overlaps ")
                              + describe(shown.at(j)));
        }
    }
    return faults;
}

// What is wrong with a window's menus: an accelerator taken twice in one
// menu, a menu title that the menu bar cannot show.
QStringList menuFaults(tk::TForm* form)
{
    QStringList faults;
    QList<QList<QAction*>> menus = {form->menuBar()->actions()};
    for (QMenu* menu : form->menuBar()->findChildren<QMenu*>())
        menus.append(menu->actions());
    for (const QList<QAction*>& entries : menus) {
        QStringList seen;
        for (const QAction* entry : entries) {
            QString text = entry->text();
            text.remove(QStringLiteral("&&"));
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at < 0 || at + 1 >= text.size())
                continue;
            const QString letter = text.mid(at + 1, 1).toLower();
            if (seen.contains(letter))
                faults.append(QStringLiteral("\"%1\" takes the accelerator %2 twice")
                                  .arg(entry->text(), letter));
            seen.append(letter);
        }
    }
    QMenuBar* bar = form->menuBar();
    for (QAction* menu : bar->actions()) {
        const QRect place = bar->actionGeometry(menu);
        if (place.isEmpty() || !bar->rect().contains(place))
            faults.append(QStringLiteral("the menu bar cannot show \"%1\"").arg(menu->text()));
    }
    return faults;
}

// With MNEMORA_TEXTFIT_PICTURES set to a folder, each window checked is
// saved there as NAME-LANGUAGE.png: a translator sees their texts in place.
void savePicture(QWidget* window, const QString& name, const QString& language)
{
    const QString folder = qEnvironmentVariable("MNEMORA_TEXTFIT_PICTURES");
    if (!folder.isEmpty())
        window->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, name, language));
}

QStringList languages()
{
    return tk::language::offered(QStringLiteral(":/translations"), QStringLiteral("mnemora_"));
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

    GameWindowFixture m_game;

private slots:
    void initTestCase() { m_game.initTestCase(); }
    void cleanup()
    {
        m_game.cleanup();
        tk::language::use(QStringLiteral("en"));
    }
    void cleanupTestCase() { m_game.cleanupTestCase(); }

    void theTitleWindowsMenusFit_data() { addLanguageRows(); }
    void theTitleWindowsMenusFit()
    {
        QFETCH(QString, language);
        QVERIFY(tk::language::use(language));
        TfrmMain title;
        title.show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        savePicture(&title, QStringLiteral("title"), language);
        const QStringList faults = menuFaults(&title);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(title.clientSize(), QSize(561, 281));
    }

    void theHelpWindowFits_data() { addLanguageRows(); }
    void theHelpWindowFits()
    {
        QFETCH(QString, language);
        QVERIFY(tk::language::use(language));
        TfrmHelp help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        savePicture(&help, QStringLiteral("help"), language);
        const QStringList faults = misfits(&help, help.client());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Taller where the texts need it, never wider.
        QCOMPARE(help.clientSize().width(), 529);
        QVERIFY(help.clientSize().height() >= 386);
        if (language == QLatin1String("en"))
            QCOMPARE(help.clientSize().height(), 386);
    }

    void theAboutWindowFits_data() { addLanguageRows(); }
    void theAboutWindowFits()
    {
        QFETCH(QString, language);
        QVERIFY(tk::language::use(language));
        TfrmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        savePicture(&about, QStringLiteral("about"), language);
        const QStringList faults = misfits(&about, about.client());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(about.clientSize().width(), 298);
        QVERIFY(about.clientSize().height() >= 362);
        if (language == QLatin1String("en"))
            QCOMPARE(about.clientSize().height(), 362);
    }

    // Dealt and scored: a pair, a failed turn and some seconds, with the
    // numbers each as wide as three digits may make them.
    void theGameWindowFitsDealtAndScored_data() { addLanguageRows(); }
    void theGameWindowFitsDealtAndScored()
    {
        QFETCH(QString, language);
        QVERIFY(tk::language::use(language));
        QVERIFY(m_game.init());
        frmEasy->NewGame1Click();
        const auto [a, b] = pairOf(1);
        frmEasy->PanelClick(a);
        frmEasy->PanelClick(b);
        frmEasy->PanelClick(pairOf(2).first);
        frmEasy->PanelClick(pairOf(3).first);
        for (int s = 0; s < 100; ++s)
            frmEasy->Timer1Timer();
        QCOMPARE(frmEasy->lblScorePoints->text(), QStringLiteral("15"));
        QCOMPARE(frmEasy->lblTriesCount->text(), QStringLiteral("1"));
        QCOMPARE(frmEasy->lblTimer->text(), QStringLiteral("100"));
        savePicture(frmEasy, QStringLiteral("game"), language);
        QStringList faults = misfits(frmEasy, frmEasy->pnlScore) + menuFaults(frmEasy);
        // The three fields stay apart, in their order, as each number grows.
        const tk::TLabel* order[] = {frmEasy->lblScore, frmEasy->lblScorePoints,
                                     frmEasy->lblTime,  frmEasy->lblTimer,
                                     frmEasy->lblTries, frmEasy->lblTriesCount};
        for (int i = 0; i + 1 < 6; ++i) {
            if (order[i]->geometry().right() >= order[i + 1]->x())
                faults.append(describe(order[i]) + QStringLiteral(" runs into ")
                              + describe(order[i + 1]));
        }
        if (order[5]->geometry().right() >= frmEasy->clientSize().width() - 8)
            faults.append(describe(order[5]) + QStringLiteral(" reaches the window's margin"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(frmEasy->clientSize(), QSize(697, 501));
        if (language == QLatin1String("en")) {
            QCOMPARE(frmEasy->lblScorePoints->pos(), QPoint(107, 0));
            QCOMPARE(frmEasy->lblTimer->pos(), QPoint(336, 0));
            QCOMPARE(frmEasy->lblTriesCount->pos(), QPoint(608, 0));
        }
    }

    void theEndMessageFits_data() { addLanguageRows(); }
    void theEndMessageFits()
    {
        QFETCH(QString, language);
        QVERIFY(tk::language::use(language));
        QVERIFY(m_game.init());
        frmEasy->NewGame1Click();
        for (int t = 1; t <= 15; ++t) {
            frmEasy->PanelClick(pairOf(t).first);
            frmEasy->PanelClick(pairOf(t).second);
        }
        QStringList faults;
        QString shown;
        MessageBoxCatcher catcher([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            shown = box->text();
            faults = misfits(box, box);
            savePicture(box, QStringLiteral("end"), language);
        });
        frmEasy->Timer1Timer();
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(shown, TfrmEasy::tr("Congratulations! You did it!"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

MNEMORA_DRIVEN_TEST_MAIN(TestTextFit)

#include "tst_textfit.moc"
