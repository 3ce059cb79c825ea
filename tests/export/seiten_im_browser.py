#!/usr/bin/env python3
"""Opens every page of an exported site in headless Chromium, driven over its DevTools pipe.

    seiten_im_browser.py [--suche BEGRIFF ZIEL] [--faltung DATEI] ORDNER DOMORDNER BILDORDNER
                         [SEITE ...]

Each .html file below ORDNER is read as XML and loaded at the size of a phone (390x844) and of a
desktop (1280x900). A page fails when it is not well-formed XML, a load fails, the console or a
script reports an error, a link leads outside ORDNER or to a missing file, the page or any box
on it reaches beyond the screen's width (wide tables have to scroll in their box instead), a key
column of its tables (KERNSPALTEN) is hidden or not inside the screen, a table that fits keeps
its header from sticking, a chart's text is smaller than 11 pixels on the screen or a text or
mark of it lies outside its picture, or the navigation still shows when printing. The DOM as the browser
holds it goes to DOMORDNER under the page's path. Each SEITE (a path below ORDNER) is
photographed into BILDORDNER at both sizes, light and dark, and its background has to change
with the colour scheme. With --suche, BEGRIFF typed into the search field of index.html at both
sizes has to show a hit (photographed into BILDORDNER) that links ZIEL (a path below ORDNER) and say how many it found, the
arrow key has to lead to the hits and the list of suche.html has to keep that link when opened
with the term; nothing may then reach beyond the screen. With --faltung, DATEI holds a JSON pair
of a text and its search form, which the script's folding has to give. Problems go to standard error, one a line; the exit status is 1 when
there was any.

Chromium is found on PATH or in the environment variable CHROMIUM.
"""

import base64
import fcntl
import json
import os
import pathlib
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse
import xml.etree.ElementTree

GROESSEN = ((390, 844), (1280, 900))  # a phone, a desktop
WARTEZEIT = 60  # seconds for any answer of the browser

# The columns a phone has to show, per page kind and table in order: of the team tables Rang,
# Mannschaft, Punkte and Schnitt, of the individual rankings Rang, Name, Verein and Schnitt, of
# the encounters home, guest and the result; None for every column of every table, as the cards
# of the overviews have them. A team page has those of its tables it has: each table the first
# list ("auswahl") all of whose columns its header names.
MANNSCHAFTEN = ["Rang", "Mannschaft", "Punkte", "Schnitt"]
KERNSPALTEN = [
    (r"(d\d+/)?index\.html", None),
    (r"d\d+/tabelle(-dg\d+)?\.html", [MANNSCHAFTEN]),
    (r"d\d+/begegnungen-dg\d+\.html", [["Heimmannschaft", "Gastmannschaft", "Ringe"]]),
    (r"d\d+/ringschnitte\.html", [["Rang", "Mannschaft", "Ringschnitt"]]),
    (r"d\d+/einzel(-klasse-\d+)?\.html", [["Rang", "Name", "Verein", "Schnitt"]]),
    (r"d\d+/(einbetten-)?klasse-\d+\.html", [MANNSCHAFTEN, ["Heim", "Gast", "Ringe"]]),
    (r"d\d+/mannschaft-\d+-\d+\.html",
     {"auswahl": [["DG", "Rang", "Punkte", "Schnitt"], ["Dg Nr.", "Heim", "Gast", "Ringe"],
                  ["DG", "Name", "Ringe"], ["Rang", "Name", "Schnitt", "Erg"]]}),
]

SEITENDATEN = """(() => ({
    dom: document.documentElement.outerHTML,
    verweise: Array.from(document.links, a => a.href),
    breite: document.documentElement.scrollWidth,
    fenster: document.documentElement.clientWidth,
}))()"""
# Boxes beyond the screen's width, outside the boxes that scroll sideways themselves; per table
# the boxes of the columns named, and whether the table's header is sticky and no scrolling box
# higher than the screen holds it back.
BOXEN = """((kernspalten) => {
    const breite = document.documentElement.clientWidth;
    const fehler = [];
    const ausserhalb = r => r.left < -0.5 || r.right > breite + 0.5;
    const scrollt = e => e.scrollWidth > e.clientWidth &&
        ["auto", "scroll"].includes(getComputedStyle(e).overflowX);
    const beschreiben = e => e.tagName.toLowerCase() +
        (e.className ? "." + e.className : "") + " " + JSON.stringify(e.textContent.slice(0, 40));
    const pruefen = e => {
        const r = e.getBoundingClientRect();
        if ((r.width > 0 || r.height > 0) && ausserhalb(r))
            fehler.push(`ragt hinaus (${Math.round(r.left)}..${Math.round(r.right)} bei ` +
                        `${breite}): ${beschreiben(e)}`);
        if (!scrollt(e))
            Array.from(e.children).forEach(pruefen);
    };
    pruefen(document.body);
    const tabellen = Array.from(document.querySelectorAll("main table"));
    const koepfeVon = t => Array.from(t.tHead.rows[0].cells, c => c.textContent.trim());
    const listen = kernspalten === null ? tabellen.map(koepfeVon)
        : Array.isArray(kernspalten) ? kernspalten : tabellen.map(tabelle =>
            kernspalten.auswahl.find(s => s.every(spalte => koepfeVon(tabelle).includes(spalte))) || null);
    listen.forEach((spalten, t) => {
        const tabelle = tabellen[t];
        if (!tabelle)
            return fehler.push(`keine Tabelle ${t + 1}`);
        if (!spalten)
            return fehler.push(`Tabelle ${t + 1} ohne bekannte Kernspalten`);
        const koepfe = koepfeVon(tabelle);
        for (const spalte of spalten) {
            const i = koepfe.indexOf(spalte);
            if (i < 0) {
                fehler.push(`Tabelle ${t + 1} hat keine Spalte ${spalte}`);
                continue;
            }
            for (const zeile of tabelle.rows) {
                const r = zeile.cells[i].getBoundingClientRect();
                if (r.width === 0 || ausserhalb(r)) {
                    fehler.push(`Spalte ${spalte} der Tabelle ${t + 1} nicht im Bild ` +
                                `(${Math.round(r.left)}..${Math.round(r.right)} bei ${breite})`);
                    break;
                }
            }
        }
        const kopf = tabelle.tHead.rows[0].cells[0];
        if (getComputedStyle(kopf).position !== "sticky")
            fehler.push(`der Kopf der Tabelle ${t + 1} bleibt nicht stehen`);
        // A box that scrolls is fine where it fits the screen: the header sticks to its top.
        for (let e = tabelle.parentElement; e && e !== document.body; e = e.parentElement)
            if (!["visible", "clip"].includes(getComputedStyle(e).overflowY) &&
                e.clientHeight > window.innerHeight)
                fehler.push(`der Kopf der Tabelle ${t + 1} bleibt in ${beschreiben(e)} hängen`);
    });
    return fehler;
})"""
# Every chart's texts at least 11 pixels high on the screen, and its texts and marks inside its
# picture (lines and marks with half their stroke).
DIAGRAMME = """(() => {
    const fehler = [];
    document.querySelectorAll(".diagramm svg").forEach((svg, n) => {
        const bild = svg.getBoundingClientRect();
        const beschreiben = e => `Diagramm ${n + 1}, ${e.tagName} ` +
            JSON.stringify(e.textContent.slice(0, 40) || (e.getAttribute("d") || "").slice(0, 40));
        for (const e of svg.querySelectorAll("text, circle, path")) {
            const m = e.getScreenCTM();
            const skala = Math.hypot(m.a, m.b);
            const stil = getComputedStyle(e);
            if (e.tagName === "text" && parseFloat(stil.fontSize) * skala < 10.95)
                fehler.push(`${beschreiben(e)}: Schrift ` +
                            `${(parseFloat(stil.fontSize) * skala).toFixed(1)} Pixel`);
            const rand = e.tagName === "text" ? 0 : parseFloat(stil.strokeWidth) * skala / 2;
            const r = e.getBoundingClientRect();
            if (r.left - rand < bild.left - 0.5 || r.right + rand > bild.right + 0.5 ||
                r.top - rand < bild.top - 0.5 || r.bottom + rand > bild.bottom + 0.5)
                fehler.push(`${beschreiben(e)} ragt aus dem Bild (${Math.round(r.left)}..` +
                            `${Math.round(r.right)} bei ${Math.round(bild.left)}..` +
                            `${Math.round(bild.right)})`);
        }
    });
    return fehler;
})()"""
# After typing: the links shown under the field, its count, where the focus is, and whether a
# box reaches beyond the screen.
SUCHTREFFER = """new Promise(fertig => requestAnimationFrame(() => fertig({
    treffer: Array.from(document.querySelectorAll("#suchtreffer a"))
        .filter(a => a.offsetParent !== null).map(a => a.href),
    zahl: document.getElementById("suchzahl").textContent,
    fokus: document.activeElement.href || document.activeElement.id,
    breite: document.documentElement.scrollWidth > document.documentElement.clientWidth,
})))"""
LISTENTREFFER = """({
    treffer: Array.from(document.querySelectorAll("#alle a"))
        .filter(a => a.offsetParent !== null).map(a => a.href),
    zahl: document.getElementById("suchzahl").textContent,
    feld: document.getElementById("suchfeld").value,
})"""
HINTERGRUND = "getComputedStyle(document.body).backgroundColor"
# Pages to embed have no navigation to hide.
NAVIGATION = ("(n => n ? getComputedStyle(n).display : 'none')"
              "(document.querySelector('nav'))")


class Browser:
    def __init__(self, profil):
        programm = os.environ.get("CHROMIUM") or shutil.which("chromium")
        if not programm:
            raise SystemExit("chromium ist nicht installiert")
        befehle_lesen, self._befehle = os.pipe()
        self._antworten, antworten_schreiben = os.pipe()

        def pipes_an_3_und_4():
            # Chromium reads commands from descriptor 3 and answers on 4.
            lesen = fcntl.fcntl(befehle_lesen, fcntl.F_DUPFD, 10)
            schreiben = fcntl.fcntl(antworten_schreiben, fcntl.F_DUPFD, 10)
            os.dup2(lesen, 3)
            os.dup2(schreiben, 4)

        argumente = [programm, "--headless=new", "--remote-debugging-pipe", "--disable-gpu",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--disable-quic",
                     "--user-data-dir=" + profil, "about:blank"]
        if os.geteuid() == 0:
            argumente.insert(1, "--no-sandbox")  # Chromium does not start as root otherwise
        self._prozess = subprocess.Popen(argumente, preexec_fn=pipes_an_3_und_4, pass_fds=(3, 4),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(befehle_lesen)
        os.close(antworten_schreiben)
        self._puffer = b""
        self._nummer = 0
        self.ereignisse = []
        self._sitzung = None

    def schliessen(self):
        try:
            self.befehl("Browser.close", sitzung=False)
        except (OSError, RuntimeError):
            pass
        try:
            self._prozess.wait(10)
        except subprocess.TimeoutExpired:
            self._prozess.kill()

    def _nachricht(self):
        while b"\0" not in self._puffer:
            bereit, _, _ = select.select([self._antworten], [], [], WARTEZEIT)
            if not bereit:
                raise RuntimeError("der Browser antwortet nicht")
            stueck = os.read(self._antworten, 1 << 20)
            if not stueck:
                raise RuntimeError("der Browser hat sich beendet")
            self._puffer += stueck
        nachricht, self._puffer = self._puffer.split(b"\0", 1)
        return json.loads(nachricht)

    def befehl(self, methode, sitzung=True, **parameter):
        self._nummer += 1
        anfrage = {"id": self._nummer, "method": methode, "params": parameter}
        if sitzung:
            anfrage["sessionId"] = self._sitzung
        os.write(self._befehle, json.dumps(anfrage).encode() + b"\0")
        while True:
            nachricht = self._nachricht()
            if nachricht.get("id") == self._nummer:
                if "error" in nachricht:
                    raise RuntimeError(f"{methode}: {nachricht['error']}")
                return nachricht["result"]
            self.ereignisse.append(nachricht)

    def warten_auf(self, methode):
        while True:
            if any(e.get("method") == methode for e in self.ereignisse):
                return
            self.ereignisse.append(self._nachricht())

    def seite_oeffnen(self):
        ziel = self.befehl("Target.createTarget", sitzung=False, url="about:blank")
        self._sitzung = self.befehl("Target.attachToTarget", sitzung=False,
                                    targetId=ziel["targetId"], flatten=True)["sessionId"]
        for bereich in ("Page", "Runtime", "Log", "Network"):
            self.befehl(bereich + ".enable")

    def groesse(self, breite, hoehe):
        self.befehl("Emulation.setDeviceMetricsOverride", width=breite, height=hoehe,
                    deviceScaleFactor=1, mobile=breite < 600)

    def laden(self, url):
        self.ereignisse.clear()
        antwort = self.befehl("Page.navigate", url=url)
        if "errorText" in antwort:
            return [antwort["errorText"]]
        self.warten_auf("Page.loadEventFired")
        return [f for f in map(fehler_aus, self.ereignisse) if f]

    def auswerten(self, ausdruck):
        antwort = self.befehl("Runtime.evaluate", expression=ausdruck, returnByValue=True,
                              awaitPromise=True)
        if "exceptionDetails" in antwort:
            raise RuntimeError(f"{ausdruck}: {antwort['exceptionDetails']}")
        return antwort["result"]["value"]

    def medien(self, media="", schema=None):
        merkmale = [{"name": "prefers-color-scheme", "value": schema}] if schema else []
        self.befehl("Emulation.setEmulatedMedia", media=media, features=merkmale)

    def tippen(self, text):
        self.befehl("Input.insertText", text=text)

    def taste(self, name):
        for art in ("keyDown", "keyUp"):
            self.befehl("Input.dispatchKeyEvent", type=art, key=name, code=name,
                        windowsVirtualKeyCode={"ArrowDown": 40}[name])

    def bild(self, datei):
        daten = self.befehl("Page.captureScreenshot", format="png")["data"]
        pathlib.Path(datei).write_bytes(base64.b64decode(daten))


def fehler_aus(ereignis):
    methode, p = ereignis.get("method"), ereignis.get("params", {})
    if methode == "Runtime.exceptionThrown":
        details = p["exceptionDetails"]
        return "Skriptfehler: " + details.get("exception", {}).get("description",
                                                                 details.get("text", ""))
    if methode == "Runtime.consoleAPICalled" and p.get("type") == "error":
        return "Konsole: " + json.dumps(p.get("args"))
    if methode == "Log.entryAdded" and p["entry"].get("level") == "error":
        return "Protokoll: " + p["entry"].get("text", "")
    if methode == "Network.loadingFailed":
        return "Laden fehlgeschlagen: " + p.get("errorText", "")
    return None


def verweisfehler(ordner, verweise):
    fehler = []
    for verweis in verweise:
        if not verweis.startswith("file://"):
            fehler.append(f"Verweis nach außen: {verweis}")
            continue
        ziel = pathlib.Path(verweis[len("file://"):].split("#")[0])
        if not ziel.resolve().is_relative_to(ordner) or not ziel.is_file():
            fehler.append(f"Verweis ohne Seite im Ordner: {verweis}")
    return fehler


def kernspalten(seite):
    for muster, spalten in KERNSPALTEN:
        if re.fullmatch(muster, seite):
            return spalten
    return []


def seite_pruefen(browser, ordner, datei, domordner, breite):
    """The problems of one page at the size set; writes its DOM as the browser holds it."""
    try:
        xml.etree.ElementTree.parse(datei)
        fehler = []
    except xml.etree.ElementTree.ParseError as e:
        fehler = [f"kein wohlgeformtes XML: {e}"]
    fehler += browser.laden(datei.as_uri())
    daten = browser.auswerten(SEITENDATEN)
    fehler += verweisfehler(ordner, daten["verweise"])
    if daten["breite"] > daten["fenster"]:
        fehler.append(f"{daten['breite']} Pixel breit bei {daten['fenster']}")
    spalten = json.dumps(kernspalten(datei.relative_to(ordner).as_posix()))
    fehler += browser.auswerten(f"{BOXEN}({spalten})")
    fehler += browser.auswerten(DIAGRAMME)
    dom = domordner / datei.relative_to(ordner)
    dom.parent.mkdir(parents=True, exist_ok=True)
    dom.write_text(daten["dom"], encoding="utf-8")
    return [f"bei {breite} Pixeln: {f}" for f in fehler]


def fotografieren(browser, name, bildordner):
    """Light and dark screenshots of the loaded page; the problems of its colours and print."""
    fehler = []
    hintergruende = []
    for schema, endung in (("light", ""), ("dark", "-dunkel")):
        browser.medien(schema=schema)
        hintergruende.append(browser.auswerten(HINTERGRUND))
        browser.bild(bildordner / f"{name}{endung}.png")
    if hintergruende[0] == hintergruende[1]:
        fehler.append("dunkles Farbschema ändert den Hintergrund nicht")
    browser.medien(media="print")
    if browser.auswerten(NAVIGATION) != "none":
        fehler.append("die Navigation wird mitgedruckt")
    browser.medien()
    return fehler


def suche_pruefen(browser, ordner, bild, begriff, ziel):
    """The problems of typing `begriff` into the field of the start page and of the list; the
    page with its hits is photographed into `bild`."""
    fehler = browser.laden((ordner / "index.html").as_uri())
    browser.auswerten("document.getElementById('suchfeld').focus(), true")
    browser.tippen(begriff)
    # The field loads the index when it is first used: the hits follow once it is there.
    for _ in range(50):
        daten = browser.auswerten(SUCHTREFFER)
        if daten["zahl"]:
            break
        time.sleep(0.1)
    uri = (ordner / ziel).as_uri()
    if uri not in daten["treffer"]:
        fehler.append(f"{begriff!r} zeigt {ziel} nicht: {daten['treffer']}")
    if not re.fullmatch(r"\d+ Treffer", daten["zahl"]):
        fehler.append(f"{begriff!r} nennt keine Zahl der Treffer: {daten['zahl']!r}")
    if daten["breite"]:
        fehler.append(f"mit den Treffern von {begriff!r} breiter als der Bildschirm")
    fehler += browser.auswerten(f"{BOXEN}([])")
    browser.bild(bild)
    browser.taste("ArrowDown")
    fokus = browser.auswerten(SUCHTREFFER)["fokus"]
    if fokus != (daten["treffer"] or [None])[0]:
        fehler.append(f"die Pfeiltaste führt nicht zum ersten Treffer, sondern zu {fokus!r}")
    liste = (ordner / "suche.html").as_uri() + "?q=" + urllib.parse.quote(begriff)
    fehler += browser.laden(liste)
    daten = browser.auswerten(LISTENTREFFER)
    if uri not in daten["treffer"] or daten["feld"] != begriff:
        fehler.append(f"die Liste mit {begriff!r} zeigt {ziel} nicht: {daten}")
    if not re.fullmatch(r"\d+ Treffer", daten["zahl"]):
        fehler.append(f"die Liste mit {begriff!r} nennt keine Zahl: {daten['zahl']!r}")
    return [f"Suche: {f}" for f in fehler]


def faltung_pruefen(browser, ordner, datei):
    text, erwartet = json.loads(pathlib.Path(datei).read_text(encoding="utf-8"))
    browser.laden((ordner / "index.html").as_uri())
    gefaltet = browser.auswerten(f"zsfFalten({json.dumps(text)})")
    if gefaltet != erwartet:
        unterschiede = [(t, g, e) for t, g, e in zip(text, gefaltet, erwartet) if g != e]
        return [f"Faltung: {gefaltet!r} statt {erwartet!r}, zuerst {unterschiede[:3]}"]
    return []


def main():
    argumente = sys.argv[1:]
    suche, faltung = None, None
    while argumente and argumente[0].startswith("--"):
        if argumente[0] == "--suche":
            suche, argumente = argumente[1:3], argumente[3:]
        elif argumente[0] == "--faltung":
            faltung, argumente = argumente[1], argumente[2:]
        else:
            raise SystemExit(__doc__)
    if len(argumente) < 3:
        raise SystemExit(__doc__)
    ordner = pathlib.Path(argumente[0]).resolve()
    domordner, bildordner = map(pathlib.Path, argumente[1:3])
    zu_fotografieren = set(argumente[3:])
    bildordner.mkdir(parents=True, exist_ok=True)
    probleme = []
    with tempfile.TemporaryDirectory() as profil:
        browser = Browser(profil)
        try:
            browser.seite_oeffnen()
            for breite, hoehe in GROESSEN:
                browser.groesse(breite, hoehe)
                for datei in sorted(ordner.rglob("*.html")):
                    seite = datei.relative_to(ordner).as_posix()
                    fehler = seite_pruefen(browser, ordner, datei, domordner, breite)
                    if seite in zu_fotografieren:
                        name = seite[: -len(".html")].replace("/", "-") + f"-{breite}"
                        fehler += fotografieren(browser, name, bildordner)
                    probleme += [f"{seite}: {f}" for f in fehler]
                if suche:
                    probleme += [f"bei {breite} Pixeln: {f}"
                                 for f in suche_pruefen(browser, ordner,
                                                       bildordner / f"suchtreffer-{breite}.png",
                                                       *suche)]
            if faltung:
                probleme += faltung_pruefen(browser, ordner, faltung)
        finally:
            browser.schliessen()
    gefunden = {d.relative_to(ordner).as_posix() for d in ordner.rglob("*.html")}
    probleme += [f"{seite}: keine solche Seite" for seite in sorted(zu_fotografieren - gefunden)]
    for problem in probleme:
        print(problem, file=sys.stderr)
    return 1 if probleme else 0


if __name__ == "__main__":
    sys.exit(main())
