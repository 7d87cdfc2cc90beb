#!/usr/bin/env python3
"""Every help topic the programs can open has a page in every help folder it may be
opened from, and every link of every help page leads to a page that is there.

The topics are collected from the code: each ShowHelp and InstallHelpKey call, its
last argument a number or a named constant. A call this script cannot resolve fails
the check, so that a new way of opening help is not missed silently."""
import re
import sys
from pathlib import Path

root = Path(sys.argv[1])

# The help folders a program's calls open; convert's language files and, through
# its Options menu, the constant and geometry files (topic 0 only).
FOLDERS = {
    "atomara": [root / "atomara/help/atomara"],
    "convert": [root / "convert/help" / name for name in ("conveng", "convger", "convfra")],
}
OTHER_FILES = {"constant.hlp": root / "convert/help/constant", "geometry.hlp": root / "convert/help/geometry"}


def call_arguments(text, start):
    """The top-level arguments of the call whose "(" is at text[start]."""
    depth, args, current = 0, [], ""
    for ch in text[start:]:
        if ch in "([{":
            depth += 1
            if depth == 1:
                continue
        elif ch in ")]}":
            depth -= 1
            if depth == 0:
                args.append(current.strip())
                return args
        elif ch == "," and depth == 1:
            args.append(current.strip())
            current = ""
            continue
        current += ch
    raise ValueError("unbalanced call")


def constants(files):
    found = {}
    for path in files:
        text = path.read_text(encoding="utf-8")
        for name, value in re.findall(r"constexpr int (\w+) = (\d+);", text):
            found[name] = int(value)
            found["help::" + name] = int(value)
    return found


failures = []
for program, folders in FOLDERS.items():
    sources = [p for p in (root / program).rglob("*") if p.suffix in (".cpp", ".h")]
    named = constants(sources)
    topics = set()
    for path in sources:
        text = path.read_text(encoding="utf-8")
        for match in re.finditer(r"\b(ShowHelp|InstallHelpKey)\(", text):
            line = text.count("\n", 0, match.start()) + 1
            if "void " in text[text.rfind("\n", 0, match.start()) + 1:match.start()]:
                continue  # a declaration or definition, not a call
            args = call_arguments(text, match.end() - 1)
            topic = args[-1]
            if topic == "topic":
                continue  # the forwarding inside ConverterContext
            value = int(topic) if topic.isdigit() else named.get(topic)
            if value is None:
                failures.append(f"{path.relative_to(root)}:{line}: cannot tell the topic of {match.group(0)}{', '.join(args)})")
                continue
            other = next((f for f in OTHER_FILES if any(f'"{f}"' in a for a in args)), None)
            if len(args) == 2 and args[0] == "file":
                for helpfile in OTHER_FILES:  # Options > Constant tables / Geometry formulas
                    if f'otherHelp("{helpfile}")' in text:
                        topics.add((OTHER_FILES[helpfile], value))
                continue
            if other:
                topics.add((OTHER_FILES[other], value))
            else:
                for folder in folders:
                    topics.add((folder, value))
    for folder, topic in sorted(topics):
        page = folder / ("index.html" if topic == 0 else f"{topic}.html")
        if not page.is_file():
            failures.append(f"{program}: topic {topic} has no page {page.relative_to(root)}")
    print(f"{program}: {len(topics)} topic pages checked: "
          + ", ".join(sorted({f'{f.name}/{t}' for f, t in topics})))

for page in sorted((root / "atomara/help").rglob("*.html")) + sorted((root / "convert/help").rglob("*.html")):
    for href in re.findall(r'href="([^"#]*)(?:#[^"]*)?"', page.read_text(encoding="utf-8")):
        if href and not re.match(r"[a-z]+:", href) and not (page.parent / href).is_file():
            failures.append(f"{page.relative_to(root)}: link to missing {href}")

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
