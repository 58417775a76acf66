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

Three rules keep the worked solution's one source. The notebook writes what
the physics solved and computes nothing itself: no file of core/notebook/
calls a solver of core/physics (SOLVERS below), nor adds up, subtracts,
multiplies or divides the model's heats and masses (a running sum
`sum += stage.heat`, `change->perKilogram * m`, `body.mass - changed`): the
physics returns every sum the words write. A change of unit by a named
constant (`heat / kJoulesPerKilojoule`) is the words' own. And core/check/
writes no line of a solution: it
takes the notebook's document whole (doc::Document) and its renderers, and
names none of its parts (doc::Line, doc::Term, doc::Section …) nor the
stage writer's builders. A verdict the check writes is made of the
verdict's own terms (verdict::Words, verdict::Symbol …, verdict.h), which
the notebook renders; the solution's line it quotes as the right step the
notebook hands it whole (Quote, QuotedLine).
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
# The solvers of core/physics: the formula's five, the staged ones, the
# energy model's walks, the heat balance, the nearest row; and the check's
# dispatch of the staged solvers.
SOLVERS = [
    "SolveHeatQuantity", "SolveMass", "SolveInitialTemperature", "SolveFinalTemperature", "SolveSpecificHeat",
    "StagedHeat", "StagedMass", "StagedFinalTemperature", "StagedInitialTemperature",
    "HeatTo", "HeatToReach", "ReachWithHeat", "SolveExchange", "SuggestSubstance", "SolveStages",
]
SOLVER_CALL = re.compile(r"\b(" + "|".join(SOLVERS) + r")\s*\(")
# What builds a solution's lines: the document's parts and the stage writer's builders.
LINE_BUILDING = re.compile(
    r"\bdoc::(?!Document\b)\w+|\busing\s+namespace\s+(?:kalorin::)?(?:doc|stage_words)\b|"
    r"\bstage_words::(?:HeatLetters|HeatNumbers|TableItems|PartialWords|Full|FullAfter|CapacitySymbol|PointSymbol|"
    r"HeatSymbol)\b")
# The model's numbers a writer must not do arithmetic on: heats and masses.
MODEL_NUMBER = r"(?:heat|perKilogram|mass|released|sourceHeat|endHeat)"
# A member access ending in one: `stage.heat`, `s_.bodies[i].heat`, `part->mass`.
MODEL_ACCESS = r"\w+(?:(?:\.|->)\w+|\[[^\]\n]*\])*(?:\.|->)" + MODEL_NUMBER + r"\b"
MODEL_ARITHMETIC = [
    # a running sum or product: `sum += stage.heat;`
    re.compile(r"(?:\+=|-=|\*=|/=)\s*\(?\s*-?\s*" + MODEL_ACCESS),
    # the number before an operator: `path.heat * share`, `body.mass - changed`
    re.compile(r"(?:\.|->)" + MODEL_NUMBER + r"\b\s*(?:[*/]|[-+](?![>=+-]))\s*(?![\s])(?!k[A-Z])"),
    # the number after one: `sum + stage.heat`, `m * part->mass`
    re.compile(r"[\w\)\]]\s*(?:[*/]|(?<![-+])[-+](?!=))\s*" + MODEL_ACCESS),
]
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


def without_comments(text):
    """The text with its // comments blanked, so that words about a solver are no call of it."""
    return re.sub(r"//[^\n]*", "", text)


def notebook_solver_calls(name, text):
    code = without_comments(text)
    found = []
    for match in SOLVER_CALL.finditer(code):
        line = code.count("\n", 0, match.start()) + 1
        found.append(f"{name}:{line} calls the solver {match.group(1)}: the notebook writes what the physics solved")
    return found


def without_strings(text):
    """The code with its comments and string literals blanked."""
    return re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', without_comments(text))


def notebook_arithmetic(name, text):
    code = without_strings(text)
    found = []
    for pattern in MODEL_ARITHMETIC:
        for match in pattern.finditer(code):
            line = code.count("\n", 0, match.start()) + 1
            found.append(f"{name}:{line} computes with the model's numbers ({match.group(0).strip()}): the physics "
                         "returns every sum the words write")
    return found


def check_line_building(name, text):
    found = []
    code = without_comments(text)
    for match in LINE_BUILDING.finditer(code):
        line = code.count("\n", 0, match.start()) + 1
        found.append(f"{name}:{line} builds a solution's lines ({match.group(0)}): the check takes the notebook's "
                     "document and renderers")
    return found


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
            if layer == "core/notebook":
                found += notebook_solver_calls(name, text)
                found += notebook_arithmetic(name, text)
            if layer == "core/check":
                found += check_line_building(name, text)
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
    print("every include runs down the layers; the notebook calls no solver and adds up no heat; the check builds "
          "no solution line")
    return 0


if __name__ == "__main__":
    sys.exit(main())
