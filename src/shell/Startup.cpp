// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Startup.h"

#include "art/Pictures.h"

#include "dialogs/Help.h"
#include "dialogs/Unit2.h"
#include "game/Unit3.h"
#include "shell/Unit1.h"
#include "toolkit/Application.h"
#include "toolkit/Desktop.h"
#include "toolkit/Fonts.h"
#include "toolkit/Language.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QList>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

namespace shell {

namespace {

// What start-up says may come before the application object, which
// translates, exists.
using tk::language::translate;

// What Qt said while connecting, held back.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> held;
QtMessageHandler qtHandler = nullptr;

void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
}

// Why Qt could not start its platform, from what it said.
QString connectionFailure(const QString& fatal)
{
    for (const HeldMessage& m : held) {
        const QString prefix = QStringLiteral("Could not find the Qt platform plugin \"");
        if (!m.text.startsWith(prefix))
            continue;
        const QString name = m.text.mid(prefix.size()).section(QLatin1Char('"'), 0, 0);
        QString available =
            fatal.section(QStringLiteral("Available platform plugins are: "), 1).trimmed();
        if (available.endsWith(QLatin1Char('.')))
            available.chop(1);
        //: %1 is the name of a Qt platform plugin, %2 those installed ("xcb, wayland")
        return translate("shell::Startup",
                         "Mnemora cannot show its windows: QT_QPA_PLATFORM names the platform "
                         "\"%1\", which is not installed (there are: %2).")
            .arg(name,
                 available.isEmpty() ? translate("shell::Startup", "none", "no platforms")
                                     : available);
    }
    for (const HeldMessage& m : held) {
        if (m.text.contains(QLatin1String("could not connect to display")))
            //: %1 is the X display's name (":0")
            return translate("shell::Startup",
                             "Mnemora needs a graphical desktop (X11 or Wayland) to show its "
                             "windows, and could not connect to the X display \"%1\".")
                .arg(qEnvironmentVariable("DISPLAY"));
        if (m.text.contains(QLatin1String("Failed to create wl_display")))
            return translate("shell::Startup",
                             "Mnemora needs a graphical desktop (X11 or Wayland) to show its "
                             "windows, and could not connect to the Wayland display.");
    }
    //: %1 is what Qt said when it gave up (in English)
    return translate("shell::Startup", "Mnemora cannot show its windows: %1")
        .arg(fatal.section(QLatin1Char('\n'), 0, 0));
}

void whileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        say(connectionFailure(text));
        std::_Exit(1);
    }
    held.append({type, QByteArray(context.category), text});
}

// Runs a step once, right after the window-system event in which a form
// was first painted, before the event loop handles anything else: the
// form is on screen by then, and no input has been handled yet.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* form, std::function<void()> step)
        : m_form(form)
        , m_step(std::move(step))
    {
        // The form tells when it is painted, and when it is shown, which is
        // when its window exists.
        m_form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_form) {
            if (event->type() == QEvent::Paint)
                m_painted = true;
            else if (event->type() == QEvent::Show && !m_window && m_form->windowHandle()) {
                m_window = m_form->windowHandle();
                m_window->installEventFilter(this);
            }
            return false;
        }
        if (watched != m_window || !m_step
            || (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest))
            return false;
        // The form paints while its window handles these: handled here, so
        // that the step can follow at once.
        static_cast<QObject*>(m_window)->event(event);
        if (m_painted) {
            m_form->removeEventFilter(this);
            m_window->removeEventFilter(this);
            std::exchange(m_step, nullptr)();
        }
        return true;
    }

private:
    QWidget* m_form;
    QWindow* m_window = nullptr;
    bool m_painted = false;
    std::function<void()> m_step;
};

} // namespace

ConnectionGuard::ConnectionGuard()
{
    qtHandler = qInstallMessageHandler(&whileConnecting);
}

ConnectionGuard::~ConnectionGuard()
{
    qInstallMessageHandler(qtHandler);
    tk::desktop::releaseDisplayProbe();
    for (const HeldMessage& m : std::exchange(held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

bool findFonts()
{
    const QString face = tk::Fonts::family();
    const QFont font = tk::Fonts::ui(11);
    // Without fonts the database still lists fontconfig's generic names;
    // what tells is whether a letter and a digit can be drawn at all.
    const QFontMetrics metrics(font);
    if (!metrics.inFont(QLatin1Char('M')) || !metrics.inFont(QLatin1Char('0'))) {
        //: %1 is the font's name
        say(translate("shell::Startup",
                      "Mnemora cannot show any text: no font is installed (it is written in "
                      "\"%1\", Debian's fonts-crosextra-carlito).")
                .arg(face));
        return false;
    }
    if (!QFontDatabase::hasFamily(face)) {
        //: %1 is the missing font's name, %2 the one shown instead
        say(translate("shell::Startup",
                      "Mnemora: the font \"%1\" (Debian's fonts-crosextra-carlito) is missing; "
                      "its text is shown in \"%2\" instead, and some of it may not fit.")
                .arg(face, QFontInfo(font).family()));
    }
    return true;
}

bool findDesktop()
{
    if (tk::desktop::findDisplay())
        return true;
    say(translate("shell::Startup",
                  "Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and "
                  "none was found."));
    return false;
}

int runMnemora(tk::TApplication& app)
{
    int code = 0;
    std::optional<AfterFirstPaint> afterFirstPaint;
    chooseLanguage();
    try {
        app.setTitle(QStringLiteral("Mnemora"));
        // The name under which docks and task bars find the program's icon
        // and name (on Wayland, the windows' app id).
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Mnemora"));
        // The icon of every window that has none of its own: the end
        // message, the colour picker and the exception report.
        QApplication::setWindowIcon(art::windowIcon());
        // Opens the music: no window shows before the music file is known
        // to play.
        app.createForm(frmMain);
        // The about, game and help windows that start-up makes never show,
        // and building them would hold back the title window: they are
        // built once it is painted, before any input, so every command
        // finds them.
        afterFirstPaint.emplace(frmMain, [&app, &code] {
            try {
                app.createForm(frmAbout);
                app.createForm(frmEasy);
                app.createForm(frmHelp);
            } catch (const std::exception& e) {
                app.showException(e);
                code = 1;
                QCoreApplication::exit(1);
            }
        });
        app.run();
    } catch (const std::exception& e) {
        app.showException(e);
        code = 1;
    }
    app.destroyForms();
    frmMain = nullptr;
    frmAbout = nullptr;
    frmEasy = nullptr;
    frmHelp = nullptr;
    return code;
}

} // namespace shell
