#!/usr/bin/python3
"""Fills unfinished messages of Qt .ts files.

  tools/ts-fill.py --english resources/translations/<target>_en.ts
      every unfinished message takes its source text (the program's texts are English)
  tools/ts-fill.py --table de.tsv resources/translations/<target>_de.ts
      every unfinished message whose source is in the table takes the table's translation

A table line is "source<TAB>translation" or "context<TAB>source<TAB>translation"; "\\n" and
"\\t" stand for a line break and a tab, and leading blanks count. Messages the table does not
know stay unfinished and are listed. Afterwards build the <target>_lupdate target (it writes the
files in its own layout) and run the translations_check test.
"""
import argparse
import html
import re
import sys

MESSAGE = re.compile(r"(<context>\s*<name>(?P<ctx>.*?)</name>)|(?P<msg><message\b.*?</message>)", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
UNFINISHED = re.compile(r'<translation type="unfinished">(.*?)</translation>', re.S)


def unescape(text):
    return html.unescape(text)


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            parts = [p.replace("\\n", "\n").replace("\\t", "\t") for p in line.split("\t")]
            if len(parts) == 2:
                table[(None, parts[0])] = parts[1]
            elif len(parts) == 3:
                table[(parts[0], parts[1])] = parts[2]
            else:
                sys.exit(f"{path}:{number}: expected 2 or 3 tab-separated fields")
    return table


def fill(path, english, table):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    context = None
    missing = []
    out = []
    last = 0
    for m in MESSAGE.finditer(text):
        if m.group("ctx") is not None:
            context = unescape(m.group("ctx"))
            continue
        block = m.group("msg")
        source_match = SOURCE.search(block)
        if not source_match or not UNFINISHED.search(block):
            continue
        source = unescape(source_match.group(1))
        if english:
            translation = source
        else:
            translation = table.get((context, source), table.get((None, source)))
        if translation is None:
            missing.append(f"{context}: {source!r}")
            continue
        new_block = UNFINISHED.sub(lambda _: f"<translation>{escape(translation)}</translation>", block, 1)
        out.append(text[last:m.start("msg")])
        out.append(new_block)
        last = m.end("msg")
    out.append(text[last:])
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(out))
    return missing


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    group = parser.add_mutually_exclusive_group(required=True)
    group.add_argument("--english", action="store_true")
    group.add_argument("--table")
    parser.add_argument("ts", nargs="+")
    args = parser.parse_args()
    table = read_table(args.table) if args.table else {}
    status = 0
    for path in args.ts:
        for entry in fill(path, args.english, table):
            print(f"{path}: still unfinished: {entry}")
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
