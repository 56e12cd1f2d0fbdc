#!/usr/bin/python3
"""Start-up of the program against the bare window, in interleaved runs under
the X server of the environment. For each run: the time from starting the
process to its first painted frame, which the program writes when
CLASSIFICATION_PREMIERE_IMAGE is set, the processor time it used until then,
and its peak memory.

Prints one line: for the bare window then the program, the median time (ms)
and memory (MiB); then the median of the paired time ratios and the ratio of
the median processor times. With --detail, every run on the standard error.
Each program is a command line ("classification --zoom 200"), so that the
program can be compared with itself at two settings as well."""

import os
import shlex
import statistics
import subprocess
import sys
import time

MARQUE = "premiere-image"


def lance(programme):
    """One run: milliseconds to the first frame, processor milliseconds until
    then, peak resident set in KiB."""
    environnement = dict(os.environ, CLASSIFICATION_PREMIERE_IMAGE="1")
    debut = time.monotonic_ns()
    processus = subprocess.Popen(shlex.split(programme), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                 env=environnement, text=True)
    try:
        for ligne in processus.stdout:
            if ligne.startswith(MARQUE):
                _, instant, processeur = ligne.split()
                duree = (int(instant) - debut) / 1e6
                break
        else:
            raise RuntimeError(f"{programme} ended without painting")
        time.sleep(0.3)  # let it settle before reading its peak
        with open(f"/proc/{processus.pid}/status") as etat:
            memoire = next(int(l.split()[1]) for l in etat if l.startswith("VmHWM"))
    finally:
        processus.kill()
        processus.wait()
    return duree, int(processeur) / 1e6, memoire


def main():
    arguments = [a for a in sys.argv[1:] if a != "--detail"]
    detail = "--detail" in sys.argv
    nue, programme, paires = arguments[0], arguments[1], int(arguments[2])
    mesures = {nue: [], programme: []}
    for i in range(paires):
        # Alternate which goes first, so that neither always follows the other.
        ordre = (nue, programme) if i % 2 == 0 else (programme, nue)
        for p in ordre:
            mesures[p].append(lance(p))
        if detail:
            (tn, cn, _), (tp, cp, _) = mesures[nue][-1], mesures[programme][-1]
            print(f"{i + 1:3d} bare {tn:6.1f} ms ({cn:5.1f} cpu)  program {tp:6.1f} ms ({cp:5.1f} cpu)",
                  file=sys.stderr)
    medianes = {}
    for p in (nue, programme):
        duree, processeur, memoire = (statistics.median(colonne) for colonne in zip(*mesures[p]))
        medianes[p] = processeur
        print(f"{duree:.1f} {memoire / 1024:.1f}", end=" ")
    rapports = [a[0] / b[0] for a, b in zip(mesures[programme], mesures[nue])]
    print(f"{statistics.median(rapports):.3f} {medianes[programme] / medianes[nue]:.3f}")


main()
