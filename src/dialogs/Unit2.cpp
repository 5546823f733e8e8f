#include "Unit2.h"

#include "art/Pictures.h"
#include "toolkit/Bevel.h"
#include "toolkit/Events.h"
#include "toolkit/Fonts.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"

#include <QApplication>
#include <QPushButton>

TfrmAbout* frmAbout = nullptr;

namespace {

// A label at (x, y) that sizes itself to its text.
tk::TLabel* label(QWidget* parent, const char* name, int x, int y, const QString& text)
{
    return new tk::TLabel(parent, name, {x, y}, tk::Fonts::ui(11), text);
}

} // namespace

TfrmAbout::TfrmAbout()
{
    setWindowTitle(QStringLiteral("About Mnemora"));
    setWindowIcon(art::windowIcon());
    setBorder(Border::ToolWindow);
    setClientSize(298, 362);
    setPosition(Position::ScreenCenter);
    setColor(QApplication::palette().color(QPalette::Button));

    QWidget* c = client();
    c->setFont(tk::Fonts::ui(11));

    Panel1 = new tk::TPanel(c);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 281, 313);
    Panel1->setColor(color());
    Panel1->setBevelOuter(tk::TPanel::Bevel::Lowered);
    Panel1->setBevelInner(tk::TPanel::Bevel::Raised);

    ProgramIcon = new tk::TImage(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 65, 57);
    ProgramIcon->setStretch(true);
    ProgramIcon->setPicture(art::titlePicture());
    ProgramIcon->setAccessibleName(QStringLiteral("Mnemora"));

    ProductName = label(Panel1, "ProductName", 88, 16, QStringLiteral("Mnemora"));
    Version = label(Panel1, "Version", 88, 32, QStringLiteral("Version 1.5"));
    Copyright = label(Panel1, "Copyright", 88, 48,
                      QStringLiteral("Copyright \u00a9 2026 the Mnemora project"));

    // The credits: the pictures, drawn by the project's own art generator,
    // and the music, made with the project's own synthesiser.
    Label1 = label(Panel1, "Label1", 8, 80,
                   QStringLiteral("Most of the pictures were drawn by the Mnemora Art "
                                  "Generator, a tool of the Mnemora project."));
    Label1->setWordWrap(true);
    Label1->setGeometry(8, 80, 265, 33);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2 = label(Panel1, "Label2", 8, 112, QStringLiteral("https://mnemora.example.org/artgen/"));
    Label3 = label(Panel1, "Label3", 8, 136, QStringLiteral("Icon and logo: the Mnemora project"));
    Label4 = label(Panel1, "Label4", 8, 152, QStringLiteral("https://mnemora.example.org/"));
    Label8 = label(Panel1, "Label8", 8, 176, QStringLiteral("Music made with Mnemora Synth"));

    Image1 = new tk::TImage(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 192, 121, 65);
    Image1->setPicture(art::musicLogo());
    Image1->setAccessibleName(QStringLiteral("Mnemora Synth logo"));

    Label7 = label(Panel1, "Label7", 136, 192, QStringLiteral("mnemora.example.org/synth"));

    Bevel1 = new tk::Bevel(Panel1);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(0, 216, 281, 50);

    OKButton = new QPushButton(QStringLiteral("OK"), c);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setFont(tk::Fonts::ui(11));
    OKButton->setGeometry(111, 332, 75, 25);
    setDefaultButton(OKButton);
    tk::bind(OKButton, &QPushButton::clicked, [this] { OKButtonClick(); });
}

void TfrmAbout::OKButtonClick()
{
    frmAbout->close();
}
