#!/usr/bin/env python3
"""Fails when a hub event name is defined twice or named by a bare text.

The hub (engine/event/EventManager) matches listeners to dispatches by text
alone, so a second spelling of a name, or a typo in one, silently disconnects
a listener. Every hub event name is therefore one constant of the type
EventName (engine/event/EventName.h), declared by the class that dispatches
it or by the model it belongs to:

    static constexpr EventName UPDATE = "bag_data_update";

A class that keeps a name the callers know may hold another class's
constant under it (static constexpr EventName FIGHT_OVER = FightData::FIGHT_OVER),
and a codec's key for one reply type is built at compile time
(RecvEvent<LineupPack::RECV_EVENT, LineupPack::TEAM_UPDATE>::name); neither
defines a text.

The hub's frame event is the display tree's own, rt::Event::ENTER_FRAME
("enterFrame", src/runtime/display/Event.h), which Main forwards to the hub
once a display frame: the engine's listeners (touch, lists, textures) sit
below Main, and a second constant would spell the same text twice. It counts
as defined there.

The check reads the engine, game and boot sources (the runtime knows nothing
of the hub), with comments taken out, and refuses, each with file and line:

  1. two EventName constants holding the same text;
  2. any other string literal that repeats a defined event name, such as a
     constant of another type, a table entry or a literal given to a call,
     or that is a defined name followed by digits (a key built by hand);
  3. a hub call, or a call of a hub wrapper below, whose event is a literal
     that nothing defines;
  4. a hub or wrapper call whose event is a constant (an UPPER_SNAKE name,
     bare or qualified) that is not an EventName of that class: X::NAME must
     be declared in X.h or X.cpp, a bare NAME in the calling file or the
     other file of its pair;
  5. an EventName constant joined to an id (std::string(X::NAME) + ..., or
     a std::string made from it to append to) outside the files of the
     class that declares it: keys built from a
     prefix have one function on their dispatcher (eventOf(type)), so the
     prefix is written in one place.

Names are recognised by their declaration and calls by their names, so the
check is a few regular expressions over the text and runs in well under a
second.

    python3 cmake/CheckEvents.py <tree holding src/>
"""
import os
import re
import sys

# Calls whose first argument is a hub event name (or a key prefix).
HUB_CALLS = (
    r"EventManager::(?:addEventListener|removeEventListener|listen|hasEventListenser|dispatchEvent)",
    r"ReplyWait::(?:once|until)",
    r"BusyReply::wait",
    r"LoginReplyWait::(?:start|done|extend|hold|isWaiting)",
    r"PackUtil::dispatchReply",
    r"ScriptEvents::dispatch",
)
# The display tree's events the hub carries as they are.
RUNTIME_EVENTS = {"rt::Event::ENTER_FRAME": ("src/runtime/display/Event.h", "ENTER_FRAME")}
LAYERS = ("engine", "game", "boot")

TOKENS = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
DEFINITION = re.compile(r'\bEventName\s+([A-Za-z_]\w*)\s*(?:=|\{)\s*"((?:\\.|[^"\\])*)"')
ALIAS = re.compile(r'\bEventName\s+([A-Za-z_]\w*)\s*(?:=|\{)\s*(?!\s|")')
LITERAL = re.compile(r'"((?:\\.|[^"\\])*)"')
CALL = re.compile(r"\b(?:" + "|".join(HUB_CALLS) + r")\(\s*")
CONSTANT = re.compile(r"((?:[A-Za-z_]\w*::)*)([A-Z][A-Z0-9_]*)\b(?!\s*\(|::)")
USING = re.compile(r"\busing\s+([A-Za-z_]\w*)\s*=\s*(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*;")
JOINED = (
    re.compile(r"std::string\(\s*((?:[A-Za-z_]\w*::)*)([A-Z][A-Z0-9_]*)\s*\)\s*(?:\+|\.append\()"),
    re.compile(r"std::string\s+\w+\s*[({]\s*((?:[A-Za-z_]\w*::)*)([A-Z][A-Z0-9_]*)\s*[)}]\s*;"),
)


def blank_comments(text):
    """The text with comments replaced by spaces, lines kept."""
    def blank(m):
        s = m.group(0)
        return re.sub(r"[^\n]", " ", s) if s.startswith("/") else s
    return TOKENS.sub(blank, text)


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def sources(root):
    for layer in LAYERS:
        for folder, _, names in os.walk(os.path.join(root, "src", layer)):
            for name in sorted(names):
                if name.endswith((".h", ".cpp", ".inc")):
                    yield os.path.join(folder, name)


def stem(path):
    return os.path.splitext(os.path.basename(path))[0]


def main(root):
    texts = {}
    for path in sources(root):
        with open(path, encoding="utf-8") as f:
            texts[os.path.relpath(path, root)] = blank_comments(f.read())

    errors = []
    defined = {}  # text -> "file:line" of its definition
    by_class = {}  # (class, NAME) -> text; the class is the file's stem
    spans = set()  # (file, offset) of literals that are definitions
    for path, text in texts.items():
        for m in ALIAS.finditer(text):
            by_class[(stem(path), m.group(1))] = None
        for m in DEFINITION.finditer(text):
            where = f"{path}:{line_of(text, m.start())}"
            name, value = m.group(1), m.group(2)
            spans.add((path, m.start(2) - 1))
            by_class[(stem(path), name)] = value
            if value in defined:
                errors.append(f'{where}: event "{value}" is already defined at {defined[value]}')
            else:
                defined[value] = where
    for qualified, (path, name) in RUNTIME_EVENTS.items():
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = blank_comments(f.read())
        m = re.search(r"\b" + name + r'\s*=\s*"([^"]*)"', text)
        if not m:
            errors.append(f"{path}: {qualified} is not defined")
            continue
        defined.setdefault(m.group(1), f"{path}:{line_of(text, m.start())}")

    called = set()  # (file, offset) of literals given to hub calls
    for path, text in texts.items():
        aliases = {m.group(1): m.group(2) for m in USING.finditer(text)}
        for m in CALL.finditer(text):
            where = f"{path}:{line_of(text, m.start())}"
            literal = LITERAL.match(text, m.end())
            if literal:
                called.add((path, m.end()))
                if literal.group(1) not in defined and not hand_built(literal.group(1), defined):
                    errors.append(f'{where}: a hub call names "{literal.group(1)}", which no EventName defines')
                continue
            constant = CONSTANT.match(text, m.end())
            if constant and not names_event(path, constant.group(1), constant.group(2), by_class, aliases):
                errors.append(f"{where}: {constant.group(0)} is given to a hub call but is no EventName")
        for m in (m for rx in JOINED for m in rx.finditer(text)):
            owner = owner_of(path, m.group(1), aliases)
            if (owner, m.group(2)) in by_class and owner != stem(path):
                errors.append(f"{path}:{line_of(text, m.start())}: the key prefix {owner}::{m.group(2)} is joined "
                              f"outside {owner}; give {owner} a function that builds the key")

    for path, text in texts.items():
        for m in LITERAL.finditer(text):
            value = m.group(1)
            prefix = hand_built(value, defined)
            if prefix:
                errors.append(f'{path}:{line_of(text, m.start())}: "{value}" is a key built by hand from the prefix '
                              f"defined at {defined[prefix]}; name it by the prefix's key function")
            if value in defined and (path, m.start()) not in spans:
                rule = "is given to a hub call" if (path, m.start()) in called else "repeats"
                errors.append(f'{path}:{line_of(text, m.start())}: "{value}" {rule}; '
                              f"the event is defined at {defined[value]}")

    errors = sorted(set(errors))
    for error in errors:
        print(error)
    if errors:
        print(f"{len(errors)} event name problem(s)")
        return 1
    print(f"events: {len(defined)} hub event names, each defined once and named by its constant")
    return 0


def hand_built(value, defined):
    """The defined prefix of a text that is that prefix and a number."""
    keyed = re.fullmatch(r"(.*\D)\d+", value)
    return keyed.group(1) if keyed and keyed.group(1) in defined else None


def owner_of(path, qualifier, aliases):
    """The class a constant belongs to: its qualifier's last name, read
    through the file's `using X = Y;` aliases, or the calling file's own."""
    if not qualifier:
        return stem(path)
    owner = qualifier.rstrip(":").split("::")[-1]
    return aliases.get(owner, owner)


def names_event(path, qualifier, name, by_class, aliases):
    if qualifier == "rt::Event::" and "rt::Event::" + name in RUNTIME_EVENTS:
        return True
    return (owner_of(path, qualifier, aliases), name) in by_class


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: CheckEvents.py <tree holding src/>")
    sys.exit(main(sys.argv[1]))
