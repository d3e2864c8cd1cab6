#!/usr/bin/env python3
"""Runs the program as the README's sample does and checks that the README's sample output is what it
prints: the sample's standard output block (the one that starts with the CSV header) and its standard
error block (the one that starts with "LogInit: Running engine"). In a block, a line "..." stands for
lines left out; the lines between must appear in the output in that order, each run of them as
consecutive lines, the first run at the very start.

usage: check_readme.py --readme README.md -- PROGRAM [ARGS...]
"""
import argparse
import subprocess
import sys


def code_blocks(text):
    blocks, block = [], None
    for line in text.split("\n"):
        if line.startswith("```"):
            if block is None:
                block = []
            else:
                blocks.append(block)
                block = None
        elif block is not None:
            block.append(line)
    return blocks


def find_block(blocks, first_line_start):
    for block in blocks:
        if block and block[0].startswith(first_line_start):
            return block
    sys.exit(f"FAILED: the README has no sample block starting with {first_line_start!r}")


def check(name, sample, output_lines):
    runs, run = [], []
    for line in sample:
        if line == "...":
            runs.append(run)
            run = []
        else:
            run.append(line)
    runs.append(run)
    position = 0
    for index, run in enumerate(runs):
        if not run:
            continue
        found = None
        for start in range(position, len(output_lines) - len(run) + 1):
            if output_lines[start:start + len(run)] == run:
                found = start
                break
            if index == 0:
                break
        if found is None:
            near = "\n".join(output_lines[position:position + len(run) + 2])
            sys.exit(f"FAILED: the README's {name} lines\n" + "\n".join(run) +
                     f"\nare not what the program prints{' first' if index == 0 else ' next'}; it prints\n{near}")
        position = found + len(run)
    print(f"{name}: {sum(len(run) for run in runs)} sample lines match")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--readme", required=True)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command

    with open(args.readme, encoding="utf-8") as file:
        blocks = code_blocks(file.read())
    result = subprocess.run(command, capture_output=True, text=True, timeout=60)
    if result.returncode != 0:
        sys.exit(f"FAILED: exit status {result.returncode}\n{result.stderr}")
    check("standard output", find_block(blocks, "step,time,"), result.stdout.split("\n"))
    check("standard error", find_block(blocks, "LogInit: Running engine"), result.stderr.split("\n"))


if __name__ == "__main__":
    main()
