#include "Help.h"

#include "art/Pictures.h"
#include "toolkit/Events.h"
#include "toolkit/Fonts.h"
#include "toolkit/Label.h"

#include <QApplication>
#include <QPushButton>

TfrmHelp* frmHelp = nullptr;

namespace {

enum class Style { Text, Bold, Heading };

// A label at (x, y) that sizes itself to its text.
tk::TLabel* label(QWidget* parent, const char* name, int x, int y, Style style, const QString& text)
{
    const QFont font =
        style == Style::Heading ? tk::Fonts::ui(13, true) : tk::Fonts::ui(11, style == Style::Bold);
    return new tk::TLabel(parent, name, {x, y}, font, text);
}

} // namespace

TfrmHelp::TfrmHelp()
{
    setWindowTitle(QStringLiteral("Help"));
    setWindowIcon(art::windowIcon());
    setBorder(Border::ToolWindow);
    setClientSize(529, 386);
    setPosition(Position::Designed, QPoint(207, 116));
    setColor(QApplication::palette().color(QPalette::Button));

    QWidget* c = client();
    c->setFont(tk::Fonts::ui(11));

    Label1 = label(c, "Label1", 8, 8, Style::Heading, QStringLiteral("Controlling the Game:"));
    Label2 = label(c, "Label2", 40, 32, Style::Bold, QStringLiteral("Titlescreen: "));
    Label4 = label(c, "Label4", 112, 32, Style::Text,
                   QStringLiteral("F1 - Enter a new game with 30 pieces"));
    Label3 = label(c, "Label3", 40, 80, Style::Bold, QStringLiteral("Playscreen:"));
    Label6 = label(c, "Label6", 112, 80, Style::Text, QStringLiteral("F1 - Start a new game"));
    Label7 =
        label(c, "Label7", 112, 96, Style::Text, QStringLiteral("F3 - Go back to titlescreen"));
    Label25 = label(c, "Label25", 40, 128, Style::Text,
                    QStringLiteral("The game can also be controlled using the menu on top of "
                                   "every window."));
    Label26 = label(c, "Label26", 40, 144, Style::Text,
                    QStringLiteral("You can choose colors and motifs on the pieces in the "
                                   "\"Options\" menu."));
    Label14 = label(c, "Label14", 8, 192, Style::Heading, QStringLiteral("How To Play:"));
    Label15 = label(c, "Label15", 48, 216, Style::Text,
                    QStringLiteral("The object of the game is to open two similar boxes in a "
                                   "turn in order to make them stay open."));
    Label16 = label(c, "Label16", 48, 232, Style::Text,
                    QStringLiteral("Once all the boxes are open, the game is complete."));
    // One paragraph, broken by hand after "another" and after "won,".
    Label17 = label(c, "Label17", 48, 248, Style::Text,
                    QStringLiteral("Open a box by clicking on it with the left mouse button. "
                                   "The box will stay open until you click another"));
    Label18 = label(c, "Label18", 48, 264, Style::Text,
                    QStringLiteral("box. If the contents of the two boxes match each other "
                                   "they will remain open until the game is won,"));
    Label19 = label(c, "Label19", 48, 280, Style::Text,
                    QStringLiteral("or you quit the current game. Else the boxes will stay "
                                   "open for a few seconds allowing you to memorize them."));
    // Wrapped within its laid-out width; only its height follows the text.
    Label19->setWordWrap(true);
    Label19->resize(436, Label19->heightForWidth(436));
    Label9 = label(c, "Label9", 48, 312, Style::Text,
                   QStringLiteral("You will se how many attempts you have had and the time you "
                                  "have used."));
    Label10 = label(c, "Label10", 48, 328, Style::Text,
                    QStringLiteral("It is however no limitations to how many wrong guesses you "
                                   "can have. Neither is there any timelimit."));

    Button1 = new QPushButton(QStringLiteral("OK"), c);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(tk::Fonts::ui(11));
    Button1->setGeometry(224, 352, 75, 25);
    // Like any focused push button, Enter presses it while it has the focus;
    // the window has no default button.
    Button1->setAutoDefault(true);
    tk::bind(Button1, &QPushButton::clicked, [this] { Button1Click(); });
}

void TfrmHelp::Button1Click()
{
    close();
}
