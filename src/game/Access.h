// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

class QAccessibleInterface;
class QLabel;
class TfrmEasy;

namespace game {

// Makes every game window readable and playable through assistive
// technology (a screen reader on the accessibility bus), through the game
// window's Access:
// - each box is a button named by its place, "Box 7", and, once open, by
//   its numeral too, "Box 7: 12"; its description says "closed" or "open";
//   its press action opens it as a click does;
// - the board is a table of 6 columns and 5 rows of boxes;
// - the score bar is a status bar of three values read with their captions,
//   "Points: 20", "Time: 31", "Attempt: 2", each announcing its changes.
// Installing twice does nothing more.
void installAccess();

// What a screen reader gets of one game window, made once the window has
// all its parts: the readings of its board, boxes and score bar, and what
// happens on the board told as it happens (from the window's signals): the
// face of each box opened ("12", or "Box 7: 12" when the box is not the one
// with the keyboard focus), the result of each turn with the points after it
// ("pair, 40 points", "no pair, 35 points"), a new deal. What happens within
// one handler is said as one message ("12, pair, 40 points"), once control
// is back in an event loop: the pause of a failed turn runs one, so the
// second face is heard while it shows and the result once the boxes have
// closed. The names and descriptions of the boxes change with their faces
// too; where a reader hears those changes the focused box's face is left to
// them. It also keeps the last two faces opened, which the board's
// description gives: the second box of a failed turn closes again soon after
// it opened. Nothing it says or keeps outlives a deal.
class Access : public QObject {
    // What a screen reader reads and hears, in one context for the
    // translators, the readings of the parts included.
    Q_DECLARE_TR_FUNCTIONS(game::Access)

public:
    explicit Access(TfrmEasy* form);

    TfrmEasy* form() const { return m_form; }

    // The reading of `widget`, if it is one of this window's parts Qt's own
    // reading would not do for.
    QAccessibleInterface* readingOf(QWidget* widget);

    // Has the screen reader say the score, spokenScore().
    void sayScore();

    // "Last opened: Box 3: 5, then Box 9: 12", or nothing since the deal.
    QString lastOpened() const;

    // Whether box n has been opened since the last deal began. A face can
    // be visible without that: while a deal gives the boxes their new faces
    // and shows them, before it hides the faces.
    bool openedThisGame(int n) const { return m_opened.contains(n); }

    // The caption and the value label of each field of the score bar.
    struct ScoreField {
        QPointer<QLabel> caption;
        QPointer<QLabel> value;
    };
    static constexpr int ScoreFieldCount = 3;
    const std::array<ScoreField, ScoreFieldCount>& scoreFields() const { return m_scoreFields; }

private:
    void dealing();
    void dealt();
    void boxShown(int n);
    void boxHidden(int n);
    void turnFailing();
    void turnSettled(int first, int second);
    void boxChanged(int n);
    bool boardComplete() const;
    void say(const QString& part);
    void flush();

    TfrmEasy* m_form;
    std::array<ScoreField, ScoreFieldCount> m_scoreFields;
    QSet<int> m_opened;
    QStringList m_lastOpened;
    QStringList m_pending;
};

// The score as a screen reader says it: "35 points, 61 seconds, 3 attempts".
QString spokenScore();

} // namespace game
