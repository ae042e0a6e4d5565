#!/usr/bin/env python3
"""Fails when the client can send a request that the demo world leaves unanswered.

A request the scripted server has no rule for is logged and left in silence,
and a screen waiting on it waits for good: the roads catch that only on the
paths they walk. This check reads what every codec can send and what the
demo world (tools/devserver/demo/demo.json and its includes) answers, and
names each message id and type that has neither a rule nor an entry among
the fire-and-forget reports (demo/acknowledged.json, rules with no reply).

What a codec sends is read from src/game/server/pack/*.cpp, comments taken
out:
  - ServerManager::send(PackConfig::ID, TYPE, ...) with TYPE a constant of
    the codec (its header or source) or a number;
  - where TYPE is a parameter of the enclosing function (a codec's own
    helper, send(int type, ...), or a public operation that takes the type),
    every call of that function, in the codec or anywhere in src as
    Codec::function(Codec::CONSTANT, ...), names one type. A function
    nothing calls sends nothing; one whose callers pass a value the check
    cannot read is listed in CALLER_TYPES with the types its callers hold,
    or it is a problem of its own.

    python3 cmake/CheckDemoAnswers.py <tree holding src/ and tools/devserver/demo/>
"""
import functools
import json
import pathlib
import re
import sys

# Senders whose type is a value their callers hold: the chat channels a
# player can write to (ChatData::sendInfo's channelId).
CALLER_TYPES = {
    ("ChatPack", "sendData"): ["TEAM_DATA", "CAMP_DATA", "WORLD_DATA", "GANG_DATA", "HORN"],
}

CONSTANT = re.compile(r"constexpr\s+int\s+(\w+)\s*=\s*(-?\d+)\s*;")
SEND = re.compile(r"ServerManager::send\(\s*PackConfig::(\w+)\s*,\s*([\w:]+)")
OUTSIDE_CALL = re.compile(r"\b(\w+)::(\w+)\(\s*([\w:]*)")
FUNCTION = re.compile(r"\n(?:static\s+)?[\w:<>]+\s+([\w:]+)\(([^)]*)\)\s*(?:const\s*)?\{")


def uncommented(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def read(path):
    return uncommented(path.read_text(encoding="utf-8"))


def sends(root, problems):
    """The (id, type) pairs the codecs can send, each with the codec's name."""
    server = root / "src/game/server"
    ids = dict((m.group(1), int(m.group(2))) for m in CONSTANT.finditer(read(server / "PackConfig.h")))
    # Every Codec::function(first argument of the other files, read once: by
    # codec, the calls as "function(argument".
    outsideCalls = {}
    for path in sorted((root / "src").rglob("*.cpp")):
        for m in OUTSIDE_CALL.finditer(read(path)):
            outsideCalls.setdefault((m.group(1), path.stem), []).append(m.group(2) + "(" + m.group(3))
    found = {}
    for cpp in sorted((server / "pack").glob("*.cpp")):
        codec = cpp.stem
        source = read(cpp)
        header = cpp.with_suffix(".h")
        own = source + (read(header) if header.exists() else "")
        constants = dict((m.group(1), int(m.group(2))) for m in CONSTANT.finditer(own))
        outside = [c for (name, stem), found_calls in outsideCalls.items() if name == codec and stem != codec
                   for c in found_calls]
        calls = source + " " + " ".join(outside)
        calledOutside = set(c.split("(")[0] for c in outside)

        @functools.lru_cache(maxsize=None)
        def called(function):
            """Whether anything calls the codec's function: another file as
            Codec::function(, or the codec itself elsewhere than where it is
            defined."""
            if function in calledOutside:
                return True
            for m in re.finditer(r"(?<![\w:])(?:" + codec + r"::)?" + re.escape(function) + r"\(", source):
                # A definition has its return type before the name, a call an operator or a bracket.
                if not re.search(r"[\w>&*]\s+$", source[max(0, m.start() - 40) : m.start()]):
                    return True
            return False

        def typesOf(function, seen):
            """The types the callers of a function pass it as its first
            argument, following a caller that passes its own parameter on
            (sendPeriod(type, ...) calling send(type, ...)); and what could
            not be read."""
            named = CALLER_TYPES.get((codec, function))
            if named is not None:
                return list(named), set()
            if function in seen:
                return [], set()
            seen.add(function)
            types, unread = [], set()
            for c in re.finditer(r"(?<![\w:])" + re.escape(function) + r"\(\s*([\w:]+)", calls):
                arg = c.group(1).split("::")[-1]
                if c.group(1) == "int":
                    continue  # the definition names its parameter, not a type
                if c.start() < len(source):
                    caller = enclosing(c.start())
                    # A call the codec makes counts only from a function something calls.
                    if not called(caller):
                        continue
                    if arg not in constants and not arg.isdigit():
                        more, still = typesOf(caller, seen)
                        types += more
                        unread |= still
                        continue
                if arg in constants or arg.isdigit():
                    types.append(arg)
                else:
                    unread.add(arg)
            return types, unread

        starts = [(f.start(), f.group(1).split("::")[-1]) for f in FUNCTION.finditer(source)]

        def enclosing(at):
            names = [name for start, name in starts if start < at]
            return names[-1] if names else ""
        for m in SEND.finditer(source):
            if m.group(1) not in ids:
                problems.append(f"{codec}: PackConfig::{m.group(1)} is no message id")
                continue
            pid, arg = ids[m.group(1)], m.group(2).split("::")[-1]
            function = enclosing(m.start())
            if not called(function):
                continue  # nothing in the client sends it
            types = []
            if arg in constants:
                types = [arg]
            elif arg.isdigit():
                found[(pid, int(arg))] = codec
                continue
            else:
                types, unread = typesOf(function, set())
                if unread and not types:
                    problems.append(f"{codec}::{function} sends a type its callers hold ({', '.join(sorted(unread))}): list it in CALLER_TYPES")
            for t in types:
                if t not in constants and not t.isdigit():
                    problems.append(f"{codec}: {t} is no constant of the codec")
                    continue
                found[(pid, constants[t] if t in constants else int(t))] = codec
    return found


def answered(scenario, seen):
    """The (id, type) pairs the scenario and its includes have rules for; a
    rule without a type answers every type (None)."""
    scenario = scenario.resolve()
    if scenario in seen:
        return set()
    seen.add(scenario)
    data = json.loads(scenario.read_text(encoding="utf-8"))
    pairs = set((r["id"], r.get("type")) for r in data.get("rules", []))
    for name in data.get("include", []):
        pairs |= answered(scenario.parent / name, seen)
    return pairs


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    problems = []
    found = sends(root, problems)
    rules = answered(root / "tools/devserver/demo/demo.json", set())
    for (pid, t), codec in sorted(found.items()):
        if (pid, t) not in rules and (pid, None) not in rules:
            problems.append(f"{codec} sends {pid}/{t}: no rule in the demo world and not in acknowledged.json")
    for p in problems:
        print(p)
    print(f"{len(found)} request type(s) checked")
    if problems:
        print(f"{len(problems)} unanswered request problem(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
