// The web build's pictures: each PNG of the asset folder quantised to a palette of at most 256
// colours by Debian's pngquant (libimagequant), without dithering, which stb_image in the page
// reads as it reads any PNG. Measured on the game's 239 pictures: 4.61 MB as drawn, 1.64 MB
// quantised (1.90 MB dithered, whose dots only add bytes on this flat, smoothly shaded art),
// 2.92 MB as lossless WebP, which would also need a WebP decoder in the page. A picture pngquant
// cannot bring to quality 90 of 100 is kept as drawn. Results are cached by content hash.
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import {
  existsSync, mkdirSync, readFileSync, renameSync, rmSync, writeFileSync,
} from 'node:fs';
import { cpus } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);
// Part of the cache key: a change here makes every picture again.
const kQuantiser = ['--quality=90-100', '--nofs', '--speed', '1', '--strip'];
// pngquant's exit code when the picture cannot reach the lowest quality asked for.
const kQualityTooLow = 99;

let partCount = 0;

async function quantise(bytes, source, cached) {
  // Two pictures with the same bytes may be quantised at once: each writes its own part.
  const partial = `${cached}.${process.pid}-${++partCount}.part`;
  try {
    await run('pngquant', [...kQuantiser, '--force', '--output', partial, '--', source]);
  } catch (e) {
    rmSync(partial, { force: true });
    if (e.code === kQualityTooLow) {
      writeFileSync(cached, bytes);  // remembered, so that the next build does not try again
      return bytes;
    }
    if (e.code === 'ENOENT') throw new Error('pngquant is missing (apt-get install pngquant)');
    throw new Error(`pngquant failed on ${source}: ${e.stderr || e.message}`);
  }
  renameSync(partial, cached);
  const quantised = readFileSync(cached);
  return quantised.length < bytes.length ? quantised : bytes;
}

/**
 * The bytes the page gets for each file of `folder` named in `names`: a Map from name to bytes.
 * Pictures go through the quantiser (cached in `cacheFolder`), the rest as they are.
 */
export async function encodeAssets(folder, names, cacheFolder) {
  mkdirSync(cacheFolder, { recursive: true });
  const key = createHash('sha256').update(kQuantiser.join(' ')).digest('hex').slice(0, 8);
  const result = new Map();
  const queue = [...names];
  const worker = async () => {
    while (queue.length > 0) {
      const name = queue.shift();
      const source = join(folder, name);
      const bytes = readFileSync(source);
      if (!name.endsWith('.png')) {
        result.set(name, bytes);
        continue;
      }
      const hash = createHash('sha256').update(bytes).digest('hex');
      const cached = join(cacheFolder, `${hash}-${key}.png`);
      if (existsSync(cached)) {
        const quantised = readFileSync(cached);
        result.set(name, quantised.length < bytes.length ? quantised : bytes);
      } else {
        result.set(name, await quantise(bytes, source, cached));
      }
    }
  };
  const workers = Math.max(1, Math.min(6, cpus().length));
  await Promise.all(Array.from({ length: workers }, worker));
  return result;
}
