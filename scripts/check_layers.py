#!/usr/bin/env python3
"""Fails when a source file of one layer includes a header of a higher layer.

The layers, lowest first: core, data, astro, showers, chart, sheet, ui, program, commands, app.
platform sits beside core: it may use core only, and only program and app may use it. The headers of
the window module (the SDL2 window, loaded at run time) are for platform itself only: the program
reaches the window through platform/window.h and platform/window_module.h.
Usage: check_layers.py SRC_DIR
"""
import os
import re
import sys

ORDER = ["core", "data", "astro", "showers", "chart", "sheet", "ui", "program", "commands", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"(([a-z_]+)/[^"]+)"')
WINDOW_MODULE = {"platform/sdl_window.h", "platform/sdl_key_map.h", "platform/page_view.h",
                 "platform/error_page.h"}


def allowed(layer, header):
    target = header.split("/")[0]
    if header in WINDOW_MODULE:
        return layer == "platform"
    if target == layer:
        return True
    if layer == "platform":
        return target == "core"
    if target == "platform":
        return layer in ("program", "app")
    if layer not in ORDER or target not in ORDER:
        return False
    return ORDER.index(target) < ORDER.index(layer)


def main(src):
    faults = []
    for layer in sorted(os.listdir(src)):
        folder = os.path.join(src, layer)
        if not os.path.isdir(folder):
            continue
        if layer not in ORDER and layer != "platform":
            faults.append(f"{folder}: not a known layer")
            continue
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if match and not allowed(layer, match.group(1)):
                        faults.append(f"{path}:{number}: {layer} includes {match.group(1)}: "
                                      f"{line.strip()}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} upward include(s)")
        return 1
    print("layers: every include points downwards")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))
