#!/usr/bin/python3
"""Checks that every string in the given .ts files is translated: none
unfinished or empty, and the karate terms of a source text kept as they are
in its translation. Prints what needs work and ends with status 1 if any.
    check-complete.py translations/*.ts"""
import re
import sys
import xml.etree.ElementTree as ET

# Words every official knows as they are; no language translates them.
KARATE_TERMS = ["Aka", "Ao", "Senshu", "Ippon", "Waza-ari", "Yuko", "Hantei", "Hikiwake", "Tatami", "KO"]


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


def main(paths):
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
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
