#!/usr/bin/env python3
"""Flies the night IFR flight from KSBD to the ILS of runway 26R at Ontario (KONT) in the
running simulator, the way a user does: the settings windows make it night with a low overcast
and rain, the radio keys tune both NAV receivers to the ILS, the autopilot's targets are set on
the panel, the flight plan is filed in its window and the controller is asked for the clearance
and the take-off through the ATC menu (space bar and mouse). The take-off and climb-out are
flown with the mouse, the controller's vectors with the autopilot (heading bug and altitude
target as the controller says, check-in after each hand-off), the approach coupled (NAV 1 and
glideslope) down to 200 ft above the field, the landing by hand in the approach and runway
lights. A screenshot at each phase; the trace (ifr.csv) in simulated seconds.

usage: ifr_pilot.py PID WINDOW BINARY OFFSETS_FILE OUTDIR
"""
import math
import os
import re
import sys
import time

from loops import aileron_for_bank, bank_for_heading, elevator_for_pitch, pitch_for_climb, pitch_for_speed, \
    stick_mouse, sums
from simlive import Display, Sim, lim, mouse_flying_on, through_first_run, wrap

PID, WINDOW, BINARY, OFFSETS, OUTDIR = sys.argv[1:6]
ILS_MHZ = (108, 30)            # KONT 26R
CRUISE_FT = 4000
CLIMB_FPM = 500
BASE_FT = 1600                 # low overcast: the cloud base above sea level
MINIMUMS_AGL = 200.0

sim = Sim(int(PID), BINARY, OFFSETS)
display = Display(WINDOW, OUTDIR)
key, shot = display.key, display.shot
report = open(os.path.join(OUTDIR, 'report.txt'), 'w')


def say(text):
    print(text, flush=True)
    report.write(text + '\n')
    report.flush()


def settle(seconds=0.6):
    time.sleep(seconds)
    return sim.read()


def choose(menu, entry):
    """A bar menu's entry by keys: Alt+F opens File, Right walks to the menu, Down to the entry."""
    key('alt+f', pause=0.4)
    if menu:
        key('Right', menu, pause=0.3)
    key('Down', entry if menu == 0 else entry + 1, pause=0.3)
    key('Return', pause=1.2)


def window_click(s, w, x, y, times=1):
    """Clicks at client point (x, y) of sub-window w, placed from the window's corner."""
    display.xdo('mousemove', '--window', WINDOW, str(s['mnw.x'][w] + 3 + x), str(s['mnw.y'][w] + 23 + y))
    time.sleep(0.15)
    display.xdo('click', '--repeat', str(times), '--delay', '150', '1')
    time.sleep(0.5)


def close_window(s, w):
    window_click(s, w, s['mnw.dx'][w] - 15, -11)
    time.sleep(0.8)


# ---- on the ground: settings, radios, autopilot targets, flight plan, clearance ---------------

say('first-run boxes answered: %d' % through_first_run(sim, display))
shot('00_on_the_runway', wait=True)
s = sim.read()
field_ft = s['h_ft'] - s['agl_ft']

# Night: Settings > Set Time Of Day, one step darker a click.
choose(2, 1)
s = settle()
if not s['mnw.up'][9]:
    sys.exit('the time-of-day window did not open')
for _ in range(4):
    if s['scn.time'] == 4:
        break
    window_click(s, 9, 91, 60)
    s = settle(0.3)
shot('01_time_of_day_window', wait=True)
close_window(s, 9)
say(f"time of day {sim.read()['scn.time']} (4 is night)")

# Low overcast and moderate rain: Settings > Set Weather Atmosphere.
choose(2, 3)
s = settle()
if not s['mnw.up'][11]:
    sys.exit('the weather window did not open')
if s['atm.cld_type'] == 0:
    window_click(s, 11, 157, 41)  # clear -> overcast
    s = settle(0.3)
for digit_x, step in ((127, 1000), (137, 100)):  # thousands and hundreds of the base above the field
    for _ in range(30):
        if s['atm.baseMSL'] * 3.2808 - BASE_FT < step - 1:
            break
        window_click(s, 11, digit_x, 93 + 28)  # lower half: one step down
        s = settle(0.2)
for _ in range(5):
    if round(s['atm.rain_tstm']) == 3:
        break
    window_click(s, 11, 118, 254)  # the precipitation's down arrow: one level more
    s = settle(0.2)
shot('02_weather_window', wait=True)
close_window(s, 11)
s = sim.read()
say('clouds %d, base %.0f ft, tops %.0f ft above sea level, precipitation %.0f (3 moderate)'
    % (s['atm.cld_type'], s['atm.baseMSL'] * 3.2808, s['atm.topsMSL'] * 3.2808, s['atm.rain_tstm']))

# Both NAV receivers on the ILS: NAV 1 with T/Y (MHz) and U/I (hundredths), NAV 2 with G/H, J/K.
for r, (down, up, down100, up100) in enumerate((('T', 'Y', 'U', 'I'), ('G', 'H', 'J', 'K'))):
    for _ in range(40):
        s = settle(0.25)
        if s['nav.nf'][r] != ILS_MHZ[0]:
            key(down if s['nav.nf'][r] > ILS_MHZ[0] else up)
        elif s['nav.nf100'][r] != ILS_MHZ[1]:
            key(down100 if s['nav.nf100'][r] > ILS_MHZ[1] else up100)
        else:
            break
s = settle()
say('NAV 1 %d.%02d, NAV 2 %d.%02d' % (s['nav.nf'][0], s['nav.nf100'][0], s['nav.nf'][1], s['nav.nf100'][1]))

# Autopilot targets on the panel: altitude 100 ft and vertical speed 100 ft/min a click.
alt_clicks = round((CRUISE_FT - s['ott.al_hold'] * 3.2808) / 100)
vs_clicks = round((CLIMB_FPM - s['ott.vv_hold'] * 196.85) / 100)
for x, n in ((315, alt_clicks), (400, vs_clicks)):
    if n:
        display.move(x, 259 if n > 0 else 270)
        display.xdo('click', '--repeat', str(abs(n)), '--delay', '120', '1')
        time.sleep(0.5)


def set_heading_bug(true_deg):
    """The heading bug (a true heading) with the knob keys: y turns it left, u right, a degree."""
    for _ in range(5):
        d = round(wrap(true_deg - sim.read()['nav.hdsel']))
        if d == 0:
            return
        key('u' if d > 0 else 'y', min(abs(d), 60))
        time.sleep(0.3)


runway = s['psi']
set_heading_bug(runway)
s = settle()
say('autopilot targets: altitude %.0f ft, vertical speed %.0f ft/min, heading bug %d'
    % (s['ott.al_hold'] * 3.2808, s['ott.vv_hold'] * 196.85, s['nav.hdsel']))
shot('03_radios_and_autopilot_set', wait=True)


def atc_row(row, pause=1.0):
    """Row r of the controller's menu (the space bar opens it), clicked with the mouse."""
    if not sim.read()['atc.menu_up']:
        key('space', pause=0.5)
    display.click(60, 36 + 10 * row, pause=pause)


def code(c):
    return 0 if c in ' \0' else ord(c) - ord('0') + 1 if c.isdigit() else ord(c.upper()) - ord('A') + 11


# The flight plan: the controller's menu row 0 opens its window; IFR, KONT, 4000 ft.
atc_row(0)
s = settle()
if not s['mnw.up'][27]:
    sys.exit('the flight-plan window did not open')
if not s['fpl.ifr']:
    window_click(s, 27, 14, 25)
arrival = (s['fpl.arr_id_str'] + '    ')[:4]
for j, (have, want) in enumerate(zip(arrival, 'KONT')):
    n = code(want) - code(have)
    if n:
        wheel_x = 26 + (0, 11, 21, 31)[j] + 5
        window_click(s, 27, wheel_x, 234 + (26 if n > 0 else 6), abs(n))
n = round((CRUISE_FT - s['fpl.cruise_alt']) / 1000)
if n:
    window_click(s, 27, 527 + 15, 28 + (6 if n > 0 else 26), abs(n))
s = settle()
shot('04_flight_plan_window', wait=True)
say('flight plan: ifr %d, arrival %s, cruise %d ft' % (s['fpl.ifr'], s['fpl.arr_id_str'], s['fpl.cruise_alt']))
close_window(s, 27)
s = settle(1.5)
say('plan on file %d' % s['fpl.onfile'])

heard, callsign = '', ''


def listen(s):
    """Logs a new message of the controller; returns it when it is for us (it begins with our
    call sign, learnt from the clearance), or '' when nothing new was said to us."""
    global heard, callsign
    text = s['atc.response']
    if not text or text == heard:
        return ''
    heard = text
    say('ATC %.1f: %s' % (s['elap_time'], text))
    if not callsign and 'cleared as filed' in text:
        callsign = text.split(' cleared as filed')[0]
    return text if callsign and text.startswith(callsign) else ''


atc_row(4, pause=3.0)  # pick up the flight plan: the clearance
listen(sim.read())
shot('05_clearance', wait=True)
atc_row(10, pause=3.0)  # request take-off
listen(sim.read())
shot('06_takeoff_clearance', wait=True)
if sim.read()['atc.menu_up']:
    key('space', pause=0.5)

# ---- flying ------------------------------------------------------------------------------------

mouse_flying_on(sim, display)
key('b')  # brakes off
log = open(os.path.join(OUTDIR, 'ifr.csv'), 'w')
log.write('t,phase,h_ft,agl_ft,ias_kt,vs_fpm,pitch,roll,hdg,throttle,flap,nav1_hdef,nav2_vdef,hdsel,alt_target_ft,'
          'modes\n')
phase, taken = 'takeoff', set()
throttle_target, last_throttle_key, last_flap_key, flaps_set = 1.0, -9.0, -9.0, 0
check_in_at, stopped_at, alerts = None, None, 0
vector_shots = 0
touchdown = None
s = sim.read()
t0 = last = s['elap_time']
last_row = -1


def once(name, condition=True):
    if condition and name not in taken:
        taken.add(name)
        shot(name)


def modes(s):
    names = ('HDG', 'NAV1', 'NAV2', 'ALT', 'VS', 'GS')
    flags = (s['ott.HDSLCT'], s['ott.NAV'][0], s['ott.NAV'][1], s['ott.ALHOLD'], s['ott.VVHOLD'], s['ott.GS2'])
    return '+'.join(n for n, f in zip(names, flags) if f) or '-'


def set_altitude_target(feet):
    n = round((feet - sim.read()['ott.al_hold'] * 3.2808) / 100)
    if n:
        display.move(315, 259 if n > 0 else 270)
        display.xdo('click', '--repeat', str(abs(n)), '--delay', '120', '1')


def mouse_flying(on):
    """Mouse flying on or off by a click in the middle of the windshield; the stick is centred
    first, so that it stays there while the mouse does other things."""
    if bool(sim.read()['mouse_is_joy']) != on:
        display.click(400, 127, pause=1.0)


while True:
    s = sim.next_frame(last, timeout=20)
    if s is None:
        # An alert stops the simulation (a warning the pilot earned): its picture, then OK.
        alerts += 1
        shot(f'alert_{alerts}', wait=True)
        if not sim.running() or alerts > 5:
            sys.exit('the simulation ended or stood still in phase ' + phase)
        say(f'an alert stopped the flight in phase {phase}: answered with Return (alert_{alerts}.png)')
        key('Return', pause=1.0)
        continue
    now = s['elap_time']
    dt, last = lim(now - last, 0.001, 0.5), now
    t = now - t0
    height = s['h_ft'] - field_ft
    said = listen(s)
    aileron = elevator = None

    if phase == 'takeoff':
        throttle_target = 1.0
        if s['vind'] >= 55:
            elevator = elevator_for_pitch(9.0, s, dt)
        else:
            elevator = 0.0
        if s['onsurface']:
            aileron = lim(0.02 * wrap(runway - s['psi']), -0.3, 0.3)
        once('07_takeoff_roll', s['vind'] > 40)
        if not s['onsurface'] and s['agl_ft'] > 50:
            phase = 'climb'
    if phase == 'climb':
        elevator = elevator_for_pitch(pitch_for_speed(75, s, dt), s, dt)
        aileron = aileron_for_bank(bank_for_heading(runway, s), s, dt)
        once('08_climb_out', s['agl_ft'] > 300)
        if s['agl_ft'] > 600:
            # The autopilot takes over: heading select on the runway heading, altitude hold climbing
            # at the set vertical speed to the cruise altitude.
            display.move(*stick_mouse(0, 0))
            time.sleep(0.3)
            mouse_flying(False)
            key('dollar', pause=0.3)
            key('ampersand', pause=0.3)
            phase = 'enroute'
            say('%.0f s: autopilot %s at %.0f ft' % (t, modes(sim.read()), s['h_ft']))
    if phase in ('enroute', 'localizer'):
        # Cleared for the approach, the power comes back for the approach speed and the flaps
        # go out below their limit speed, so that the glideslope is met slowed down.
        throttle_target = 1.0 if s['h_ft'] < CRUISE_FT - 150 and phase == 'enroute' else 0.6
        if phase == 'localizer':
            throttle_target = 0.35
            if flaps_set < 2 and t - last_flap_key > 3 and s['vind'] < 80:
                key('2')
                flaps_set, last_flap_key = flaps_set + 1, t
        once('09_in_cloud_climbing', s['h_ft'] > BASE_FT + 300)
        if said:
            m = re.search(r'heading (\d) (\d) (\d)', said)
            if m and phase == 'enroute':
                magnetic = int(''.join(m.groups()))
                set_heading_bug(magnetic + s['mvar'])
                vector_shots += 1
                shot('10_vectors_%d' % vector_shots)
            m = re.search(r'(?:climb|descend) and maintain (\d+) feet', said)
            if m:
                set_altitude_target(int(m.group(1)))
            if 'intercept localizer' in said:
                key('percent', pause=0.3)  # NAV 1 follows the localizer
                phase = 'localizer'
                shot('11_intercept_localizer')
        if s['atc.waiting_new_frq']:
            if check_in_at is None:
                check_in_at = t + 5.0
            elif t >= check_in_at:
                atc_row(6, pause=1.5)  # check in on the new frequency
                if sim.read()['atc.menu_up']:
                    key('space', pause=0.3)
                check_in_at = None
        else:
            check_in_at = None
        # The glideslope: coupled when the aircraft reaches the path from below, with the power
        # back and two detents of flap.
        if phase == 'localizer' and s['nav.goodnav'][1] and s['nav.vdef'][1] > -0.05 and abs(s['nav.hdef'][0]) < 2:
            key('asterisk', pause=0.3)
            phase = 'glideslope'
            shot('12_glideslope_captured')
    if phase == 'glideslope':
        throttle_target = 0.3 if s['vind'] < 85 else 0.0  # idle while diving onto the path from above
        if flaps_set < 2 and t - last_flap_key > 3 and s['vind'] < 80:  # below the flap limit speed
            key('2')
            flaps_set, last_flap_key = flaps_set + 1, t
        once('13_on_the_glideslope_1000ft', s['agl_ft'] < 1000)
        once('14_breaking_out', s['h_ft'] < BASE_FT - 100)
        if s['agl_ft'] < MINIMUMS_AGL:
            shot('15_minimums', wait=True)
            key('exclam', pause=0.2)  # autopilot off: the landing by hand
            display.move(*stick_mouse(0, 0))
            time.sleep(0.2)
            mouse_flying(True)
            sums['climb'], sums['bank'] = None, 0.0
            phase = 'landing'
            say('%.0f s: minimums, %.0f ft above the field, localizer %.2f, glideslope %.2f'
                % (t, s['agl_ft'], s['nav.hdef'][0], s['nav.vdef'][1]))
    if phase == 'landing':
        course = s['nav.ilscrs'][0] + lim(4.0 * s['nav.hdef'][0], -15, 15)
        aileron = aileron_for_bank(bank_for_heading(course, s, 10), s, dt)
        elevator = elevator_for_pitch(pitch_for_climb(-400, s, dt), s, dt)
        throttle_target = 0.25
        if s['agl_ft'] < 20:
            phase = 'flare'
    if phase == 'flare':
        throttle_target = 0.0
        elevator = elevator_for_pitch(pitch_for_climb(-120 - 4 * s['agl_ft'], s, dt), s, dt)
        aileron = aileron_for_bank(bank_for_heading(s['nav.ilscrs'][0], s, 5), s, dt)
        if s['onsurface']:
            touchdown = (t, s['vs_fpm'], s['vind'], s['nav.hdef'][0])
            shot('16_touchdown')
            phase = 'rollout'
    if phase == 'rollout':
        throttle_target = 0.0
        elevator = 0.0
        aileron = lim(0.02 * wrap(s['nav.ilscrs'][0] - s['psi']), -0.3, 0.3)
        if s['vind'] < 40 and s['set.parkbrake'] == 0:
            key('b')
        if s['vind'] < 1.0:
            if stopped_at is None:
                stopped_at = t
                shot('17_stopped', wait=True)
            elif t > stopped_at + 20:
                break  # the controller's word after the landing
    if s['mouse_is_joy'] and elevator is not None:
        display.move(*stick_mouse(aileron or 0.0, elevator))
    if t - last_throttle_key > 0.1 and abs(throttle_target - s['thro'][0]) > 0.03:
        key('F2' if throttle_target > s['thro'][0] else 'F1', 3 if abs(throttle_target - s['thro'][0]) > 0.2 else 1)
        last_throttle_key = t
    if int(t) != last_row:
        last_row = int(t)
        log.write(f"{t:.1f},{phase},{s['h_ft']:.0f},{s['agl_ft']:.0f},{s['vind']:.1f},{s['vs_fpm']:.0f},"
                  f"{s['the180']:.1f},{s['phi180']:.1f},{s['psi']:.1f},{s['thro'][0]:.2f},{s['flap']},"
                  f"{s['nav.hdef'][0]:.2f},{s['nav.vdef'][1]:.2f},{s['nav.hdsel']},{s['ott.al_hold'] * 3.2808:.0f},"
                  f"{modes(s)}\n")
        log.flush()
    if t > 2400:
        shot('timeout', wait=True)
        sys.exit('no landing within 40 simulated minutes (phase %s)' % phase)
if touchdown:
    say('touchdown at %.0f s, %.0f ft/min, %.1f kt, localizer %.2f deg' % touchdown)
say('screenshots: ' + ' '.join(display.shots))
# File > Exit closes the sound device, which finishes the recording's WAV header.
choose(0, 3)
for _ in range(3):
    time.sleep(2.0)
    if not sim.running():
        break
    key('Return')  # the logbook, when asked for
