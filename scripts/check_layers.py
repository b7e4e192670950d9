#!/usr/bin/env python3
"""Checks that the include graph of src/ points one way:

    engine <- sdk <- core <- monetisation <- {merge, rewards, cashout} <- app

A file may include headers of its own folder and of any layer below: the chip game, the rewards
and the cash-out send statistics and ask for ads through monetisation, and may not include one
another. No file includes a subsystem above it (core includes none), with one exception: an
enum-only header of a subsystem may be included by core and by every other subsystem. A header is enum-only when it
includes from src/ nothing but core/runtime/EnumNames.h and every top-level declaration in it is
an enum, an EnumNameTable specialisation or a constexpr constant or function. tools/, tests/ and
bench/ may include anything and are not checked.

Exits 1 with one line per offending include ("file:line: ..."), 0 when the graph holds.
"""

import argparse
import pathlib
import re
import sys

LAYERS = {
    "engine": 0,
    "sdk": 1,
    "core": 2,
    "monetisation": 3,
    "merge": 4,
    "rewards": 4,
    "cashout": 4,
    "app": 5,
}
SUBSYSTEMS = {"merge", "rewards", "cashout", "monetisation"}
ENUM_HELPER = "core/runtime/EnumNames.h"

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
STRING = re.compile(r'"(?:\\.|[^"\\])*"')
DIRECTIVE = re.compile(r"^\s*#[^\n]*", re.MULTILINE)
ENUM_ONLY_DECLARATION = re.compile(
    r"^(enum\b|template\s*<\s*>\s*struct\s+EnumNameTable\s*<|(inline\s+)?constexpr\b)")


def folder_of(path):
    """The top folder under src/ of a path relative to src/ ("core/save/X.h" -> "core")."""
    return path.parts[0] if len(path.parts) > 1 else None


def includes(text):
    """(line number, included path) for every quoted include."""
    for match in INCLUDE.finditer(text):
        yield text.count("\n", 0, match.start()) + 1, match.group(1)


def top_level_declarations(code):
    """Splits code without comments or directives into its top-level declarations."""
    declarations, depth, start = [], 0, 0
    for i, c in enumerate(code):
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
            if depth == 0 and not code[i + 1 :].lstrip().startswith(";"):
                declarations.append(code[start : i + 1])
                start = i + 1
        elif c == ";" and depth == 0:
            declarations.append(code[start : i + 1])
            start = i + 1
    rest = code[start:].strip()
    if rest:
        declarations.append(rest)
    return [d.strip() for d in declarations if d.strip()]


def is_enum_only(header, src):
    """Whether src/<header> is an enum-only header (see the module comment)."""
    path = src / header
    if path.suffix != ".h" or not path.is_file():
        return False
    text = path.read_text(encoding="utf-8")
    if any(included != ENUM_HELPER for _, included in includes(text)):
        return False
    code = DIRECTIVE.sub("", STRING.sub('""', COMMENT.sub(" ", text)))
    return all(ENUM_ONLY_DECLARATION.match(d) for d in top_level_declarations(code))


def resolve(including, included, src):
    """The included file relative to src/: beside the including file first, then from src/."""
    beside = (src / including).parent / included
    if beside.is_file():
        return beside.resolve().relative_to(src.resolve())
    return pathlib.PurePosixPath(included)


def violation(including, included, src):
    """Why src/<including> may not include src/<included>, or None when it may."""
    own, other = folder_of(including), folder_of(included)
    if other not in LAYERS or own == other:
        return None
    if LAYERS[other] < LAYERS[own]:
        return None
    sideways = LAYERS[own] >= LAYERS["core"] and other in SUBSYSTEMS
    if sideways:
        if is_enum_only(included, src):
            return None
        return f"{own} may include only the enum-only headers of {other}, and this is not one"
    return f"{own} sits below {other} and may not include it"


def check(src):
    """The offending includes of every source file under src/."""
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        including = path.relative_to(src)
        if folder_of(including) not in LAYERS:
            problems.append(f"src/{including}: folder is in no layer (add it to {__file__})")
            continue
        for line, included in includes(path.read_text(encoding="utf-8")):
            target = resolve(including, included, src)
            reason = violation(including, target, src)
            if not reason:
                continue
            problems.append(f'src/{including}:{line}: includes "{included}": {reason}')
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent / "src")
    problems = check(parser.parse_args().src)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_layers: {len(problems)} include(s) against the layers", file=sys.stderr)
        return 1
    print("check_layers: the include graph points one way")
    return 0


if __name__ == "__main__":
    sys.exit(main())
