// Loads the game and runs it: its frames, its size, and its life in a tab that is hidden, shown and closed.
import * as audio from './audio.js';
import * as bridge from './bridge.js';
import * as canvas from './canvas.js';
import * as device from './device.js';
import * as download from './download.js';
import * as input from './input.js';
import * as memory from './memory.js';
import {game} from './memory.js';
import * as store from './store.js';
import * as wasi from './wasi.js';

const webVariant = document.documentElement.dataset.variant === 'web';
const slowestAnimation = 40;  // Milliseconds between frames. Slower ones are left to a timer, which costs less.
const longestPreparation = 3;  // Milliseconds that a piece of work between frames may take, such as a picture.
const longestWait = 10;  // Milliseconds for which the work between frames may keep a touch waiting.

let onFailure;
let failed = false;
let visible = true;
let timer = 0;
let animationFrame = 0;
let idleCallback = 0;

/** Runs something that calls the game. A game that has failed is never called again, so it cannot save nonsense. */
function guarded(action) {
    if (failed) return;
    try {
        action();
    } catch (error) {
        failed = true;
        audio.stopAll();
        onFailure(error);
    }
}

function launch() {
    audio.stopAll();
    game.launch(webVariant);
}

/** Brings the game up to the present. One that has quit, or was overtaken by another tab, starts afresh. */
function advance() {
    if (!store.isStale()) game.advance();
    if (store.isStale() || game.finished()) launch();
}

function cancelFrame() {
    clearTimeout(timer);
    cancelAnimationFrame(animationFrame);
    animationFrame = 0;
}

/** Asks for a frame at the display's first refresh from the time `earliest` on. */
function requestFrame(earliest = 0) {
    cancelFrame();
    animationFrame = requestAnimationFrame(now => (now < earliest ? requestFrame(earliest) : frame()));
}

/** Between frames, draws what the next ones will want, as long as the browser has nothing else to do. */
function prepare(deadline) {
    idleCallback = 0;
    guarded(() => {
        const first = canvas.lastMade();
        // The browser's deadline falls to nothing as soon as a touch is waiting, which is all the time while a finger
        // scrolls a list. The work keeps instead to the time that was free when it began, within what a touch may
        // wait, and the touch is still handled before the next frame. So the list's pictures are made ahead.
        const end = performance.now() + Math.min(deadline.timeRemaining(), longestWait);
        let more = true;
        while (more && end - performance.now() > longestPreparation) more = game.prepare();
        canvas.finishSince(first);
        if (more && visible) idleCallback = requestIdleCallback(prepare);
    });
}

function frame() {
    cancelFrame();
    if (!visible) return;
    guarded(() => {
        const begun = performance.now();
        advance();
        const interval = game.paint() * 1000;
        if (interval > slowestAnimation) timer = setTimeout(frame, interval);
        else requestFrame(begun + interval / 2);
        if (!idleCallback && window.requestIdleCallback && game.wants_preparing()) idleCallback = requestIdleCallback(prepare);
    });
}

/** Lets something from outside happen to the game at the present moment, and shows the outcome soon. */
function act(action) {
    guarded(() => {
        if (visible) advance();
        action();
        if (visible && !animationFrame) requestFrame();
    });
}

/** Gives the canvas one pixel for each of the device's, and returns whether that has changed its size. */
function fitScreen() {
    const box = canvas.screen.getBoundingClientRect();
    const [width, height] = [box.width, box.height].map(side => Math.max(1, Math.round(side * devicePixelRatio)));
    if (width === canvas.screen.width && height === canvas.screen.height) return false;
    Object.assign(canvas.screen, {width, height});
    return true;
}

function repaintAll() {
    guarded(game.reset_screen);
    frame();
}

function followSize() {
    if (fitScreen()) repaintAll();
}

function watchPixelRatio() {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
        followSize();
        watchPixelRatio();
    }, {once: true});
}

function setVisible(shown) {
    if (visible === shown) return;
    visible = shown;
    audio.mute(!shown);
    store.check();
    if (!store.isStale()) guarded(shown ? game.resume : game.suspend);
    repaintAll();
}

async function load() {
    const modules = {audio, bridge, canvas, device, download, memory, store, wasi_snapshot_preview1: wasi};
    const imports = Object.fromEntries(Object.entries(modules).map(([name, module]) => [name, module.imports]));
    const response = await fetch('game.wasm');
    if (!response.ok) throw new Error(`game.wasm: HTTP ${response.status}`);
    // Compiling while downloading needs a type that not every server gives.
    const typed = new Response(response.body, {headers: {'content-type': 'application/wasm'}});
    memory.attach((await WebAssembly.instantiateStreaming(typed, imports)).instance);
}

/** Resolves when the start scene is on the screen. `reportFailure` is told if the game breaks down after that. */
export async function start(reportFailure) {
    onFailure = reportFailure;
    await load();
    fitScreen();
    launch();
    frame();

    input.listen(act);
    if (webVariant) bridge.listen(act);
    new ResizeObserver(followSize).observe(canvas.screen);
    watchPixelRatio();
    canvas.screen.addEventListener('contextrestored', repaintAll);
    addEventListener('storage', store.check);

    const followVisibility = () => setVisible(!document.hidden);
    document.addEventListener('visibilitychange', followVisibility);
    addEventListener('pageshow', followVisibility);
    addEventListener('pagehide', ({persisted}) => {
        setVisible(false);
        if (!persisted) guarded(game.quit);
    });
    followVisibility();
}
