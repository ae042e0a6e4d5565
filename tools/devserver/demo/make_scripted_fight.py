#!/usr/bin/env python3
"""Writes the demo world's scripted fight task/taskEvent/fight/demo_1001.amf:
an AMF3 list [fight start, round report, ...] that the task events play as a
self-playing replay. Run from this folder after changing the fight below."""
import struct

def u29(n):
    n &= 0x1FFFFFFF
    if n < 0x80: return bytes([n])
    if n < 0x4000: return bytes([(n >> 7) | 0x80, n & 0x7F])
    if n < 0x200000: return bytes([(n >> 14) | 0x80, ((n >> 7) & 0x7F) | 0x80, n & 0x7F])
    return bytes([(n >> 22) | 0x80, ((n >> 15) & 0x7F) | 0x80, ((n >> 8) & 0x7F) | 0x80, n & 0xFF])

def amf(v):
    if v is None: return b'\x01'
    if v is False: return b'\x02'
    if v is True: return b'\x03'
    if isinstance(v, int) and -(1 << 28) <= v < (1 << 28): return b'\x04' + u29(v)
    if isinstance(v, (int, float)): return b'\x05' + struct.pack('>d', float(v))
    if isinstance(v, str):
        b = v.encode('utf-8')
        return b'\x06' + (u29((len(b) << 1) | 1) + b if b else b'\x01')
    if isinstance(v, list):
        return b'\x09' + u29((len(v) << 1) | 1) + b'\x01' + b''.join(amf(x) for x in v)
    raise TypeError(v)

def role(team, seat, name, hp):
    summary = [0] * 27
    summary[0], summary[1] = seat, name
    return [[team, seat, 1, 0, 0, 0], summary, [hp, 20], [hp, 10, 10, 5, 5, 100, 10, 10, 0, 0, 0, 0, 0],
            [None] * 6, [None] * 3, [None] * 3]

def hit(att, target, dmg):
    return [att, [], [0, 0], [[0, 0], [[[], [1, 1], [[target, 0, [1, dmg, 0, 0], []]], []]]], []]

fight = [
    [[1, 0, 1001], [role("a", 1, "少侠", 300)], [role("b", 1, "山贼", 200)], [], []],
    [[1, 1, 1, 0, False, False], [[hit(["a", 1], ["b", 1], 120), hit(["b", 1], ["a", 1], 40)], [["a", 1, 10]]], None],
    [[2, 2, 2, 1, False, False], [[hit(["a", 1], ["b", 1], 120)], []], None],
]

with open('task/taskEvent/fight/demo_1001.amf', 'wb') as f:
    f.write(amf(fight))
