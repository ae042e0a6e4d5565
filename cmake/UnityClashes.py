#!/usr/bin/env python3
"""cmake/UnityClashes.py LIST_FILE SIZE [BATCH_FOLDER TARGET]: puts the sources of one target
(LIST_FILE, one path a line, in the target's order) into unity batches of at
most SIZE files; prints "BATCH<tab>PATH" for each file in a batch. A file
not printed is compiled alone.

A unity batch compiles its files as one, so what one file keeps to itself
meets its neighbours: two files that both define a helper of the same name
in an anonymous namespace (or as a static at namespace scope) no longer
compile together, and a file-scope `using namespace` or a macro reaches the
files after it. So a file goes into the first open batch that keeps none of
its file-local names, and a file that reaches beyond itself stays alone.
The scan reads declarations only roughly and errs on the side of a name
too many.

A file that names the checkout's folders (TOVAN_SOURCE_DIR, TOVAN_DEMO_DIR),
itself or through a header of its own folder or of the tests' folder,
compiles to another object in every checkout, and so does the batch that
holds it: such files are batched among themselves, so that the other batches
read the same in any clone and a shared compiler cache serves them.

Most tests keep helpers of the same few names (a recorder of hub events, a
push of a server frame), and a test file alone costs nearly what a batch of
eight does (GoogleTest's and the fixtures' code is made again for each), so
a file whose own names clash with its batch's may join it with those names
renamed: the batch defines each as a name of its own around that file only.
The batch includes the headers of such files before any of them, so a
renaming reaches the file's own text and no header. A name is renamed only
where nothing else can be meant by it: not used as a member or qualified
(`.push`, `->push`, `::push`), not a test's suite or case name (which the
test's name is made of), in a file without conditional directives. A test
file whose using-directive would reach its neighbours may end a batch. The
game's own files are batched as they stand.

With BATCH_FOLDER and TARGET it writes BATCH_FOLDER/TARGET_N.cpp for each
batch (only where it changed).
"""
import os
import re
import sys

TOKEN = re.compile(r"[A-Za-z_]\w*|\d[\w.']*|::|.", re.S)
RAW = re.compile(r'R"([^(\s]{0,16})\(')
CHECKOUT = re.compile(r"\bTOVAN_(SOURCE|DEMO)_DIR\b")
KINDS = {"struct", "class", "union", "enum"}
SKIP_WORDS = {"operator", "const", "constexpr", "static", "inline", "extern", "thread_local",
              "volatile", "mutable", "unsigned", "signed", "int", "long", "short", "char", "bool",
              "double", "float", "void", "auto", "typename", "template", "final", "override",
              "noexcept", "alignas", "consteval", "constinit", "decltype", "sizeof", "return"}


def strip(text):
    """The text without comments, literals and preprocessor lines; the
    names of the macros it defines."""
    out, macros, i, n = [], [], 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            out.append(c)
            i += 1
            continue
        if line_start and c == "#":
            end = i
            while True:
                end = text.find("\n", end)
                if end == -1:
                    end = n
                    break
                if text[end - 1] == "\\":
                    end += 1
                    continue
                break
            directive = text[i:end]
            m = re.match(r"#\s*define\s+(\w+)", directive)
            if m:
                macros.append(m.group(1))
            i = end
            continue
        line_start = False
        if c == "\n":
            line_start = True
            out.append(c)
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end == -1 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end == -1 else end + 2
            out.append(" ")
        elif c == "R" and RAW.match(text, i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = RAW.match(text, i)
            close = ")" + m.group(1) + '"'
            end = text.find(close, m.end())
            i = n if end == -1 else end + len(close)
            out.append('""')
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():
                out.append(c)  # a digit separator
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            out.append('""')
        else:
            out.append(c)
            i += 1
    return "".join(out), macros


def declared(statement):
    """The names a namespace-scope statement declares."""
    toks = [t for t in statement if not t.isspace()]
    while toks and toks[0] == "template" and len(toks) > 1 and toks[1] == "<":
        depth, k = 0, 1
        while k < len(toks):
            depth += {"<": 1, ">": -1}.get(toks[k], 0)
            k += 1
            if depth == 0:
                break
        toks = toks[k:]
    if not toks:
        return []
    # A macro's use (TEST_F(...) { ... }) declares nothing of its own.
    if len(toks) > 1 and toks[1] == "(" and re.match(r"[A-Z][A-Z0-9_]*$", toks[0]):
        return []
    if toks[0] == "using":
        if len(toks) > 1 and toks[1] == "namespace":
            return []
        if "=" in toks:
            return [toks[1]]
        return [toks[-1]] if re.match(r"[A-Za-z_]", toks[-1]) else []
    if toks[0] == "typedef":
        words = [t for t in toks if re.match(r"[A-Za-z_]\w*$", t)]
        return words[-1:]
    k = 0
    while k < len(toks) and toks[k] in SKIP_WORDS | {"[", "]"}:
        k += 1
    if k < len(toks) and toks[k] in KINDS:
        k += 1
        if k < len(toks) and toks[k] in {"class", "struct"}:
            k += 1
        if k < len(toks) and re.match(r"[A-Za-z_]\w*$", toks[k]):
            return [toks[k]]
        return []
    angle, last, first = 0, None, None
    rest = toks[k:]
    for at, t in enumerate(rest):
        if t == "<":
            angle += 1
        elif t == ">":
            angle -= 1
        elif angle <= 0 and t in {"(", "=", "{", "[", ";"}:
            first = last if last and last not in SKIP_WORDS else None
            if t != "(":
                # int A = 1, B = 2; declares B as well.
                return [first] + later_declarators(rest[at:]) if first else later_declarators(rest[at:])
            return [first] if first else []
        elif angle <= 0 and re.match(r"[A-Za-z_]\w*$", t):
            last = t
        elif angle <= 0 and t == "::":
            last = None  # a member defined out of its class: not file-local
    return []


def later_declarators(toks):
    """The names after the top-level commas of a declaration's initialisers."""
    names, depth = [], 0
    for at, t in enumerate(toks):
        if t in "([{<":
            depth += 1
        elif t in ")]}>":
            depth -= 1
        elif t == "," and depth <= 0 and at + 2 < len(toks) + 1:
            following = [w for w in toks[at + 1:at + 3]]
            if following and re.match(r"[A-Za-z_]\w*$", following[0]) and (
                    len(following) == 1 or following[1] in {"=", "{", "[", ",", ";"}):
                names.append(following[0])
    return names


INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def names_checkout(path, text, seen):
    """Whether the file or a header it includes by a quoted name (looked up
    next to it and in each enclosing tests folder) names the checkout."""
    if CHECKOUT.search(strip(text)[0]):
        return True
    folder = os.path.dirname(os.path.abspath(path))
    roots = [folder] + [p for p in parents(folder) if os.path.basename(p) == "tests"]
    for name in INCLUDE.findall(text):
        for root in roots:
            header = os.path.normpath(os.path.join(root, name))
            if header in seen or not os.path.isfile(header):
                continue
            seen.add(header)
            with open(header, encoding="utf-8", errors="replace") as f:
                if names_checkout(header, f.read(), seen):
                    return True
    return False


def parents(folder):
    while os.path.dirname(folder) != folder:
        folder = os.path.dirname(folder)
        yield folder


def scan(path):
    """File-local names, whether the file reaches the next files (True for
    a macro, "using" for a using-directive alone), and whether it names the
    checkout."""
    try:
        text = open(path, encoding="utf-8", errors="replace").read()
    except OSError:
        return {}, True, False
    code, macros = strip(text)
    checkout = names_checkout(path, text, set())
    toks = TOKEN.findall(code)
    names, leaks = {}, bool(macros)
    # Each scope: "anon", "ns", "linkage" or "block" (class bodies and
    # function bodies alike: nothing in them is at namespace scope).
    scopes, statement, anon_depth = [], [], 0
    i = 0
    while i < len(toks):
        t = toks[i]
        if t.isspace():
            i += 1
            continue
        at_namespace = all(s != "block" for s in scopes)
        if t == "{":
            words = [w for w in statement if not w.isspace()]
            if words and words[0] == "namespace" and all(re.match(r"[A-Za-z_]\w*$|::", w) for w in words[1:]):
                kind = "anon" if len(words) == 1 else "ns"
            elif words and words[0] == "extern" and len(words) == 2:
                kind = "linkage"
            else:
                kind = "block"
                if at_namespace:
                    # The brace ends the declarator of `Type NAME{...};` too.
                    record(words + ["{"], scopes, names)
            scopes.append(kind)
            statement = []
        elif t == "}":
            if scopes:
                scopes.pop()
            statement = []
        elif t == ";":
            if at_namespace:
                words = [w for w in statement if not w.isspace()]
                if len(words) >= 2 and words[0] == "using" and words[1] == "namespace":
                    if not (len(words) > 2 and words[-1].endswith("literals")):
                        leaks = leaks or "using"
                else:
                    record(words, scopes, names)
            statement = []
        elif at_namespace:
            statement.append(t)
        i += 1
    return names, leaks, checkout


def record(words, scopes, names):
    """Adds the file-local names a statement declares, each with what it
    stands for: "" for a declaration of the file's own, the qualified name
    for a using-declaration (two files may bring in the same one)."""
    if not words:
        return
    local = "anon" in scopes or words[0] == "static"
    if not local:
        return
    brought = words[0] == "using" and len(words) > 1 and words[1] != "namespace" and "=" not in words
    for name in declared(words):
        names[name] = "".join(words[1:]) if brought else ""


def clashes(kept, names):
    """The names of a file that its batch already keeps for another thing."""
    return {name for name, meaning in names.items() if name in kept and not (meaning and kept[name] == meaning)}


ANY_INCLUDE = re.compile(r'^\s*#\s*include\s*([<"][^>"]+[>"])', re.M)
CONDITIONAL = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif|else|endif)\b", re.M)
# The suite and case names of a test: part of the test's name.
TEST_NAMES = re.compile(r"\b(?:TEST\w*|TYPED_TEST\w*|INSTANTIATE_\w+)\s*\(\s*(\w+)\s*(?:,\s*(\w+))?")
# Names that a library finds by argument-dependent lookup: renamed, a
# printer or a range's begin would silently no longer be found.
FOUND_BY_ARGUMENT = {"PrintTo", "swap", "begin", "end", "size", "data", "get", "hash_value"}
MEMBER_USE = re.compile(r"(?:\.|->|::)\s*([A-Za-z_]\w*)")


def renamable(path):
    """The names of the file that the batch may rename for it, and the
    headers it includes (as the batch must spell them)."""
    text = open(path, encoding="utf-8", errors="replace").read()
    if CONDITIONAL.search(text):
        return set(), []
    code = strip(text)[0]
    kept = set(MEMBER_USE.findall(code)) | FOUND_BY_ARGUMENT
    for suite, case in TEST_NAMES.findall(code):
        kept.update({suite, case})
    names = set(re.findall(r"[A-Za-z_]\w*", code)) - kept
    folder = os.path.dirname(os.path.abspath(path))
    headers = []
    for spelled in ANY_INCLUDE.findall(text):
        own = os.path.join(folder, spelled[1:-1])
        # A quoted name is looked up next to the file first; from the batch
        # folder it must be spelled as a path.
        headers.append(("", os.path.normpath(own)) if spelled[0] == '"' and os.path.isfile(own) else (spelled, ""))
    return names, headers


def in_tests(path):
    """Whether the file is a test's: only tests are batched with renamings
    or behind a using-directive."""
    return "tests" in os.path.abspath(path).split(os.sep)


def tokens(path):
    """The names the file's code uses."""
    code = strip(open(path, encoding="utf-8", errors="replace").read())[0]
    return set(re.findall(r"[A-Za-z_]\w*", code))


def batch_text(target, folder, files):
    """The batch file: the renamed files' headers, then each file with its
    renamings around it."""
    lines = [f"// Unity batch of {target}, made by cmake/Unity.cmake."]
    spelled = lambda path: '"' + os.path.relpath(path, folder) + '"'
    preamble = []
    for _, renames, headers in files:
        if renames:
            preamble += [spell or spelled(path) for spell, path in headers]
    if preamble:
        lines.append("// Headers of the files with renamed names, before any renaming.")
        lines += [f"#include {h}" for h in dict.fromkeys(preamble)]
    for number, (path, renames, _) in enumerate(files):
        lines += [f"#define {name} tovan_unity_{number}_{name}" for name in sorted(renames)]
        lines.append(f"#include {spelled(path)}")
        lines += [f"#undef {name}" for name in sorted(renames)]
    return "\n".join(lines) + "\n"


def write_if_changed(path, text):
    try:
        if open(path, encoding="utf-8").read() == text:
            return
    except OSError:
        os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    sources = [line.strip() for line in open(sys.argv[1]) if line.strip()]
    batch = int(sys.argv[2])
    # Open batches: the names their files keep to themselves, their files
    # (path, names renamed for it, its headers), whether they name the
    # checkout, and the file with a using-directive that closed it.
    batches = []
    for path in sources:
        names, leaks, checkout = scan(path)
        # The game's own code is batched only as it stands.
        if leaks is True or (leaks and not in_tests(path)):
            continue
        open_batches = [b for b in batches if b[2] == checkout and len(b[1]) < batch and not b[3]]
        home = next((b for b in open_batches if not clashes(b[0], names)), None)
        headers = []
        if leaks:
            # A using-directive reaches only what follows it: such a file may
            # end a batch, if none of the batch's helpers could be what one of
            # its names finds.
            used = tokens(path)
            home = next((b for b in open_batches if not clashes(b[0], names) and not set(b[0]) & used), None)
            if home is None:
                continue
        elif home is None and open_batches and in_tests(path):
            # Renamed only where no batch takes the file as it is.
            can_rename, headers = renamable(path)
            home = next((b for b in open_batches if clashes(b[0], names) <= can_rename), None)
        if home is None:
            home = ({}, [], checkout, [])
            batches.append(home)
        if leaks:
            home[3].append(path)
        renamed = clashes(home[0], names)
        home[1].append((path, renamed, headers))
        home[0].update({name: meaning for name, meaning in names.items() if name not in renamed})
    for number, (_, files, _, _) in enumerate(batches):
        if len(files) > 1:
            for path, _, _ in files:
                print(f"{number}\t{path}")
    if len(sys.argv) > 4:
        folder, target = sys.argv[3], sys.argv[4]
        for number, (_, files, _, _) in enumerate(batches):
            if len(files) > 1:
                write_if_changed(os.path.join(folder, f"{target}_{number}.cpp"), batch_text(target, folder, files))


if __name__ == "__main__":
    main()
