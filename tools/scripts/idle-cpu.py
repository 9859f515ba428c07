#!/usr/bin/env python3
"""How much of one core the game takes in a real window when nobody touches it.

    tools/scripts/idle-cpu.py [--span SECONDS] [--shots DIR]

Starts a virtual X server (Xvfb), the installed game from player.xml in a fresh storage folder, and taps its
way into the story's first level as a player would. It finds where to tap by asking the driver, which lays the
screens out as the window does. Then it reads the processor time of all the game's threads over a fixed span:
once while the level runs, once with the level paused, and once on the title screen. The figures are printed
as a share of one core, with what the game keeps resident in the level. Needs the release build, Xvfb and xdotool.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RELEASE = os.path.join(TOP, "build", "release")
DESCRIPTOR = os.path.join(RELEASE, "app", "player.xml")
SCREEN = "1280x1280x24"
# Taps are given time to play their transitions, as a player's eye would.
REACTION = 1.5
LIMIT_RUNNING = 2.0


class Driver:
    """The game on a stepped clock, asked where things are."""

    def __init__(self, storage):
        self.process = subprocess.Popen(
            [os.path.join(RELEASE, "bin", "lamplighter-driver"), DESCRIPTOR, "--storage", storage],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def command(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def middle_of(self, name):
        shown = [node for node in self.command("tree")["nodes"] if node["name"] == name and node["alpha"] > 0]
        if not shown:
            sys.exit(f"the driver shows no \"{name}\"")
        node = shown[-1]
        return node["x"] + node["width"] / 2, node["y"] + node["height"] / 2

    def tap(self, point):
        self.command(f"tap {point[0]} {point[1]}")
        self.command(f"wait {int(REACTION * 1000)}")

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def way_into_first_level():
    """The points to tap, from the title to the running level, and the pause button's."""
    with tempfile.TemporaryDirectory() as storage:
        driver = Driver(storage)
        driver.command("wait 3000")
        taps = []
        for name in ["Play", "Story"]:
            taps.append(driver.middle_of(name))
            driver.tap(taps[-1])
        scenes = [node for node in driver.command("tree")["nodes"] if node["name"] == "Scenes"][-1]
        # The first thumbnail of a grid of 6 by 7.
        taps.append((scenes["x"] + scenes["width"] / 12, scenes["y"] + scenes["height"] / 14))
        driver.tap(taps[-1])
        taps.append(driver.middle_of("Search"))
        driver.tap(taps[-1])
        pause = driver.middle_of("Pause")
        driver.close()
        return taps, pause


def processor_seconds(pid):
    """The time that all threads of the process have run, from the scheduler's own count."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as counts:
                total += int(counts.read().split()[0])
        except FileNotFoundError:
            pass  # A thread that ended meanwhile.
    return total / 1e9


def share_of_core(pid, span):
    start_cpu, start = processor_seconds(pid), time.monotonic()
    time.sleep(span)
    return 100 * (processor_seconds(pid) - start_cpu) / (time.monotonic() - start)


def resident_megabytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) * 1024 / 1e6
    return float("nan")


def free_display():
    for number in range(90, 200):
        if not os.path.exists(f"/tmp/.X{number}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            return f":{number}"
    sys.exit("no free X display number")


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("--span", type=float, default=20, help="seconds of each measurement")
    arguments.add_argument("--shots", help="a folder for a screenshot of each state measured")
    options = arguments.parse_args()

    taps, pause = way_into_first_level()
    display = free_display()
    environment = dict(os.environ, DISPLAY=display)
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", SCREEN, "-nolisten", "tcp"],
                              stderr=subprocess.DEVNULL)
    game = None
    try:
        time.sleep(1)
        with tempfile.TemporaryDirectory() as storage:
            game = subprocess.Popen([os.path.join(RELEASE, "bin", "lamplighter"), DESCRIPTOR, "--storage", storage],
                                    env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(game.pid)], env=environment,
                                    capture_output=True, text=True, timeout=30).stdout.split()[0]
            time.sleep(3)

            def tap(point):
                subprocess.run(["xdotool", "mousemove", "--window", window, str(round(point[0])),
                                str(round(point[1])), "click", "1"], env=environment, check=True)
                time.sleep(REACTION)

            def shot(name):
                if options.shots:
                    os.makedirs(options.shots, exist_ok=True)
                    subprocess.run(["import", "-window", "root", os.path.join(options.shots, name + ".png")],
                                   env=environment, check=True)

            shot("title")
            title = share_of_core(game.pid, options.span)
            for point in taps:
                tap(point)
            time.sleep(REACTION)
            shot("running")
            running = share_of_core(game.pid, options.span)
            resident = resident_megabytes(game.pid)
            tap(pause)
            shot("paused")
            paused = share_of_core(game.pid, options.span)

            print(f"title screen: {title:.2f} % of one core")
            print(f"running level, no input: {running:.2f} % of one core "
                  f"({'within' if running <= LIMIT_RUNNING else 'ABOVE'} the limit of {LIMIT_RUNNING} %)")
            print(f"paused level: {paused:.2f} % of one core "
                  f"({'less' if paused < running else 'NOT less'} than while running)")
            print(f"each over {options.span:g} s; resident in the running level: {resident:.1f} MB")
    finally:
        if game:
            game.terminate()
            game.wait()
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
