// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the pseudo-language from the English catalogue: every text half as
// long again, its letters accented and the whole in brackets, so that a
// window laid out in it shows at once where a longer translation would not
// fit, where a text is not translated at all (no brackets) and where a
// text is cut off (no closing bracket). Placeholders (%1, %L1, %n, %Ln), the
// letter after "&" (a menu's accelerator) and markup stay as they are.
//
//   mnemora-pseudo ENGLISH.ts PSEUDO.ts

#include <QFile>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

QChar accented(QChar c)
{
    static const QHash<QChar, QChar> table = [] {
        const QString plain = QStringLiteral("aceinousyzACEINOUSYZ");
        const QString marked = QStringLiteral("áçéîñöûšýžÁÇÉÎÑÖÛŠÝŽ");
        QHash<QChar, QChar> t;
        for (qsizetype i = 0; i < plain.size(); ++i)
            t.insert(plain.at(i), marked.at(i));
        return t;
    }();
    return table.value(c, c);
}

QString pseudo(const QString& text)
{
    QString out;
    qsizetype letters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A placeholder: %1 to %99, %L1, %n, %Ln.
        if (c == QLatin1Char('%') && i + 1 < text.size()) {
            qsizetype end = i + 1;
            if (text.at(end) == QLatin1Char('L') && end + 1 < text.size())
                ++end;
            if (text.at(end) == QLatin1Char('n')) {
                ++end;
            } else {
                while (end < text.size() && text.at(end).isDigit())
                    ++end;
            }
            if (end > i + 1 && text.at(end - 1) != QLatin1Char('L')) {
                out += text.mid(i, end - i);
                i = end - 1;
                continue;
            }
        }
        // The accelerator: "&" and its letter as they are ("&&" is an
        // ampersand).
        if (c == QLatin1Char('&') && i + 1 < text.size()) {
            out += text.mid(i, 2);
            ++i;
            ++letters;
            continue;
        }
        // Markup.
        if (c == QLatin1Char('<')) {
            const qsizetype end = text.indexOf(QLatin1Char('>'), i);
            if (end > i) {
                out += text.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        out += accented(c);
        if (!c.isSpace())
            ++letters;
    }
    // Half as long again: the filler stands with the text, so that it
    // wraps with it, and carries no space that would let a line break
    // inside it.
    const QString filler = QString(letters / 2, QChar(0x00B7));
    return QLatin1Char('[') + out + (filler.isEmpty() ? QString() : QLatin1Char(' ') + filler)
        + QLatin1Char(']');
}

// What the reader is in: the message's English text, and its plural
// forms where English has them.
struct Message {
    QString source;
    QStringList forms;
    bool numerus = false;
    bool inTranslation = false;
};

void writeTranslation(QXmlStreamWriter& writer, Message& m)
{
    m.inTranslation = false;
    writer.writeStartElement(QStringLiteral("translation"));
    if (m.numerus) {
        // English's own forms where it has them, else the source twice.
        if (m.forms.isEmpty() || m.forms.contains(QString()))
            m.forms = {m.source, m.source};
        for (const QString& form : m.forms)
            writer.writeTextElement(QStringLiteral("numerusform"), pseudo(form));
    } else {
        writer.writeCharacters(pseudo(m.source));
    }
    writer.writeEndElement();
}

void startElement(QXmlStreamReader& reader, QXmlStreamWriter& writer, Message& m)
{
    const auto name = reader.name();
    if (name == QLatin1String("source")) {
        m.source = reader.readElementText();
        writer.writeTextElement(QStringLiteral("source"), m.source);
    } else if (name == QLatin1String("translation")) {
        m.inTranslation = true;
    } else if (m.inTranslation && name == QLatin1String("numerusform")) {
        m.forms.append(reader.readElementText());
    } else if (name == QLatin1String("TS")) {
        writer.writeStartElement(QStringLiteral("TS"));
        writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
        // English's plural rules: one form for 1, one for the rest.
        writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    } else {
        if (name == QLatin1String("message")) {
            m = {};
            m.numerus = reader.attributes().value(QLatin1String("numerus")) == u"yes";
        }
        writer.writeStartElement(name.toString());
        writer.writeAttributes(reader.attributes());
    }
}

// Writes the pseudo-language's catalogue made from the English one;
// returns what went wrong, if anything did.
QString convert(QIODevice& in, QIODevice& out)
{
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    Message m;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument: writer.writeStartDocument(); break;
        case QXmlStreamReader::DTD: writer.writeDTD(QStringLiteral("<!DOCTYPE TS>")); break;
        case QXmlStreamReader::StartElement: startElement(reader, writer, m); break;
        case QXmlStreamReader::EndElement:
            if (reader.name() == QLatin1String("translation"))
                writeTranslation(writer, m);
            else if (!m.inTranslation)
                writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace() && !m.inTranslation)
                writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::EndDocument: writer.writeEndDocument(); break;
        default: break;
        }
    }
    return reader.hasError() ? reader.errorString() : QString();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: mnemora-pseudo ENGLISH.ts PSEUDO.ts\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "mnemora-pseudo: cannot read %s or write %s\n", argv[1], argv[2]);
        return 1;
    }
    if (const QString error = convert(in, out); !error.isEmpty()) {
        std::fprintf(stderr, "mnemora-pseudo: %s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    return 0;
}
