#!/usr/bin/env python3
"""Writes a ZIP archive with exactly the entries given, including ones no
archiver would make (names with "..", absolute names, links out, pipes).

    make_zip.py OUT.zip < entries.json
    make_zip.py --many < {"OUT.zip": entries, ...}

entries: [{"name": ..., "type": "file"|"dir"|"link"|"fifo",
           "data": text, "target": link target, "mode": octal text}]
"""
import json
import stat
import sys
import zipfile

TYPES = {"file": stat.S_IFREG, "dir": stat.S_IFDIR, "link": stat.S_IFLNK, "fifo": stat.S_IFIFO}


def write(path, entries):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for e in entries:
            kind = e.get("type", "file")
            mode = int(e.get("mode", "755" if kind == "dir" else "644"), 8)
            info = zipfile.ZipInfo(e["name"], date_time=(2025, 12, 31, 0, 0, 0))
            info.create_system = 3
            info.external_attr = (TYPES[kind] | mode) << 16
            if kind == "dir":
                info.external_attr |= 0x10
                data = b""
            elif kind == "link":
                data = e["target"].encode()
            else:
                data = e.get("data", "").encode()
            z.writestr(info, data)


def main():
    spec = json.load(sys.stdin)
    if sys.argv[1] == "--many":
        for path, entries in spec.items():
            write(path, entries)
    else:
        write(sys.argv[1], spec)


if __name__ == "__main__":
    main()
