// The stored settings, as one value in localStorage. A tab never overwrites what it has not read.
import {readText, sendText} from './memory.js';

const key = 'coin-cabinet';

let known = null;    // The value as this tab last read or wrote it.
let unsaved = null;  // What could not be written; a game that is launched again in this tab goes on from it.
let stale = false;

/** Whether another tab has been seen to change the store since this one read it. */
export const isStale = () => stale;

/** Looks whether another tab has changed the store. */
export function check() {
    try {
        stale ||= localStorage.getItem(key) !== known;
    } catch {
        // Where storage is blocked, no other tab can have written either.
    }
}

export const imports = {
    send_store() {
        check();
        if (stale) {
            known = localStorage.getItem(key);
            unsaved = null;
            stale = false;
        }
        const text = unsaved ?? known;
        if (text !== null) sendText(text);
        return text !== null;
    },
    write_store(address, size) {
        try {
            check();
            if (stale) throw new Error('another tab has changed the store');
            unsaved = readText(address, size);
            localStorage.setItem(key, unsaved);
            [known, unsaved] = [unsaved, null];
            return true;
        } catch (error) {
            sendText(error.message);
            return false;
        }
    },
};
