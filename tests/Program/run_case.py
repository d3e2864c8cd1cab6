#!/usr/bin/env python3
"""Runs the program once as a user would and checks its exit status, standard error and standard output.

usage: run_case.py --exit STATUS|nonzero [--stderr REGEX [--once]] [--stderr-printable]
                   [--stdout-empty | --stdout REGEX] [--csv [--rows N] [--parts N]]
                   [--stdout-to full|closed | --close-after LINES [--max-rss-mb MB]]
                   [--copy SOURCE NAME] -- PROGRAM [ARGS...]

--csv checks that standard output is the movement CSV: the header line first, then only '#' comment
lines (one per part) and rows of six numbers; --rows and --parts count the rows and comment lines.
--stderr-printable checks that standard error is UTF-8 text without control bytes but line ends.
--stdout-to sends standard output to /dev/full or leaves it closed; --close-after reads that many lines
of standard output and then closes the pipe, with SIGPIPE ignored in the program, which must then end
within 20 seconds; --max-rss-mb bounds the program's peak resident memory. --copy runs the program in a
temporary folder holding a copy of SOURCE named NAME (\\xNN escapes in NAME give its bytes), and an
argument "@copy" stands for that name.
"""
import argparse
import math
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile

HEADER = "step,time,vx,vy,vz,horizontal_speed"


class Result:
    def __init__(self, returncode, stdout, stderr):
        self.returncode, self.stdout, self.stderr = returncode, stdout, stderr


def decode(data):
    return data.decode("utf-8", errors="surrogateescape")


def run(command, args, cwd):
    """Runs command as the options ask; returns its Result and peak resident memory in MB."""
    if args.close_after is None:
        stdout = subprocess.PIPE
        closing = None
        if args.stdout_to == "full":
            stdout = open("/dev/full", "wb")
        elif args.stdout_to == "closed":
            stdout = None
            closing = lambda: os.close(1)
        completed = subprocess.run(command, stdout=stdout, stderr=subprocess.PIPE, cwd=cwd, timeout=60,
                                   preexec_fn=closing)
        out = completed.stdout if completed.stdout is not None else b""
        return Result(completed.returncode, decode(out), decode(completed.stderr))
    with tempfile.TemporaryFile() as errors:
        # restore_signals=False keeps Python's SIG_IGN for SIGPIPE in the program.
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=errors, cwd=cwd,
                                   restore_signals=False)
        lines = [process.stdout.readline() for _ in range(args.close_after)]
        process.stdout.close()
        try:
            process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            errors.seek(0)
            fail("the program went on after its output pipe was closed",
                 Result(process.returncode, decode(b"".join(lines)), decode(errors.read())))
        errors.seek(0)
        return Result(process.returncode, decode(b"".join(lines)), decode(errors.read()))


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
    parser.add_argument("--stderr-printable", action="store_true")
    parser.add_argument("--stdout-to", choices=["full", "closed"])
    parser.add_argument("--close-after", type=int)
    parser.add_argument("--max-rss-mb", type=float)
    parser.add_argument("--copy", nargs=2, metavar=("SOURCE", "NAME"))
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no program given")

    with tempfile.TemporaryDirectory() as folder:
        cwd = None
        if args.copy:
            source, name = args.copy
            name_bytes = name.encode("latin-1").decode("unicode_escape").encode("latin-1")
            shutil.copyfile(source, os.path.join(folder.encode(), name_bytes))
            command = [os.path.abspath(command[0])] + [name_bytes if a == "@copy" else a for a in command[1:]]
            cwd = folder
        result = run(command, args, cwd)
    peak_mb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024.0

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

    if args.stderr_printable:
        for char in result.stderr:
            if (ord(char) < 0x20 and char != "\n") or ord(char) == 0x7F or 0x80 <= ord(char) < 0xA0 \
                    or 0xDC80 <= ord(char) <= 0xDCFF:
                fail(f"standard error holds the raw byte or control character {char!r}", result)
    if args.max_rss_mb is not None and peak_mb > args.max_rss_mb:
        fail(f"the program's peak resident memory was {peak_mb:.1f} MB, more than {args.max_rss_mb} MB", result)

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
