#!/usr/bin/env python3
"""Matches the game's main thread's processor samples, and the time it spends
asleep, to its handled events and to the pieces of work the window makes
ready ahead.

Reads `perf script -F tid,pid,time,event,trace --show-switch-events` from
standard input, as bench/event_perf.sh records it: task-clock samples, the
probes on the driver's event clock (start, refreshed with the event's name,
painted; piece with the piece's name, pieced) and on QDialog::exec (box,
boxed), and the thread's switches off the processor (sched_switch, whose
prev_state tells a sleep, S or D, from a preemption, R), its wakings
(sched_waking, recorded where the waker is a thread of the recorded programs:
the game's own, the X server's) and its switches back on (PERF_RECORD_SWITCH
IN). A sleep lasts to its waking, or where none was recorded, to the switch
back on, which adds the wait for a free processor, the machine's load. A wait
uses no processor, so the samples cannot see it: the main thread waiting for
another thread (a picture still being drawn, a paint split over Qt's pool),
for the X server or for the disk.
perf prints each record's process and thread as "pid/tid" whatever the order
of the fields asked for; only the records of the main thread, whose thread
id is the process id, count: Qt's X reader, the sound loaders and D-Bus run
on threads of their own. Arguments: the game's process id, the sample
period in nanoseconds, and the handled events and pieces of work ahead the
driver's clock counted over the run: a recording whose probes saw fewer (or
more) did not see the run the driver played, and its figures would be told
as the run's, so it fails.
"""
import re
import sys

if len(sys.argv) != 5:
    sys.exit('usage: event_perf.py PID PERIOD_NS HANDLED_EVENTS PIECES_AHEAD < perf script output')
pid = sys.argv[1]
period_ms = int(sys.argv[2]) / 1e6
driver_events, driver_pieces = int(sys.argv[3]), int(sys.argv[4])
line_re = re.compile(r'^\s*(\d+)/(\d+)\s+([\d.]+):\s+(?:\d+\s+)?(\S+):(?:\s+(.*))?$')
switch_in_re = re.compile(r'^\s*(\d+)/(\d+)\s+([\d.]+):\s+PERF_RECORD_SWITCH IN\b')
waking_re = re.compile(r'^\s*\d+/\d+\s+([\d.]+):\s+sched:sched_waking:.* pid=(\d+) ')
state_re = re.compile(r'prev_state=(\S+)')
name_re = re.compile(r'(?:name|what)="(.*)"')

depth = 0   # event clock calls under way (the paint flush may nest some)
boxes = 0   # modal boxes open: their wait is no work of the event
events = []  # [name, samples to the end of the refresh, samples with paint, refreshed, ms asleep]
current = None
thread_samples = 0
in_events = 0
unmatched = 0  # ends without a start: a probe's record went missing
pieces = []  # [name, samples, ms asleep] of each piece of work ahead
piece = None
asleep_since = None  # when the main thread went to sleep, while it sleeps


def woken(time):
    """The main thread's sleep ends: it belongs to what the thread was inside,
    which it cannot have left meanwhile."""
    global asleep_since
    if asleep_since is None:
        return
    slept = (float(time) - asleep_since) * 1000
    if current is not None and boxes == 0:
        current[4] += slept
    if piece is not None:
        piece[2] += slept
    asleep_since = None


for line in sys.stdin:
    m = waking_re.match(line)
    if m:  # whoever the waker, of whatever program
        if m.group(2) == pid:
            woken(m.group(1))
        continue
    m = switch_in_re.match(line)
    if m:
        process, tid, time = m.groups()
        if process == pid and tid == pid:
            woken(time)
        continue
    m = line_re.match(line)
    if not m:
        continue
    process, tid, time, event, rest = m.groups()
    if process != pid or tid != pid:
        continue  # the game's main thread only
    if event == 'sched:sched_switch':
        state = state_re.search(rest or '')
        # S: waits for something to happen, D: for the disk or the like;
        # R (still runnable) is a preemption, the machine's load, not the game's wait.
        asleep = state is not None and state.group(1)[0] in 'SD'
        asleep_since = float(time) if asleep else None
        continue
    if event == 'task-clock':
        thread_samples += 1
        if piece is not None:
            piece[1] += 1
        if current is not None and boxes == 0:
            current[2] += 1
            in_events += 1
            if not current[3]:
                current[1] += 1
        continue
    kind = event.split(':')[-1]
    if kind == 'start':
        depth += 1
        if depth == 1:
            current = ['?', 0, 0, False, 0.0]
    elif kind == 'refreshed':
        if depth == 1 and current is not None:
            n = name_re.search(rest)
            current[0] = n.group(1) if n else '?'
            current[3] = True
    elif kind.startswith('painted'):
        if depth == 0:
            unmatched += 1
        depth = max(0, depth - 1)
        if depth == 0 and current is not None:
            events.append(current)
            current = None
    elif kind == 'piece':
        if piece is not None:
            unmatched += 1
        n = name_re.search(rest or '')
        piece = [n.group(1) if n else '?', 0, 0.0]
    elif kind == 'pieced':
        if piece is None:
            unmatched += 1
        else:
            pieces.append(piece)
            piece = None
    elif kind == 'box':
        boxes += 1
    elif kind.startswith('boxed'):
        boxes = max(0, boxes - 1)

if unmatched or depth or piece is not None:
    sys.exit(f'the probes do not pair: {unmatched} ends without a start, {depth} starts without an end; '
             'the figures would be wrong')
# Probes that stop firing part way (or a recording cut short) leave every
# start paired with its end, and the figures would look whole: only the
# driver's own count tells.
if (len(events), len(pieces)) != (driver_events, driver_pieces):
    sys.exit(f'the recording saw {len(events)} of the {driver_events} handled events and {len(pieces)} of the '
             f'{driver_pieces} pieces of work ahead that the driver counted: its probes did not see the whole run, '
             'and its figures would be those of a part of it')


def show(title, col):
    print(title)
    ranked = sorted(range(len(events)), key=lambda i: -events[i][col])[:5]
    for i in ranked:
        print(f'  {events[i][col] * period_ms:7.2f} ms  {events[i][0]} (event {i + 1})')


over = lambda col: sum(1 for e in events if e[col] * period_ms >= 16.0)
print(f'perf samples: {len(events)} handled events, {over(1)} with 16 ms or more of work in the handler and '
      f'refresh, {over(2)} with the layout and paint after it; the events hold '
      f'{in_events * period_ms / 1000:.1f} s of the main thread\'s {thread_samples * period_ms / 1000:.1f} s')
show('slowest by samples, handler and refresh:', 1)
show('slowest by samples, with the layout and paint after it:', 2)
asleep = [e[4] for e in events]
print(f'main thread asleep (off the processor, not preempted) inside the events, to the end of their paint: '
      f'{sum(1 for t in asleep if t >= 16.0)} with 16 ms or more, {sum(asleep) / 1000:.2f} s in all; the longest:')
for i in sorted(range(len(events)), key=lambda i: -asleep[i])[:5]:
    print(f'  {asleep[i]:7.2f} ms  {events[i][0]} (event {i + 1})')
piece_ms = [p[1] * period_ms for p in pieces]
long_pieces = sum(1 for t in piece_ms if t >= 4.0)
print(f'pieces of work ahead: {len(pieces)}, {long_pieces} with 4 ms or more of work, '
      f'{sum(piece_ms) / 1000:.2f} s in all; slowest by samples (every one of 4 ms or more, five at least):')
for i in sorted(range(len(pieces)), key=lambda i: -piece_ms[i])[:max(5, long_pieces)]:
    print(f'  {piece_ms[i]:7.2f} ms  {pieces[i][0]} (piece {i + 1})')
piece_asleep = [p[2] for p in pieces]
long_sleeps = sum(1 for t in piece_asleep if t >= 4.0)
print(f'main thread asleep inside the pieces of work ahead: {long_sleeps} with 4 ms or more, '
      f'{sum(piece_asleep) / 1000:.2f} s in all; the longest (every one of 4 ms or more, five at least):')
for i in sorted(range(len(pieces)), key=lambda i: -piece_asleep[i])[:max(5, long_sleeps)]:
    print(f'  {piece_asleep[i]:7.2f} ms  {pieces[i][0]} (piece {i + 1})')
