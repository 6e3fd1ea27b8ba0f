"""What the live pilots share: reading the running simulator's state from its memory (symbols
from nm, field offsets from state_offsets), the keys and the mouse through xdotool, screenshots
of the X display, the first-run boxes and the pace of the simulation.

The simulator may run much slower than real time on a loaded machine (its frame period is
capped, so simulated time then lags the clock): the pilots act once per simulated frame and
use the simulated time (msc.elap_time) for their integrals, timers and rates, never the clock.
"""
import os
import struct
import subprocess
import time

WIN_LEFT, WIN_TOP = 112, 106   # screen position of the window's client row 0, below the menu bar
SIZES = {'i': 4, 'f': 4, 'd': 8, 'c': 1}


class Sim:
    def __init__(self, pid, binary, offsets):
        symbols = {}
        for line in subprocess.run(['nm', '-C', binary], capture_output=True, text=True).stdout.splitlines():
            parts = line.split()
            if len(parts) == 3 and parts[2].startswith('sylvair::'):
                symbols[parts[2][9:]] = int(parts[0], 16)
        base = None
        for line in open(f'/proc/{pid}/maps'):
            if line.rstrip().endswith(os.path.basename(binary)):
                base = int(line.split('-')[0], 16)
                break
        if base is None:
            raise SystemExit(f'{binary} is not mapped in process {pid} as it is: rebuilt since the program started?')
        self.pid = pid
        self.fields = {}
        for line in open(offsets):
            record, field, offset, kind, count = line.split()
            name = field if record in ('flt', 'msc', 'env') else f'{record}.{field}'
            self.fields[name] = (base + symbols[record] + int(offset), kind, int(count))
        self.mem = open(f'/proc/{pid}/mem', 'rb')

    def read(self):
        s = {}
        for name, (address, kind, count) in self.fields.items():
            self.mem.seek(address)
            raw = self.mem.read(SIZES[kind] * count)
            if kind == 'c':
                s[name] = raw.split(b'\0')[0].decode('latin-1')
                continue
            values = struct.unpack(kind * count, raw)
            s[name] = values[0] if count == 1 else list(values)
        if 'localh' in s:
            s['h_ft'] = s['h'] * 3.2808
            s['agl_ft'] = (s['h'] - s['localh']) * 3.2808 - 4.0  # wheels above the ground
            s['vs_fpm'] = s['vu'] * 196.85
        return s

    def running(self):
        try:
            return open(f'/proc/{self.pid}/stat').read().split(')')[1].split()[0] != 'Z'
        except OSError:
            return False

    def next_frame(self, last_time, timeout=30.0):
        """Waits until the simulated time moves past last_time; returns the new state (None when
        the program has ended or stood still for timeout seconds, e.g. behind an alert)."""
        give_up = time.monotonic() + timeout
        while time.monotonic() < give_up:
            if not self.running():
                return None
            s = self.read()
            if s['elap_time'] != last_time:
                return s
            time.sleep(0.005)
        return None


class Display:
    def __init__(self, window, outdir):
        self.window, self.outdir, self.shots = window, outdir, []

    def xdo(self, *args):
        subprocess.run(['xdotool', *args])

    def key(self, k, times=1, pause=0.0):
        self.xdo('key', '--window', self.window, *([k] * times))
        if pause:
            time.sleep(pause)

    def type(self, text, pause=0.3):
        self.xdo('type', '--window', self.window, '--delay', '80', text)
        time.sleep(pause)

    def move(self, x, y):
        """Moves the pointer to window pixel (x, y) (row 0 below the menu bar)."""
        self.xdo('mousemove', str(round(WIN_LEFT + x)), str(round(WIN_TOP + y)))

    def click(self, x, y, pause=0.8):
        self.move(x, y)
        self.xdo('click', '1')
        time.sleep(pause)

    def shot(self, name, wait=False):
        """Screenshot of the whole X display; the pilots do not wait for it while flying."""
        path = os.path.join(self.outdir, name + '.png')
        if wait:
            subprocess.run(['import', '-window', 'root', path])
        else:
            subprocess.Popen(['import', '-window', 'root', path])
        self.shots.append(name)


def through_first_run(sim, display, timeout=300.0):
    """Answers the first-run boxes (welcome, the aircraft dialog with the trainer named, the
    desktop-panel and joystick notes, whatever their number) with Return until the flight
    runs: the simulated time stands at its start while a box is up."""
    start = sim.read()['elap_time']
    give_up = time.monotonic() + timeout
    presses = 0
    while time.monotonic() < give_up:
        time.sleep(2.0)
        if sim.read()['elap_time'] != start:
            return presses
        display.shot(f'first_run_{presses}', wait=True)
        display.key('Return')
        presses += 1
    raise SystemExit('the flight did not start within %.0f s of the first run' % timeout)


def mouse_flying_on(sim, display):
    """A click in the middle of the windshield hands the stick to the mouse."""
    for _ in range(5):
        if sim.read()['mouse_is_joy']:
            return
        display.click(400, 127, pause=1.5)
    raise SystemExit('mouse flying did not come on')


def lim(v, a, b):
    return max(a, min(b, v))


def wrap(a):
    return (a + 180.0) % 360.0 - 180.0
