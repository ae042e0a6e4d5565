#!/usr/bin/env python3
"""Links the stub or a movie module twice, the second time with its weak
function definitions kept out of its export table.

Weak functions are the inline functions and template instances: each module
that calls one holds its own identical copy, so exporting it shares nothing,
while those names, their hash entries and the relocations against them were
a third of the game module's resident pages. Everything else stays exported:
strong functions, and every object (class statics, the statics of inline
functions, which the compiler makes unique globals, vtables and type
information), so a class that two modules both contain still resolves to the
copy loaded first, and its statics are one.

    LocalWeak.py NM [--beside FILE]... LINKER ARGS... -o OUT ARGS...

With --beside, naming the stub and the modules that are loaded before this
one, the module exports only what it may share with them: the names that
one of them defines or refers to, and the names with C linkage (its entry,
which the loader finds by name). What only this module has, nothing else
binds: kept local, its calls and references bind inside the module with no
name to look up, and its names leave the export table, whose strings and
symbols are otherwise read whole at every start.

NM lists the first link's dynamic symbols; the version script made from
them names the weak ones local, each in quotes so that no name is read as a
pattern. Neither the first link nor the script is left beside OUT, which is
the install's folder.
"""
import os
import subprocess
import sys
import tempfile


def dynamic_symbols(nm, path, *flags):
    """(type, name) of each dynamic symbol of path that nm lists with flags."""
    listed = subprocess.run([nm, "-D", *flags, path], capture_output=True, text=True, check=True)
    return [(f[-2], f[-1]) for f in (line.split() for line in listed.stdout.splitlines()) if len(f) >= 2]


def shared_names(nm, beside):
    """Every name that a module in beside defines or needs."""
    names = set()
    for path in beside:
        if not os.path.exists(path):
            # Linked before this module by the build's own order: without
            # it the export table cannot be cut safely.
            sys.exit("LocalWeak.py: %s is not linked yet" % path)
        names.update(name.split("@")[0] for _, name in dynamic_symbols(nm, path))
    return names


def version_script(defined, beside_names):
    weak = sorted({name for kind, name in defined if kind == "W"})
    if beside_names is None:
        return "{\n  global: *;\n  local:\n" + "".join('    "%s";\n' % name for name in weak) + "};\n"
    kept = sorted({name for kind, name in defined
                   if kind != "W" and (not name.startswith("_Z") or name in beside_names)})
    return "{\n  global:\n" + "".join('    "%s";\n' % name for name in kept) + "  local: *;\n};\n"


def main(argv):
    nm, command = argv[1], argv[2:]
    beside = []
    while command and command[0] == "--beside":
        beside.append(command[1])
        command = command[2:]
    beside_names = shared_names(nm, beside) if beside else None
    at = command.index("-o") + 1
    out = command[at]
    first = out + ".all"
    command[at] = first
    done = subprocess.run(command)
    if done.returncode != 0:
        return done.returncode
    defined = dynamic_symbols(nm, first, "--defined-only")
    os.remove(first)
    with tempfile.NamedTemporaryFile("w", suffix=".ver", delete=False) as f:
        f.write(version_script(defined, beside_names))
    try:
        command[at] = out
        return subprocess.run(command + ["-Wl,--version-script=" + f.name]).returncode
    finally:
        os.remove(f.name)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
