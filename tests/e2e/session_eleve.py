#!/usr/bin/python3
"""Drives the program as a pupil would, on the X server of the environment.

Real pointer moves, clicks and keys go through xdotool; the captions are read
back through the accessibility bus, as a screen reader reads them; colours
are read off screenshots. Prints one line per step and exits non-zero at the
first step that does not hold.
"""

import re
import subprocess
import sys
import time

import pyatspi

PROGRAMME, CAPTURES = sys.argv[1], sys.argv[2]
TITRE = "Classification périodique des éléments"
ECRAN = (1024, 768)
etapes = 0


def echoue(message):
    print(f"FAIL: {message}", flush=True)
    sys.exit(1)


def etape(message):
    global etapes
    etapes += 1
    print(f"ok {etapes} - {message}", flush=True)


def sortie(*commande):
    return subprocess.run(commande, check=True, capture_output=True, text=True).stdout


def texte(message):
    """A message, or a function that writes it once the outcome is known."""
    return message() if callable(message) else message


def sonde(condition, delai):
    """The condition's first true result within the delay, or its last false one."""
    fin = time.monotonic() + delai
    resultat = condition()
    while not resultat and time.monotonic() < fin:
        time.sleep(0.1)
        resultat = condition()
    return resultat


def attend(condition, message, delai=10.0):
    resultat = sonde(condition, delai)
    if not resultat:
        echoue(f"timed out: {texte(message)}")
    return resultat


def fenetres(titre):
    resultat = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(titre)}$"],
                              capture_output=True, text=True)
    return [int(identifiant) for identifiant in resultat.stdout.split()]


def fenetre(titre):
    return attend(lambda: (fenetres(titre) or [None])[0], f"window «{titre}»")


def geometrie(identifiant):
    """Client rectangle on the screen and the frame's extents (left, right, top, bottom)."""
    info = sortie("xwininfo", "-id", str(identifiant))
    valeur = lambda cle: int(re.search(rf"{cle}:\s+(-?\d+)", info).group(1))
    client = (valeur("Absolute upper-left X"), valeur("Absolute upper-left Y"), valeur("Width"), valeur("Height"))
    extents = re.search(r"= (\d+), (\d+), (\d+), (\d+)", sortie("xprop", "-id", str(identifiant), "_NET_FRAME_EXTENTS"))
    return client, tuple(int(v) for v in extents.groups()) if extents else (0, 0, 0, 0)


def exterieur(identifiant):
    (x, y, l, h), (gauche, droite, haut, bas) = geometrie(identifiant)
    return x - gauche, y - haut, l + gauche + droite, h + haut + bas


def active():
    """The focused window, or None while focus passes from one window to another."""
    resultat = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
    return int(resultat.stdout) if resultat.returncode == 0 and resultat.stdout.strip() else None


def autre_active():
    """The focused window when it is not the main window, else None."""
    fenetre_active = active()
    return fenetre_active if fenetre_active not in (None, principale) else None


def clique(x, y):
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
    time.sleep(0.15)
    subprocess.run(["xdotool", "click", "1"], check=True)
    time.sleep(0.3)


def survole(x, y):
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
    subprocess.run(["xdotool", "mousemove_relative", "--sync", "1", "1"], check=True)
    time.sleep(0.3)


def touches(*suite):
    for touche in suite:
        subprocess.run(["xdotool", "key", "--clearmodifiers", touche], check=True)
        time.sleep(0.15)


def tape(texte):
    subprocess.run(["xdotool", "type", "--delay", "120", texte], check=True)
    time.sleep(0.3)


def capture(nom):
    chemin = f"{CAPTURES}/{nom}.png"
    subprocess.run(["import", "-window", "root", chemin], check=True)
    return chemin


def couleur(image, x, y):
    texte = sortie("convert", image, "-format", f"%[pixel:p{{{x},{y}}}]", "info:")
    return tuple(int(v) for v in re.findall(r"\d+", texte)[:3])


def application():
    def cherche():
        bureau = pyatspi.Registry.getDesktop(0)
        for i in range(bureau.childCount):
            app = bureau.getChildAtIndex(i)
            if app is not None and app.name == "classification":
                return app
        return None
    return attend(cherche, "the program on the accessibility bus")


def descendants(noeud, profondeur=6):
    for i in range(noeud.childCount):
        enfant = noeud.getChildAtIndex(i)
        if enfant is None:
            continue
        yield enfant
        if profondeur > 0:
            yield from descendants(enfant, profondeur - 1)


def legendes_cle(app):
    """The four captions of the key box: number, mass, symbol, name."""
    for noeud in descendants(app):
        if noeud.getRoleName() == "frame" and noeud.childCount == 4:
            return [noeud.getChildAtIndex(i).name for i in range(4)]
    echoue("no key box on the accessibility bus")


def verifie(condition, message):
    if not condition:
        echoue(message)
    etape(message)


def verifie_bientot(condition, message, delai=5.0):
    """For what the program shows once it has handled an event: a loaded
    machine may take longer than the pauses between the steps."""
    verifie(sonde(condition, delai), texte(message))


# Start-up: a centred 801 x 542 window on a 1024 x 768 screen.
programme = subprocess.Popen([PROGRAMME])
principale = fenetre(TITRE)
verifie_bientot(lambda: geometrie(principale)[0][2:] == (801, 542),
                lambda: f"the main window's client area is 801 x 542 (got {geometrie(principale)[0][2:]})")
time.sleep(0.5)
(cx, cy, cl, ch), _ = geometrie(principale)
ox, oy, ol, oh = exterieur(principale)
verifie(oh > ch, f"the window manager frames the main window (frame {ol} x {oh}, client {cl} x {ch})")
verifie(abs(ox - (ECRAN[0] - ol) // 2) <= 1 and abs(oy - (ECRAN[1] - oh) // 2) <= 1,
        f"the main window is centred (frame at {ox}, {oy}, {ol} x {oh})")
app = application()
verifie(legendes_cle(app) == [" 1", "1", "H", "Hydrogène"], "the key box shows hydrogen at start")
capture("1-demarrage")


def ecran(x, y):
    """Screen point of a point of the main window's client area."""
    return cx + x, cy + y


# Hovering iron.
survole(*ecran(332, 256))
verifie_bientot(lambda: legendes_cle(app) == [" 26", "55,8", "Fe", "fer"],
                "hovering iron shows « 26», «55,8», «Fe», «fer»")

# The keyboard: the focus starts on hydrogen; Right goes to helium, and the
# screen reader is told which element has the focus.
def focalise():
    for noeud in descendants(app):
        try:
            if noeud.getState().contains(pyatspi.STATE_FOCUSED):
                return noeud.name
        except Exception:
            pass
    return None


attend(lambda: active() == principale, lambda: f"the main window to have the keyboard (window {active()} active)")
attend(lambda: focalise() == "Carte d'identité hydrogène", lambda: f"the focus on hydrogen at start (on «{focalise()}»)")
touches("Right")
attend(lambda: focalise() == "Carte d'identité hélium",
       lambda: f"the focus on helium (on «{focalise()}», window {active()} active, main window {principale})")
verifie(legendes_cle(app)[2:] == ["He", "hélium"], "Right from hydrogen focuses helium, named to the screen reader")

# The families mode.
clique(*ecran(224 + 36, 30))
attendues = {11: ((32, 184), (250, 210, 180)), 17: ((672, 184), (100, 250, 180)),
             18: ((712, 184), (100, 180, 250)), 26: ((312, 232), (255, 255, 255))}


def familles_a_l_ecran():
    """A screenshot once box 11 shows the alkali colour, else None."""
    (bx, by), rgb = attendues[11]
    image = capture("2-familles")
    return image if couleur(image, *ecran(bx + 38, by + 46)) == rgb else None


image = attend(familles_a_l_ecran, "the families mode on screen")
for z, ((bx, by), rgb) in attendues.items():
    vue = couleur(image, *ecran(bx + 38, by + 46))
    verifie(vue == rgb, f"in the families mode box {z} is {rgb} (got {vue})")
vue = couleur(image, *ecran(32 + 10, 456 + 8))
verifie(vue == (250, 210, 180), f"the legend shows the alkali swatch (got {vue})")

# A card: sodium, then a step to magnesium with the arrow, then closed.
survole(*ecran(52, 208))
clique(*ecran(52, 208))
carte = attend(autre_active, "the card window")
time.sleep(0.5)
verifie_bientot(lambda: geometrie(carte)[0][2:] == (730, 477),
                lambda: f"the card's client area is 730 x 477 (got {geometrie(carte)[0][2:]})")
(kx, ky, kl, kh), _ = geometrie(carte)
kox, koy, kol, _ = exterieur(carte)
verifie(abs(kox - (ECRAN[0] - kol) // 2) <= 1, f"the card is centred horizontally (frame left {kox})")
verifie(koy == oy + 69, f"the card stands 69 pixels below the main window's top (frame top {koy}, main {oy})")
titre = sortie("xprop", "-id", str(carte), "_NET_WM_NAME", "WM_NAME")
noms = re.findall(r'= "(.*)"', titre)
verifie(len(noms) == 2 and not any(n.strip() for n in noms), f"the card's title bar is empty ({noms})")
capture("3-carte-sodium")


def bulles_carte():
    bulles = set()
    for noeud in descendants(app, 8):
        try:
            if noeud.description:
                bulles.add(noeud.description)
        except Exception:
            pass
    return bulles


verifie({"lithium", "potassium", "magnésium"} <= bulles_carte(), "sodium's arrows lead to lithium, potassium and magnesium")
clique(kx + 648 + 16, ky + 56 + 16)
attend(lambda: "béryllium" in bulles_carte() and "aluminium" in bulles_carte(), "the card of magnesium")
etape("the right arrow steps to magnesium")
capture("4-carte-magnesium")
clique(kx + 696 + 10, ky + 8 + 10)
attend(lambda: active() == principale, "the card to close")
verifie(legendes_cle(app)[3] == "sodium", "after the card the key box keeps sodium")

# A screen reader presses sodium's box: the call answers at once, though the
# card it opens stays open; the card is named and its sheet read as text.
def noeud(condition, message, racine=None):
    def cherche():
        for n in descendants(racine or app, 8):
            try:
                if condition(n):
                    return n
            except Exception:
                pass
        return None
    return attend(cherche, message)


sodium = noeud(lambda n: n.name == "Carte d'identité sodium" and n.getRoleName() == "push button", "sodium's box")
debut = time.monotonic()
sodium.queryAction().doAction(0)
duree = time.monotonic() - debut
verifie(duree < 1.0, f"pressing a box through the accessibility bus answers at once ({duree:.2f} s)")
attend(autre_active, "the card opened by the screen reader")
fiche_lue = noeud(lambda n: n.name == "Carte d'identité du sodium", "the card named «Carte d'identité du sodium»")
etape("the card is named «Carte d'identité du sodium»")
feuille = noeud(lambda n: n.queryText().getText(0, -1).startswith("Numéro atomique : Z = 11\n"), "the sheet's text",
                fiche_lue)
texte = feuille.queryText().getText(0, -1)
verifie(all(ligne in texte for ligne in ("Symbole : Na", "Nom : sodium", "Isotopes naturels : A = 23 : 100 %",
                                         "Structure électronique : K 2, L 8, M 1", "Découverte : 1807")),
        "a screen reader reads the sheet in order")
fermer = noeud(lambda n: n.name == "Fermer" and n.getRoleName() == "push button", "the card's «Fermer» button",
               fiche_lue)
fermer.queryAction().doAction(0)
attend(lambda: active() == principale, "the card to close through its «Fermer» button")
etape("the card's «Fermer» button presses through the accessibility bus")

# The melting-temperature graph from the menu.
clique(*ecran(472 + 32, 20))
touches("Down", "Down", "Down", "Return")
graphe = fenetre("Température de fusion en fonction du numéro atomique (Z)")
etape("the menu opens the melting-temperature graph")
capture("5-graphe")
touches("alt+F4")
attend(lambda: not fenetres("Température de fusion en fonction du numéro atomique (Z)"), "the graph to close")
etape("the graph closes")

# Search by name.
clique(*ecran(32, 20))
fenetre("Recherche à partir du nom")
etape("«&Liste» opens the search window")
tape("fer")
touches("Return")
attend(lambda: not fenetres("Recherche à partir du nom") and autre_active(), "the card of the chosen name")
verifie(legendes_cle(app)[2:] == ["Fe", "fer"], "choosing «fer» shows iron in the key box and opens its card")
capture("6-carte-fer")
touches("Escape")
carte_fer = autre_active()
if carte_fer:
    (kx, ky, _, _), _ = geometrie(carte_fer)
    clique(kx + 696 + 10, ky + 8 + 10)
attend(lambda: active() == principale, "the card to close")

# The Mendeleev page: a link on the accessibility bus, followed from the keyboard.
lien = noeud(lambda n: n.name == "Mendeleïev" and n.getRoleName() == "link", "the «Mendeleïev» link")
verifie(lien.queryAction().nActions >= 1, "«Mendeleïev» is a link with a press action")
lien.queryComponent().grabFocus()
attend(lambda: lien.getState().contains(pyatspi.STATE_FOCUSED), "the focus on the link")
touches("Return")
fenetre("Dmitri Ivanovitch MENDELEÏEV")
etape("Enter on the focused «Mendeleïev» opens the page")
capture("7-mendeleiev")
touches("Escape")
attend(lambda: not fenetres("Dmitri Ivanovitch MENDELEÏEV"), "Escape to close the Mendeleev page")
etape("Escape closes the Mendeleev page")

# Started again while it runs, behind another program's window: the open
# window comes back to the front, and the new copy ends at once.
autre = subprocess.Popen(["xmessage", "-name", "autre", "-geometry", "1000x740+0+0", "Un autre programme"])
attend(autre_active, "another program's window in front")
try:
    seconde = subprocess.run([PROGRAMME], timeout=20)
except subprocess.TimeoutExpired:
    echoue("a second start did not end")
verifie(seconde.returncode == 0, f"a second start ends with status 0 (got {seconde.returncode})")
attend(lambda: active() == principale, "the open window to come to the front")
autre.kill()
verifie(fenetres(TITRE) == [principale], "one main window only")

# Closing: asked, cancelled, asked again, confirmed.
clique(*ecran(736 + 32, 20))
fenetre("Fermer")
etape("«&Fermer» asks first")
touches("Escape")
attend(lambda: not fenetres("Fermer"), "the question to go")
time.sleep(0.5)
verifie(programme.poll() is None, "Cancel keeps the program running")
clique(*ecran(736 + 32, 20))
fenetre("Fermer")
touches("Return")
try:
    code = programme.wait(timeout=10)
except subprocess.TimeoutExpired:
    programme.kill()
    echoue("the program did not end after OK")
verifie(code == 0, f"OK ends the program with status 0 (got {code})")
print(f"{etapes} passed, 0 failed", flush=True)
