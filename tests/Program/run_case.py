#!/usr/bin/env python3
"""Runs the program once as a user would and checks its exit status, standard error and standard output.

usage: run_case.py --exit STATUS|nonzero [--stderr REGEX [--once]] [--stdout-empty | --stdout REGEX]
                   [--csv [--rows N] [--parts N]] -- PROGRAM [ARGS...]

--csv checks that standard output is the movement CSV: the header line first, then only '#' comment
lines (one per part) and rows of six numbers; --rows and --parts count the rows and comment lines.
"""
import argparse
import math
import re
import subprocess
import sys

HEADER = "step,time,vx,vy,vz,horizontal_speed"


def fail(message, result):
    sys.stderr.write(f"FAILED: {message}\n")
    sys.stderr.write(f"--- exit status: {result.returncode}\n")
    sys.stderr.write(f"--- stderr:\n{result.stderr}\n")
    out = result.stdout if len(result.stdout) < 4000 else result.stdout[:4000] + "\n[...]"
    sys.stderr.write(f"--- stdout:\n{out}\n")
    sys.exit(1)


def check_csv(stdout):
    """Returns (rows, parts) or an error text."""
    lines = stdout.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    else:
        return "standard output does not end in a newline"
    if not lines or lines[0] != HEADER:
        return f"first line is not the header {HEADER!r}"
    rows = parts = 0
    for number, line in enumerate(lines[1:], start=2):
        if line.startswith("#"):
            parts += 1
            continue
        fields = line.split(",")
        try:
            values = [float(field) for field in fields]
        except ValueError:
            values = []
        if len(fields) != 6 or len(values) != 6 or not all(math.isfinite(v) for v in values) \
                or not re.fullmatch(r"[0-9]+", fields[0]):
            return f"line {number} is not a row of six numbers: {line!r}"
        rows += 1
    return rows, parts


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exit", required=True)
    parser.add_argument("--stderr")
    parser.add_argument("--once", action="store_true")
    parser.add_argument("--stdout")
    parser.add_argument("--stdout-empty", action="store_true")
    parser.add_argument("--csv", action="store_true")
    parser.add_argument("--rows", type=int)
    parser.add_argument("--parts", type=int)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no program given")

    result = subprocess.run(command, capture_output=True, text=True, timeout=60)

    if args.exit == "nonzero":
        if result.returncode == 0:
            fail("expected a non-zero exit status", result)
    elif result.returncode != int(args.exit):
        fail(f"expected exit status {args.exit}", result)

    if args.stderr is not None:
        matches = len(re.findall(args.stderr, result.stderr))
        if matches == 0:
            fail(f"standard error does not match {args.stderr!r}", result)
        if args.once and matches != 1:
            fail(f"standard error matches {args.stderr!r} {matches} times, expected once", result)

    if args.stdout_empty and result.stdout != "":
        fail("expected nothing on standard output", result)
    if args.stdout is not None and not re.search(args.stdout, result.stdout):
        fail(f"standard output does not match {args.stdout!r}", result)

    if args.csv:
        checked = check_csv(result.stdout)
        if isinstance(checked, str):
            fail(checked, result)
        rows, parts = checked
        if args.rows is not None and rows != args.rows:
            fail(f"expected {args.rows} rows, got {rows}", result)
        if args.parts is not None and parts != args.parts:
            fail(f"expected {args.parts} part comment lines, got {parts}", result)


if __name__ == "__main__":
    main()
