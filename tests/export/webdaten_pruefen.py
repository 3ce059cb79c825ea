#!/usr/bin/env python3
"""Checks the feeds and the data files of an exported site.

    webdaten_pruefen.py SCHEMA ORDNER

Each dN/neu.atom below ORDNER has to parse with feedparser without complaint (no "bozo") and
carry an id, title, update time, author and link, each entry an id, title, update time, link and
content. Each dN/daten.json has to be valid against the JSON Schema in SCHEMA, each row as long as
its columns, and hold the lists of the pages of its folder: the team table of each class as
tabelle.html shows it, the individual ranking as einzel.html, the encounters of round R as
begegnungen-dgR.html; a cell given as a number is the page's cell as a number, a text the page's
cell without its blanks, null an empty cell. Problems go to standard error, one a line; the exit
status is 1 when there was any.
"""

import json
import pathlib
import sys
import xml.etree.ElementTree

import feedparser
import jsonschema

XHTML = "{http://www.w3.org/1999/xhtml}"


def seitentabellen(datei):
    """The tables of a page: per table its header and its rows, as texts."""
    wurzel = xml.etree.ElementTree.parse(datei).getroot()
    tabellen = []
    for tabelle in wurzel.iter(XHTML + "table"):
        zeilen = [["".join(zelle.itertext()) for zelle in zeile]
                  for zeile in tabelle.iter(XHTML + "tr")]
        tabellen.append((zeilen[0], zeilen[1:]))
    return tabellen


def leer(zeile):
    return all(not zelle.strip(" ") for zelle in zeile)


def nach_klassen(kopf, zeilen):
    """A list whose first column names the class in its first row: [(class, header, rows)]."""
    klassen = []
    for zeile in zeilen:
        if leer(zeile[1:]):
            continue
        if zeile[0].strip(" ") or not klassen:
            klassen.append((zeile[0].strip(" "), kopf[1:], []))
        klassen[-1][2].append(zeile[1:])
    return klassen


def zellfehler(wert, text):
    text = text.strip(" ")
    if wert is None:
        return None if not text else f"null statt {text!r}"
    if isinstance(wert, bool):
        return f"{wert!r} statt {text!r}"
    if isinstance(wert, (int, float)):
        try:
            return None if float(text) == wert else f"{wert!r} statt {text!r}"
        except ValueError:
            return f"Zahl {wert!r} statt {text!r}"
    return None if wert == text else f"{wert!r} statt {text!r}"


def listenfehler(name, liste, kopf, zeilen):
    fehler = []
    if liste["spalten"] != [k.strip(" ") for k in kopf]:
        fehler.append(f"{name}: Spalten {liste['spalten']} statt {kopf}")
    if len(liste["zeilen"]) != len(zeilen):
        fehler.append(f"{name}: {len(liste['zeilen'])} Zeilen statt {len(zeilen)}")
    for n, (werte, texte) in enumerate(zip(liste["zeilen"], zeilen), 1):
        if len(werte) != len(liste["spalten"]) or len(werte) != len(texte):
            fehler.append(f"{name}, Zeile {n}: {len(werte)} Zellen statt {len(texte)}")
            continue
        fehler += [f"{name}, Zeile {n}: {f}" for f in map(zellfehler, werte, texte) if f]
    return fehler


def gruppenfehler(name, gruppen, seite, schluessel):
    (kopf, zeilen), = seitentabellen(seite)
    erwartet = nach_klassen(kopf, zeilen)
    fehler = []
    if [g["name"] for g in gruppen] != [k for k, _, _ in erwartet]:
        fehler.append(f"{name}: Klassen {[g['name'] for g in gruppen]} statt "
                      f"{[k for k, _, _ in erwartet]}")
    for gruppe, (klasse, kopf, zeilen) in zip(gruppen, erwartet):
        fehler += listenfehler(f"{name} {klasse}", gruppe[schluessel], kopf, zeilen)
    return fehler


def datenfehler(schema, datei):
    daten = json.loads(datei.read_text(encoding="utf-8"))
    fehler = [f"Schema: {f.message} bei {list(f.absolute_path)}"
              for f in jsonschema.Draft202012Validator(schema).iter_errors(daten)]
    if fehler:
        return fehler
    ordner = datei.parent
    fehler += gruppenfehler("tabelle", daten["klassen"], ordner / "tabelle.html", "tabelle")
    (kopf, zeilen), = seitentabellen(ordner / "einzel.html")
    fehler += listenfehler("einzel", daten["einzel"], kopf,
                           [z for z in zeilen if not leer(z)])
    for runde in daten["durchgaenge"]:
        r = runde["durchgang"]
        fehler += gruppenfehler(f"Durchgang {r}", runde["klassen"],
                                ordner / f"begegnungen-dg{r}.html", "begegnungen")
    return fehler


def feedfehler(datei):
    feed = feedparser.parse(datei.read_bytes())
    if feed.bozo:
        return [f"kein gültiger Feed: {feed.bozo_exception}"]
    if feed.version != "atom10":
        return [f"kein Atom-Feed: {feed.version!r}"]
    fehler = [f"dem Feed fehlt {feld}" for feld in ("id", "title", "updated", "author", "link")
              if not feed.feed.get(feld)]
    for n, eintrag in enumerate(feed.entries, 1):
        fehler += [f"dem Eintrag {n} fehlt {feld}"
                   for feld in ("id", "title", "updated", "link", "content")
                   if not eintrag.get(feld)]
    return fehler


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    schema = json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
    ordner = pathlib.Path(sys.argv[2])
    probleme = []
    for datei in sorted(ordner.glob("d*/neu.atom")):
        probleme += [f"{datei.relative_to(ordner)}: {f}" for f in feedfehler(datei)]
    for datei in sorted(ordner.glob("d*/daten.json")):
        probleme += [f"{datei.relative_to(ordner)}: {f}" for f in datenfehler(schema, datei)]
    if not any(ordner.glob("d*/daten.json")):
        probleme.append("keine Daten")
    for problem in probleme:
        print(problem, file=sys.stderr)
    return 1 if probleme else 0


if __name__ == "__main__":
    sys.exit(main())
