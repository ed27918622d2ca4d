"""A private desktop for the GUI tests: an Xvfb of its own, a D-Bus session of its own and the
accessibility bus on it, so that the tests see only the programs they start and touch nothing of
the user's. Run through tests/gui/run, which picks a python3 that has pyatspi.

    session.py [unittest names...]     default: every test of test_scenarios

The first call starts the X server and the D-Bus session and calls itself again inside them
with --inside; that second call starts the accessibility bus and runs the tests.
"""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN = "1600x1200x24"


def start_xvfb():
    """Starts Xvfb on the first free display it finds itself; returns (process, display)."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 20
    while not number.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
        chunk = os.read(read_end, 16) if ready else b""
        if not chunk:
            xvfb.kill()
            xvfb.wait()
            raise SystemExit("gui tests: Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def outside(args):
    xvfb, display = start_xvfb()
    runtime = tempfile.mkdtemp(prefix="mendora-gui-")
    try:
        env = dict(os.environ)
        # Nothing of the user's desktop: this display, a bus of our own, a runtime folder of
        # our own for the accessibility bus's socket.
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                     "XAUTHORITY", "SESSION_MANAGER"):
            env.pop(name, None)
        env["DISPLAY"] = display
        env["XDG_RUNTIME_DIR"] = runtime
        return subprocess.call(["dbus-run-session", "--", sys.executable,
                                os.path.abspath(__file__), "--inside"] + args, env=env)
    finally:
        xvfb.terminate()
        try:
            xvfb.wait(10)
        except subprocess.TimeoutExpired:
            xvfb.kill()
            xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)


def bus_launcher():
    for folder in ("/usr/libexec", "/usr/lib/at-spi2-core",
                   "/usr/lib/x86_64-linux-gnu/at-spi2-core"):
        path = os.path.join(folder, "at-spi-bus-launcher")
        if os.access(path, os.X_OK):
            return path
    raise SystemExit("gui tests: no at-spi-bus-launcher (scripts/setup installs at-spi2-core)")


def accessibility_bus_ready():
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)),
                          GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 2000, None)
    return reply.unpack()[0]


def inside(args):
    launcher = subprocess.Popen([bus_launcher(), "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 20
        while not accessibility_bus_ready():
            if time.monotonic() > deadline or launcher.poll() is not None:
                raise SystemExit("gui tests: the accessibility bus did not come up")
            time.sleep(0.05)
        sys.path.insert(0, HERE)
        names = args or ["test_scenarios"]
        suite = unittest.defaultTestLoader.loadTestsFromNames(names)
        result = unittest.TextTestRunner(verbosity=2, stream=sys.stderr).run(suite)
        return 0 if result.wasSuccessful() else 1
    finally:
        launcher.terminate()
        try:
            launcher.wait(10)
        except subprocess.TimeoutExpired:
            launcher.kill()
            launcher.wait()


if __name__ == "__main__":
    if sys.argv[1:2] == ["--inside"]:
        sys.exit(inside(sys.argv[2:]))
    sys.exit(outside(sys.argv[1:]))
