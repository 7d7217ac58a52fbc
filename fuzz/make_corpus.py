#!/usr/bin/env python3

# SPDX-FileCopyrightText: The WyrmPath developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the seed inputs of the fuzz targets into fuzz/corpus/<target>/.

Each seed is a small file a player could plausibly hand the game, or one just off the
format: the fuzzers start from these and the test run replays them."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
N = 31


def grid(cell=lambda x, y: 1 if x in (0, 30) or y in (0, 30) else 0):
    return b"".join(struct.pack("<h", cell(x, y)) for x in range(N) for y in range(N))


def board(number, cells=None):
    return struct.pack("<h", number) + (cells if cells is not None else grid())


def record(name=b"", set_name=b"standard", level=7, time=0, score=0, board_number=1, lives=2,
           reserved=b""):
    def field(text):
        return (text + b"\0" * 9)[:9]
    rest = (reserved + b"\0" * 21)[:21]
    return (field(name) + field(set_name) + struct.pack("<hii", level, time, score) + rest
            + struct.pack("<hh", board_number, lives))


def cleared():
    return record(set_name=b"", level=0, board_number=0, lives=0)


def default_table():
    return record(b"Vok", b"Standard", 9, 1200, 45000, 25, 3) + cleared() * 9


def varint(n):
    out = b""
    while n >= 0x80:
        out += bytes([(n & 0x7F) | 0x80])
        n >>= 7
    return out + bytes([n])


def zigzag(n):
    return varint(((n << 1) ^ (n >> 63)) & 0xFFFFFFFFFFFFFFFF)


def replay(set_name=b"standard", version=1, ticks=40, events=((0, 5, 434), (3, 0), (12, 2), (0, 3)),
           seeds=((12, 0, 0, 0), (12, 0, 0, 1)), boards=((1, 0x1234),),
           outcome=(0, 1, 7, 2, 2)):
    """A replay file: header, start, ticks, events (gap, kind[, value]), seeds, boards,
    outcome (score, board, level, time, ending), FNV-1a checksum."""
    body = b"WyrmRpl\x1a" + struct.pack("<H", version) + varint(5) + b"1.0.0"
    body += varint(len(set_name)) + set_name + zigzag(1)
    body += b"".join(zigzag(v) for v in (0, 0, 7, 2, 0, 0)) + b"".join(zigzag(v) for v in (0, 0, 434, 2, 6))
    body += varint(ticks) + varint(len(events))
    for event in events:
        body += varint(event[0]) + bytes([event[1]]) + (zigzag(event[2]) if event[1] in (5, 7) else b"")
    body += varint(len(seeds)) + b"".join(bytes(seed) for seed in seeds)
    body += varint(len(boards)) + b"".join(zigzag(n) + struct.pack("<Q", d) for n, d in boards)
    body += b"".join(zigzag(v) for v in outcome[:4]) + bytes([outcome[4]])
    checksum = 2166136261
    for b in body:
        checksum = ((checksum ^ b) * 16777619) & 0xFFFFFFFF
    return body + struct.pack("<I", checksum)


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    odd = grid(lambda x, y: [0, 1, 2, 3, 5, 6, -1, 0x7FFF, -0x8000][(x * 31 + y) % 9])
    write("board_set", "empty", b"")
    write("board_set", "one_open_board", board(1))
    write("board_set", "three_unsorted", board(3) + board(1) + board(2))
    write("board_set", "duplicate_numbers", board(2) + board(2, odd) + board(1))
    write("board_set", "negative_number", board(1) + board(-1) + board(-32768))
    write("board_set", "odd_cell_values", board(7, odd))
    write("board_set", "cut_last_record", board(1) + board(2)[:1000])
    write("board_set", "one_byte", b"\x01")

    write("score_table", "default_table", default_table())
    write("score_table", "all_zero", b"\0" * 530)
    write("score_table", "longer_than_a_table", default_table() + b"trailing bytes")
    write("score_table", "one_byte_short", default_table()[:529])
    write("score_table", "names_without_nul",
          record(b"ABCDEFGHI", b"SETNAMEXY", 10, -1, -5, -1, -1, b"\xff" * 21) * 10)
    write("score_table", "empty", b"")

    write("saved_game", "saved_on_standard", record(set_name=b"standard", level=7, time=95,
                                                    score=120, board_number=2, lives=1))
    write("saved_game", "eight_char_set", record(set_name=b"levels12", level=10, lives=0))
    write("saved_game", "one_byte_short", record()[:52])
    write("saved_game", "longer_than_a_record", record() + b"\x55" * 20)
    write("saved_game", "set_name_without_nul", record(set_name=b"ABCDEFGHI", level=11))
    write("saved_game", "utf8_set_name", record(set_name="zöé€".encode()))
    write("saved_game", "out_of_range_values",
          record(level=-1, time=-2147483648, score=2147483647, board_number=-32768, lives=-1))

    write("replay", "stopped_game", replay())
    write("replay", "lost_game", replay(ticks=2000, outcome=(55, 2, 8, 100, 1),
                                        boards=((1, 1), (2, 2), (2, 2))))
    write("replay", "future_version", replay(version=2))
    write("replay", "path_set_name", replay(set_name=b"../x"))
    write("replay", "cut_short", replay()[:30])
    write("replay", "event_past_the_end", replay(ticks=3, events=((9, 1),)))
    write("replay", "unknown_event", replay(events=((1, 200),)))
    write("replay", "not_a_replay", b"WyrmRpl")

    homes = {"home": b"/home/player/wyrm", "slash": b"/home/player/", "root": b"/",
             "relative": b"games", "none": b""}
    names = {"standard": b"standard", "one": b"a", "eight": b"12345678",
             "nine": b"123456789", "empty": b"", "dot": b"a.b", "dotdot": b"..",
             "parent": b"../x", "slash": b"a/b", "backslash": b"a\\b", "blank": b"a b",
             "control": b"a\x01", "nul": b"ab\0c", "del": b"a\x7f", "utf8": "né".encode(),
             "dash_underscore": b"-_"}
    for home_key, home in homes.items():
        for name_key, name in names.items():
            if home_key != "home" and name_key not in ("standard", "dotdot", "eight"):
                continue
            write("name", f"{home_key}_{name_key}", bytes([len(home)]) + home + name)


if __name__ == "__main__":
    main()
