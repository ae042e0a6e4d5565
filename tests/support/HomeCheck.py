#!/usr/bin/env python3
"""Whether a test run left anything in the real home.

    HomeCheck.py list FILE [SKIP...]     before the run: what the home holds
    HomeCheck.py compare FILE [SKIP...]  after it: fails naming each change

The cases run with HOME and the XDG folders in the build tree's scratch home;
this runs with the user's own environment and watches the folders that the
client and the libraries under it write when those variables point at the
real home: the XDG data, configuration, cache and state folders, the
documents folder and the client's own storage variable. Each entry is kept by
its path, kind, size and time of change; an entry added, removed or changed
between the two listings is a change. The compiler cache (which a build
beside the tests writes) and the SKIP folders (the build and source trees,
should they lie in the home) are left out.
"""

import os
import shutil
import subprocess
import sys


def env_folder(name, default):
    value = os.environ.get(name, "")
    return value if os.path.isabs(value) else default


def watched():
    home = os.path.expanduser("~")
    folders = [
        env_folder("XDG_DATA_HOME", os.path.join(home, ".local", "share")),
        env_folder("XDG_CONFIG_HOME", os.path.join(home, ".config")),
        env_folder("XDG_CACHE_HOME", os.path.join(home, ".cache")),
        env_folder("XDG_STATE_HOME", os.path.join(home, ".local", "state")),
        env_folder("XDG_DOCUMENTS_DIR", os.path.join(home, "Documents")),
    ]
    storage = env_folder("TOVAN_STORAGE_DIR", "")
    if storage:
        folders.append(storage)
    return sorted({os.path.normpath(f) for f in folders})


def compiler_cache():
    folder = os.environ.get("CCACHE_DIR", "")
    if not folder and shutil.which("ccache"):
        try:
            folder = subprocess.run(["ccache", "-k", "cache_dir"], capture_output=True, text=True,
                                    timeout=30).stdout.strip()
        except (OSError, subprocess.SubprocessError):
            folder = ""
    return [os.path.normpath(folder)] if folder else []


def inside(path, folders):
    return any(path == f or path.startswith(f + os.sep) for f in folders)


def entry(path):
    try:
        st = os.lstat(path)
    except OSError:
        return None
    kind = "d" if os.path.isdir(path) and not os.path.islink(path) else "f"
    # A folder's size and time change with what it holds, which is listed too.
    return kind if kind == "d" else "%s %d %d" % (kind, st.st_size, st.st_mtime_ns)


def listing(skips):
    entries = {}
    for root in watched():
        if inside(root, skips):
            continue
        for folder, subfolders, files in os.walk(root):
            if inside(folder, skips):
                subfolders[:] = []
                continue
            subfolders[:] = [s for s in subfolders if not inside(os.path.join(folder, s), skips)]
            for name in [folder] + [os.path.join(folder, f) for f in files]:
                state = entry(name)
                if state is not None:
                    entries[name] = state
    return entries


def write(file, entries):
    with open(file, "w", encoding="utf-8", errors="surrogateescape") as out:
        for path in sorted(entries):
            out.write("%s\t%s\n" % (entries[path], path))


def read(file):
    entries = {}
    with open(file, encoding="utf-8", errors="surrogateescape") as listed:
        for line in listed:
            state, _, path = line.rstrip("\n").partition("\t")
            entries[path] = state
    return entries


def main(argv):
    if len(argv) < 3 or argv[1] not in ("list", "compare"):
        print(__doc__)
        return 2
    file = argv[2]
    skips = [os.path.normpath(os.path.abspath(s)) for s in argv[3:]] + compiler_cache()
    now = listing(skips)
    if argv[1] == "list":
        write(file, now)
        print("home check: %d entries listed under %s" % (len(now), ", ".join(watched())))
        return 0
    before = read(file)
    changes = []
    for path in sorted(set(before) | set(now)):
        if path not in before:
            changes.append("added " + path)
        elif path not in now:
            changes.append("removed " + path)
        elif before[path] != now[path]:
            changes.append("changed " + path)
    if not changes:
        print("home check: the real home is as it was before the tests")
        return 0
    print("home check: %d change(s) in the real home while the tests ran; a case wrote outside "
          "its scratch folder:" % len(changes))
    for change in changes[:40]:
        print("  " + change)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
