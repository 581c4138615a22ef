#!/usr/bin/env python3
"""Fails when an include points the wrong way between the layers of src/.

The core never includes the app; the platform layer includes nothing of utils/; the tool
runs in shell/ include nothing of provider/ (they announce, the app wires them up).

Usage: check_layers.py SOURCE_DIR
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc')

# (folder of the including file, folder it must not include from, why), relative to the root.
RULES = [
    ('src/core', 'src/app', 'the core does not know the app'),
    ('src/core/platform', 'src/core/utils', 'platform depends on nothing of utils'),
    ('src/core/shell', 'src/core/provider', 'shell announces; the app wires it to the providers'),
]
# Where an include is looked for, after the including file's own folder: the core's and the
# app's include roots, so that an app header named from the core is found too.
INCLUDE_ROOTS = ['src/core', 'src/app']


def inside(path, folder):
    return path == folder or path.startswith(folder + '/')


def resolve(root, including_dir, name):
    for base in [including_dir] + [os.path.join(root, r) for r in INCLUDE_ROOTS]:
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate):
            return os.path.relpath(candidate, root)
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else '.')
    faults = []
    for folder, _, files in os.walk(os.path.join(root, 'src/core')):
        for file_name in sorted(files):
            if not file_name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, file_name)
            source = os.path.relpath(path, root)
            with open(path, encoding='utf-8', errors='replace') as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = resolve(root, folder, match.group(1))
                    if target is None:
                        continue  # a system or Qt header
                    for origin, forbidden, why in RULES:
                        if inside(source, origin) and inside(target, forbidden):
                            faults.append(f'{source}:{number}: includes {target} ({why})')
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} include(s) against the layers')
        return 1
    print('layers: every include points the right way')
    return 0


if __name__ == '__main__':
    sys.exit(main())
