#!/usr/bin/env python3
"""Runs the program and checks its first (air-strafing) part: no row's horizontal speed exceeds
max(starting speed, 100) + 0.01.

usage: check_air_strafe.py --start-speed SPEED -- PROGRAM [ARGS...]
"""
import argparse
import math
import subprocess
import sys


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--start-speed", type=float, required=True)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command

    result = subprocess.run(command, capture_output=True, text=True, timeout=60)
    if result.returncode != 0:
        sys.exit(f"FAILED: exit status {result.returncode}\n{result.stderr}")

    lines = result.stdout.splitlines()
    header = lines[0].split(",") if lines else []
    if header != ["step", "time", "vx", "vy", "vz", "horizontal_speed"]:
        sys.exit(f"FAILED: unexpected header {lines[:1]}")
    comments = [index for index, line in enumerate(lines) if line.startswith("#")]
    if not comments:
        sys.exit("FAILED: no part comment line")
    end = comments[1] if len(comments) > 1 else len(lines)
    rows = lines[comments[0] + 1:end]
    if not rows:
        sys.exit(f"FAILED: the first part ({lines[comments[0]]}) has no rows")

    limit = max(args.start_speed, 100.0) + 0.01
    for row in rows:
        step, _time, vx, vy, _vz, speed = row.split(",")
        vx, vy, speed = float(vx), float(vy), float(speed)
        if abs(math.hypot(vx, vy) - speed) > 1e-3:
            sys.exit(f"FAILED: step {step}: horizontal_speed {speed} is not the length of ({vx}, {vy})")
        if speed > limit:
            sys.exit(f"FAILED: step {step}: horizontal speed {speed} exceeds {limit}\n{lines[comments[0]]}")
    print(f"{len(rows)} rows of '{lines[comments[0]]}' within {limit}")


if __name__ == "__main__":
    main()
