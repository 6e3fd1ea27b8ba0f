#!/usr/bin/env python3
"""Opens every menu and tries every command of the running simulator, then presses every key of
the keyboard tables, the way a user does (xdotool into the window), and checks each effect in
the program's memory (symbols from nm, field offsets from state_fields). Writes a screenshot of
each menu and command, and report.txt with one PASS or FAIL line per check.

usage: try_everything.py PID WINDOW BINARY FIELDS_FILE OUTDIR
"""
import os
import struct
import subprocess
import sys
import time

PID, WINDOW, BINARY, FIELDS, OUTDIR = sys.argv[1:6]


class Sim:
    def __init__(self):
        symbols = {}
        for line in subprocess.run(['nm', '-C', BINARY], capture_output=True, text=True).stdout.splitlines():
            parts = line.split()
            if len(parts) == 3 and parts[2].startswith('sylvair::'):
                symbols[parts[2][9:]] = int(parts[0], 16)
        base = None
        for line in open(f'/proc/{PID}/maps'):
            if line.rstrip().endswith(os.path.basename(BINARY)):
                base = int(line.split('-')[0], 16)
                break
        self.fields = {}
        for line in open(FIELDS):
            record, field, offset, kind, count = line.split()
            prefixed = ('nav', 'env', 'mnw', 'pat', 'atc', 'scn', 'ins', 'con', 'atm', 'rel')
            name = field if record not in prefixed else record + '.' + field
            self.fields[name] = (base + symbols[record] + int(offset), kind, int(count))
        self.mem = open(f'/proc/{PID}/mem', 'rb')

    def read(self):
        s = {}
        for name, (address, kind, count) in self.fields.items():
            size = 8 if kind == 'd' else 4
            self.mem.seek(address)
            values = struct.unpack(kind * count, self.mem.read(size * count))
            if count == 1:
                s[name] = values[0]
            else:
                for k, v in enumerate(values):
                    s[f'{name}[{k}]'] = v
        return s


sim = Sim()
report = open(os.path.join(OUTDIR, 'report.txt'), 'w')
shots = []
counts = {'PASS': 0, 'FAIL': 0}


def say(verdict, what, detail=''):
    counts[verdict] += 1
    line = f'{verdict} {what}' + (f' -- {detail}' if detail else '')
    print(line, flush=True)
    report.write(line + '\n')
    report.flush()


def ended():
    """The process is gone or a zombie waiting for its parent."""
    try:
        return open(f'/proc/{PID}/stat').read().split(')')[1].split()[0] == 'Z'
    except OSError:
        return True


def xdo(*args):
    subprocess.run(['xdotool', *args])


def key(*names, pause=0.35):
    for n in names:
        xdo('key', '--window', WINDOW, n)
        time.sleep(0.12)
    time.sleep(pause)


def after_frames(n=3, timeout=8.0):
    """Waits until the simulation has run n more frames (a key acts at the next frame, which
    may be seconds away on a loaded machine), or timeout seconds when it stands still (paused)."""
    last = sim.read()['elap_time']
    give_up = time.monotonic() + timeout
    while n > 0 and time.monotonic() < give_up:
        time.sleep(0.05)
        t = sim.read()['elap_time']
        if t != last:
            n, last = n - 1, t
    time.sleep(0.1)


def shot(name):
    name = f'{len(shots) + 1:03d}_{name}'  # numbered in the order taken, so that none is overwritten
    path = os.path.join(OUTDIR, name + '.png')
    subprocess.run(['import', '-window', 'root', path])
    shots.append(name)


# Fields that move by themselves while the flight runs.
NOISE = {'x', 'y', 'z', 'timr_time', 'pat.cntr_record', 'm_fuel', 'elap_time'}


def changed(a, b, ignore=NOISE):
    return {k for k in a if k not in ignore and a[k] != b[k]}


def windows_up(s):
    return [w for w in range(1, 28) if s[f'mnw.up[{w}]']]


def opens_window(k, i, label, w):
    """A command that opens window w: it is up after Return, pictured, then closed."""
    walk_to(k, i)
    key('Return', pause=1.5)
    shot(f'cmd_{label.split()[0]}_window')
    s = sim.read()
    say('PASS' if w in windows_up(s) else 'FAIL', f'{label}: window {w} opens', f'up {windows_up(s)}')
    if w in windows_up(s):
        close_window(s, w)
        time.sleep(0.6)


# Menus ------------------------------------------------------------------------------------------

BAR = ['File', 'Location', 'Settings', 'Output', 'View', 'Special', 'About']
# Entries of each bar menu as the keyboard walks them (separators are skipped).
ITEMS = {
    'File': ['201 Open Aircraft', '203 Load Situation', '204 Save Situation', '206 Exit'],
    'Location': ['Takeoff >', 'VFR Final >', 'ILS Final >', 'Over VOR >', 'Over NDB >', '309 Airport ID',
                 '310 Airport Name', '311 Enroute', '312 Local VR', '313 World Map', '314 Lat-Lon',
                 'Favorites >', '318 Frigate App', '319 Carrier App', '320 Catshot', '322 Find Me',
                 '323 Get Me Lost', '325 Find Apt ID'],
    'Settings': ['401', '403', '405', '406', '407', '408', '410', '411', '413', '414', '416', '417', '418',
                 '420', '422'],
    'View': ['601', '602', '603', '605', '606', '607', '608', '609', '610', '612', '614', '615', '616', '617',
             '619', '620', '621', '622', '623', '625', '626', '628', '629', '631'],
    'Special': ['701', '703', '705', '706', '707', '708', '709', '711'],
    'About': ['801'],
}


def open_bar(k):
    """Alt+F opens File with its first entry lit; Right walks the bar to menu k."""
    key('alt+f', pause=0.2)
    for _ in range(k):
        key('Right', pause=0.1)


def walk_to(k, i):
    open_bar(k)
    # From Alt+F the first entry is lit; a menu reached with Right has none lit yet.
    key(*(['Down'] * (i if k == 0 else i + 1)), pause=0.2)


def choose(k, i, sub=None, name='', wait=1.0):
    walk_to(k, i)
    if sub is not None:
        key('Right', pause=0.2)  # opens the submenu with its first entry lit
        key(*(['Down'] * sub[0]), pause=0.1)
        if len(sub) > 1:
            key('Right', pause=0.2)
            key(*(['Down'] * sub[1]), pause=0.1)
    key('Return', pause=wait)


def try_menus():
    for k, name in enumerate(BAR):
        open_bar(k)
        time.sleep(0.3)
        shot(f'menu_{k + 1}_{name}')
        key('Escape', pause=0.3)
    # The location submenus open with their entries.
    for i, name in [(0, 'Takeoff'), (1, 'VFR_Final'), (2, 'ILS_Final'), (3, 'Over_VOR'), (4, 'Over_NDB'),
                    (11, 'Favorites')]:
        walk_to(1, i)
        key('Right', pause=0.2)
        key('Right', pause=0.4)  # the first airport's runway ends, for the airport lists
        shot(f'menu_location_{name}')
        key('Escape', 'Escape', 'Escape', pause=0.3)
    s = sim.read()
    walk_to(3, 0)
    shot('menu_4_Output_airports')
    key('Escape', pause=0.3)
    say('PASS' if s['env.apt_list_max'] >= 0 else 'FAIL', 'region lists loaded',
        f"airports 0..{s['env.apt_list_max']}, VORs 0..{s['env.vor_list_max']}, NDBs 0..{s['env.ndb_list_max']}")


def greyed(k, i, label):
    """A greyed command: Return leaves its menu open and does nothing. The flight is paused
    meanwhile, so that nothing it does by itself (a region move, a crash) counts."""
    key('p', pause=0.3)
    before = sim.read()
    walk_to(k, i)
    key('Return', pause=0.4)
    shot(f'cmd_{label.split()[0]}_greyed')
    key('Escape', 'Escape', pause=0.4)
    after = sim.read()
    key('p', pause=0.3)
    diff = changed(before, after)
    ok = not windows_up(after) and not diff
    say('PASS' if ok else 'FAIL', f'{label}: greyed, opens nothing',
        f'windows {windows_up(after)} changed {sorted(diff)}' if not ok else '')


def command(k, i, label, check, sub=None, alert=False, wait=1.5):
    before = sim.read()
    choose(k, i, sub, wait=wait)
    tag = label.split()[0]
    shot(f'cmd_{tag}')
    # Dismiss the alert a command shows (a start may warn about terrain); with none up the
    # Return key means nothing to the simulator.
    key('Return', pause=0.8)
    after = sim.read()
    ok, detail = check(before, after)
    if windows_up(after):
        ok, detail = False, f'window {windows_up(after)} left open'
    say('PASS' if ok else 'FAIL', label, detail)


def moved(b, a, metres=50.0):
    return abs(a['x'] - b['x']) > metres or abs(a['y'] - b['y']) > metres or abs(a['z'] - b['z']) > metres


def try_commands():
    # Load and Save Situation show their dialogs; cancelling either keeps the flight.
    for i, label in enumerate(ITEMS['File']):
        if label.startswith(('203', '204')):
            before = sim.read()
            choose(0, i, wait=1.0)
            shot(f'cmd_{label.split()[0]}_dialog')
            key('Escape', pause=0.8)
            after = sim.read()
            say('PASS' if not moved(before, after) and not windows_up(after) else 'FAIL',
                f'{label}: dialog shown, cancel keeps the flight')
    # Open Aircraft shows the file dialog; cancelling it keeps the aircraft.
    before = sim.read()
    choose(0, 0, wait=1.0)
    shot('cmd_201_dialog')
    key('Escape', pause=0.8)
    after = sim.read()
    say('PASS' if not moved(before, after) else 'FAIL', '201 Open Aircraft: dialog shown, cancel keeps the flight')

    # Location: starts, greyed windows, favorites, ships, lost.
    starts = [(0, 900, 'Takeoff'), (1, 1000, 'VFR Final'), (2, 1100, 'ILS Final')]
    for i, typestart, label in starts:
        command(1, i, f'{label} > first airport, first runway end',
                lambda b, a, t=typestart: (a['typestart'] == t, f"typestart {a['typestart']}"),
                sub=(0, 0), wait=2.0)
    command(1, 3, 'Over VOR > first VOR', lambda b, a: (moved(b, a), f"z {a['z']:.0f} m"), sub=(0,))
    command(1, 4, 'Over NDB > first NDB', lambda b, a: (moved(b, a), f"z {a['z']:.0f} m"), sub=(0,))
    for i, label in enumerate(ITEMS['Location']):
        if label[:3] in ('311', '312'):
            opens_window(1, i, label, 3)
    for j, label in enumerate(['1402 Thermal', '1403 Burke Lakefront', '1404 Merrill C Meigs', '1401 San Bernardino']):
        command(1, 11, f'Favorites > {label}', lambda b, a: (moved(b, a) and a['typestart'] == 900, ''),
                sub=(j + 1 if j < 3 else 0,), wait=3.0)
    command(1, 12, '318 Frigate App', lambda b, a: (moved(b, a), ''))
    command(1, 13, '319 Carrier App', lambda b, a: (moved(b, a), ''))
    command(1, 14, '320 Catshot', lambda b, a: (a['cat_stage'] == 27, f"cat_stage {a['cat_stage']}"))
    command(1, 16, '323 Get Me Lost', lambda b, a: (moved(b, a), ''))

    opens_window(2, 0, '401 Set Data Output', 8)

    s = sim.read()
    n_apts = s['env.apt_list_max'] + 1
    # Without data channels chosen for graphs, Graphic Flight Record says so in an alert.
    command(3, 0, '501 Graphic Flight Record: alert without graph channels', lambda b, a: (True, ''), alert=True)
    for i, label in ((1, '503 Low Enroute'), (2, '504 Local Virtual-World'), (3, '505 Weather Radar Map')):
        opens_window(3, i, label, 3)
    opens_window(3, 4, '506 3-D Flight-Path', 24)
    if n_apts > 0:
        opens_window(3, 7, '510 first airport chart', 26)
    command(3, 7 + n_apts, f'{511 + n_apts} Reset Flight Path',
            lambda b, a: (a['pat.cntr_record'] < b['pat.cntr_record'],
                          f"cntr_record {b['pat.cntr_record']} -> {a['pat.cntr_record']} (recording goes on)"))

    full = {605, 606, 607, 608, 609, 610, 612, 614, 615, 616, 617, 620, 621, 622, 623, 625, 626}
    for i, label in enumerate(ITEMS['View']):
        v = int(label)
        if v == 628:
            command(4, i, '628 Zoom In', lambda b, a: (abs(a['con.zom_pp45'] - 2 * b['con.zom_pp45']) < 1,
                                                       f"{b['con.zom_pp45']} -> {a['con.zom_pp45']}"), wait=0.6)
        elif v == 629:
            command(4, i, '629 Zoom Out', lambda b, a: (abs(a['con.zom_pp45'] - 0.5 * b['con.zom_pp45']) < 1,
                                                        f"{b['con.zom_pp45']} -> {a['con.zom_pp45']}"), wait=0.6)
        elif v == 631:
            command(4, i, '631 Light-Amplification', lambda b, a: (a['scn.lamp'] != b['scn.lamp'], ''), wait=0.6)
            command(4, i, '631 Light-Amplification off', lambda b, a: (a['scn.lamp'] == 0, ''), wait=0.6)
        else:
            command(4, i, f'{v} view', lambda b, a, v=v: (a['view_type'] == v and a['view_is_fullscreen'] == (v in full)
                                                         and a['con.zom_pp45'] == 600.0,
                                                         f"view {a['view_type']} full {a['view_is_fullscreen']}"),
                    wait=0.8)
    command(4, 0, '601 back to forwards', lambda b, a: (a['view_type'] == 601, ''), wait=0.8)

    greyed(5, 0, '701 Cycle Dump')
    for i, label in enumerate(ITEMS['Special'][2:7]):
        command(5, i + 2, f'{label} instructions alert', lambda b, a: (True, ''), alert=True, wait=0.8)
    command(5, 7, '711 Report Logged Time on Exit', lambda b, a: (a['logtime'] != b['logtime'], ''), wait=0.6)
    command(6, 0, '801 About', lambda b, a: (True, ''), alert=True, wait=0.8)


# Settings and location windows -----------------------------------------------------------------

def window_click(s, w, x, y):
    """A click at client point (x, y) of window w, placed from the window's screen corner."""
    xdo('mousemove', '--window', WINDOW, str(s[f'mnw.x[{w}]'] + 3 + x), str(s[f'mnw.y[{w}]'] + 23 + y))
    time.sleep(0.1)
    xdo('click', '1')
    time.sleep(0.4)


def close_window(s, w):
    window_click(s, w, s[f'mnw.dx[{w}]'] - 15, -11)  # the close box at the right of the title bar


def kt(b, a, field, knots):
    return abs((a[field] - b[field]) / 0.514444 - knots) < 0.05


# Window, menu and entry, clicks (client x, y) or typed keys, the check after it is closed, and
# how long to let the flight run before the picture of its effect (0: none).
WINDOWS = [
    (9, 2, 1, '403 Set Time Of Day: one step darker', [(91, 60)], lambda b, a: a['scn.time'] == b['scn.time'] % 4 + 1, 2.0),
    (10, 2, 2, '405 Set Weather Space: one step', [(96, 60)], lambda b, a: a['atm.meteorite_code'] != b['atm.meteorite_code'], 0),
    (11, 2, 3, '406 Set Weather Atmosphere: clouds toggled, lowest wind +10 kt', [(157, 41), (338, 44)],
     lambda b, a: a['atm.cld_type'] != b['atm.cld_type'] and kt(b, a, 'atm.wndspd[0]', 10), 2.0),
    (12, 2, 4, '407 Set Weather Ground: next surface', [(96, 60)], lambda b, a: a['atm.rway_fric_code'] != b['atm.rway_fric_code'], 0),
    (13, 2, 5, '408 Set Weather Water: waves from 10 deg further', [(30, 225)], lambda b, a: a['atm.wave_dir'] == b['atm.wave_dir'] + 10, 0),
    (14, 2, 6, '410 Set Flight Mode: stability 0.5', [(30, 63)], lambda b, a: a['damp'] == 0.5, 0),
    (15, 2, 7, '411 Set Joystick Options: pitch sensitivity 0.75', [(30, 90)], lambda b, a: a['joy_rat_ptch'] == 0.75, 0),
    (16, 2, 8, '413 Set Fuel Load: a tenth of the tanks less', [(59, 56)], lambda b, a: a['m_fuel'] < b['m_fuel'], 2.0),
    (17, 2, 9, '414 Set Weights: 1000 lb more payload (overweight alert on closing)', [(147, 76)],
     lambda b, a: abs(a['m_fixed'] - b['m_fixed'] - 453.59) < 0.5, 0),
    (18, 2, 10, '416 Set Realistic Reliability: chance one more', [(168, 76)],
     lambda b, a: a['rel.total_fail_entry'] == min(9, b['rel.total_fail_entry'] + 1), 0),
    (19, 2, 11, '417 Set Instrument Reliability: airspeed indicator inoperative', [(211, 39 + 142 + 5), (211, 39 + 142 + 5)],
     lambda b, a: a['rel.fail_type[1]'] == 3 and a['rel.ss_asi'] == 0, 3.0),
    (20, 2, 12, '418 Set Equipment Reliability: left column perfectly reliable', [(30, 20)],
     lambda b, a: all(a[f'rel.fail_type[{i}]'] == 1 for i in range(9, 19)), 0),
    (21, 2, 13, '420 Set Sound: spoken warnings toggled', [(21, 43)], lambda b, a: a['warn_bb'] != b['warn_bb'], 0),
    (22, 2, 14, '422 Set Warnings: flap warning toggled', [(21, 125)], lambda b, a: a['warn_flaps'] != b['warn_flaps'], 0),
    (1, 1, 5, '309 Airport ID: typed KONT', ['k', 'o', 'n', 't', 'Return'], lambda b, a: moved(b, a), 2.0),
    (2, 1, 6, '310 Airport Name: next airport in the list', [(100, 106)],
     lambda b, a: a['loc_index'] != b['loc_index'] and moved(b, a), 2.0),
    (5, 1, 10, '314 Lat-Lon: region a degree further south', [(165, 44)],
     lambda b, a: a['env.lat_sou'] == b['env.lat_sou'] - 1 and moved(b, a), 2.0),
    (4, 1, 9, '313 World Map: Chicago', [(205, 109)],
     lambda b, a: moved(b, a) and a['typestart'] == 900, 2.0),
    (6, 1, 15, '322 Find Me: where am I', [], lambda b, a: True, 0),
    (7, 1, 17, '325 Find Apt ID: browse', [(100, 106)], lambda b, a: a['loc_index'] == b['loc_index'], 0),
    (25, 3, 5, '507 Isometric Region', [], lambda b, a: True, 0),
    (4, 3, 6, '508 World Map: looked at and closed', [], lambda b, a: True, 0),
]


def try_windows():
    key('Escape', pause=0.5)  # nothing may be left open from before
    for w, k, i, label, actions, check, fly in WINDOWS:
        tag = label.split()[0]
        before = sim.read()
        choose(k, i, wait=2.5 if w == 4 else 1.0)
        s = sim.read()
        if not s[f'mnw.up[{w}]']:
            say('FAIL', label, 'the window did not open')
            continue
        shot(f'win_{tag}_open')
        for act in actions:
            if isinstance(act, str):
                key(act, pause=0.2)
            else:
                window_click(s, w, *act)
        time.sleep(2.5 if w == 4 else 0)  # the map flashes the aircraft before it closes
        s = sim.read()
        if s[f'mnw.up[{w}]']:
            shot(f'win_{tag}_used')
            close_window(s, w)
        time.sleep(1.5 if w in (1, 2, 4, 5) else 0.6)
        key('Return', pause=0.6)  # an alert the closing brings (overweight, terrain)
        time.sleep(fly)
        after = sim.read()
        if fly:
            shot(f'win_{tag}_flight')
        ok = check(before, after) and not windows_up(after)
        say('PASS' if ok else 'FAIL', label,
            f"windows {windows_up(after)} airport {before['loc_index']} -> {after['loc_index']} region "
            f"{before['env.lat_sou']} {before['env.lon_wes']} -> {after['env.lat_sou']} {after['env.lon_wes']}"
            if not ok else '')


# Keys -------------------------------------------------------------------------------------------

# Key (xdotool name), what it stands for, the fields that must change (all of them), or None for
# keys that must change nothing on this aircraft; an optional check of the new values.
KEYS = [
    ('F2', 'F2 throttle more', ['throrequest[0]']),
    ('F1', 'F1 throttle less', ['throrequest[0]']),
    ('F6', 'F6 propeller more (none on a fixed-pitch trainer)', None),
    ('F5', 'F5 propeller less', None),
    ('F9', 'F9 mixture less', ['mixt[0]']),
    ('BackSpace', 'Backspace mixture more', ['mixt[0]']),
    ('KP_2', 'keypad 2 pull', ['MK_ptch']),
    ('KP_8', 'keypad 8 push', ['MK_ptch']),
    ('KP_6', 'keypad 6 roll right', ['MK_roll']),
    ('KP_4', 'keypad 4 roll left', ['MK_roll']),
    ('KP_3', 'keypad 3 rudder right', ['MK_hdng']),
    ('KP_1', 'keypad 1 rudder left', ['MK_hdng']),
    ('KP_6', 'keypad 6 roll right again', ['MK_roll']),
    ('KP_5', 'keypad 5 centres roll and yaw', ['MK_roll']),
    ('q', 'q left 45', ['view_type'], lambda a: a['view_type'] == 605),
    ('e', 'e back to forwards', ['view_type'], lambda a: a['view_type'] == 601),
    ('s', 's down 4', ['view_type'], lambda a: a['view_type'] == 602),
    ('x', 'x down 8', ['view_type'], lambda a: a['view_type'] == 603),
    ('z', 'z backwards', ['view_type'], lambda a: a['view_type'] == 612),
    ('v', 'v satellite', ['view_type'], lambda a: a['view_type'] == 614),
    ('t', 't tower', ['view_type'], lambda a: a['view_type'] == 615),
    ('numbersign', '# on runway', ['view_type'], lambda a: a['view_type'] == 616),
    ('at', '@ spot view', ['view_type'], lambda a: a['view_type'] == 617),
    ('a', 'a chase', ['view_type'], lambda a: a['view_type'] == 619),
    ('c', 'c circling', ['view_type'], lambda a: a['view_type'] == 620),
    ('r', 'r above 40', ['view_type'], lambda a: a['view_type'] == 622),
    ('f', 'f above 10', ['view_type'], lambda a: a['view_type'] == 623),
    ('underscore', '_ full screen with HUD', ['view_type'], lambda a: a['view_type'] == 625),
    ('plus', '+ full screen without HUD', ['view_type'], lambda a: a['view_type'] == 626),
    ('bar', '| free view', ['view_type'], lambda a: a['view_type'] == 621),
    ('Left', 'arrow left pans the free view', ['freeviewxy']),
    ('Right', 'arrow right pans back', ['freeviewxy']),
    ('Up', 'arrow up tilts', ['freeviewz']),
    ('Down', 'arrow down tilts back', ['freeviewz']),
    ('equal', '= zoom in', ['con.zom_pp45']),
    ('minus', '- zoom out', ['con.zom_pp45']),
    ('w', 'w forwards', ['view_type'], lambda a: a['view_type'] == 601),
    ('comma', ', light amplification on', ['scn.lamp']),
    ('comma', ', light amplification off', ['scn.lamp']),
    ('d', 'd low enroute chart window', ['mnw.up[3]']),
    ('slash', '/ centre the stick (no joystick: offsets stay 0)', None),
    ('1', '2 before 1: flaps down a detent', None),  # replaced below
    ('2', '2 flaps down a detent', ['flaprequest']),
    ('1', '1 flaps up a detent', ['flaprequest']),
    ('3', '3 slats (none on the trainer)', None),
    ('4', '4 slats (none on the trainer)', None),
    ('5', '5 speed brake (none on the trainer)', None),
    ('6', '6 speed brake (none on the trainer)', None),
    ('bracketright', '] nose-up trim', ['trim']),
    ('bracketleft', '[ nose-down trim', ['trim']),
    ('y', 'y knob right of the HSI, left half (heading bug)', ['nav.hdsel']),
    ('u', 'u knob right of the HSI, right half', ['nav.hdsel']),
    ('n', 'n knob left of the HSI, left half (course)', ['nav.obs[1]']),
    ('m', 'm knob left of the HSI, right half', ['nav.obs[1]']),
    ('i', 'i altimeter setting up', ['ins.baro']),
    ('o', 'o altimeter setting down', ['ins.baro']),
    ('b', 'b parking brake off', ['parkbrake']),
    ('b', 'b parking brake on', ['parkbrake']),
    ('g', 'g gear handle (fixed gear on the trainer)', None),
    ('F2', 'F2 throttle more, before the reverse key', ['throrequest[0]']),
    ('period', '. throttle below the idle stop (no reverser on the trainer: idle)', ['ins.thro[0]'],
     lambda a: a['ins.thro[0]'] == 563 and a['revving_thrust[0]'] == 0),
    ('dollar', '$ autopilot heading select', ['HDSLCT']),
    ('percent', '% NAV 1 takes over', ['NAV[0]', 'HDSLCT']),
    ('asciicircum', '^ NAV 2', ['NAV[1]']),
    ('ampersand', '& altitude hold', ['ALHOLD']),
    ('asterisk', '* glideslope', ['GS2', 'ALHOLD']),
    ('exclam', '! disconnect', ['GS2', 'NAV[1]']),
    ('7', '7 aileron trim left', ['ail_trim']),
    ('8', '8 aileron trim right', ['ail_trim']),
    ('9', '9 rudder trim left', ['rud_trim']),
    ('0', '0 rudder trim right', ['rud_trim']),
    ('Q', 'Q COM 1 MHz down', ['nav.cf[0]']),
    ('W', 'W COM 1 MHz up', ['nav.cf[0]']),
    ('E', 'E COM 1 fraction down', ['nav.cf100[0]']),
    ('R', 'R COM 1 fraction up', ['nav.cf100[0]']),
    ('T', 'T NAV 1 MHz down', ['nav.nf[0]']),
    ('Y', 'Y NAV 1 MHz up', ['nav.nf[0]']),
    ('U', 'U NAV 1 fraction down', ['nav.nf100[0]']),
    ('I', 'I NAV 1 fraction up', ['nav.nf100[0]']),
    ('A', 'A COM 2 MHz down', ['nav.cf[1]']),
    ('S', 'S COM 2 MHz up', ['nav.cf[1]']),
    ('D', 'D COM 2 fraction down', ['nav.cf100[1]']),
    ('F', 'F COM 2 fraction up', ['nav.cf100[1]']),
    ('G', 'G NAV 2 MHz down', ['nav.nf[1]']),
    ('H', 'H NAV 2 MHz up', ['nav.nf[1]']),
    ('J', 'J NAV 2 fraction down', ['nav.nf100[1]']),
    ('K', 'K NAV 2 fraction up', ['nav.nf100[1]']),
    ('O', 'O ADF digit 1 down', ['nav.adf1']),
    ('P', 'P ADF digit 1 up', ['nav.adf1']),
    ('L', 'L ADF digit 2 down', ['nav.adf2']),
    ('colon', ': ADF digit 2 up', ['nav.adf2']),
    ('greater', '> ADF digit 3 down', ['nav.adf3']),
    ('question', '? ADF digit 3 up', ['nav.adf3']),
    ('Z', 'Z transponder 1 down', ['nav.tran1']),
    ('X', 'X transponder 1 up', ['nav.tran1']),
    ('C', 'C transponder 2 down', ['nav.tran2']),
    ('V', 'V transponder 2 up', ['nav.tran2']),
    ('B', 'B transponder 3 down', ['nav.tran3']),
    ('N', 'N transponder 3 up', ['nav.tran3']),
    ('M', 'M transponder 4 down', ['nav.tran4']),
    ('less', '< transponder 4 up', ['nav.tran4']),
    ('space', 'space opens the ATC menu', ['atc.menu_up']),
    ('space', 'space closes it', ['atc.menu_up']),
    ('p', 'p pause', ['paused']),
    ('p', 'p run again', ['paused']),
]
KEYS = [k for k in KEYS if not k[1].startswith('2 before 1')]
# The keys beside the supplementary instrument depend on its kind; they must act on something
# of the panel or nothing at all, never on the flight.
SUPPLEMENTARY = [('h', 'h'), ('j', 'j'), ('k', 'k'), ('l', 'l')]
THROTTLE = {'throrequest[0]', 'throrequest[1]', 'throrequest[2]', 'throrequest[3]'}


def try_keys():
    shot('keys_0_start')
    for entry in KEYS:
        name, label, fields = entry[0], entry[1], entry[2]
        check = entry[3] if len(entry) > 3 else None
        hold = 60 if label.startswith(('[', ']', '7 ', '8 ', '9 ', '0 ')) else 1
        before = sim.read()
        for _ in range(hold):
            key(name, pause=0.05)
        after_frames()
        after = sim.read()
        diff = changed(before, after)
        if fields is None:
            ok = not (diff - THROTTLE) and not windows_up(after)
            detail = f'changed {sorted(diff)}' if not ok else 'nothing changed'
        else:
            missing = [f for f in fields if f not in diff]
            ok = not missing and (check is None or check(after))
            detail = ', '.join(f'{f} {before[f]} -> {after[f]}' for f in fields)
        say('PASS' if ok else 'FAIL', f'key {label}', detail)
        if after['mnw.up[3]'] and label.startswith('d '):
            shot('key_d_chart')
            close_window(after, 3)  # the keys after it are for the flight, not the chart
            time.sleep(0.6)
        if label.startswith(('q ', 'z ', 'v ', 't ', 'a ', 'c ', '_ ', '+ ', '| ', ', light amplification on', 'space opens')):
            shot('key_' + label.split()[0].replace('|', 'bar').replace('/', 'slash') + '_' + label.split()[1])
    for name, label in SUPPLEMENTARY:
        before = sim.read()
        key(name, pause=0.0)
        after_frames()
        after = sim.read()
        diff = changed(before, after)
        flight = {'trim', 'ail_trim', 'rud_trim', 'flaprequest', 'view_type', 'paused', 'parkbrake'}
        ok = not (diff & flight)
        say('PASS' if ok else 'FAIL', f'key {label} (supplementary instrument control)', f'changed {sorted(diff)}')


# The twin: retractable gear, two engines on one set of levers, variable-pitch propellers.
TWIN_KEYS = [
    ('F2', 'F2 throttles more, both engines', ['throrequest[0]', 'throrequest[1]']),
    ('F1', 'F1 throttles less, both engines', ['throrequest[0]', 'throrequest[1]']),
    ('shift+F2', 'Shift+F2 means nothing without separate engine levers', None),
    ('F5', 'F5 propellers less', ['prop[0]']),
    ('F6', 'F6 propellers more', ['prop[0]']),
    ('F9', 'F9 mixtures leaner', ['mixt[0]', 'mixt[1]']),
    ('BackSpace', 'Backspace mixtures richer', ['mixt[0]', 'mixt[1]']),
    ('g', 'g gear handle up', ['gear_handle'], lambda a: a['gear_handle'] == 0),
    ('g', 'g gear handle down again before the gear moves', ['gear_handle'], lambda a: a['gear_handle'] == 1),
]


def try_twin():
    choose(0, 0, wait=1.0)
    key('Down', 'Down', pause=0.3)  # the second file of the Aircraft folder: the twin
    shot('cmd_201_twin_chosen')
    key('Return', pause=5.0)
    key('Return', pause=1.0)  # any note the new aircraft brings
    shot('twin_loaded')
    for entry in TWIN_KEYS:
        name, label, fields = entry[0], entry[1], entry[2]
        check = entry[3] if len(entry) > 3 else None
        before = sim.read()
        key(name, pause=0.0)
        after_frames()
        after = sim.read()
        diff = changed(before, after)
        if fields is None:
            ok = not diff and not windows_up(after)
            detail = f'changed {sorted(diff)}' if not ok else 'nothing changed'
        else:
            missing = [f for f in fields if f not in diff]
            ok = not missing and (check is None or check(after))
            detail = ', '.join(f'{f} {before[f]} -> {after[f]}' for f in fields)
        say('PASS' if ok else 'FAIL', f'twin key {label}', detail)


def main():
    shot('0_started')
    if os.environ.get('WINDOWS_ONLY'):
        try_windows()
        print(f"{counts['PASS']} passed, {counts['FAIL']} failed")
        return
    try_menus()
    try_commands()
    try_windows()
    # Back to the runway for the keys: Favorites > San Bernardino.
    choose(1, 11, sub=(0,), wait=3.0)
    try_keys()
    try_twin()
    # Exit last: with the logged time asked for (711 above) the logbook comes first; then the
    # program ends.
    key('Escape', pause=0.2)
    choose(0, 3, wait=1.5)
    shot('cmd_206_logbook')
    key('Return', pause=2.0)
    say('PASS' if ended() else 'FAIL', '206 Exit ends the program')
    report.write(f"\n{counts['PASS']} passed, {counts['FAIL']} failed\nscreenshots: {' '.join(s + '.png' for s in shots)}\n")
    report.close()
    print(f"{counts['PASS']} passed, {counts['FAIL']} failed")


main()
