#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Checks a Debian copyright file (DEP-5) against the files it speaks for.

    copyright_check.py COPYRIGHT SOURCE [PACKAGE-FILES]

It must parse strictly as DEP-5; every licence a stanza names must have its text; every file
of the source tree must fall to a stanza whose licence is the one its own SPDX line names;
and every path in PACKAGE-FILES (one a line, the package's files) must fall to a stanza.
Prints each fault and exits 1 if there is any."""
import os
import re
import subprocess
import sys

import debian.copyright

copyright_path, source = sys.argv[1], sys.argv[2]
package_list = sys.argv[3] if len(sys.argv) > 3 else None
faults = []

with open(copyright_path, encoding="utf-8") as f:
    try:
        doc = debian.copyright.Copyright(f, strict=True)
    except Exception as e:  # the library raises several kinds for a malformed file
        sys.exit(f"{copyright_path}: not a DEP-5 copyright file: {e}")

texts = {p.license.synopsis for p in doc.all_license_paragraphs() if p.license.text.strip()}
for paragraph in doc.all_files_paragraphs():
    names = re.split(r"\s+(?:and|or)\s+", paragraph.license.synopsis)
    for name in names:
        if name not in texts and not paragraph.license.text.strip():
            faults.append(f"{copyright_path}: the licence {name} of 'Files: "
                          f"{' '.join(paragraph.files)}' has no text")


def source_files():
    try:
        out = subprocess.run(["git", "-C", source, "ls-files", "--cached", "--others",
                              "--exclude-standard", "-z"], check=True, capture_output=True).stdout
        return sorted(p for p in out.decode().split("\0") if p)
    except (subprocess.CalledProcessError, FileNotFoundError):
        found = []
        for top, dirs, files in os.walk(source):
            dirs[:] = [d for d in dirs if d != ".git" and not d.startswith("build")]
            found += [os.path.relpath(os.path.join(top, f), source) for f in files]
        return sorted(found)


SPDX = re.compile(rb"SPDX-License-Identifier:\s*([A-Za-z0-9.+ ()-]+?)\s*(?:-->|\*/)?\s*$")
for path in source_files():
    full = os.path.join(source, path)
    if not os.path.isfile(full):
        continue
    paragraph = doc.find_files_paragraph(path)
    if paragraph is None:
        faults.append(f"{path}: no stanza of {copyright_path} covers it")
        continue
    with open(full, "rb") as f:
        head = f.read(2048).split(b"\n")[:5]
    for line in head:
        m = SPDX.search(line)
        if m:
            named = re.sub(r"\b(AND|OR)\b", lambda w: w.group(1).lower(), m.group(1).decode())
            if named != paragraph.license.synopsis:
                faults.append(f"{path}: its SPDX line says {named}, {copyright_path} says "
                              f"{paragraph.license.synopsis}")
            break

if package_list:
    with open(package_list, encoding="utf-8") as f:
        for path in (line.strip().lstrip("/") for line in f):
            if path and doc.find_files_paragraph(path) is None:
                faults.append(f"/{path}: no stanza of {copyright_path} covers it")

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
