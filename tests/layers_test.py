#!/usr/bin/env python3
"""The program's folders are layers: each file includes only its own folder and
the folders below it, and the numeric core includes no Qt at all.

    core/          nothing but the standard library
    toolkit/       core/
    calculators/   toolkit/, core/
    reference/     toolkit/, core/
    shell/         calculators/, reference/, toolkit/, core/
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
ALLOWED = {
    "core": {"core"},
    "toolkit": {"toolkit", "core"},
    "calculators": {"calculators", "toolkit", "core"},
    "reference": {"reference", "toolkit", "core"},
    "shell": {"shell", "calculators", "reference", "toolkit", "core"},
}
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLED = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)


def violations():
    found = []
    for layer, allowed in ALLOWED.items():
        for path in sorted((ROOT / layer).glob("*")):
            if path.suffix not in {".h", ".cpp", ".inc"}:
                continue
            text = path.read_text(encoding="utf-8")
            name = f"{layer}/{path.name}"
            for header in QUOTED.findall(text):
                folder = header.split("/")[0] if "/" in header else layer
                if folder not in allowed:
                    found.append(f"{name} includes {header}, from a layer above or beside its own")
            if layer == "core":
                for header in ANGLED.findall(text):
                    if header.startswith("Q") or header.startswith("qt"):
                        found.append(f"{name} includes the Qt header <{header}>")
    return found


def main():
    found = violations()
    for line in found:
        print(line)
    if found:
        print(f"0 passed, {len(found)} failed")
        return 1
    print("every include runs down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
