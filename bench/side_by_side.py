#!/usr/bin/env python3
"""Google Benchmark programs of several builds side by side, pinned to one core.

Usage: bench/side_by_side.py [--core N] [--rounds R] [--filter REGEX] [--unit ms|us]
                             NAME=PROGRAM ...

Each round runs every program once, in turn, with 5 repetitions; a row is one benchmark, a
column the median of its repetitions over all rounds for one build, in milliseconds (or
microseconds with --unit us); "-" where a build lacks the benchmark.
"""
import argparse
import json
import os
import statistics
import subprocess


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--core', type=int, default=12)
    parser.add_argument('--rounds', type=int, default=2)
    parser.add_argument('--filter', default='.')
    parser.add_argument('--unit', choices=['ms', 'us'], default='ms')
    parser.add_argument('programs', nargs='+', metavar='NAME=PROGRAM')
    options = parser.parse_args()
    programs = [program.split('=', 1) for program in options.programs]
    times = {}
    order = []
    for _ in range(options.rounds):
        for name, program in programs:
            out = subprocess.run(
                ['taskset', '-c', str(options.core), os.path.abspath(program),
                 '--benchmark_filter=' + options.filter, '--benchmark_repetitions=5',
                 '--benchmark_format=json'],
                capture_output=True, text=True, check=True).stdout
            for b in json.loads(out)['benchmarks']:
                if b.get('run_type') != 'iteration':
                    continue
                scale = {'ns': 1e-6, 'us': 1e-3, 'ms': 1.0, 's': 1e3}[b['time_unit']]
                if options.unit == 'us':
                    scale *= 1e3
                if b['run_name'] not in order:
                    order.append(b['run_name'])
                times.setdefault((b['run_name'], name), []).append(b['real_time'] * scale)
    width = max(len(run) for run in order)
    print('%-*s' % (width, 'medians, ' + options.unit) +
          ''.join('%12s' % name for name, _ in programs))
    for run in order:
        print('%-*s' % (width, run) +
              ''.join('%12.2f' % statistics.median(times[(run, name)])
                      if (run, name) in times else '%12s' % '-' for name, _ in programs))


if __name__ == '__main__':
    main()
