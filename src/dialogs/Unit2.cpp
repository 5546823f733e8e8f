// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit2.h"

#include "art/Pictures.h"
#include "toolkit/Bevel.h"
#include "toolkit/Design.h"
#include "toolkit/Events.h"
#include "toolkit/Fonts.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/TextFit.h"

#include <QApplication>
#include <QPushButton>

TfrmAbout* frmAbout = nullptr;

TfrmAbout::TfrmAbout()
{
    //: The about window's caption
    tk::setUp(*this, "frmAbout", tr("About Mnemora"), art::windowIcon(), Border::ToolWindow,
              {298, 362});
    setColor(QApplication::palette().color(QPalette::Button));

    QWidget* c = client();
    const QFont text = tk::Fonts::ui(11);

    Panel1 = tk::create<tk::TPanel>(c, "Panel1", QRect(8, 8, 281, 313));
    Panel1->setColor(color());
    Panel1->setBevelOuter(tk::TPanel::Bevel::Lowered);
    Panel1->setBevelInner(tk::TPanel::Bevel::Raised);

    ProgramIcon = tk::create<tk::TImage>(Panel1, "ProgramIcon", QRect(8, 8, 65, 57));
    ProgramIcon->setStretch(true);
    ProgramIcon->setPicture(art::titlePicture());
    ProgramIcon->setAccessibleName(QStringLiteral("Mnemora"));

    ProductName = tk::create<tk::TLabel>(Panel1, "ProductName", QPoint(88, 16), text,
                                         QStringLiteral("Mnemora"));
    //: %1 is the version number
    Version = tk::create<tk::TLabel>(Panel1, "Version", QPoint(88, 32), text,
                                     tr("Version %1").arg(QStringLiteral("1.5")));
    //: %1 is the year
    Copyright = tk::create<tk::TLabel>(Panel1, "Copyright", QPoint(88, 48), text,
                                       tr("Copyright © %1 the Mnemora project").arg(2026));

    // The credits: the pictures, drawn by the project's own art generator,
    // and the music, made with the project's own synthesiser.
    Label1 = tk::create<tk::TLabel>(Panel1, "Label1", QPoint(8, 80), text,
                                    //: "Mnemora Art Generator" is a name
                                    tr("Most of the pictures were drawn by the Mnemora Art "
                                       "Generator, a tool of the Mnemora project."));
    Label1->setWordWrap(true);
    Label1->setGeometry(8, 80, 265, 33);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2 = tk::create<tk::TLabel>(Panel1, "Label2", QPoint(8, 112), text,
                                    QStringLiteral("https://mnemora.example.org/artgen/"));
    Label3 = tk::create<tk::TLabel>(Panel1, "Label3", QPoint(8, 136), text,
                                    tr("Icon and logo: the Mnemora project"));
    Label4 = tk::create<tk::TLabel>(Panel1, "Label4", QPoint(8, 152), text,
                                    QStringLiteral("https://mnemora.example.org/"));
    Label8 = tk::create<tk::TLabel>(Panel1, "Label8", QPoint(8, 176), text,
                                    //: "Mnemora Synth" is a name
                                    tr("Music made with Mnemora Synth"));

    Image1 = tk::create<tk::TImage>(Panel1, "Image1", QRect(8, 192, 121, 65));
    Image1->setPicture(art::musicLogo());
    //: A picture's name for a screen reader
    Image1->setAccessibleName(tr("Mnemora Synth logo"));

    Label7 = tk::create<tk::TLabel>(Panel1, "Label7", QPoint(136, 192), text,
                                    QStringLiteral("mnemora.example.org/synth"));

    Bevel1 = tk::create<tk::TBevel>(Panel1, "Bevel1", QRect(0, 216, 281, 50));

    OKButton = tk::create<QPushButton>(c, "OKButton", QRect(111, 332, 75, 25));
    //: The button that closes the window
    OKButton->setText(tr("OK"));
    setDefaultButton(OKButton);
    tk::bind(OKButton, &QPushButton::clicked, [this] { OKButtonClick(); });
    // A language with longer texts than English makes the window taller.
    tk::fitTexts(*this, tk::TextGrowth::Taller);
}

void TfrmAbout::OKButtonClick()
{
    // Through the global, not this: the window shown is always frmAbout's.
    frmAbout->close();
}
