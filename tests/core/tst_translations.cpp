// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogues and the choice among them: which language a desktop gets,
// that every translation keeps the placeholders, plurals and accelerators
// of its English text, that plurals take the right form in each language,
// that the window font has every letter the catalogues use, and that what
// the program says before any window opens is translated too.
#include "TestMain.h"

#include "audio/SoundFile.h"
#include "game/Access.h"
#include "game/Unit3.h"
#include "shell/MusicFile.h"
#include "toolkit/Exception.h"
#include "toolkit/Fonts.h"
#include "toolkit/Language.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <functional>

namespace {

const QString Catalogues = QStringLiteral(":/translations");
const QString Prefix = QStringLiteral("mnemora_");

// One message of a catalogue.
struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    bool finished = false;
    QStringList translations; // one, or one a plural form
};

QList<Message> readCatalogue(const QString& path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            m = {};
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            m.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (m.numerus) {
                while (xml.readNextStartElement())
                    m.translations.append(xml.readElementText());
            } else {
                m.translations.append(xml.readElementText());
            }
            messages.append(m);
        }
    }
    return messages;
}

QString sourceCatalogue(const QString& language)
{
    if (language == QLatin1String("xx"))
        return QStringLiteral(MNEMORA_PSEUDO_CATALOGUE);
    return QStringLiteral(MNEMORA_CATALOGUES "/mnemora_%1.ts").arg(language);
}

// The placeholders of a text, %L1 counted as %1 and %Ln as %n, sorted.
QStringList placeholders(const QString& text)
{
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("%L?([0-9]+|n)"));
    for (const auto& match : placeholder.globalMatch(text))
        found.append(match.captured(1));
    found.sort();
    return found;
}

// How many accelerators a text marks ("&&" is an ampersand).
qsizetype accelerators(QString text)
{
    text.remove(QStringLiteral("&&"));
    return text.count(QLatin1Char('&'));
}

// Which plural form a language's catalogue gives for n, as the languages'
// grammars have it.
int pluralForm(const QString& language, int n)
{
    if (language == QLatin1String("pl")) {
        if (n == 1)
            return 0;
        return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14) ? 1 : 2;
    }
    if (language == QLatin1String("ru")) {
        if (n % 10 == 1 && n % 100 != 11)
            return 0;
        return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14) ? 1 : 2;
    }
    // French and Brazilian Portuguese count 0 as one.
    if (language == QLatin1String("fr") || language == QLatin1String("pt_BR"))
        return n <= 1 ? 0 : 1;
    return n == 1 ? 0 : 1;
}

QStringList shippedLanguages()
{
    QStringList languages = tk::language::offered(Catalogues, Prefix);
    languages.removeAll(QStringLiteral("xx"));
    return languages;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { tk::language::use(QStringLiteral("en")); }

    void theCataloguesAreThoseShipped()
    {
        QCOMPARE(tk::language::offered(Catalogues, Prefix),
                 QStringList({"de", "en", "es", "fr", "nb", "pl", "pt_BR", "ru", "xx"}));
    }

    // The desktop's languages in their order; the first the program has
    // wins, and none gives English.
    void theDesktopsFirstLanguageThatWeHaveWins_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German, Germany") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
        QTest::newRow("Brazilian Portuguese")
            << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
        QTest::newRow("Portuguese without a region") << QStringList{"pt"} << "pt_BR";
        QTest::newRow("Norwegian as LANGUAGE=no")
            << QStringList{"no", "nb-Latn-NO", "nb-NO", "nb"} << "nb";
        QTest::newRow("French, Canada") << QStringList{"fr-CA", "fr-Latn-CA", "fr"} << "fr";
        QTest::newRow("Swedish first, then German")
            << QStringList{"sv", "sv-Latn-SE", "sv-SE", "de", "de-Latn-DE"} << "de";
        QTest::newRow("German first, then Polish") << QStringList{"de", "pl"} << "de";
        QTest::newRow("Arabic: none of ours") << QStringList{"ar-EG", "ar-Arab-EG", "ar"} << "";
        QTest::newRow("Nynorsk: none of ours") << QStringList{"nn-NO", "nn-Latn-NO", "nn"} << "";
        QTest::newRow("the C locale") << QStringList{"C"} << "";
        QTest::newRow("the pseudo-language") << QStringList{"xx", "C"} << "xx";
    }

    void theDesktopsFirstLanguageThatWeHaveWins()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        QCOMPARE(tk::language::match(wanted, tk::language::offered(Catalogues, Prefix)), chosen);
    }

    // The program chooses from the desktop's locale alone; a language it
    // lacks leaves everything English and left to right, Qt's own dialogs
    // included.
    void theProgramSpeaksTheDesktopsLanguage_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("message");
        QTest::newRow("the pseudo-language")
            << QStringList{"LANGUAGE=xx"} << "[Mñémörá ñéédš á gráphîçál déšktöp";
        QTest::newRow("Arabic, which the program lacks")
            << QStringList{"LANGUAGE=", "LC_ALL=", "LANG=ar_EG.UTF-8"}
            << "Mnemora needs a graphical desktop";
        QTest::newRow("English") << QStringList{"LANGUAGE=en"}
                                 << "Mnemora needs a graphical desktop";
    }

    void theProgramSpeaksTheDesktopsLanguage()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, message);
        QTemporaryDir runtime; // no Wayland socket in it
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        for (const QString& entry : environment)
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(MNEMORA_PROGRAM), {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 1);
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(errors.startsWith(message), qPrintable(errors));
    }

    // Qt's own catalogue comes only with one of ours, and ours carries the
    // texts of Qt's dialogs that Qt's lacks.
    void qtsOwnTextsFollowTheProgramsLanguage()
    {
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
        QVERIFY(tk::language::use(QStringLiteral("xx")));
        QCOMPARE(cancel(), QStringLiteral("[Çáñçél ···]"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QVERIFY(tk::language::use(QStringLiteral("de")));
        if (cancel() == QLatin1String("Cancel"))
            QSKIP("Neither Qt's German catalogue (qt6-translations-l10n) nor ours has "
                  "\"Cancel\" yet");
        QVERIFY(cancel() != QLatin1String("Cancel"));
        QVERIFY(!tk::language::use(QStringLiteral("ar")));
        QCOMPARE(tk::language::current(), QStringLiteral("de"));
    }

    // A text refused at start-up (the music) is said in the language too.
    void theMusicsRefusalIsTranslated()
    {
        QTemporaryDir empty;
        testServices().musicFolders = {empty.path()};
        QVERIFY(tk::language::use(QStringLiteral("xx")));
        QString message;
        try {
            requireMusicFile();
        } catch (const tk::Exception& e) {
            message = QString::fromUtf8(e.what());
        }
        testServices().musicFolders.clear();
        QVERIFY2(message.startsWith(QStringLiteral("[Thé šöûñd fîlé \"")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("[théré îš ñö fîlé öf thát ñámé")),
                 qPrintable(message));
    }

    // Every translation says what its English text says with the same
    // placeholders, plural count and accelerators; a catalogue that has
    // begun is complete.
    void translationsKeepPlaceholdersAndAccelerators_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : tk::language::offered(Catalogues, Prefix))
            QTest::newRow(qPrintable(language)) << language;
    }

    void translationsKeepPlaceholdersAndAccelerators()
    {
        QFETCH(QString, language);
        const QList<Message> messages = readCatalogue(sourceCatalogue(language));
        QVERIFY(!messages.isEmpty());
        const auto finished = std::count_if(messages.begin(), messages.end(),
                                            [](const Message& m) { return m.finished; });
        QStringList faults;
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source;
            if (!m.finished) {
                // English needs no translation but of its plurals.
                if (language == QLatin1String("en") ? m.numerus : finished > 0)
                    faults.append(QStringLiteral("untranslated: ") + where);
                continue;
            }
            for (const QString& text : m.translations) {
                if (text.isEmpty())
                    faults.append(QStringLiteral("empty: ") + where);
                if (placeholders(text) != placeholders(m.source))
                    faults.append(QStringLiteral("placeholders: ") + where + QStringLiteral(" -> ")
                                  + text);
                if (accelerators(text) != accelerators(m.source))
                    faults.append(QStringLiteral("accelerator: ") + where + QStringLiteral(" -> ")
                                  + text);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        if (finished == 0)
            QSKIP("No translations in this catalogue yet");
    }

    // Each count in each language takes its form: Polish and Russian have
    // three, French and Brazilian Portuguese count 0 as one.
    void pluralsTakeTheRightForm_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : tk::language::offered(Catalogues, Prefix))
            QTest::newRow(qPrintable(language)) << language;
    }

    void pluralsTakeTheRightForm()
    {
        QFETCH(QString, language);
        QVERIFY(tk::language::use(language));
        qsizetype checked = 0;
        for (const Message& m : readCatalogue(sourceCatalogue(language))) {
            if (!m.numerus || !m.finished)
                continue;
            const QByteArray context = m.context.toUtf8();
            const QByteArray source = m.source.toUtf8();
            const QByteArray comment = m.comment.toUtf8();
            for (int n : {0, 1, 2, 5, 21, 22, 112}) {
                const int form = language == QLatin1String("xx")
                    ? pluralForm(QStringLiteral("en"), n)
                    : pluralForm(language, n);
                QVERIFY2(form < m.translations.size(), qPrintable(m.source));
                QString expected = m.translations.at(form);
                expected.replace(QStringLiteral("%Ln"), QLocale().toString(n));
                expected.replace(QStringLiteral("%n"), QString::number(n));
                QCOMPARE(QCoreApplication::translate(
                             context.constData(), source.constData(),
                             comment.isEmpty() ? nullptr : comment.constData(), n),
                         expected);
                ++checked;
            }
        }
        if (checked == 0)
            QSKIP("No plurals translated in this catalogue yet");
    }

    // What the plurals give in English, as a player reads them.
    void englishSaysOneSecondAndTwoSeconds()
    {
        QVERIFY(tk::language::use(QStringLiteral("en")));
        const QList<std::pair<int, QString>> expected = {
            {0, "0 seconds"},   {1, "1 second"},    {2, "2 seconds"},     {5, "5 seconds"},
            {21, "21 seconds"}, {22, "22 seconds"}, {112, "112 seconds"},
        };
        for (const auto& [n, text] : expected)
            QCOMPARE(game::Access::tr("%Ln second(s)", nullptr, n), text);
        Points = 1;
        ElapsedSeconds = 1;
        Attempts = 1;
        QCOMPARE(game::spokenScore(), QStringLiteral("1 point, 1 second, 1 attempt"));
        Points = 280;
        ElapsedSeconds = 38;
        Attempts = 0;
        QCOMPARE(game::spokenScore(), QStringLiteral("280 points, 38 seconds, 0 attempts"));
    }

    // fontconfig says Carlito covers each language shipped, so a language
    // added without the window font's letters is caught here, not shown as
    // empty boxes.
    void theWindowFontCoversEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void theWindowFontCoversEveryLanguage()
    {
        QFETCH(QString, language);
        // fontconfig names languages in lower case, Brazilian Portuguese as
        // Portuguese.
        const QByteArray fcLanguage = language.section(QLatin1Char('_'), 0, 0).toLatin1();
        const QByteArray family = tk::Fonts::family().toUtf8();
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.data()));
        FcLangSet* languages = FcLangSetCreate();
        FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(fcLanguage.data()));
        FcPatternAddLangSet(pattern, FC_LANG, languages);
        FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
        const int found = fonts ? fonts->nfont : 0;
        FcFontSetDestroy(fonts);
        FcObjectSetDestroy(wanted);
        FcLangSetDestroy(languages);
        FcPatternDestroy(pattern);
        QVERIFY2(found > 0,
                 qPrintable(QStringLiteral("fontconfig knows no %1 face covering %2")
                                .arg(tk::Fonts::family(), language)));
        // And every letter the catalogue uses is in the face.
        QVERIFY(tk::language::use(language));
        const QFontMetrics metrics(tk::Fonts::ui(11));
        QString missing;
        for (const Message& m : readCatalogue(sourceCatalogue(language))) {
            for (const QString& text : m.translations) {
                for (const QChar c : text) {
                    if (!c.isSpace() && !metrics.inFont(c) && !missing.contains(c))
                        missing.append(c);
                }
            }
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("not in %1: %2").arg(tk::Fonts::family(), missing)));
    }
};

MNEMORA_TEST_MAIN(TestTranslations)

#include "tst_translations.moc"
