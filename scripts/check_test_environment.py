#!/usr/bin/env python3
"""Fails when a test of the build could read or write the own site list of whoever runs it.

Every test must run with XDG_CONFIG_HOME set to a folder of its own below the build's
test-config/ (CMakeLists.txt: skyrond_isolate_tests, scripts/test_config_folders.cmake.in), so
that the program's own list, XDG_CONFIG_HOME/skyrond/miesta.dat, is never the user's nor another
test's. A test added without one, or sharing one, is named here.
Usage: check_test_environment.py CTEST BUILD_DIR
"""
import json
import os
import subprocess
import sys


def xdg_config_home(test):
    """The value the test runs with: the last setting of the variable counts."""
    value = None
    for prop in test.get("properties", []):
        if prop["name"] == "ENVIRONMENT":
            for setting in prop["value"]:
                name, _, given = setting.partition("=")
                if name == "XDG_CONFIG_HOME":
                    value = given
    return value


def main(ctest, build):
    listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=build, capture_output=True,
                             text=True, check=True)
    tests = json.loads(listing.stdout)["tests"]
    root = os.path.join(os.path.realpath(build), "test-config") + os.sep
    faults = []
    owners = {}
    for test in tests:
        folder = xdg_config_home(test)
        if folder is None:
            faults.append(f"{test['name']}: no XDG_CONFIG_HOME in its ENVIRONMENT")
        elif not os.path.realpath(folder).startswith(root):
            faults.append(f"{test['name']}: XDG_CONFIG_HOME={folder} is not below {root}")
        elif folder in owners:
            faults.append(f"{test['name']}: XDG_CONFIG_HOME={folder} is {owners[folder]}'s too")
        else:
            owners[folder] = test["name"]
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} of {len(tests)} tests could reach the home of whoever runs them")
        return 1
    print(f"every one of the {len(tests)} tests has a configuration folder below {root}")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
