# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
"""The texts of one context of a Qt Linguist catalogue, for the tests that
read a window back from the screen.

    catalogue.py CATALOGUE CONTEXT SOURCE
        prints the translation of SOURCE (without its accelerator mark)
    catalogue.py CATALOGUE CONTEXT --read-back TEXT_FILE [SOURCE...]
        fails unless every translation of CONTEXT but those of the SOURCEs
        named is in TEXT_FILE (what OCR read), whole
"""

import re
import sys
import xml.etree.ElementTree as ET


def translations(path, context):
    found = {}
    for ctx in ET.parse(path).getroot().iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            text = message.findtext("translation") or message.findtext("source")
            found[message.findtext("source")] = text.replace("&", "")
    return found


def normal(text):
    """What OCR cannot tell apart made one: kinds of quotes and dashes, the
    spaces around a dash, line breaks and runs of spaces."""
    text = re.sub(r"[\u201c\u201d\u201e\u00ab\u00bb\"]", '"', text)
    text = re.sub(r"[\u2018\u2019\u201a']", "'", text)
    text = re.sub(r"\s*[\u2013\u2014-]\s*", "-", text)
    return re.sub(r"\s+", " ", text).strip()


path, context = sys.argv[1], sys.argv[2]
texts = translations(path, context)
if sys.argv[3] != "--read-back":
    print(texts[sys.argv[3]])
    sys.exit(0)
read = normal(open(sys.argv[4], encoding="utf-8").read())
missing = [t for s, t in texts.items() if s not in sys.argv[5:] and normal(t) not in read]
if missing:
    print("FAIL: read back from the screen without:", file=sys.stderr)
    for text in missing:
        print("  " + text, file=sys.stderr)
    print("what was read:\n" + read, file=sys.stderr)
    sys.exit(1)
print(f"all {len(texts) - len(sys.argv[5:])} texts of {context} read back from the screen")
