// Chromium as a touch phone on a clock that stands still, with the native game beside it as its twin.
import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import {once} from 'node:events';
import {createInterface} from 'node:readline';
import {after, before, describe, it} from 'node:test';
import {setTimeout as pause} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const inProject = path => fileURLToPath(new URL(`../../${path}`, import.meta.url));
const linesOf = child => createInterface(child.stdout)[Symbol.asyncIterator]();

export const storeKey = 'coin-cabinet';
export const density = 2;
export const phoneOptions = {
    viewport: {width: 390, height: 844}, deviceScaleFactor: density, hasTouch: true, isMobile: true,
    locale: 'en-US', timezoneId: 'UTC',
};
const seed = 7;
const driverFrame = 0.016666;

/** Waits, in real time, until `check` gives something true, and returns that. */
export async function until(check) {
    for (const deadline = Date.now() + 60_000; Date.now() < deadline; await pause(20)) {
        const result = await check();
        if (result) return result;
    }
    assert.fail(`never came true: ${check}`);
}

/** The native game, through cabinet-driver. */
class Twin {
    #child = spawn(process.env.CABINET_DRIVER ?? inProject('build/native/cabinet-driver'), {stdio: ['pipe', 'pipe', 'ignore']});
    #answers = linesOf(this.#child);

    async do(verb, members = {}) {
        this.#child.stdin.write(`${JSON.stringify({do: verb, ...members})}\n`);
        const answer = JSON.parse((await this.#answers.next()).value);
        assert.ok(answer.ok, answer.error);
        return answer;
    }

    async close() {
        this.#child.stdin.end();
        await once(this.#child, 'exit');
    }
}

/** Runs in every page before its own scripts: fixes the chance, and notes what is written and what sounds. */
function instrument(seed) {
    crypto.getRandomValues = numbers => numbers.fill(BigInt(seed));
    const watch = (type, name, note) => {
        const original = type.prototype[name];
        type.prototype[name] = function (...values) {
            note(this, ...values);
            return original.apply(this, values);
        };
    };
    const seen = (window.seen = {texts: new Set(), sounds: new Set()});
    watch(CanvasRenderingContext2D, 'fillText', (context, text) => context.canvas.isConnected && seen.texts.add(text));
    watch(AudioBufferSourceNode, 'start', source => seen.sounds.add(source));
    watch(AudioScheduledSourceNode, 'stop', source => seen.sounds.delete(source));
}

/**
 * A tab with the game in it. Whatever is done to it is done to the twin too, which knows where the controls are.
 * Positions are the canvas's pixels.
 */
class Tab {
    twin = new Twin();
    log = [];
    errors = [];

    constructor(page) {
        this.page = page;
        page.on('console', message => (message.type() === 'error' ? this.errors : this.log).push(message.text()));
        page.on('pageerror', error => this.errors.push(error.message));
    }

    /** Loads a page and waits for the start scene. */
    async goto(address) {
        await this.page.goto(address);
        this.frame = await until(() => this.page.frames().find(frame => /(index|embedded)\.html/.test(frame.url())));
        await until(() => this.errors.length || this.frame.evaluate(() => document.getElementById('notice')?.hidden));
        assert.deepEqual(this.errors, []);
        this.touchscreen ??= await this.page.context().newCDPSession(this.page);
        await this.launchTwin();
    }

    /** Puts the twin at the start scene, with the page's screen, time and store. */
    async launchTwin() {
        const page = await this.frame.evaluate(() => ({
            variant: document.documentElement.dataset.variant,
            screen: [document.querySelector('canvas').width, document.querySelector('canvas').height],
            language: navigator.language.slice(0, 2),
            now: new Date().toISOString().split(/\D/).slice(0, 6).map(Number),
        }));
        await this.twin.do('launch', {...page, seed, store: await this.store().catch(() => ({}))});
    }

    async store() {
        return JSON.parse(await this.frame.evaluate(key => localStorage.getItem(key), storeKey)) ?? {};
    }

    /** The economy's record, once the page has saved it by being hidden for a moment. */
    async save() {
        await this.away(0);
        return JSON.parse((await this.store()).sv);
    }

    /** The levels of the coins on the page's board, in the order of their slots. */
    async board() {
        return (await this.save()).allCoinSV.filter(level => level >= 0);
    }

    /** The centres of the controls with that handler, and that picture if one is given. */
    async find(handler, picture) {
        const {elements} = await this.twin.do('screen');
        const found = elements.filter(it => it.handler === handler && (!picture || it.picture === picture));
        return found.map(({rect: [x, y, width, height]}) => [x + width / 2, y + height / 2]);
    }

    async #touch(type, ...points) {
        const box = await this.frame.locator('canvas').boundingBox();
        const touchPoints = points.map(([x, y]) => ({x: box.x + x / density, y: box.y + y / density}));
        await this.touchscreen.send('Input.dispatchTouchEvent', {type, touchPoints});
    }

    /** A tap or a drag takes a quarter of a second, of which the driver runs one frame by itself. */
    async #finishGesture() {
        await this.#touch('touchEnd');
        await this.page.clock.fastForward(250);
        await this.twin.do('wait', {seconds: 0.25 - driverFrame});
    }

    async tap(at) {
        await this.twin.do('tap', {at});
        await this.#touch('touchStart', at);
        await this.#finishGesture();
    }

    async drag(from, to) {
        await this.twin.do('drag', {from, to});
        await this.#touch('touchStart', from);
        for (let step = 1; step <= 8; ++step)
            await this.#touch('touchMove', from.map((start, axis) => start + (to[axis] - start) * step / 8));
        await this.#finishGesture();
    }

    async press(handler, times = 1) {
        const [at] = await this.find(handler);
        assert.ok(at, `${handler} is not shown`);
        for (let i = 0; i < times; ++i) await this.tap(at);
    }

    /** Lets the game run, in steps too short to count as a sleep. */
    async wait(seconds) {
        for (let left = seconds; left > 0; left -= 4) await this.page.clock.fastForward(Math.min(left, 4) * 1000);
        await this.twin.do('wait', {seconds});
    }

    /** A headless browser never hides a tab by itself. */
    async setHidden(hidden) {
        await this.frame.evaluate(value => {
            Object.defineProperty(document, 'hidden', {value, configurable: true});
            document.dispatchEvent(new Event('visibilitychange'));
        }, hidden);
    }

    async away(seconds, meanwhile) {
        await this.setHidden(true);
        await meanwhile?.();
        await this.page.clock.fastForward(seconds * 1000);
        await this.setHidden(false);
        await this.twin.do('away', {seconds});
    }

    /** Every text on the screen, as the page writes it when it has to paint everything again. */
    texts() {
        return this.frame.evaluate(() => {
            seen.texts.clear();
            document.querySelector('canvas').dispatchEvent(new Event('contextrestored'));
            return [...seen.texts];
        });
    }

    async atStartScene() {
        return (await this.texts()).join() === 'Coin Cabinet';
    }

    /** The state of the audio context of each sound that was started and not stopped. */
    sounds() {
        return this.frame.evaluate(() => [...seen.sounds].map(source => source.context.state));
    }

    /** The music is computed on timers, so the clock has to run. */
    untilSounds(...states) {
        return until(async () => {
            await this.page.clock.runFor(10);
            await this.twin.do('wait', {seconds: 0.01});
            return `${await this.sounds()}` === `${states}`;
        });
    }

    logged(part) {
        return this.log.some(line => line.includes(part));
    }
}

class Phone {
    tabs = [];

    constructor(context, site) {
        this.context = context;
        this.site = site;
    }

    /** Gives the next page that is opened this store. */
    preset(store) {
        return this.context.addInitScript(([key, text]) => localStorage[key] ??= text, [storeKey, JSON.stringify(store)]);
    }

    async newTab() {
        this.tabs.push(new Tab(await this.context.newPage()));
        return this.tabs.at(-1);
    }

    async open(page = 'index.html') {
        const tab = await this.newTab();
        await tab.goto(new URL(page, this.site).href);
        return tab;
    }

    /** Opens a page and goes on to the board. */
    async play(page) {
        const tab = await this.open(page);
        await tab.press('ToMainScene.LoadScene');
        return tab;
    }
}

/** Starts Chromium and a server for the built page. `close` ends both. */
export async function openSite() {
    const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
    const browser = await chromium.launch({executablePath});
    const server = spawn(inProject('tools/serve.py'), ['--port', '0'], {stdio: ['ignore', 'pipe', 'ignore']});
    const close = () => {
        server.kill();
        return browser.close();
    };
    const site = (await linesOf(server).next()).value;
    if (!site) await close();
    assert.ok(site, 'the page is not built');
    return {site, browser, close};
}

/**
 * A group of tests that share a browser and a server. `define` gets a function `test(name, body, options)`; each body
 * gets a new phone with those options, and fails if a console shows an error.
 */
export function phoneTests(title, define) {
    describe(title, () => {
        let site, browser, close;
        before(async () => ({site, browser, close} = await openSite()));
        after(() => close?.());
        define((name, body, options) => it(name, {timeout: 300_000}, async () => {
            const context = await browser.newContext({...phoneOptions, ...options});
            const phone = new Phone(context, site);
            try {
                await context.clock.install({time: '2026-01-01T11:00:00Z'});
                await context.clock.pauseAt('2026-01-01T12:00:00Z');
                await context.addInitScript(instrument, seed);
                await body(phone);
                assert.deepEqual(phone.tabs.flatMap(tab => tab.errors), []);
            } finally {
                await Promise.all(phone.tabs.map(tab => tab.twin.close()));
                await context.close();
            }
        }));
    });
}
