// Fingers, the mouse and its wheel, in the canvas's pixels.
import {unlock} from './audio.js';
import {screen} from './canvas.js';
import {game} from './memory.js';

const wheelLine = 40;  // CSS pixels.

const density = () => screen.height / screen.clientHeight;
const position = event => [event.offsetX * screen.width / screen.clientWidth, event.offsetY * density()];

/** Passes the input on, each event through `act`. */
export function listen(act) {
    const on = (type, listener) => screen.addEventListener(type, listener, {passive: false});
    const down = new Set();

    on('pointerdown', event => {
        if (event.button !== 0) return;
        down.add(event.pointerId);
        screen.setPointerCapture(event.pointerId);
        act(() => game.pointer_down(event.pointerId, ...position(event)));
    });
    on('pointermove', event => {
        if (down.has(event.pointerId)) act(() => game.pointer_move(event.pointerId, ...position(event)));
    });
    on('pointerup', event => {
        if (down.delete(event.pointerId)) act(() => game.pointer_up(event.pointerId, ...position(event)));
        unlock();
    });
    on('lostpointercapture', event => {
        if (down.delete(event.pointerId)) act(() => game.pointer_cancel(event.pointerId));
    });
    on('wheel', event => {
        event.preventDefault();
        const unit = [1, wheelLine, screen.clientHeight][event.deltaMode];
        act(() => game.wheel(...position(event), event.deltaY * unit * density()));
    });
    // Safari zooms and shows its magnifier at quick taps, whatever the style sheet says. It also counts only the end
    // of a touch as leave to make sound.
    on('touchend', event => {
        if (event.cancelable) event.preventDefault();
        unlock();
    });
    for (const type of ['contextmenu', 'gesturestart']) on(type, event => event.preventDefault());
}
