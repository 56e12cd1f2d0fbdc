#!/usr/bin/python3
"""Start-up time to the first visible window, and peak memory, of a program
under the X server of the environment; the median of several runs."""

import statistics
import subprocess
import sys
import time

programme, titre, essais = sys.argv[1], sys.argv[2], int(sys.argv[3])
durees, memoires = [], []
for _ in range(essais):
    debut = time.monotonic()
    processus = subprocess.Popen([programme], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{titre}$"],
                   check=True, stdout=subprocess.DEVNULL)
    durees.append(time.monotonic() - debut)
    time.sleep(0.5)  # let it paint and settle before reading its peak
    with open(f"/proc/{processus.pid}/status") as etat:
        memoires.append(next(int(l.split()[1]) for l in etat if l.startswith("VmHWM")))
    processus.kill()
    processus.wait()
print(f"{statistics.median(durees) * 1000:.1f} {statistics.median(memoires) / 1024:.1f}")
