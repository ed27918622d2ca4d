"""The technician's scenarios, through the real window: the program in a private X server, its
controls found on the accessibility bus by role and name, pressed, held and read back there.

Each scenario runs against the generator simulator inside the program (mendora -Simulate, worked
through its own "Generator Simulator" window) and against brontix-sim on a pseudo-terminal, whose
printed traffic shows what the console put on the line.
"""

import os
import re
import shutil
import signal
import time
import unittest

import pyatspi

import atspi_driver as gui
from atspi_driver import find, press, text, wait_until, Held

BUTTON = pyatspi.ROLE_PUSH_BUTTON
LABEL = pyatspi.ROLE_LABEL
# A value display: read-only text named by what it shows.
READOUT = pyatspi.ROLE_TEXT

MODE_BUTTONS = ("Read Exposure Counters", "Configuration", "Manual Calibration",
                "Auto Calibration")
ERROR_CODE = 20
ERROR_TEXT = "Filament current out of range"

# Power-up of the generator: 2 s silent, 3 s Initialization; the console refreshes 5 s after
# Normal Operation and offers its mode buttons 10 s after the refresh.
IDLE_S = 45


class Scenarios:
    """The scenarios; the classes below say which generator the console talks to."""

    generator = None

    def setUp(self):
        self.folder = os.path.join(gui.OUTPUT, self.id().split(".", 1)[1])
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder)
        gui.failure_shot_path = os.path.join(self.folder, "failure.png")
        home = os.path.join(self.folder, "home")
        os.makedirs(home)
        with open(os.path.join(home, "error_info.txt"), "w", newline="") as f:
            f.write("%d = %s = 1\r\n" % (ERROR_CODE, ERROR_TEXT))
        self.sim = None
        if self.generator == "brontix-sim":
            self.sim = gui.BrontixSim(self.sim_options(), self.folder)
            self.addCleanup(self.sim.stop)
            self.program = gui.Program(["-P1"], home, {"MENDORA_COM1": self.sim.path})
        else:
            self.program = gui.Program(["-Simulate"], home)
        self.addCleanup(self.program.stop)
        self.console = self.program.element("Service console")

    def sim_options(self):
        """brontix-sim starts in Normal Operation, unless the scenario is the power-up."""
        return [] if self._testMethodName == "test_power_up" else ["--powered"]

    # ---- what the technician sees ------------------------------------------------------------

    def button(self, name, description=None, timeout=15):
        return find(self.console, BUTTON, name, description, timeout)

    def readout(self, name, timeout=15):
        return find(self.console, READOUT, name, timeout=timeout)

    def shows(self, role, name):
        return gui.shown(self.console, role, name)

    def help_reads(self, expected, timeout):
        wait_until(lambda: text(self.readout("Help", 1)) == expected, timeout,
                   "the help text %r" % expected)

    def shot(self, name):
        """A picture of the screen at this step, with MENDORA_GUI_SHOTS=1."""
        if os.environ.get("MENDORA_GUI_SHOTS") == "1":
            gui.screenshot(os.path.join(self.folder, name + ".png"))

    def simulator(self):
        return self.program.window("Generator Simulator")

    def simulator_state(self):
        return text(find(self.simulator(), READOUT, "Generator state"))

    def idle(self):
        return all(gui.enabled(find(self.console, BUTTON, b, timeout=1)) for b in MODE_BUTTONS)

    def reach_idle(self):
        """The generator powered and the console idle, its mode buttons offered."""
        if self.generator == "simulate":
            press(find(self.simulator(), BUTTON, "Power Up"))
        wait_until(self.idle, IDLE_S, "the mode buttons to be offered")

    # ---- what went over the line -------------------------------------------------------------

    def line_mark(self):
        return self.sim.mark() if self.sim else 0

    def sent_since(self, mark):
        return self.sim.received(mark) if self.sim else []

    def wait_sent(self, frames, since, timeout=10):
        """Waits until the console has sent these frames, in this order, after the mark."""
        def in_order():
            sent = self.sent_since(since)
            at = 0
            for frame in frames:
                if frame not in sent[at:]:
                    return False
                at = sent.index(frame, at) + 1
            return True
        if self.sim:
            wait_until(in_order, timeout, lambda: "the frames %s in order on the line (sent: %s)"
                       % (frames, self.sent_since(since)))

    def tearDown(self):
        if self.sim:
            self.assertEqual(self.sim.violations(), [])

    # ---- the scenarios -----------------------------------------------------------------------

    def test_power_up(self):
        """The generator powers up (from the simulator's window where there is one) and the
        console follows it to Normal Operation."""
        if self.generator == "simulate":
            self.help_reads("POWER UP THE GENERATOR", 10)
            for b in MODE_BUTTONS:
                self.assertFalse(gui.enabled(self.button(b)), b)
            press(find(self.simulator(), BUTTON, "Power Up"))
            wait_until(lambda: self.simulator_state().startswith("Phase 1"), 10,
                       "the simulator in Initialization")
        self.help_reads("Generator\r\nPowering Up\r\nPlease Wait", 15)
        wait_until(self.idle, IDLE_S, "the mode buttons to be offered")
        self.assertFalse(self.shows(READOUT, "Help"))
        self.shot("idle")
        versions = text(self.readout("Software versions"))
        self.assertIn("SOFTWARE VERSIONS", versions)
        self.assertRegex(versions, r"Generator \S+")
        if self.generator == "simulate":
            self.assertEqual(self.simulator_state(), "Phase 2 Normal Operation")
        else:
            # Initialization, Normal Operation, then the console's refresh.
            sent = self.sim.lines()
            for line in ("<< ST1", "<< ST2", ">> RF", ">> VR?"):
                self.assertIn(line, sent)
            self.assertLess(sent.index("<< ST1"), sent.index("<< ST2"))
            self.assertLess(sent.index("<< ST2"), sent.index(">> RF"))

    def test_exposure_counters(self):
        """The counters read one by one; a Reset held for ten seconds asks, Yes resets."""
        self.reach_idle()
        mark = self.line_mark()
        press(self.button("Read Exposure Counters"))
        tube1 = self.readout("Tube 1 RAD counter", timeout=20)
        # The generator's counts, as it sends them (with leading zeros).
        self.assertEqual(int(text(tube1)), 1234)
        self.assertEqual(int(text(self.readout("Tube 2 RAD counter"))), 567)
        self.assertEqual(int(text(self.readout("Fluoro time counter"))), 3600)
        self.wait_sent(["TC0", "TC1", "TC2"], mark)
        self.shot("counters")

        question = "Do you really want to reset RAD exposure counter for tube 1?"
        reset = self.button("Reset", "Tube 1 RAD")
        with Held(reset) as held:
            wait_until(lambda: self.shows(LABEL, question), 15, "the reset question")
            self.assertGreater(held.held_for(), 9.5)
            self.shot("reset_question")
        mark = self.line_mark()
        press(self.button("Yes"))
        wait_until(lambda: int(text(tube1)) == 0, 10, "tube 1 counted from 0")
        self.assertFalse(self.shows(LABEL, question))
        self.wait_sent(["TCR0", "TC0"], mark)

        press(self.button("Exit"))
        wait_until(lambda: not self.shows(READOUT, "Tube 1 RAD counter"), 10,
                   "the counters closed")
        self.assertTrue(self.button("Close"))

    def test_configuration(self):
        """Configuration entered and left again."""
        self.reach_idle()
        mark = self.line_mark()
        press(self.button("Configuration"))
        self.help_reads("Entering Configuration\r\nPlease Wait", 5)
        phase = self.readout("Phase", timeout=15)
        wait_until(lambda: text(phase) == "Configuration", 10, "the panel in Configuration")
        self.assertTrue(self.shows(pyatspi.ROLE_PANEL, "Configuration page"))
        self.shot("configuration")
        self.wait_sent(["CF1"], mark)

        mark = self.line_mark()
        press(self.button("Exit"))
        self.help_reads("Exiting Configuration\r\nPlease Wait", 5)
        wait_until(self.idle, 15, "the console idle again")
        self.assertFalse(self.shows(pyatspi.ROLE_PANEL, "Configuration page"))
        self.assertTrue(self.button("Close"))
        self.wait_sent(["CF0"], mark)

    def test_manual_calibration_and_kvp_hold(self):
        """Manual calibration on a chosen workstation; in user mode kVp Up held for two seconds
        raises the kVp; Exit goes back into calibration and Exit again leaves it."""
        self.reach_idle()
        mark = self.line_mark()
        press(self.button("Manual Calibration"))
        workstation = self.readout("Workstation")
        self.assertEqual(text(workstation), "1")
        press(self.button("Up"))
        press(self.button("Up"))
        wait_until(lambda: text(workstation) == "3", 5, "workstation 3 chosen")
        self.shot("workstation")
        press(self.button("OK"))
        self.help_reads("Entering Calibration\r\nPlease Wait", 5)
        phase = self.readout("Phase", timeout=15)
        wait_until(lambda: text(phase) == "Calibration", 10, "the panel in Calibration")
        self.assertTrue(self.shows(pyatspi.ROLE_PANEL, "Calibration page"))
        self.shot("calibration")
        self.wait_sent(["WS3", "CA1"], mark)

        # User mode: the generator back in normal use for test exposures; the kVp rises while
        # its Up button is held.
        press(self.button("Go to User Mode"))
        kvp_up = self.button("kVp up", timeout=20)
        wait_until(lambda: gui.enabled(kvp_up) and self.shows(BUTTON, "Exit"), 20, "user mode")
        kvp = self.readout("kVp")
        wait_until(lambda: self.number(text(kvp)) is not None, 10, "a kVp value")
        before = self.number(text(kvp))
        mark = self.line_mark()
        with Held(kvp_up):
            time.sleep(2)
        # More than the one step of a press: the first step at once, then the slow repeat.
        wait_until(lambda: (self.number(text(kvp)) or 0) >= before + 2, 5,
                   "the kVp risen from %g by the repeat" % before)
        self.wait_sent(["KVU", "KV+", "KV+"], mark)
        self.shot("user_mode_kvp_risen")

        # Exit goes back into calibration on the same workstation, Exit again leaves it.
        mark = self.line_mark()
        press(self.button("Exit"))
        wait_until(lambda: text(phase) == "Calibration", 15, "calibration again")
        press(self.button("Exit", timeout=20))
        wait_until(self.idle, 20, "the console idle again")
        self.wait_sent(["WS3", "CA1", "CA0"], mark)

    def test_error_reset(self):
        """A generator error shown with its description, then reset from the console."""
        if self.generator == "simulate":
            self.reach_idle()
            press(find(self.simulator(), BUTTON, "Raise Error"))
        code = self.readout("Error code")
        wait_until(lambda: text(code) == str(ERROR_CODE), 30, "the error code shown")
        self.assertEqual(text(self.readout("Error description")).strip(), ERROR_TEXT)
        self.shot("error")
        mark = self.line_mark()
        press(self.button("RESET ERROR"))
        wait_until(lambda: text(code) == "", 10, "the error code cleared")
        self.assertFalse(self.shows(READOUT, "Error description"))
        # The generator takes the reset and goes back to Normal Operation.
        if self.generator == "simulate":
            wait_until(lambda: self.simulator_state() == "Phase 2 Normal Operation", 10,
                       "the simulator back in Normal Operation")
        else:
            self.wait_sent(["AR"], mark)
            wait_until(lambda: "<< ST2" in self.sim.lines()[mark:], 10,
                       "the generator back in Normal Operation")
        wait_until(self.idle, 30, "the console idle again")
        self.assertEqual(text(code), "")

    def test_close(self):
        """Close in the idle state: the program ends by itself, exposures enabled again."""
        self.reach_idle()
        mark = self.line_mark()
        press(self.button("Close"))

        # "Closing ..." stands for a second; a slow look may find the program already gone.
        def closing_or_ended():
            if self.program.ended():
                return "ended"
            return "closing" if text(self.readout("Help", 1)) == "Closing ..." else None
        wait_until(closing_or_ended, 5, "the help text 'Closing ...'")
        wait_until(self.program.ended, 10, "the program to end by itself")
        self.assertEqual(self.program.process.returncode, 0)
        if self.sim:
            # Exposures off while Close is down, on again for the generator's own use, and no
            # status poll after that.
            self.wait_sent(["RX0", "RX1"], mark)
            after = self.sim.received(mark, polls=True)
            self.assertNotIn("ST", after[after.index("RX1"):])

    def test_signal_in_configuration(self):
        """The session ends (SIGTERM) while the generator is in configuration: the console leads
        it out, enables exposures, closes the port, writes its report and ends with status 0."""
        self.reach_idle()
        press(self.button("Configuration"))
        phase = self.readout("Phase", timeout=15)
        wait_until(lambda: text(phase) == "Configuration", 10, "the panel in Configuration")
        mark = self.line_mark()
        self.program.process.send_signal(signal.SIGTERM)
        wait_until(self.program.ended, 10, "the program to end by itself")
        self.assertEqual(self.program.process.returncode, 0)
        self.wait_sent(["CF0", "RX1"], mark)
        if self.sim:
            self.assertEqual(self.sim.received(mark)[-1], "RX1")
        reports = os.path.join(self.program.home, "reports")
        wait_until(lambda: any(n.endswith(".pdf") for n in os.listdir(reports)), 5,
                   "the report of the visit")

    @staticmethod
    def number(value):
        match = re.search(r"\d+(\.\d+)?", value)
        return float(match.group()) if match else None


class Simulated(Scenarios, unittest.TestCase):
    generator = "simulate"


class OnBrontixSim(Scenarios, unittest.TestCase):
    generator = "brontix-sim"

    def sim_options(self):
        options = super().sim_options()
        if self._testMethodName == "test_error_reset":
            options += ["--error-after", "3", "--error-code", str(ERROR_CODE)]
        return options


if __name__ == "__main__":
    unittest.main()
