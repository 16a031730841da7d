#!/usr/bin/env python3
"""Start-up and screen opening of the tutor, side by side with bare Qt windows.

Measured in one run, interleaved (the order of the programs turning from
round to round), medians over the rounds:

  start-up   exec to the first paint of the title screen flushed, the process
             ending as its flush returns (a preloaded library ends it), against a
             bare frameless window of the title screen's size showing one line
             of text (a QLabel as the window); offscreen, and where Xvfb is
             installed under Xvfb (xcb) with a session bus, as on a desktop
  memory     peak resident memory of those same runs, against the bare window
             plus the pixels of the pictures the title screen shows
  openings   the first opening of every screen in a process of the tutor
             and its warm (second) opening, against a blank window of the same
             flags and size in a process of its own. The title screen is the
             first window of the process, every other screen opens after it,
             as in every run: a screen's first opening is set against the
             blank window's opening after a first window of its process too,
             the bare window with text, shown to its first paint and closed as
             the title is; per screen, by kind (main window, lessons,
             questions, pages), with the median and the worst of each kind and
             of all. The warm openings are set against the second opening of
             a blank window that was the first of its process; the title's
             opening, the first to show text, against the first opening of a
             blank window, and beside the bare window with text's

  bench.py BUILD_DIR [--pairs N] [--open-pairs N] [--phases] [--smoke]

--phases says where the start-up time goes; --smoke runs each measurement
once, offscreen only, and checks only that it works.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

LIMITS = {"start-up": 1.10, "memory": 1.15, "first opening": 1.5}


def run(argv, env):
    """Runs a program to its end: wall time in ns, peak resident memory in KiB, stdout."""
    start = time.monotonic_ns()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    watchdog = threading.Timer(30, proc.kill)  # a process the hook did not end
    watchdog.start()
    out = proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.monotonic_ns() - start
    watchdog.cancel()
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{' '.join(argv)} failed with status {proc.returncode}")
    return elapsed, usage.ru_maxrss, out.decode()


def interleaved(pairs, *measures):
    """Runs the measurements in turns, the order rotating from round to round."""
    results = [[] for _ in measures]
    for i in range(pairs):
        for k in range(len(measures)):
            which = (i + k) % len(measures)
            results[which].append(measures[which]())
    return results


def line(figure, ours, theirs, unit, ratio_limit=None):
    ratio = ours / theirs if theirs else float("nan")
    verdict = ""
    if ratio_limit is not None:
        verdict = f"  (limit {ratio_limit:.2f}: {'within' if ratio <= ratio_limit else 'OVER'})"
    print(f"{figure:<44} {ours:9.2f} {unit} vs {theirs:9.2f} {unit}  ratio {ratio:5.2f}{verdict}", flush=True)
    return ratio


def start_server(argv):
    """Starts a server that writes where it listens to the file descriptor in
    its arguments ("{fd}"): the process and that answer."""
    read, write = os.pipe()
    proc = subprocess.Popen([a.replace("{fd}", str(write)) for a in argv], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    answer = b""
    while not answer.endswith(b"\n"):
        chunk = os.read(read, 256)
        if not chunk:
            sys.exit(f"{argv[0]} did not start")
        answer += chunk
    os.close(read)
    return proc, answer.decode().strip()


class Xvfb:
    """A virtual X server for the xcb measurements, with no window manager, and
    a session bus as on a desktop (without one, every Qt start under X tries
    to launch one)."""

    def __enter__(self):
        self.servers = []
        # -noreset: the server would reset whenever its last client leaves, and
        # a program that connects during the reset fails.
        proc, number = start_server(["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                                     "-noreset"])
        self.servers.append(proc)
        self.environment = {"QT_QPA_PLATFORM": "xcb", "DISPLAY": ":" + number}
        if shutil.which("dbus-daemon"):
            proc, address = start_server(["dbus-daemon", "--session", "--nofork", "--print-address={fd}"])
            self.servers.append(proc)
            self.environment["DBUS_SESSION_BUS_ADDRESS"] = address
        return self

    def __exit__(self, *exc):
        for proc in self.servers:
            proc.terminate()
            proc.wait()


def platforms(xcb):
    yield "offscreen", {"QT_QPA_PLATFORM": "offscreen"}
    if not xcb:
        return
    if shutil.which("Xvfb"):
        with Xvfb() as x:
            yield "xcb", x.environment
    else:
        print("(Xvfb is not installed: no xcb figures)")


def environment(extra):
    env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "ONDIVAR_BENCH"))}
    for name in ("DISPLAY", "LD_PRELOAD", "DBUS_SESSION_BUS_ADDRESS"):
        env.pop(name, None)
    env.update(extra)
    return env


def parse(out):
    facts = {}
    for row in out.splitlines():
        key, _, value = row.partition(" ")
        facts[key] = value
    return facts


def startup(build, name, env, pairs, picture_kib):
    preload = dict(env, LD_PRELOAD=f"{build}/benchmarks/libondivar96-first-paint.so")
    bare = f"{build}/benchmarks/bench-bare-window"
    tutor, text, blank = interleaved(pairs, lambda: run([f"{build}/ondivar96"], preload),
                                     lambda: run([bare], preload), lambda: run([bare, "--blank"], preload))
    ms = lambda runs: statistics.median(r[0] for r in runs) / 1e6
    mib = lambda runs: statistics.median(r[1] for r in runs) / 1024
    line(f"start-up, {name}", ms(tutor), ms(text), "ms", LIMITS["start-up"])
    line(f"peak memory, {name}", mib(tutor), mib(text) + picture_kib / 1024, "MiB", LIMITS["memory"])
    print(f"{'':<44} (the bare window's, plus {picture_kib / 1024:.2f} MiB of the title screen's pictures)")
    line(f"  for scale: bare window with text vs blank", ms(text), ms(blank), "ms")


def phases(build, name, env, pairs):
    """Where the start-up goes, the tutor's beside the bare window's: the
    hook's marks relative to exec, and the time inside font functions."""
    hook = f"{build}/benchmarks/libondivar96-first-paint.so"
    programs = {"tutor": [f"{build}/ondivar96"], "bare window": [f"{build}/benchmarks/bench-bare-window"]}

    def measure(argv):
        """One run: each step's time and each font function's time and calls."""
        with tempfile.NamedTemporaryFile("r") as f:
            start = time.monotonic_ns()
            total = run(argv, dict(env, LD_PRELOAD=hook, ONDIVAR_BENCH_PHASES=f.name))[0]
            spent, previous = {}, start
            for row in f.read().splitlines():
                phase, value, *count = row.split()
                if count:
                    spent[phase] = (int(value), int(count[0]))
                else:
                    spent[phase] = (int(value) - previous, None)
                    previous = int(value)
            spent["exit"] = (start + total - previous, None)
            return spent

    runs = dict(zip(programs, interleaved(pairs, *[lambda a=argv: measure(a) for argv in programs.values()])))
    labels = {
        "libraries-loaded": "exec and loading the shared libraries",
        "application": "static set-up, main, QApplication's start",
        "window-shown": "the rest of QApplication, the window built",
        "paint-begins": "shown, until the first paint event",
        "flushed": "the first paint and its flush",
        "exit": "the process's end",
    }
    phases_seen = list(dict.fromkeys(p for program_runs in runs.values() for r in program_runs for p in r))
    ordered = [p for p in labels if p in phases_seen] + [p for p in phases_seen if p not in labels]
    print(f"where the start-up goes, {name} (medians of {pairs} runs, ms): {'tutor':>9} {'bare':>9}")
    for phase in ordered:
        label = labels.get(phase, "  of which inside " + phase[3:].replace(
            "_ZN13QFontDatabase18addApplicationFontERK7QString", "QFontDatabase::addApplicationFont") + " (calls)")
        cells = []
        for program_runs in runs.values():
            # A function not called in a run took no time in it.
            values = [r.get(phase, (0, 0)) for r in program_runs]
            cell = f"{statistics.median(v[0] for v in values) / 1e6:9.2f}"
            if phase not in labels:
                cell += f" ({statistics.median(v[1] for v in values):.0f})"
            cells.append(f"{cell:>15}")
        print(f"  {label:<60} {''.join(cells)}")


GROUPS = {"main": "main window", "lesson": "lessons", "question": "questions", "page": "pages"}


def verdict(ratio, limit):
    return f"{ratio:5.2f} {'within' if ratio <= limit else 'OVER':<6}"


def openings(build, name, env, pairs):
    """Every screen's first and warm opening against a blank window's. The
    title screen is the first window of a run, set against a blank window that
    is the first of its process; every other screen opens after it, as in a
    run, and its first opening is set against a blank window that opens after
    the bare window with text, and held to the limit."""
    listed = subprocess.run([f"{build}/benchmarks/bench-open-screen", "--list"], env=env, check=True,
                            capture_output=True, text=True).stdout.split()
    kinds = dict(zip(listed[::2], listed[1::2]))
    title = listed[0]
    # The title, then the others a kind after another, in the tutor's order within each.
    screens = [title] + [s for group in GROUPS for s in kinds if kinds[s] == group]
    if len(screens) != len(kinds):
        sys.exit(f"screens of no known kind: {', '.join(s for s in kinds if s not in screens)}")
    first_ratios, first_times, warm_ratios, first_costs = {}, {}, [], []
    ms = lambda runs, which: statistics.median(int(r[which]) for r in runs) / 1e6
    heading = None
    for screen in screens:
        if screen != title and kinds[screen] != heading:
            heading = kinds[screen]
            print(f"{GROUPS[heading]}:")
        facts = parse(run([f"{build}/benchmarks/bench-open-screen", screen], env)[2])
        flags, size = facts["window"].split()
        blank_argv = [f"{build}/benchmarks/bench-bare-window", "--blank", "--open-time", "--flags", flags,
                      "--size", size]
        measures = [lambda: parse(run([f"{build}/benchmarks/bench-open-screen", screen], env)[2]),
                    lambda: parse(run(blank_argv, env)[2])]
        if screen != title:
            measures.append(lambda: parse(run(blank_argv + ["--after-text"], env)[2]))
        tutor, blank, *after_text = interleaved(pairs, *measures)
        if screen == title:
            line(f"first opening of {screen}, {name}", ms(tutor, "first"), ms(blank, "first"), "ms")
        else:
            ratio = line(f"  first opening of {screen}, {name}", ms(tutor, "first"), ms(after_text[0], "first"), "ms",
                         LIMITS["first opening"])
            first_ratios.setdefault(kinds[screen], []).append(ratio)
            first_times.setdefault(kinds[screen], []).append(ms(tutor, "first"))
            first_costs.append(ms(blank, "first") / ms(after_text[0], "first"))
        ratio = line(f"{'' if screen == title else '  '}warm opening of {screen}, {name}", ms(tutor, "warm"),
                     ms(blank, "warm"), "ms")
        if screen != title:
            warm_ratios.append(ratio)
    # The title screen, the first window of the process, shows the first text:
    # set against the same yardstick, the barest window with text.
    text_argv = [f"{build}/benchmarks/bench-bare-window", "--open-time"]
    text, blank = interleaved(pairs, lambda: parse(run(text_argv, env)[2]),
                              lambda: parse(run(text_argv + ["--blank"], env)[2]))
    line(f"first opening of the bare window with text, {name}", ms(text, "first"), ms(blank, "first"), "ms")
    limit = LIMITS["first opening"]
    print(f"first opening after the title, {name}, against a blank window's opening after the bare window with text "
          f"(limit {limit:.2f}):")
    first_ratios["all"] = [r for group in GROUPS for r in first_ratios.get(group, [])]
    first_times["all"] = [t for group in GROUPS for t in first_times.get(group, [])]
    for group, ratios in first_ratios.items():
        label = f"all {len(ratios)} screens" if group == "all" else f"{GROUPS[group]} ({len(ratios)})"
        print(f"  {label:<18} median ratio {verdict(statistics.median(ratios), limit)}  "
              f"worst {verdict(max(ratios), limit)}  (the tutor's openings: median "
              f"{statistics.median(first_times[group]):4.1f} ms, longest {max(first_times[group]):4.1f} ms)", flush=True)
    print(f"{f'warm opening, median of {len(warm_ratios)} screens, {name}':<44} ratio {statistics.median(warm_ratios):5.2f}")
    print(f"  for scale: a blank window's opening as the first window of its process is "
          f"{statistics.median(first_costs):.2f} times its opening after the window with text "
          f"(median of {len(first_costs)} sizes)")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--pairs", type=int, default=50)
    parser.add_argument("--open-pairs", type=int, default=10)
    parser.add_argument("--phases", action="store_true")
    parser.add_argument("--smoke", action="store_true")
    args = parser.parse_args()
    if args.smoke:
        args.pairs = args.open_pairs = 1
    build = os.path.abspath(args.build)
    for name, extra in platforms(xcb=not args.smoke):
        env = environment(extra)
        facts = parse(run([f"{build}/benchmarks/bench-open-screen", "--pictures", "Animat"], env)[2])
        startup(build, name, env, args.pairs, int(facts["pictures"]) / 1024)
        if args.phases:
            phases(build, name, env, args.pairs)
        if name == "xcb" or args.smoke or not shutil.which("Xvfb"):
            openings(build, name, env, args.open_pairs)


if __name__ == "__main__":
    main()
