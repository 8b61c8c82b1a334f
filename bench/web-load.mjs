// SPDX-License-Identifier: MIT
// The browser game's load on slow networks, as a phone on the road sees it: the site served
// gzip-compressed (as `make serve-web` serves it) to a headless Chromium whose network is
// throttled to Chromium's own "Fast 3G" and "Slow 3G"; for each, the bytes that came over the
// network, the time from navigation to the first paint (the loading screen, or whatever the page
// first shows; also counted from the page's own arrival) and to the game's first pass, the median of LOADS fresh browsers.
//   WANDER_NODE_MODULES=build-web/npm/node_modules node bench/web-load.mjs build-web/site [LOADS]
import { createRequire } from 'node:module';
import path from 'node:path';

import { launch, open, serve, until } from '../tests/web/harness.mjs';

const site = process.argv[2] || 'build-web/site';
const loads = Number(process.argv[3] || 3);
const { PredefinedNetworkConditions } = createRequire(
  path.resolve(process.env.WANDER_NODE_MODULES || '.', 'loader'))('puppeteer-core');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await serve(site);
try {
  for (const network of ['Fast 3G', 'Slow 3G']) {
    const runs = [];
    for (let i = 0; i < loads; ++i) {
      const chromium = await launch();
      try {
        const { page } = await open(chromium.browser, server.url,
                                    (p) => p.emulateNetworkConditions(PredefinedNetworkConditions[network]));
        await until(page, () => Module.passes >= 1, undefined, 120000);
        runs.push(await page.evaluate(() => {
          const paint = performance.getEntriesByName('first-contentful-paint')[0] ||
                        performance.getEntriesByName('first-paint')[0];
          const navigation = performance.getEntriesByType('navigation')[0];
          const bytes = performance.getEntriesByType('resource')
            .reduce((sum, r) => sum + r.transferSize, navigation.transferSize);
          return { paint: paint ? paint.startTime : NaN, first: Module.firstPassMs, bytes,
                   arrived: navigation.responseEnd };
        }));
      } finally {
        await chromium.close();
      }
    }
    console.log(`${network}: ${median(runs.map((r) => r.bytes))} bytes over the network; ` +
                `first paint ${median(runs.map((r) => r.paint)).toFixed(0)} ms ` +
                `(${median(runs.map((r) => r.paint - r.arrived)).toFixed(0)} ms after the page arrived), ` +
                `first pass ${median(runs.map((r) => r.first)).toFixed(0)} ms ` +
                `(median of ${loads})`);
  }
} finally {
  server.close();
}
