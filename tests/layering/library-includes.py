#!/usr/bin/env python3
# Every library of src/ includes only its own files and those of the
# libraries it links (directly or through them): an include of a header of a
# library higher in the stack, or of one beside it that it does not link,
# fails the check. The libraries, their files and their links come from the
# build itself (tests/layering/CMakeLists.txt writes them at configure time),
# so moving a folder or a link needs no change here.
#
#   library-includes.py SRC_DIR LIBRARIES_FILE
#                          lists every include across the stack; fails when any
#   library-includes.py --arrows SRC_DIR LIBRARIES_FILE
#                          prints how many includes go from each folder to each
#                          other folder (two levels deep), for review
#   library-includes.py --self-test
#                          runs the check over a small made-up tree and fails
#                          unless it finds exactly its misplaced includes
#
# LIBRARIES_FILE holds one record a line: "T <library>" starts a library,
# "S <file>" (relative to SRC_DIR) is one of its files, "D <library>" one it
# links.

import collections
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.MULTILINE)
COMMENT = re.compile(r'/\*.*?\*/|//[^\n]*', re.DOTALL)


def read_libraries(path):
    files, links = collections.defaultdict(set), collections.defaultdict(set)
    library = None
    with open(path, encoding='utf-8') as f:
        for line in f:
            kind, _, value = line.rstrip('\n').partition(' ')
            if kind == 'T':
                library = value
                links[library]
            elif kind == 'S' and library and not value.startswith('..'):
                files[os.path.normpath(value)].add(library)
            elif kind == 'D' and library:
                links[library].add(value)
    return files, links


def reachable(links):
    # Every library a library may use: itself and what it links, transitively.
    closure = {}
    for library in links:
        seen, todo = {library}, [library]
        while todo:
            for d in links.get(todo.pop(), ()):
                if d not in seen:
                    seen.add(d)
                    todo.append(d)
        closure[library] = seen
    return closure


def includes(src, files):
    # (including file, line, included file) for every quoted include that
    # names a file of src/, looked up beside the includer first, as the
    # compiler does.
    for rel in sorted(files):
        path = os.path.join(src, rel)
        try:
            with open(path, encoding='utf-8', errors='replace') as f:
                text = f.read()
        except OSError:
            continue
        # Comments blanked, lines kept.
        text = COMMENT.sub(lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text)
        for m in INCLUDE.finditer(text):
            name = m.group(1)
            line = text.count('\n', 0, m.start()) + 1
            for base in (os.path.dirname(rel), ''):
                target = os.path.normpath(os.path.join(base, name))
                if not target.startswith('..') and os.path.isfile(os.path.join(src, target)):
                    yield rel, line, target
                    break


def violations(src, files, links):
    closure = reachable(links)
    found = []
    for rel, line, target in includes(src, files):
        owners, theirs = files[rel], files.get(target)
        if not theirs:
            continue  # a file of no library (generated, or a stray header)
        if any(t in closure.get(o, {o}) for o in owners for t in theirs):
            continue
        found.append('%s:%d: includes %s (%s), which %s does not link' %
                     (rel, line, target, ', '.join(sorted(theirs)), ', '.join(sorted(owners))))
    return found


def folder(rel):
    parts = rel.split('/')
    return '/'.join(parts[:2]) if len(parts) > 2 else parts[0]


def arrows(src, files):
    counts = collections.Counter()
    for rel, _, target in includes(src, files):
        if folder(rel) != folder(target):
            counts[(folder(rel), folder(target))] += 1
    for (a, b), n in sorted(counts.items()):
        print('%-28s -> %-28s %4d' % (a, b, n))


def check(src, libraries):
    files, links = read_libraries(libraries)
    if not files:
        print('no library files listed in %s' % libraries)
        return 2
    found = violations(src, files, links)
    if found:
        print('includes across the stack of libraries:')
        print('\n'.join(found))
        return 1
    print('every include of src/ stays within the libraries its file links (%d files)' % len(files))
    return 0


def self_test():
    with tempfile.TemporaryDirectory() as tree:
        src = os.path.join(tree, 'src')
        made = {
            'Low/Low.h': '#pragma once\n',
            'Low/Low.cpp': '#include "Low.h"\n',
            'Mid/Mid.h': '#include "Low/Low.h"\n',
            'Mid/Part/Piece.cpp': '#include "../Mid.h"\n#include "Mid/Mid.h"\n',
            'Side/Side.h': '#include "Low/Low.h"\n// #include "Top/Top.h" in a comment\n',
            'Side/Side.cpp': '/* #include "Mid/Mid.h"\n */\n#include "Side.h"\n#include "Mid/Mid.h"\n',
            'Top/Top.h': '#include "Mid/Mid.h"\n#include "Side/Side.h"\n#include "Low/Low.h"\n',
            'Top/Gen.cpp': '#include "Top.h"\n#include "ui_Top.h"\n#include <Low/Low.h>\n',
            'Low/Up.cpp': '\n#  include "Top/Top.h"\n',
        }
        for rel, text in made.items():
            os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
            with open(os.path.join(src, rel), 'w', encoding='utf-8') as f:
                f.write(text)
        libraries = os.path.join(tree, 'libraries.txt')
        with open(libraries, 'w', encoding='utf-8') as f:
            f.write('T low\nS Low/Low.h\nS Low/Low.cpp\nS Low/Up.cpp\nD Qt6::Core\n'
                    'T mid\nS Mid/Mid.h\nS Mid/Part/Piece.cpp\nD low\n'
                    'T side\nS Side/Side.h\nS Side/Side.cpp\nD low\n'
                    'T top\nS Top/Top.h\nS Top/Gen.cpp\nS ../build/qrc_top.cpp\nD mid\nD side\n')
        files, links = read_libraries(libraries)
        got = sorted(v.split(': ')[0] for v in violations(src, files, links))
        want = ['Low/Up.cpp:2', 'Side/Side.cpp:4']
        if got != want:
            print('the check found %s instead of %s' % (got, want))
            return 1
        if check(src, libraries) != 1:
            print('the check passed a tree with misplaced includes')
            return 1
    print('self-test passed')
    return 0


def main(argv):
    if argv[1:] == ['--self-test']:
        return self_test()
    if len(argv) == 4 and argv[1] == '--arrows':
        arrows(argv[2], read_libraries(argv[3])[0])
        return 0
    if len(argv) == 3:
        return check(argv[1], argv[2])
    print(__doc__ or 'usage: library-includes.py [--arrows] SRC_DIR LIBRARIES_FILE | --self-test')
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
