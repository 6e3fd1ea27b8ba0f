#!/usr/bin/env python3
"""Flies one left-hand circuit in the running simulator the way a user does: the stick through
the mouse (mouse flying on), throttle, flaps and brakes through the keys. From lift-off to 700 ft
the mouse stays centred left-right, as a newcomer holds it, and the largest bank is reported.
The pilot answers the first-run boxes, switches mouse flying on, reads the flight state from the
process memory (symbols from nm, field offsets from state_offsets) once per simulated frame, with
its gains per simulated second so that a slow frame rate does not upset its loops, and takes a
screenshot of the X display at each phase.

usage: pilot.py PID WINDOW BINARY OFFSETS_FILE OUTDIR
"""
import math
import os
import sys

from loops import aileron_for_bank, bank_for_heading, elevator_for_pitch, pitch_for_climb, pitch_for_height, \
    pitch_for_speed, stick_mouse, sums
from simlive import Display, Sim, lim, mouse_flying_on, through_first_run, wrap

PID, WINDOW, BINARY, OFFSETS, OUTDIR = sys.argv[1:6]
PATTERN_FT = 1000.0            # circuit height above the field


sim = Sim(int(PID), BINARY, OFFSETS)
display = Display(WINDOW, OUTDIR)
key, shot = display.key, display.shot
print('first-run boxes answered:', through_first_run(sim, display), flush=True)
shot('0_on_the_runway', wait=True)
mouse_flying_on(sim, display)
s0 = sim.read()
lat0, lon0, runway = s0['lat'], s0['lon'], s0['psi']
field_ft = s0['h_ft'] - s0['agl_ft']
sr, cr = math.sin(math.radians(runway)), math.cos(math.radians(runway))


def position(s):
    """Metres along the runway from the start point and to the right of its centreline."""
    x = (s['lon'] - lon0) * math.cos(math.radians(lat0)) * 111320.0
    y = (s['lat'] - lat0) * 110540.0
    return x * sr + y * cr, x * cr - y * sr


log = open(os.path.join(OUTDIR, 'circuit.csv'), 'w')
log.write('t,phase,along_m,right_m,h_ft,agl_ft,ias_kt,vs_fpm,pitch,roll,hdg,throttle,flaps,on_ground\n')
phase = 'takeoff'
throttle_target, last_throttle_key, flaps_set, last_flap_key = 1.0, 0.0, 0, 0.0
braked, touchdown, taken = False, None, set()
hands_off_bank = 0.0  # deg, the largest bank of the climb flown with the mouse centred in roll
key('b')  # parking brake off
# One pass of the pilot per simulated frame; t, dt and every timer are simulated seconds.
t0 = last = s0['elap_time']
last_row, last_along, last_speed = -1, 0.0, 0.0
while True:
    s = sim.next_frame(last)
    if s is None:
        shot('stood_still', wait=True)
        sys.exit('the simulation ended or stood still (an alert?) in phase ' + phase)
    now = s['elap_time']
    dt, last = lim(now - last, 0.001, 0.5), now
    t = now - t0
    along, right = position(s)
    if abs(along - last_along) > 100 or (last_speed > 30 and s['vind'] < 5):
        shot('flight_restarted', wait=True)
        sys.exit(f'the flight restarted (a crash?) at {t:.0f} s in phase {phase}')
    last_along, last_speed = along, s['vind']
    if s['onsurface'] and phase not in ('takeoff', 'flare', 'rollout'):
        shot('struck_the_ground', wait=True)
        sys.exit(f'struck the ground at {t:.0f} s in phase {phase}')
    height = s['h_ft'] - field_ft
    bank, elevator, aileron = 0.0, 0.0, None

    def once(name, condition):
        if condition and name not in taken:
            taken.add(name)
            shot(name)

    if phase == 'takeoff':
        # Full power, straight down the centreline, rotate at 55 kt.
        throttle_target = 1.0
        heading = runway - lim(0.05 * right, -10, 10)
        if s['vind'] >= 55:
            elevator = elevator_for_pitch(9.0, s, dt)
        if s['onsurface']:
            aileron = lim(0.02 * wrap(heading - s['psi']), -0.3, 0.3)  # nose-wheel steering
        else:
            aileron = 0.0  # as a newcomer: the mouse centred left-right from lift-off
            hands_off_bank = max(hands_off_bank, abs(s['phi180']))
        once('1_takeoff_roll', s['vind'] > 40)
        if not s['onsurface'] and height > 50:
            phase = 'climb'
            shot('2_liftoff')
    elif phase == 'climb':
        elevator = elevator_for_pitch(pitch_for_speed(75, s, dt), s, dt)
        aileron = 0.0  # the full-power climb flown with the mouse centred in roll
        hands_off_bank = max(hands_off_bank, abs(s['phi180']))
        once('3_climb', height > 400)
        if height > 700:
            phase = 'crosswind'
    elif phase == 'crosswind':
        if height < PATTERN_FT - 50:
            elevator = elevator_for_pitch(pitch_for_speed(75, s, dt), s, dt)
        else:
            throttle_target = 0.45
            elevator = elevator_for_pitch(pitch_for_height(PATTERN_FT, height, s, dt), s, dt)
        bank = bank_for_heading(runway - 90, s)
        once('4_crosswind_turn', abs(s['phi180']) > 15)
        if right < -1100:
            phase = 'downwind'
    elif phase in ('downwind', 'slowing'):
        # Level at circuit height; abeam the field power comes back and the flaps go out.
        throttle_target = 0.45 if phase == 'downwind' else 0.1
        elevator = elevator_for_pitch(pitch_for_height(PATTERN_FT, height, s, dt), s, dt)
        bank = bank_for_heading(runway + 180 + lim(0.05 * (right + 1300), -30, 30), s)
        once('5_downwind', abs(wrap(runway + 180 - s['psi'])) < 5 and along < 1000)
        if phase == 'downwind' and along < -500:
            phase = 'slowing'
        if phase == 'slowing' and flaps_set < 2 and s['vind'] < 82 and now - last_flap_key > 1.5:
            key('2')
            flaps_set, last_flap_key = flaps_set + 1, now
        if along < -1900:
            phase = 'base'
            sums['speed'] = None
    elif phase in ('base', 'final'):
        # 68 kt by pitch, a 3-degree path to a point 300 m down the runway by power.
        dist = 300.0 - along + (abs(right) if phase == 'base' else 0.0)
        path_ft = max(0.0, dist * math.tan(math.radians(3.0))) * 3.2808
        elevator = elevator_for_pitch(pitch_for_speed(68, s, dt), s, dt)
        sums['path'] = lim(sums['path'] + (path_ft - height) * dt, -400, 400)
        throttle_target = lim(0.25 + 0.004 * (path_ft - height) + 0.0005 * sums['path'], 0.0, 0.8)
        if phase == 'base':
            bank = bank_for_heading(runway + 90, s)
            once('6_base', abs(wrap(runway + 90 - s['psi'])) < 5)
            if right > -550:
                phase = 'final'
        else:
            bank = bank_for_heading(runway - lim(0.06 * right, -45, 45), s)
            once('7_final', abs(wrap(runway - s['psi'])) < 8 and height < 700)
            once('8_short_final', height < 150)
            if s['agl_ft'] < 20:
                phase = 'flare'
                sums['climb'] = None  # the climb loop starts again from the present pitch, not the downwind's
    elif phase == 'flare':
        throttle_target = 0.0
        elevator = elevator_for_pitch(pitch_for_climb(-120 - 4 * s['agl_ft'], s, dt), s, dt)
        bank = bank_for_heading(runway - lim(0.06 * right, -10, 10), s, 5)
        if s['onsurface']:
            phase = 'rollout'
            touchdown = (t, along, right, s['vs_fpm'], s['vind'], s['the180'])
            shot('9_touchdown')
    else:  # rollout: idle, stick neutral, brakes below 40 kt
        throttle_target = 0.0
        if s['vind'] < 40 and not braked:
            key('b')
            braked = True
        aileron = lim(0.02 * wrap(runway - lim(0.05 * right, -10, 10) - s['psi']), -0.3, 0.3)
        if s['vind'] < 1.0:
            shot('10_stopped')
            break
    if aileron is None:
        aileron = aileron_for_bank(bank, s, dt)
    if now - last_throttle_key > 0.1 and abs(throttle_target - s['thro'][0]) > 0.03:
        # Each press moves the lever two pixels; three at a time for large changes.
        key('F2' if throttle_target > s['thro'][0] else 'F1', 3 if abs(throttle_target - s['thro'][0]) > 0.2 else 1)
        last_throttle_key = now
    display.move(*stick_mouse(aileron, elevator))
    if int(t * 2) != last_row:
        last_row = int(t * 2)
        log.write(f"{t:.1f},{phase},{along:.0f},{right:.0f},{s['h_ft']:.0f},{s['agl_ft']:.0f},{s['vind']:.1f},"
                  f"{s['vs_fpm']:.0f},{s['the180']:.1f},{s['phi180']:.1f},{s['psi']:.1f},{s['thro'][0]:.2f},"
                  f"{s['flap']},{s['onsurface']}\n")
        log.flush()
    if t > 900:
        sys.exit('no landing within 15 simulated minutes')
print('touchdown: t %.0f s, %.0f m past the start point, %.1f m right of the centreline, %.0f ft/min, %.1f kt, pitch %.1f'
      % touchdown)
print('largest bank from lift-off to 700 ft with the mouse centred in roll: %.1f deg' % hands_off_bank)
print('screenshots:', ' '.join(display.shots))
