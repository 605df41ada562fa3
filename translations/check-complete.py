#!/usr/bin/python3
"""Checks that every string in the given .ts files is translated: none
unfinished or empty, and the karate terms of a source text kept as they are
in its translation. With --sources, also checks that the texts those C++
files show are marked for translation: a string literal that reads as words
for people (not a key, a file name or a log line) must stand in tr(),
QCoreApplication::translate() or a QT_TR_NOOP, unless --shown-as-is lists
it. Prints what needs work and ends with status 1 if any.
    check-complete.py translations/*.ts [--sources src/... --shown-as-is list]"""
import argparse
import fnmatch
import re
import sys
import xml.etree.ElementTree as ET

# Words every official knows as they are; no language translates them.
KARATE_TERMS = ["Aka", "Ao", "Senshu", "Ippon", "Waza-ari", "Yuko", "Hantei", "Hikiwake", "Tatami", "KO"]
# The program's name, the same in every language.
NAME = ["Tavor", "Vurodo"]


def problems(message):
    source = message.findtext("source") or ""
    translation = message.find("translation")
    if translation is None or translation.get("type") == "unfinished":
        return ["not translated"]
    if translation.get("type") in ("vanished", "obsolete"):
        return []
    forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
    texts = [f.text or "" for f in forms]
    if any(not t.strip() for t in texts):
        return ["empty translation"]
    found = []
    for term in KARATE_TERMS:
        if re.search(r"\b" + re.escape(term) + r"\b", source):
            if not all(re.search(r"\b" + re.escape(term) + r"\b", t) for t in texts):
                found.append("karate term %s translated" % term)
    return found


def check_translations(paths):
    failed = False
    for path in paths:
        root = ET.parse(path).getroot()
        messages = root.findall("./context/message")
        bad = [(m.findtext("source"), p) for m in messages for p in [problems(m)] if p]
        if bad:
            failed = True
            print("%s: %d of %d strings need work" % (path, len(bad), len(messages)))
            for source, why in bad:
                print("  %r: %s" % (source, ", ".join(why)))
        else:
            print("%s: all %d strings translated" % (path, len(messages)))
    return failed


# C++ as far as string literals and calls go: comments and preprocessor lines
# are skipped, adjacent literals join, and each literal knows the calls it
# stands in.
TOKEN = re.compile(r'''
    (?P<skip>//[^\n]*|/\*.*?\*/|^[ \t]*\#[^\n]*(?:\\\n[^\n]*)*|\s+)
  | (?:u8|u|U|L)?R"(?P<delim>[^(\s]{0,16})\((?P<raw>.*?)\)(?P=delim)"
  | (?:u8|u|U|L)?"(?P<str>(?:[^"\\\n]|\\.)*)"
  | (?P<chr>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)+')
  | (?P<name>[A-Za-z_]\w*(?:\s*::\s*[A-Za-z_]\w*)*)
  | (?P<other>.)
''', re.S | re.M | re.X)

# Calls that mark their text for translation.
MARKING = {"tr", "translate", "QCoreApplication::translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP",
           "QT_TR_N_NOOP", "QT_TRANSLATE_N_NOOP", "qtTrId"}
# Log lines, also written as qWarning() << "text".
LOGGING = {"qWarning", "qDebug", "qInfo", "qCritical", "qFatal", "qCWarning", "qCDebug", "qCInfo",
           "qCCritical", "Q_LOGGING_CATEGORY", "printf", "fprintf", "std::printf", "std::fprintf"}
# Calls whose text is never shown in a window: log lines, names and
# properties of objects, fonts, style sheets.
NOT_SHOWN = LOGGING | {"setObjectName", "objectName", "findChild", "findChildren", "setProperty", "property",
             "setStyleSheet", "QFont", "setFamily", "setFamilies", "QFont::insertSubstitutions",
             "QRegularExpression"}
# Calls that only wrap their text.
WRAPPING = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "QString::fromLatin1",
            "QString::fromUtf8", "QByteArrayLiteral", "QString", "u"}
WORD = re.compile(r"[A-Za-z][A-Za-z'-]*")
PLACEHOLDER = re.compile(r"%(?:L?\d|n)")
ESCAPE = re.compile(r"\\(?:[nrt\\\"']|x[0-9A-Fa-f]+|u[0-9A-Fa-f]{4}|[0-7]{1,3})")


def literals(text):
    """Yields (line, text, calls, statement) for each string literal,
    adjacent ones joined; calls are the names of the calls it stands in,
    innermost last, statement the names met in its statement before it."""
    calls = []
    statement = []
    last_name = None
    current = None
    for m in TOKEN.finditer(text):
        if m.group("skip") is not None:
            continue
        body = m.group("raw") if m.group("raw") is not None else m.group("str")
        if body is not None:
            if current is not None and current[3] == len(calls):
                current[1] += body
            else:
                if current is not None:
                    yield current[:3] + [statement[:]]
                current = [text.count("\n", 0, m.start()) + 1, body, list(calls), len(calls)]
            last_name = None
            continue
        if current is not None:
            yield current[:3] + [statement[:]]
            current = None
        token = m.group(0)
        if token == "(":
            calls.append(last_name)
        elif token == ")" and calls:
            calls.pop()
        elif token in ";{}":
            statement.clear()
        last_name = re.sub(r"\s+", "", token) if m.group("name") is not None else None
        if last_name:
            statement.append(last_name)
    if current is not None:
        yield current[:3] + [statement[:]]


def reads_as_words(text):
    """Whether a literal is text for people: a capitalised word ("Undo"), or
    words with a blank between them, not counting placeholders, karate terms,
    the program's name and codes in capitals; markup and JSON do not."""
    if re.search(r"[{}<>=]", text):
        return False
    text = PLACEHOLDER.sub("", ESCAPE.sub(" ", text))
    words = [w for w in WORD.findall(text) if w not in KARATE_TERMS + NAME and not w.isupper()]
    if not words:
        return False
    if " " not in text.strip():
        return re.fullmatch(r"[A-Z][a-z]{2,}[.:!?]?", text.strip()) is not None
    return any(len(w) > 1 and any(c.islower() for c in w) for w in words)


def unmarked(path, text):
    for line, literal, calls, statement in literals(text):
        named = [c for c in calls if c not in WRAPPING]
        # A class's own tr(), called as Class::tr, marks as tr() does.
        if named and (named[-1] in MARKING or (named[-1] or "").endswith("::tr")):
            continue
        if any(c in NOT_SHOWN for c in named) or any(n in LOGGING for n in statement):
            continue
        if not reads_as_words(literal):
            continue
        yield line, literal


def read_shown_as_is(path):
    """Lines "<file pattern> | <text>" (the text as written in the source,
    or * for every text of the file); # starts a comment."""
    entries = []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            pattern, _, text = line.partition("|")
            entries.append([pattern.strip(), text.strip(), 0])
    return entries


def check_sources(paths, shown_as_is):
    entries = read_shown_as_is(shown_as_is) if shown_as_is else []
    found = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for line, literal in unmarked(path, text):
            allowed = False
            for entry in entries:
                if fnmatch.fnmatch(path, "*" + entry[0]) and entry[1] in ("*", literal):
                    entry[2] += 1
                    allowed = True
            if not allowed:
                found.append("%s:%d: %r" % (path, line, literal))
    stale = ["%s | %s" % (e[0], e[1]) for e in entries if e[2] == 0]
    if found:
        print("%d texts are shown but not marked for translation:" % len(found))
        for f in found:
            print("  " + f)
    if stale:
        print("%s lists texts no source has any more:" % shown_as_is)
        for s in stale:
            print("  " + s)
    if not found and not stale:
        print("%d source files: every text shown is marked for translation" % len(paths))
    return bool(found or stale)


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("ts", nargs="*")
    parser.add_argument("--sources", nargs="*", default=[])
    parser.add_argument("--shown-as-is")
    args = parser.parse_args(argv)
    failed = check_translations(args.ts)
    if args.sources:
        failed = check_sources(args.sources, args.shown_as_is) or failed
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
