#!/usr/bin/env python3
"""End-to-end times of skyrond commands, start to exit, for one or more builds side by side.

Usage: bench/end_to_end.py [--core N] [--runs R] NAME=BINARY[:DATA_DIR] ...

Each round runs every case with every build once, in turn, so that a busy machine slows all of
them alike; the figures are medians over the rounds, in milliseconds. Pin to one core with --core
(default 12). DATA_DIR defaults to skd/ beside the binary's source tree (the current folder's).
The cases: `report`, `sheet` (the BMP) and `sheet --png` of 2007-08-12 23:00 at Calar Alto with
the IMO 2007 list, the Perseids; a headless start with an empty script to its screenshot; and
`--version`. The times include starting the process from Python (about half a millisecond).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time

NIGHT = ['--date', '2007-08-12', '--time', '23:00', '--site', '0', '--catalogue', '2007']


def cases(work):
    pictures = os.path.join(work, 'pictures') + '/'
    script = os.path.join(work, 'empty.txt')
    open(script, 'w').close()
    shot = os.path.join(work, 'shot.png')
    return [
        ('report', ['report'] + NIGHT),
        ('sheet', ['sheet'] + NIGHT + ['--shower', 'PER', '--pictures', pictures]),
        ('sheet --png', ['sheet'] + NIGHT + ['--shower', 'PER', '--pictures', pictures, '--png']),
        ('headless start to the screenshot',
         ['--headless', '--script', script, '--screenshot', shot] + NIGHT[:6]),
        ('--version', ['--version']),
    ]


def run_once(binary, args, data):
    command = [binary] + args
    if args != ['--version']:
        command += ['--data', data]
    start = time.perf_counter()
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        raise SystemExit('%s %s: exit %d: %s' % (binary, ' '.join(args), done.returncode,
                                                done.stderr.strip()))
    return elapsed * 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--core', type=int, default=12)
    parser.add_argument('--runs', type=int, default=40)
    parser.add_argument('builds', nargs='+', metavar='NAME=BINARY[:DATA_DIR]')
    options = parser.parse_args()
    builds = []
    for build in options.builds:
        name, _, rest = build.partition('=')
        binary, _, data = rest.partition(':')
        builds.append((name, os.path.abspath(binary), os.path.abspath(data or 'skd') + '/'))
    # The runs inherit the core.
    os.sched_setaffinity(0, {options.core})
    work = tempfile.mkdtemp(prefix='skyrond-end-to-end-')
    try:
        times = {}
        # Warm the file cache and the loader before the measured rounds.
        for case, args in cases(work):
            for name, binary, data in builds:
                run_once(binary, args, data)
        for _ in range(options.runs):
            for case, args in cases(work):
                for name, binary, data in builds:
                    times.setdefault((case, name), []).append(
                        run_once(binary, args, data))
        width = max(len(case) for case, _ in cases(work))
        print('%-*s' % (width, 'median of %d runs, ms' % options.runs) +
              ''.join('%12s' % name for name, _, _ in builds))
        for case, _ in cases(work):
            print('%-*s' % (width, case) +
                  ''.join('%12.1f' % statistics.median(times[(case, name)])
                          for name, _, _ in builds))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
