// Reads web/asset_packs.txt: which pack each asset file goes into (the file says the rules).
import { readFileSync } from 'node:fs';

/** The pattern as a regular expression: * is any run of characters, [..] one of a set. */
function patternToRegExp(pattern) {
  let source = '';
  for (const c of pattern) {
    if (c === '*') source += '.*';
    else if ('[]-'.includes(c)) source += c;
    else source += c.replace(/[\\^$.+?(){}|]/g, '\\$&');
  }
  return new RegExp(`^${source}$`);
}

/** [{name, patterns: [text]}] in the file's order. */
export function readPackList(path) {
  const packs = [];
  readFileSync(path, 'utf8').split('\n').forEach((raw, index) => {
    const line = raw.trim();
    if (line === '' || line.startsWith('#')) return;
    const header = /^\[([a-z0-9-]+)\]$/.exec(line);
    if (header) {
      packs.push({ name: header[1], patterns: [] });
    } else if (packs.length === 0) {
      throw new Error(`${path}:${index + 1}: "${line}" comes before any [pack]`);
    } else {
      packs.at(-1).patterns.push(line);
    }
  });
  if (packs.length === 0) throw new Error(`${path} names no pack`);
  return packs;
}

/**
 * Assigns every file name to its pack: [{name, files: [file name]}], files sorted. Throws when a
 * pattern without * names no file (a renamed asset would otherwise drop out unnoticed) or when a
 * file falls in no pack.
 */
export function assignFiles(packs, fileNames) {
  const named = packs.map((pack) => pack.patterns.filter((p) => p !== '*').map(patternToRegExp));
  const restPack = packs.findIndex((pack) => pack.patterns.includes('*'));
  const result = packs.map((pack) => ({ name: pack.name, files: [] }));
  for (const file of [...fileNames].sort()) {
    let at = named.findIndex((patterns) => patterns.some((re) => re.test(file)));
    if (at < 0) at = restPack;
    if (at < 0) throw new Error(`asset ${file} is in no pack of the pack list`);
    result[at].files.push(file);
  }
  packs.forEach((pack) => {
    for (const pattern of pack.patterns) {
      if (/[*[]/.test(pattern)) continue;
      if (!fileNames.includes(pattern)) {
        throw new Error(`pack ${pack.name} names ${pattern}, which is not in the asset folder`);
      }
    }
  });
  return result;
}
