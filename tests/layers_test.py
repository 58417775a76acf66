#!/usr/bin/env python3
"""The program's folders are layers: each file includes only its own folder and
the folders below it, and the numeric core includes no Qt at all.

    core/          nothing but the standard library
    toolkit/       core/
    calculators/   toolkit/, core/
    reference/     toolkit/, core/
    shell/         calculators/, reference/, toolkit/, core/

Inside core/ the folders are layers too, each using only those before it:

    core/number/    the exact number text
    core/physics/   core/number/
    core/notebook/  core/physics/, core/number/
    core/check/     core/notebook/, core/physics/, core/number/
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORE = ["core/number", "core/physics", "core/notebook", "core/check"]
ALLOWED = {
    "toolkit": {"toolkit", "core"},
    "calculators": {"calculators", "toolkit", "core"},
    "reference": {"reference", "toolkit", "core"},
    "shell": {"shell", "calculators", "reference", "toolkit", "core"},
}
for i, folder in enumerate(CORE):
    ALLOWED[folder] = set(CORE[: i + 1])
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLED = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)


def folder_of(header, own):
    """The layer an include names: core/X for the core's folders, else the top folder."""
    if "/" not in header:
        return own
    parts = header.split("/")
    if parts[0] == "core":
        return "/".join(parts[:2]) if len(parts) > 2 else "core"
    return parts[0]


def violations():
    found = []
    stray = [p for p in sorted((ROOT / "core").glob("*")) if p.is_file() and p.suffix in {".h", ".cpp", ".inc"}]
    for path in stray:
        found.append(f"core/{path.name} lies in core/ itself, outside its layers {', '.join(CORE)}")
    for layer, allowed in ALLOWED.items():
        in_core = layer.startswith("core")
        for path in sorted((ROOT / layer).glob("*")):
            if path.suffix not in {".h", ".cpp", ".inc"}:
                continue
            text = path.read_text(encoding="utf-8")
            name = f"{layer}/{path.name}"
            for header in QUOTED.findall(text):
                folder = folder_of(header, layer)
                if not in_core and folder.startswith("core"):
                    folder = "core"
                if folder not in allowed:
                    found.append(f"{name} includes {header}, from a layer above or beside its own")
            if in_core:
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
