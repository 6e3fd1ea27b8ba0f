#!/usr/bin/env python3
"""After the circuit: Output > 3-D Flight-Path, the way a user opens it (Alt+F, Right to Output,
down to its fifth entry), and a screenshot of the recorded track from three camera positions:
where the replay starts, orbited a quarter turn with C, and then moved in with I and aside
with J. The replay freezes the flight, so the pictures are taken with the clock.

usage: replay.py WINDOW OUTDIR
"""
import sys
import time

from simlive import Display

WINDOW, OUTDIR = sys.argv[1:3]
display = Display(WINDOW, OUTDIR)
key = display.key
key('alt+f', pause=0.5)
key('Right', 3, pause=0.5)
key('Down', 5, pause=0.5)
display.shot('replay_0_menu', wait=True)
key('Return', pause=5)
display.shot('replay_1_start', wait=True)
for _ in range(50):
    key('C', pause=0.1)  # each press orbits a thirtieth of a radian or so
time.sleep(3)
display.shot('replay_2_orbited', wait=True)
for _ in range(25):
    key('I', pause=0.1)  # 100 m forwards a press
for _ in range(10):
    key('J', pause=0.1)  # 100 m to the left a press
time.sleep(3)
display.shot('replay_3_closer', wait=True)
print('replay screenshots:', ' '.join(display.shots))
