#!/usr/bin/env python3
"""The layers hold: the core libraries include no Qt and no window code, atomara's tool
windows and shared parts reach the main window only through the session, and neither
program includes the other's code."""
import re
import sys
from pathlib import Path

root = Path(sys.argv[1])
include = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)

RULES = [
    # folders, what their files must not include, why
    (["platform/core", "atomara/core", "convert/core", "convert/cli"], re.compile(r"^Q|^Qt|/Q[A-Z]\w*$|^platform/gui/"),
     "a core library includes Qt or window code"),
    (["atomara/tools", "atomara/session", "atomara/controls"], re.compile(r"^atomara/main/"),
     "includes the main window's code: windows talk through the session"),
    (["atomara/session", "atomara/controls"], re.compile(r"^atomara/tools/"),
     "a shared part includes a tool window"),
    (["atomara"], re.compile(r"^convert/"), "atomara includes the converter's code"),
    (["convert"], re.compile(r"^atomara/"), "the converter includes atomara's code"),
]

failures = []
for folders, forbidden, why in RULES:
    for folder in folders:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for name in include.findall(path.read_text(encoding="utf-8")):
                if forbidden.search(name):
                    failures.append(f"{path.relative_to(root)}: includes {name}: {why}")

for failure in failures:
    print("FAILED:", failure)
print(f"layering: {len(failures)} violations")
sys.exit(1 if failures else 0)
