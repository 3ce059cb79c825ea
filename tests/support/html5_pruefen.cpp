/*
 * Checks pages in one Python script, first with a strict parse and then, for a page that passed,
 * with a walk over its tree for repeated ids and foreign children of lists.
 */
#include "support/html5_pruefen.h"

#include "support/befehlsausgabe.h"

namespace zsf::test {

// Without namespaceHTMLElements=False the tags would carry a namespace prefix and never equal "ul"
// or "li". Comments in the tree have a tag that is no string, hence the isinstance test. An
// exception without a recorded parse error is reported at 0:0.
std::string Html5Fehler(const std::vector<std::filesystem::path>& seiten) {
    // Debian's interpreter, which the package installs the module for.
    return PythonAusgabe(
        "/usr/bin/python3",
        "import collections, sys, html5lib\n"
        "for datei in sys.argv[1:]:\n"
        "    leser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)\n"
        "    try:\n"
        "        baum = leser.parse(open(datei, \"rb\"), transport_encoding=\"utf-8\")\n"
        "    except Exception as e:\n"
        "        (zeile, spalte), _, _ = leser.errors[-1] if leser.errors else ((0, 0), 0, 0)\n"
        "        print(\"%s:%d:%d: %s\" % (datei, zeile, spalte, e))\n"
        "        continue\n"
        "    ids = collections.Counter(e.get(\"id\") for e in baum.iter() if e.get(\"id\"))\n"
        "    for name, anzahl in ids.items():\n"
        "        if anzahl > 1:\n"
        "            print(\"%s: id %s %d-mal\" % (datei, name, anzahl))\n"
        "    for liste in baum.iter():\n"
        "        if liste.tag in (\"ul\", \"ol\"):\n"
        "            for kind in liste:\n"
        "                if isinstance(kind.tag, str) and kind.tag not in (\"li\", \"script\",\n"
        "                                                                 \"template\"):\n"
        "                    print(\"%s: <%s> in <%s>\" % (datei, kind.tag, liste.tag))\n",
        seiten);
}

} // namespace zsf::test
