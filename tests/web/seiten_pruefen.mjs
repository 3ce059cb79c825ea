#!/usr/bin/env node
/*
 * Measures one page of each kind of an exported site as a web page is measured.
 *
 *     node seiten_pruefen.mjs ORDNER BERICHTORDNER
 *
 * ORDNER is served over HTTP on 127.0.0.1, compressed as a web host serves it. Of each page
 * kind in seitenarten.txt the first page is run through Lighthouse (mobile, simulated
 * throttling), which has to score 100 in accessibility, best practices and SEO and at least 95
 * in performance (a page below that is measured again, up to LEISTUNGSVERSUCHE runs, the best
 * counting), and through axe-core at the width of a phone (390x844) and of a desktop
 * (1280x900), each in the light and the dark colour scheme, which must find no violation
 * (colour contrast AA among them). Lighthouse's reports and the table of the scores (punkte.md)
 * go to BERICHTORDNER. Problems go to standard error, one a line, naming the failing audits; the
 * exit status is 1 when there was any.
 *
 * The packages come from package-lock.json beside this script, installed by `npm ci` when
 * missing or older. Chromium is taken from the environment variable CHROMIUM, else from PATH.
 */

import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

const HIER = path.dirname(fileURLToPath(import.meta.url));
const GRENZEN = {'performance': 95, 'accessibility': 100, 'best-practices': 100, 'seo': 100};
const GROESSEN = [[390, 844], [1280, 900]]; // a phone, a desktop
const SCHEMATA = ['light', 'dark'];
const BEISPIELE = 3; // elements named per failing audit
const LEISTUNGSVERSUCHE = 3; // Lighthouse runs at most for a page's performance

// Installs the packages when they are missing or older than the lock file.
function paketeEinrichten() {
  const eingerichtet = path.join(HIER, 'node_modules', '.package-lock.json');
  if (fs.existsSync(eingerichtet) &&
      fs.statSync(eingerichtet).mtimeMs > fs.statSync(path.join(HIER, 'package-lock.json')).mtimeMs)
    return;
  const lauf = spawnSync('npm', ['ci', '--no-audit', '--no-fund'], {cwd: HIER, encoding: 'utf8'});
  if (lauf.status !== 0)
    throw new Error(`npm ci in ${HIER} ist gescheitert:\n${lauf.stdout}${lauf.stderr}`);
}

function seitenarten() {
  return fs.readFileSync(path.join(HIER, 'seitenarten.txt'), 'utf8')
      .split('\n')
      .filter(zeile => zeile.trim() && !zeile.startsWith('#'))
      .map(zeile => {
        const [muster, ...name] = zeile.trim().split(/\s+/);
        return {muster: new RegExp(`^(?:${muster})$`), name: name.join(' ')};
      });
}

function chromium() {
  if (process.env.CHROMIUM)
    return process.env.CHROMIUM;
  for (const ordner of (process.env.PATH || '').split(path.delimiter)) {
    const programm = path.join(ordner, 'chromium');
    if (fs.existsSync(programm))
      return programm;
  }
  throw new Error('chromium ist nicht installiert');
}

const ARTEN = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
};

// The folder over HTTP on a free port of 127.0.0.1, compressed when the browser accepts it, as a
// web host serves text.
async function serverStarten(ordner) {
  const wurzel = path.resolve(ordner);
  const server = http.createServer((anfrage, antwort) => {
    let datei = path.join(wurzel, decodeURIComponent(new URL(anfrage.url, 'http://h').pathname));
    if (datei.endsWith(path.sep))
      datei += 'index.html';
    fs.readFile(datei, (fehler, inhalt) => {
      if (fehler || !datei.startsWith(wurzel + path.sep)) {
        antwort.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8'});
        antwort.end('Nicht gefunden');
        return;
      }
      const kopf = {
        'Content-Type': ARTEN[path.extname(datei)] ?? 'application/octet-stream',
        'Vary': 'Accept-Encoding',
      };
      if (/\bgzip\b/.test(anfrage.headers['accept-encoding'] ?? '')) {
        inhalt = zlib.gzipSync(inhalt);
        kopf['Content-Encoding'] = 'gzip';
      }
      antwort.writeHead(200, {...kopf, 'Content-Length': inhalt.length});
      antwort.end(inhalt);
    });
  });
  await new Promise((fertig, fehler) => {
    server.once('error', fehler);
    server.listen(0, '127.0.0.1', fertig);
  });
  return {server, adresse: `http://127.0.0.1:${server.address().port}/`};
}

function beschreiben(eintrag) {
  const text = eintrag.node?.snippet ?? eintrag.description ?? eintrag.source?.url ?? eintrag.url ??
      JSON.stringify(eintrag);
  return text.replace(/\s+/g, ' ').slice(0, 160);
}

async function lighthouseLauf(lighthouse, browser, url, kategorien) {
  const seite = await browser.newPage();
  try {
    return await lighthouse(url, {logLevel: 'error', output: 'html', onlyCategories: kategorien},
                            undefined, seite);
  } finally {
    await seite.close();
  }
}

// The file of the report of `datei`'s run.
function bericht(datei, zusatz) {
  return datei.replace(/\.html$/, '').replaceAll('/', '-') + zusatz + '.html';
}

function unterGrenze(lhr, kategorie) {
  return !lhr.runtimeError &&
      Math.round(lhr.categories[kategorie].score * 100) < GRENZEN[kategorie];
}

// Of `kategorien`, those below their floor, each with its audits that lost points.
function lighthouseFehler(lhr, kategorien) {
  if (lhr.runtimeError)
    return [`Lighthouse: ${lhr.runtimeError.code} ${lhr.runtimeError.message}`];
  const fehler = [];
  for (const kategorie of kategorien) {
    const grenze = GRENZEN[kategorie];
    const k = lhr.categories[kategorie];
    const punkte = Math.round(k.score * 100);
    if (punkte >= grenze)
      continue;
    const audits = k.auditRefs.filter(ref => ref.weight > 0)
                       .map(ref => lhr.audits[ref.id])
                       .filter(a => a.score !== null && a.score < 1)
                       .map(a => {
                         const wert = a.displayValue ? ` (${a.displayValue})` : '';
                         const beispiele =
                             (a.details?.items ?? []).slice(0, BEISPIELE).map(beschreiben);
                         return `${a.id}${wert}: ${a.title}` +
                             (beispiele.length ? ` – ${beispiele.join(' | ')}` : '');
                       });
    fehler.push(`Lighthouse ${k.title} ${punkte} statt ${grenze}: ${audits.join('; ') || '?'}`);
  }
  return fehler;
}

// Beside the rules axe runs by default, the size of what a finger taps (WCAG 2.2 AA).
const AXE_LAUF = `axe.run(document, {
    resultTypes: ['violations'],
    rules: {'target-size': {enabled: true}},
}).then(e => e.violations.map(v => ({
    id: v.id,
    hilfe: v.help,
    knoten: v.nodes.slice(0, ${BEISPIELE}).map(k =>
        k.target.join(' ') + (k.any[0] ? ' (' + k.any[0].message + ')' : '')),
})))`;

async function axePruefen(browser, url, axeQuelle) {
  const seite = await browser.newPage();
  const fehler = [];
  try {
    const cdp = await seite.createCDPSession();
    for (const [breite, hoehe] of GROESSEN) {
      await seite.setViewport({width: breite, height: hoehe, isMobile: breite < 600});
      await seite.goto(url, {waitUntil: 'load'});
      await seite.evaluate(axeQuelle);
      for (const schema of SCHEMATA) {
        await cdp.send('Emulation.setEmulatedMedia',
                       {features: [{name: 'prefers-color-scheme', value: schema}]});
        for (const v of await seite.evaluate(AXE_LAUF))
          fehler.push(`axe ${schema} bei ${breite} Pixeln: ${v.id}: ${v.hilfe} – ` +
                      v.knoten.join(' | '));
      }
    }
  } finally {
    await seite.close();
  }
  return fehler;
}

async function main() {
  const [ordner, berichte] = process.argv.slice(2);
  if (!ordner || !berichte) {
    console.error('Aufruf: node seiten_pruefen.mjs ORDNER BERICHTORDNER');
    return 2;
  }
  paketeEinrichten();
  const {default: lighthouse} = await import('lighthouse');
  const {default: puppeteer} = await import('puppeteer-core');
  const {default: axe} = await import('axe-core');

  fs.mkdirSync(berichte, {recursive: true});
  const dateien = fs.readdirSync(ordner, {recursive: true}).map(d => d.split(path.sep).join('/'));
  dateien.sort();
  const probleme = [];
  const zeilen = [
    '| Seitenart | Seite | Leistung | Barrierefreiheit | Bewährte Praktiken | SEO | axe |',
    '|---|---|---|---|---|---|---|',
  ];
  const {server, adresse} = await serverStarten(ordner);
  const browser = await puppeteer.launch({
    executablePath: chromium(),
    headless: true,
    // Chromium does not start as root otherwise.
    args: process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
  try {
    for (const art of seitenarten()) {
      const datei = dateien.find(d => art.muster.test(d));
      if (!datei) {
        probleme.push(`${art.name}: keine Seite dieser Art im Ordner`);
        continue;
      }
      const url = adresse + datei;
      const voll = await lighthouseLauf(lighthouse, browser, url, Object.keys(GRENZEN));
      fs.writeFileSync(path.join(berichte, bericht(datei, '')), voll.report);
      // The time a page takes varies from run to run with what else the machine does: a page
      // below the floor is measured again, its best run counts.
      let leistung = voll.lhr;
      for (let versuch = 1; versuch < LEISTUNGSVERSUCHE && unterGrenze(leistung, 'performance');
           ++versuch) {
        const neu = await lighthouseLauf(lighthouse, browser, url, ['performance']);
        fs.writeFileSync(path.join(berichte, bericht(datei, `-leistung-${versuch + 1}`)),
                         neu.report);
        if (!neu.lhr.runtimeError &&
            neu.lhr.categories.performance.score > leistung.categories.performance.score)
          leistung = neu.lhr;
      }
      const fehler = [
        ...lighthouseFehler(voll.lhr, Object.keys(GRENZEN).filter(k => k !== 'performance')),
        ...lighthouseFehler(leistung, ['performance']),
        ...await axePruefen(browser, url, axe.source),
      ];
      const punkte = Object.keys(GRENZEN).map(k => {
        const kategorie = (k === 'performance' ? leistung : voll.lhr).categories[k];
        return kategorie ? Math.round(kategorie.score * 100) : '–';
      });
      const axeFehler = fehler.filter(f => f.startsWith('axe')).length;
      zeilen.push(`| ${art.name} | ${datei} | ${punkte.join(' | ')} | ${axeFehler} |`);
      probleme.push(...new Set(fehler.map(f => `${datei} (${art.name}): ${f}`)));
    }
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
  }
  fs.writeFileSync(path.join(berichte, 'punkte.md'), zeilen.join('\n') + '\n');
  console.log(zeilen.join('\n'));
  for (const problem of probleme)
    console.error(problem);
  return probleme.length ? 1 : 0;
}

process.exitCode = await main();
