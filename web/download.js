// Downloads a picture from an address that the game does not trust.
import {createCanvas} from './canvas.js';
import {isWebAddress} from './device.js';
import {game, readText, sendText} from './memory.js';

const mostSeconds = 15;
const mostBytes = 5 << 20;
const mostPixels = 2048 * 2048;
const longestSideKept = 512;

/** The browser itself follows a redirect only to another http or https address. */
async function fetchBytes(address) {
    if (!isWebAddress(address)) throw new Error('not an http or https address');
    const request = new AbortController();
    const timer = setTimeout(() => request.abort(new Error('it takes too long')), mostSeconds * 1000);
    try {
        const response = await fetch(address, {signal: request.signal, credentials: 'omit', referrerPolicy: 'no-referrer'});
        if (!response.ok) throw new Error(`HTTP ${response.status}`);
        const reader = response.body.getReader();
        const pieces = [];
        for (let size = 0, piece; (piece = (await reader.read()).value); pieces.push(piece))
            if ((size += piece.length) > mostBytes) throw new Error('too many bytes');
        // Without a type only a picture of pixels is recognised. An SVG can hide any number of pixels, or seconds of
        // painting, behind a small size, so it is taken from the game's own origin alone.
        const trusted = new URL(response.url).origin === location.origin;
        return new Blob(pieces, {type: trusted ? response.headers.get('content-type') ?? '' : ''});
    } finally {
        clearTimeout(timer);
        request.abort();
    }
}

/** An image element knows its size before it has unpacked any pixel. */
async function toCanvas(blob) {
    const image = new Image();
    try {
        await new Promise((resolve, reject) => {
            image.onload = resolve;
            image.onerror = () => reject(new Error('not a picture'));
            image.src = URL.createObjectURL(blob);
        });
        const {naturalWidth: width, naturalHeight: height} = image;
        if (width * height > mostPixels) throw new Error('too many pixels');
        if (width * height === 0) throw new Error('not a picture');
        await image.decode();
        const scale = Math.min(1, longestSideKept / Math.max(width, height));
        return createCanvas(Math.ceil(width * scale), Math.ceil(height * scale), image);
    } finally {
        URL.revokeObjectURL(image.src);
    }
}

export const imports = {
    download_picture(ticket, address, size) {
        fetchBytes(readText(address, size)).then(toCanvas).then(
            canvas => game.finish_download(ticket, canvas),
            error => {
                sendText(error.message);
                game.finish_download(ticket, -1);
            });
    },
};
