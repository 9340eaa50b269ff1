#!/usr/bin/env python3
"""Counts, for each header given, the object files a build recompiles after the header is touched:
the translation units that include it, directly or through other headers. The dependencies are
the compiler's own (-MM, the project's headers only), taken from a build directory's
compile_commands.json without compiling anything; the test programs' objects (test_*) are counted
apart from the rest (program, libraries, benchmarks).

   scripts/rebuild-count.py [-b build-dir] [-j jobs] header...

The build directory is configured once, e.g.
   cmake -S . -B build-deps -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
Prints: header, program objects, test objects, all."""
import argparse
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys


def dependencies(entry):
    """The project files one translation unit reads, as absolute paths."""
    args = shlex.split(entry["command"])
    kept = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ", "-include", "-Xclang"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD", "-Winvalid-pch") or a.startswith("-fpch"):
            continue
        kept.append(a)
    # The precompiled header holds standard headers only; -MM leaves those out anyway.
    out = subprocess.run(kept + ["-MM", "-MG"], cwd=entry["directory"], capture_output=True,
                         text=True, check=False).stdout
    words = out.replace("\\\n", " ").split()
    return {os.path.normpath(os.path.join(entry["directory"], w)) for w in words[1:]}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("-b", "--build", default="build-deps")
    parser.add_argument("-j", "--jobs", type=int, default=2)
    parser.add_argument("headers", nargs="+")
    opts = parser.parse_args()
    with open(os.path.join(opts.build, "compile_commands.json")) as f:
        entries = json.load(f)
    for e in entries:
        args = shlex.split(e["command"])
        e["output"] = args[args.index("-o") + 1]
    headers = [os.path.abspath(h) for h in opts.headers]
    with concurrent.futures.ThreadPoolExecutor(opts.jobs) as pool:
        deps = list(pool.map(dependencies, entries))
    root = os.path.commonpath(headers + [os.getcwd()])
    for h in headers:
        users = [e["output"] for e, d in zip(entries, deps) if h in d]
        tests = sum(1 for o in users if o.split("/")[1].startswith("test_"))
        print(f"{os.path.relpath(h, root):58s} {len(users) - tests:5d} {tests:5d} {len(users):5d}")
    print(f"({len(entries)} objects)", file=sys.stderr)


if __name__ == "__main__":
    main()
