#!/usr/bin/env python3
"""Start-up time, peak memory and idle CPU of mendora beside a minimal Qt Widgets window.

Each run starts the minimal window and then mendora on the offscreen platform, takes the time
from launch to the first exposed window and to the end of its first paint (both reported by the
first-window probe plugin), lets the
program idle for a while and reads its CPU time and peak resident memory from /proc. mendora's
port 1 is a pseudo-terminal whose other end answers like a generator in Normal Operation: "ST"
with "ST2", "HU" with "HE10", everything else with "AK".

    bench/startup_idle.py [--build build] [--runs 3] [--idle 60] [--startups 10]
                          [--platform offscreen]
    xvfb-run -a bench/startup_idle.py --platform xcb
"""

import argparse
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time
import tty

CLK_TCK = os.sysconf("SC_CLK_TCK")


class Peer:
    """The generator's end of the line."""

    def __init__(self):
        self.master, self.slave = os.openpty()
        tty.setraw(self.master)
        os.set_blocking(self.master, False)
        self.path = os.ttyname(self.slave)
        self.pending = b""
        self.polls = 0
        self.frames = 0

    def serve(self):
        try:
            self.pending += os.read(self.master, 4096)
        except (BlockingIOError, OSError):
            return
        while b"\r\n\x03" in self.pending:
            frame, self.pending = self.pending.split(b"\r\n\x03", 1)
            self.frames += 1
            if frame == b"ST":
                self.polls += 1
                answer = b"ST2"
            elif frame == b"HU":
                self.polls += 1
                answer = b"HE10"
            else:
                answer = b"AK"
            os.write(self.master, answer + b"\r\x03")

    def close(self):
        os.close(self.master)
        os.close(self.slave)


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def measure(cmd, env, peer, idle_s, settle_s=5.0):
    launched = time.monotonic_ns()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    fds = [proc.stderr.fileno()] + ([peer.master] if peer else [])
    shown_ns = None
    painted_ns = None
    buf = b""
    deadline = time.monotonic() + 30
    while painted_ns is None and time.monotonic() < deadline:
        ready, _, _ = select.select(fds, [], [], 0.05)
        if peer:
            peer.serve()
        if proc.stderr.fileno() in ready:
            chunk = os.read(proc.stderr.fileno(), 4096)
            if not chunk:
                break
            buf += chunk
            for line in buf.split(b"\n"):
                if line.startswith(b"first-window "):
                    shown_ns = int(line.split()[1])
                elif line.startswith(b"first-paint "):
                    painted_ns = int(line.split()[1])
    if painted_ns is None:
        proc.kill()
        raise SystemExit(f"{cmd[0]}: no window within 30 s")

    # Let start-up settle (the console's refresh after the first phase reply) before idling.
    settle_until = time.monotonic() + settle_s
    while time.monotonic() < settle_until:
        select.select([peer.master] if peer else [], [], [], 0.05)
        if peer:
            peer.serve()
    polls_before = peer.polls if peer else 0
    ticks_before = cpu_ticks(proc.pid)
    idle_start = time.monotonic()
    while time.monotonic() < idle_start + idle_s:
        select.select([peer.master] if peer else [], [], [], 0.05)
        if peer:
            peer.serve()
        # Drain the program's messages so it never blocks on a full pipe.
        if select.select([proc.stderr.fileno()], [], [], 0)[0]:
            os.read(proc.stderr.fileno(), 4096)
    elapsed = max(time.monotonic() - idle_start, 1e-9)
    ticks = cpu_ticks(proc.pid) - ticks_before
    peak = peak_kb(proc.pid)
    proc.kill()
    proc.wait()
    return {
        "startup_ms": (shown_ns - launched) / 1e6,
        "painted_ms": (painted_ns - launched) / 1e6,
        "peak_mb": peak / 1024.0,
        "idle_cpu_pct": 100.0 * ticks / CLK_TCK / elapsed,
        "polls": (peer.polls - polls_before) if peer else 0,
    }


def report(run, results):
    for name, rs in results.items():
        r = rs[-1]
        print(f"run {run + 1} {name:8} start-up {r['startup_ms']:7.1f} ms  "
              f"painted {r['painted_ms']:7.1f} ms  "
              f"peak {r['peak_mb']:6.1f} MB  idle CPU {r['idle_cpu_pct']:5.2f} %  "
              f"polls answered {r['polls']}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--idle", type=float, default=60.0)
    parser.add_argument("--platform", default="offscreen",
                        help="Qt platform; xcb needs a display (for example under xvfb-run)")
    parser.add_argument("--startups", type=int, default=10,
                        help="extra start-up measurements of each program")
    parser.add_argument("--baseline", metavar="MENDORA",
                        help="another mendora program (an earlier build) measured the same way, "
                             "interleaved with the others, for a before and after on one machine")
    parser.add_argument("--old-traces", type=int, default=0, metavar="N",
                        help="start with N traces of earlier visits in the program folder, as on "
                             "a console in use for years")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    mendora = os.path.join(build, "src/app/mendora")
    minimal = os.path.join(build, "bench/minimal_window")
    plugins = os.path.join(build, "bench/plugins")
    for path in (mendora, minimal, os.path.join(plugins, "generic")):
        if not os.path.exists(path):
            raise SystemExit(f"missing {path}: build the mendora, minimal_window and "
                             "firstwindowprobe targets first")
    # Each program: its command and whether it talks to the generator's end of the line.
    programs = {"minimal": ([minimal], False), "mendora": ([mendora], True)}
    if args.baseline:
        if not os.path.exists(args.baseline):
            raise SystemExit(f"missing {args.baseline}")
        programs["baseline"] = ([os.path.abspath(args.baseline)], True)

    results = {name: [] for name in programs}
    startups = {name: [] for name in programs}
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ)
        env.update({
            "QT_QPA_PLATFORM": args.platform,
            "QT_PLUGIN_PATH": plugins,
            "QT_QPA_GENERIC_PLUGINS": "firstwindowprobe",
            "MENDORA_HOME": home,
            "XDG_CONFIG_HOME": home,
            "XDG_RUNTIME_DIR": home,
        })

        if args.old_traces:
            traces = os.path.join(home, "traces")
            os.makedirs(traces)
            for n in range(args.old_traces):
                path = os.path.join(traces, f"mendora-2020{n // 100 % 100:02}{n % 100:02}-"
                                            f"{n // 10000:06}.trace")
                with open(path, "w") as f:
                    f.write("MENDORA-TRACE 1\n")
                os.utime(path, (1.6e9 + 60 * n, 1.6e9 + 60 * n))

        def one(name, idle_s, settle_s):
            cmd, talks = programs[name]
            peer = Peer() if talks else None
            if peer:
                env["MENDORA_COM1"] = peer.path
            try:
                return measure(cmd, env, peer, idle_s, settle_s)
            finally:
                if peer:
                    peer.close()

        # An ordinary start finds the settings of the last one: one start of each, not counted,
        # fills the per-user store (and warms the file cache for every program).
        for name in programs:
            one(name, 0, 0)
        # Start-up alone, interleaved, many times: it is short and noisy.
        for _ in range(args.startups):
            for name in programs:
                startups[name].append(one(name, 0, 0))
        for run in range(args.runs):
            for name in programs:
                results[name].append(one(name, args.idle, 5.0))
            report(run, results)

    # Start-up without idle runs (--runs 0) has no memory or CPU figures of its own: the
    # start-ups' are taken, whose idle time is nil.
    med = {name: {k: statistics.median(r[k] for r in (rs or startups[name]))
                  for k in (rs or startups[name])[0]}
           for name, rs in results.items()}
    for name in med:
        for key in ("startup_ms", "painted_ms"):
            med[name][key] = statistics.median(r[key] for r in startups[name] + results[name])
    ratio = med["mendora"]["startup_ms"] / med["minimal"]["startup_ms"]
    painted_ratio = med["mendora"]["painted_ms"] / med["minimal"]["painted_ms"]
    extra = med["mendora"]["peak_mb"] - med["minimal"]["peak_mb"]
    cpu = med["mendora"]["idle_cpu_pct"]
    print()
    print(f"medians of {args.runs} runs ({args.idle:.0f} s idle each) and "
          f"{args.runs + args.startups} start-ups")
    for name, m in med.items():
        print(f"  {name:8} start-up {m['startup_ms']:7.1f} ms  painted {m['painted_ms']:7.1f} ms  "
              f"peak {m['peak_mb']:6.1f} MB  idle CPU {m['idle_cpu_pct']:5.2f} %")
    if "baseline" in med:
        b = med["baseline"]
        print(f"  baseline ratio {b['startup_ms'] / med['minimal']['startup_ms']:.2f}, "
              f"painted {b['painted_ms'] / med['minimal']['painted_ms']:.2f}")
    print(f"  start-up ratio {ratio:.2f} (goal <= 1.3), painted {painted_ratio:.2f}   "
          f"extra memory {extra:.1f} MB (goal <= 25)   idle CPU {cpu:.2f} % (goal < 0.5)")
    ok = ratio <= 1.3 and extra <= 25 and cpu < 0.5
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
