// The page in Chromium as a phone, on the real clock. Reads a scenario (see scenario.py) and prints the measurements.
import assert from 'node:assert/strict';
import {json} from 'node:stream/consumers';
import {setTimeout as pause} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';
import {density, openSite, phoneOptions, storeKey} from '../../tests/browser/support.js';

const openings = 5;
const idleSeconds = 30;
const scenario = await json(process.stdin);
const {site, browser, close} = await openSite();
// Served for the measurement only, and not published with the game.
const reference = new URL('reference.html', site).href;
const referencePage = fileURLToPath(new URL('reference.html', import.meta.url));

/**
 * Runs in the page before its own scripts. A frame lasts from its input to the end of the browser's own rendering,
 * where the canvas is rasterised; a message posted during the frame arrives just after that.
 */
function instrument() {
    const timing = (window.timing = {frames: []});
    const afterRendering = note => {
        const {port1, port2} = new MessageChannel();
        port1.onmessage = () => note(performance.now());
        port2.postMessage(0);
    };
    let moved;
    let input = 0;
    addEventListener('pointermove', () => (moved = performance.now()), {capture: true});
    addEventListener('pointermove', () => (input += performance.now() - moved));
    addEventListener('pointerup', event => (timing.pressed ??= event.timeStamp), {capture: true});

    const request = requestAnimationFrame;
    window.requestAnimationFrame = callback => request(now => {
        const begun = performance.now() - input;
        input = 0;
        callback(now);
        if (timing.pressed) {
            afterRendering(ended => {
                timing.board ??= ended - timing.pressed;
                timing.frames.push(ended - begun);
            });
        }
    });
    new MutationObserver(() => request(() => afterRendering(ended => (timing.start ??= ended))))
        .observe(document, {subtree: true, attributeFilter: ['hidden']});
}

/** The game, or the bare canvas that it is measured against, in a browser profile of its own with nothing cached. */
class Visit {
    responses = [];

    /** With no store, the game is new. */
    constructor(store = scenario.store) {
        this.store = store;
    }

    /** Opens the address in a browser profile of its own, with the visit's store. */
    async #open(address) {
        const context = await browser.newContext(phoneOptions);
        if (this.store) {
            await context.addInitScript(([key, text]) => localStorage[key] ??= text, [storeKey, JSON.stringify(this.store)]);
        }
        await context.addInitScript(instrument);
        await context.route(url => url.href.startsWith(reference), route => route.fulfill({path: referencePage}));
        this.page = await context.newPage();
        this.page.on('response', response => this.responses.push(response));
        this.page.on('pageerror', error => { throw error; });
        this.devtools = await context.newCDPSession(this.page);
        await pause(500);
        await this.page.goto(address);
    }

    async openBoard() {
        await this.#open(site);
        this.start = await this.#timing('start');
        await this.tap(scenario.start, 0.3);
        this.board = await this.#timing('board');
        return this;
    }

    /** The bare canvas, with a tap on it, after which its frames are timed as the game's are after the start. */
    async openReference() {
        await this.#open(`${reference}?coin=${scenario.coin}`);
        await this.tap(scenario.start, 0.3);
        return this;
    }

    async #timing(name) {
        return (await this.page.waitForFunction(key => timing[key], name, {polling: 100})).jsonValue();
    }

    #touch(type, ...points) {
        const touchPoints = points.map(([x, y]) => ({x: x / density, y: y / density}));
        return this.devtools.send('Input.dispatchTouchEvent', {type, touchPoints});
    }

    async tap(point, seconds) {
        await this.#touch('touchStart', point);
        await this.#touch('touchEnd');
        await pause(seconds * 1000);
    }

    async framesDuring(strokes) {
        await this.page.evaluate('timing.frames = []');
        for (const [first, ...rest] of strokes) {
            await this.#touch('touchStart', first);
            const moves = [];
            for (const point of rest) {
                moves.push(this.#touch('touchMove', point));
                await pause(1000 / 60);
            }
            await Promise.all([...moves, this.#touch('touchEnd')]);
        }
        return this.page.evaluate('timing.frames');
    }

    /** The main thread's processor time, as a percentage. */
    async busyShare() {
        await this.devtools.send('Performance.enable', {timeDomain: 'threadTicks'});
        const read = async () => {
            const {metrics} = await this.devtools.send('Performance.getMetrics');
            return Object.fromEntries(metrics.map(({name, value}) => [name, value]));
        };
        const before = await read();
        await pause(idleSeconds * 1000);
        const after = await read();
        await this.devtools.send('Performance.disable');
        return 100 * (after.TaskDuration - before.TaskDuration) / (after.Timestamp - before.Timestamp);
    }

    /** Every text on the screen. No times can be taken after this. */
    texts() {
        return this.page.evaluate(() => {
            const texts = [];
            CanvasRenderingContext2D.prototype.fillText = text => texts.push(text);
            document.querySelector('canvas').dispatchEvent(new Event('contextrestored'));
            return texts;
        });
    }

    async gzippedKilobytes() {
        const files = await Promise.all(this.responses.map(async it => (await fetch(it.url())).arrayBuffer()));
        return files.reduce((sum, file) => sum + gzipSync(file).length, 0) / 1000;
    }
}

try {
    const measured = {};
    const visits = [];
    const visitAfresh = async () => {
        await visits.at(-1)?.page.context().close();
        visits.push(await new Visit().openBoard());
        return visits.at(-1);
    };
    while (visits.length < openings - 2) await visitAfresh();

    // The reference is measured beside the game: at rest at the same time, and its frames just before the game's.
    const bare = await new Visit().openReference();
    // A new game as a player first sees it: a few coins, the hints, the countdown to the next coin.
    const newGame = await new Visit(null).openBoard();
    await pause(6000);  // The music is computed first.
    [measured.new_idle, measured.reference_new_idle] = await Promise.all([newGame.busyShare(), bare.busyShare()]);
    await newGame.page.context().close();
    let visit = await visitAfresh();
    await pause(4000);
    [measured.idle, measured.reference_idle] = await Promise.all([visit.busyShare(), bare.busyShare()]);
    const referenceFrames = await bare.framesDuring([scenario.drag]);
    measured.browser_drag = await visit.framesDuring([scenario.drag]);

    // The tour was planned for a game that has only just begun.
    visit = await visitAfresh();
    for (const point of scenario.tour) await visit.tap(point, 0.06);
    await pause(1000);
    referenceFrames.push(...await bare.framesDuring([scenario.drag]));
    measured.reference_drag = referenceFrames;
    measured.browser_scroll = await visit.framesDuring(scenario.swipes);
    await bare.page.context().close();
    assert.ok((await visit.texts()).some(text => text >= 400 && text <= 438), 'the gallery was not scrolled through');
    measured.wasm_memory = await visit.page.evaluate(async () => (await import('./memory.js')).memoryBytes().length / 1e6);
    measured.wasm_memory_remark = `${scenario.screens} screens`;
    measured.download = await visit.gzippedKilobytes();

    for (const name of ['start', 'board']) {
        const times = visits.map(it => it[name]).sort((a, b) => a - b);
        measured[name] = times[openings >> 1];
        measured[`${name}_remark`] = `median of ${openings}; the slowest took ${times.at(-1).toFixed()}`;
    }
    console.log(JSON.stringify(measured));
} finally {
    await close();
}
