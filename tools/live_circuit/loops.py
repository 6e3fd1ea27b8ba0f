"""The live pilots' loops: elevator for a pitch attitude, pitch for a speed or a vertical speed,
aileron for a bank angle, bank for a heading, and the mouse offset that moves the stick. Their
integrals run on simulated seconds (dt from msc.elap_time)."""
import math

from simlive import lim, wrap

MOUSE_X0, MOUSE_Y0, MOUSE_FULL = 400, 127, 100  # neutral stick and full deflection, pixels


def stick_pixels(request, null_zone=0.01):
    """Mouse offset whose response curve (|x| - null zone)^1.5 gives the request."""
    if request == 0:
        return 0.0
    return MOUSE_FULL * math.copysign(abs(request) ** (2.0 / 3.0) + null_zone, request)


# Pilot loops: elevator for a pitch attitude, pitch for a speed or a vertical speed, aileron for
# a bank angle, bank for a heading.
sums = {'pitch': 0.0, 'bank': 0.0, 'speed': None, 'climb': None, 'path': 0.0}


def elevator_for_pitch(want, s, dt):
    """Gentle gains: the pilot sees each frame late and its mouse move lands a frame or two
    later still, which at a few frames a second is a good part of the short-period motion."""
    e = want - s['the180']
    if not s['onsurface']:
        sums['pitch'] = lim(sums['pitch'] + e * dt, -50, 50)
    return lim(0.03 * e + 0.01 * sums['pitch'] - 0.012 * s['Q'], -0.6, 0.6)


def pitch_for_speed(want, s, dt):
    e = s['vind'] - want
    if sums['speed'] is None:
        sums['speed'] = lim((s['the180'] - 4 - 0.6 * e) / 0.05, -300, 300)
    sums['speed'] = lim(sums['speed'] + e * dt, -300, 300)
    return lim(4 + 0.6 * e + 0.05 * sums['speed'], -10, 15)


def pitch_for_climb(want, s, dt):
    e = want - s['vs_fpm']
    if sums['climb'] is None:
        sums['climb'] = lim((s['the180'] - 0.015 * e) / 0.003, -15000, 15000)
    sums['climb'] = lim(sums['climb'] + e * dt, -15000, 15000)
    return lim(0.015 * e + 0.003 * sums['climb'], -10, 15)


def pitch_for_height(want_ft, height, s, dt):
    """Climbs or descends at 4 ft/min per ft of error, never nosing up so far that the speed
    falls below about 60 kt."""
    pitch = pitch_for_climb(lim(4 * (want_ft - height), -500, 500), s, dt)
    return min(pitch, 4 + (s['vind'] - 60))


def aileron_for_bank(want, s, dt):
    e = want - s['phi180']
    sums['bank'] = lim(sums['bank'] + e * dt, -20, 20)
    return lim(0.04 * e + 0.01 * sums['bank'] - 0.01 * s['P'], -1, 1)


def bank_for_heading(want, s, most=20):
    return lim(1.5 * wrap(want - s['psi']), -most, most)


def stick_mouse(aileron, elevator):
    """Window pixel of the mouse that puts the stick at these aileron and elevator requests."""
    return lim(MOUSE_X0 + stick_pixels(aileron), 0, 799), lim(MOUSE_Y0 + stick_pixels(elevator), 0, 579)
