"""Working the real program from outside, as a technician or a screen reader does: controls found
on the accessibility bus by role and name, pressed with their own "Press" action, held down with
the mouse at the place the bus gives for them, texts read back through the bus.

The program runs on the real clock, so every wait here is real: each one polls its condition
until a deadline and fails with what it was waiting for, leaving a screenshot behind.
"""

import os
import struct
import subprocess
import sys
import threading
import time
import zlib

import pyatspi
from gi.repository import GLib

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("MENDORA_BUILD_DIR", os.path.join(REPO, "build"))
MENDORA = os.environ.get("MENDORA_EXECUTABLE", os.path.join(BUILD, "src", "app", "mendora"))
BRONTIX_SIM = os.environ.get("BRONTIX_SIM", os.path.join(BUILD, "src", "sim", "brontix-sim"))
OUTPUT = os.environ.get("MENDORA_GUI_OUTPUT", os.path.join(BUILD, "tests", "gui", "output"))

POLL_S = 0.1

# A failure keeps a picture of the screen here, named after the test.
failure_shot_path = None


class NotReached(AssertionError):
    pass


def wait_until(condition, timeout, what):
    """Polls condition() until it gives something true and returns that; fails after timeout s,
    saying what (a text, or a function giving it then). A control that goes away while it is
    being asked counts as "not yet"."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except (GLib.Error, LookupError):
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            if failure_shot_path:
                screenshot(failure_shot_path)
            raise NotReached("not within %g s: %s" % (timeout, what() if callable(what) else what))
        time.sleep(POLL_S)


# ---- the accessibility tree --------------------------------------------------------------------

def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def enabled(acc):
    return acc.getState().contains(pyatspi.STATE_ENABLED)


def descendants(root):
    """Every shown element below root; a hidden element's subtree is not walked."""
    pending = [root]
    while pending:
        acc = pending.pop(0)
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None and showing(child):
                yield child
                pending.append(child)


def find_all(root, role, name=None, description=None):
    """The shown elements of a role below root, with that name and a description holding
    description, in tree order."""
    return [acc for acc in descendants(root)
            if acc.getRole() == role and (name is None or acc.name == name)
            and (description is None or description in acc.description)]


def find(root, role, name, description=None, timeout=15):
    """The one shown element of a role and name (and description) below root, once there."""
    def one():
        found = find_all(root, role, name, description)
        if len(found) > 1:
            raise AssertionError("%d shown %s elements named %r" % (len(found), role, name))
        return found[0] if found else None
    return wait_until(one, timeout, "a shown %s named %r%s" % (
        role, name, " (%s)" % description if description else ""))


def shown(root, role, name):
    try:
        return bool(find_all(root, role, name))
    except (GLib.Error, LookupError):
        return False


def text(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def press(acc, timeout=20):
    """Presses a control through its own "Press" action, once it is enabled."""
    def action():
        if not enabled(acc):
            return None
        a = acc.queryAction()
        names = [a.getName(i) for i in range(a.nActions)]
        return (a, names.index("Press")) if "Press" in names else None
    a, index = wait_until(action, timeout, "%r to be enabled for a press" % acc.name)
    a.doAction(index)
    # The press is a click the button animates for a moment; a second press inside it would
    # only prolong the first.
    wait_until(lambda: not acc.getState().contains(pyatspi.STATE_PRESSED), 5,
               "%r to come up after the press" % acc.name)


def centre(acc):
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True, timeout=10)


class Held:
    """A mouse button held down on a control, at the centre of its place on the screen:
    with Held(button): ...  lets it go on leaving, whatever happens inside."""

    def __init__(self, acc):
        self.acc = acc
        self.since = None

    def __enter__(self):
        x, y = centre(self.acc)
        xdotool("mousemove", "--sync", x, y)
        xdotool("mousedown", 1)
        self.since = time.monotonic()
        return self

    def held_for(self):
        return time.monotonic() - self.since

    def __exit__(self, *exc):
        xdotool("mouseup", 1)
        return False


# ---- the programs ------------------------------------------------------------------------------

class Program:
    """The real mendora on this desktop, with a program folder of its own."""

    def __init__(self, args, home, env=None):
        self.home = home
        os.makedirs(home, exist_ok=True)
        full = dict(os.environ)
        full.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "MENDORA_HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, "config"),
        })
        full.update(env or {})
        # Under AddressSanitizer: the keyboard library of the X platform reads X atom names with
        # strndup(name, length), which the strict string checks take for reading past the end.
        # Every other check stays.
        if "ASAN_OPTIONS" in full:
            full["ASAN_OPTIONS"] = ":".join(o for o in full["ASAN_OPTIONS"].split(":")
                                            if not o.startswith("strict_string_checks"))
        self.log = open(os.path.join(home, "mendora.log"), "w")
        self.process = subprocess.Popen([MENDORA] + list(args), env=full, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        self.app = wait_until(self._application, 30, "the program on the accessibility bus")

    def _application(self):
        if self.process.poll() is not None:
            raise AssertionError("the program ended at start with %d" % self.process.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def window(self, name, timeout=15):
        """A top-level window of the program by its accessible name."""
        def top():
            for i in range(self.app.childCount):
                w = self.app.getChildAtIndex(i)
                if w is not None and w.name == name:
                    return w
            return None
        return wait_until(top, timeout, "the window %r" % name)

    def element(self, name, timeout=15):
        """The first element named so anywhere below the program (a container such as the
        console, whatever window holds it)."""
        def first():
            for acc in descendants(self.app):
                if acc.name == name:
                    return acc
            return None
        return wait_until(first, timeout, "an element named %r" % name)

    def ended(self):
        return self.process.poll() is not None

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


class BrontixSim:
    """The command-line generator on a pseudo-terminal; keeps every line of traffic it prints:
    ">> X" received from the console, "<< X" sent, "!! ..." a protocol violation."""

    def __init__(self, options, folder):
        self.stderr = open(os.path.join(folder, "brontix-sim.log"), "w")
        self.process = subprocess.Popen([BRONTIX_SIM] + list(options), stdout=subprocess.PIPE,
                                        stderr=self.stderr, text=True, bufsize=1)
        self._lines = []
        self._lock = threading.Lock()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.path = wait_until(lambda: self.lines()[0] if self.lines() else None, 10,
                               "brontix-sim to print its pseudo-terminal")

    def _read(self):
        for line in self.process.stdout:
            with self._lock:
                self._lines.append(line.rstrip("\n"))

    def lines(self):
        with self._lock:
            return list(self._lines)

    def mark(self):
        """A place in the traffic, for what came after it."""
        return len(self.lines())

    def received(self, since=0, polls=False):
        """The frames the console sent, in order; the status polls only when asked for."""
        frames = [l[3:] for l in self.lines()[since:] if l.startswith(">> ")]
        return frames if polls else [f for f in frames if f not in ("ST", "HU")]

    def violations(self):
        return [l for l in self.lines() if l.startswith("!!")]

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.stderr.close()
        with open(os.path.join(os.path.dirname(self.stderr.name), "brontix-sim.traffic"), "w") as f:
            f.write("\n".join(self.lines()) + "\n")


# ---- pictures ----------------------------------------------------------------------------------

def screenshot(path):
    """The whole X screen as a PNG file; only a warning where it cannot be had."""
    try:
        raw = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True,
                             timeout=20).stdout
        width, height, rgb = _xwd_to_rgb(raw)
    except (OSError, subprocess.SubprocessError, ValueError, struct.error) as e:
        print("no screenshot %s: %s" % (path, e), file=sys.stderr)
        return
    rows = b"".join(b"\0" + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 3)))
        f.write(chunk(b"IEND", b""))


def _xwd_to_rgb(raw):
    # An X window dump of a true-colour screen: 25 big-endian header words, the window name,
    # the colour map, then the pixels (24 or 32 bits) line by line in the server's byte order.
    header = struct.unpack(">25I", raw[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    masks, colours = header[14:17], header[19]
    step = bits_per_pixel // 8
    if step not in (3, 4) or masks != (0xFF0000, 0xFF00, 0xFF) or bytes_per_line < step * width:
        raise ValueError("unsupported screen format %s" % (header,))
    start = header_size + colours * 12
    pixels = bytearray()
    for y in range(height):
        pixels += raw[start + y * bytes_per_line:start + y * bytes_per_line + width * step]
    rgb = bytearray(width * height * 3)
    # Least significant byte first: blue, green, red (, pad); else (pad,) red, green, blue.
    pad = step - 3
    red, green, blue = (2, 1, 0) if byte_order == 0 else (pad, pad + 1, pad + 2)
    rgb[0::3] = pixels[red::step]
    rgb[1::3] = pixels[green::step]
    rgb[2::3] = pixels[blue::step]
    return width, height, bytes(rgb)
