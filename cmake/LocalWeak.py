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

    LocalWeak.py NM LINKER ARGS... -o OUT ARGS...

NM lists the first link's dynamic symbols; the version script made from
them names the weak ones local, each in quotes so that no name is read as a
pattern. Neither the first link nor the script is left beside OUT, which is
the install's folder.
"""
import os
import subprocess
import sys
import tempfile


def main(argv):
    nm, command = argv[1], argv[2:]
    at = command.index("-o") + 1
    out = command[at]
    first = out + ".all"
    command[at] = first
    done = subprocess.run(command)
    if done.returncode != 0:
        return done.returncode
    listed = subprocess.run([nm, "-D", "--defined-only", first], capture_output=True, text=True, check=True)
    weak = sorted({f[2] for f in (line.split() for line in listed.stdout.splitlines())
                   if len(f) == 3 and f[1] == "W"})
    os.remove(first)
    with tempfile.NamedTemporaryFile("w", suffix=".ver", delete=False) as f:
        f.write("{\n  global: *;\n  local:\n")
        f.writelines('    "%s";\n' % name for name in weak)
        f.write("};\n")
    try:
        command[at] = out
        return subprocess.run(command + ["-Wl,--version-script=" + f.name]).returncode
    finally:
        os.remove(f.name)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
