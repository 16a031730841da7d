#!/usr/bin/env python3
"""Holds the source folders to the layers that ARCHITECTURE.md draws.

ARCHITECTURE.md's table "| folder | may include |" lists every folder of src/
that holds code and the folders its files may include besides their own. A
file that includes a folder its row does not list, a folder the table does not
know, a row naming a folder that is not there, and a table that lets two
folders include each other (directly or round a circle) all fail, with the
file and line.

    check_layers.py ARCHITECTURE.md SRC_DIR   check the tree
    check_layers.py --self-test               check the checker on small trees
"""
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
HEADER = re.compile(r'^\|\s*folder\s*\|\s*may include\s*\|\s*$')


def read_table(architecture):
    """The table's rows, folder -> the folders it may include."""
    rows = {}
    lines = open(architecture, encoding='utf-8').read().splitlines()
    start = next((i for i, line in enumerate(lines) if HEADER.match(line)), None)
    if start is None:
        raise SystemExit(f'{architecture}: no table "| folder | may include |"')
    for line in lines[start + 2:]:
        if not line.startswith('|'):
            break
        cells = [c.strip() for c in line.strip().strip('|').split('|')]
        folder = cells[0].strip('`')
        if folder in rows:
            raise SystemExit(f'{architecture}: the folder {folder} has two rows')
        allowed = re.findall(r'`([^`]+)`', cells[1]) if len(cells) > 1 else []
        rows[folder] = set(allowed)
    return rows


def table_faults(rows):
    faults = []
    for folder, allowed in rows.items():
        for other in sorted(allowed - rows.keys()):
            faults.append(f'the table lets {folder} include {other}, which has no row')
    # A circle: a folder that reaches itself through what it may include.
    for folder in sorted(rows):
        seen, todo = set(), list(rows[folder])
        while todo:
            other = todo.pop()
            if other == folder:
                faults.append(f'the table lets {folder} include itself round a circle')
                break
            if other not in seen:
                seen.add(other)
                todo.extend(rows.get(other, ()))
    return faults


def tree_faults(rows, src):
    """The faults of the files under src (a folder named src, or any folder that
    stands for it) against the table."""
    root = os.path.dirname(os.path.abspath(src))
    name = lambda path: os.path.relpath(path, root).replace(os.sep, '/')
    faults = []
    for here, _, files in os.walk(src):
        code = sorted(f for f in files if f.endswith(('.h', '.cpp')))
        if not code:
            continue
        folder = name(here)
        if folder not in rows:
            faults.append(f'{folder}: the folder has no row in the table')
            continue
        for f in code:
            path = os.path.join(here, f)
            for number, line in enumerate(open(path, encoding='utf-8'), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = next((p for p in (os.path.join(src, m.group(1)), os.path.join(here, m.group(1)))
                               if os.path.isfile(p)), None)
                if target is None:
                    faults.append(f'{name(path)}:{number}: includes {m.group(1)}, which is not in {name(src)}')
                    continue
                other = name(os.path.dirname(os.path.abspath(target)))
                if other != folder and other not in rows[folder]:
                    faults.append(f'{name(path)}:{number}: {folder} includes {other} ({m.group(1)}), '
                                  'which the table does not let it include')
    for folder in sorted(rows):
        if not os.path.isdir(os.path.join(root, folder)):
            faults.append(f'{folder}: the table has a row for it, but there is no such folder')
    return faults


def check(architecture, src):
    rows = read_table(architecture)
    return table_faults(rows) + tree_faults(rows, src)


def self_test():
    table = ('| folder | may include |\n|---|---|\n'
             '| `src` | `src/low`, `src/top` |\n| `src/top` | `src/low` |\n| `src/low` | nothing |\n')
    cases = [
        # (what, files, extra table rows, the faults' beginnings)
        ('downward only', {'src/main.cpp': 'top/a.h', 'src/top/a.h': 'low/b.h', 'src/low/b.h': None}, '', []),
        ('same folder, by its path or by its name',
         {'src/top/a.h': 'top/c.h', 'src/top/c.h': 'd.h', 'src/top/d.h': None, 'src/low/b.h': None}, '', []),
        ('upward', {'src/top/a.h': None, 'src/low/b.h': 'top/a.h'}, '',
         ['src/low/b.h:1: src/low includes src/top']),
        ('a folder without a row', {'src/top/a.h': None, 'src/low/b.h': None, 'src/new/c.h': None}, '',
         ['src/new: the folder has no row']),
        ('an include from nowhere', {'src/top/a.h': 'gone.h', 'src/low/b.h': None}, '',
         ['src/top/a.h:1: includes gone.h']),
        ('a row for no folder', {'src/top/a.h': None}, '', ['src/low: the table has a row']),
        ('a circle in the table', {'src/top/a.h': None, 'src/low/b.h': None, 'src/x/c.h': None},
         '| `src/x` | `src/x` |\n', ['the table lets src/x include itself']),
    ]
    failed = 0
    for what, files, rows, expected in cases:
        with tempfile.TemporaryDirectory() as d:
            architecture = os.path.join(d, 'ARCHITECTURE.md')
            open(architecture, 'w').write('# Layers\n\n' + table + rows + '\nAfter the table.\n')
            for path, include in files.items():
                os.makedirs(os.path.join(d, os.path.dirname(path)), exist_ok=True)
                open(os.path.join(d, path), 'w').write(f'#include "{include}"\n' if include else '// no include\n')
            faults = check(architecture, os.path.join(d, 'src'))
        matched = len(faults) == len(expected) and all(f.startswith(e) for f, e in zip(sorted(faults), sorted(expected)))
        if not matched:
            failed += 1
            print(f'FAIL {what}: expected {expected}, got {faults}')
    print(f'{len(cases) - failed} of {len(cases)} cases as expected')
    return failed == 0


def main():
    if sys.argv[1:] == ['--self-test']:
        return 0 if self_test() else 1
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    faults = check(sys.argv[1], sys.argv[2])
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} fault(s) against the layers of {sys.argv[1]}')
        return 1
    print('every folder includes only what its layer may')
    return 0


if __name__ == '__main__':
    sys.exit(main())
