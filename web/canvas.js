// The painter's Canvas 2D half; see src/platform/browser/canvas_graphics.cpp. Canvases are known by number.
import {memoryBytes, memoryFloats, readText} from './memory.js';

// Text is shaped at one size and scaled, so that its width is proportional to its size.
const shapingSize = 64;
const sans = '"Noto Sans", Roboto, system-ui, sans-serif';
const fonts = [`${shapingSize}px ${sans}`, `bold ${shapingSize}px ${sans}`, `bold ${shapingSize}px "Noto Serif", serif`];
const Verb = {move: 0, line: 1, curve: 2};

export const screen = document.querySelector('canvas');

const contexts = new Map([[0, screen.getContext('2d', {alpha: false})]]);
const rulers = fonts.map(font => Object.assign(document.createElement('canvas').getContext('2d'), {font}));
// Drawing a canvas onto itself takes ten times as long as going by way of another.
const carrier = document.createElement('canvas').getContext('2d', {alpha: false});
let made = 0;
let context;
let style;

/** Makes a canvas and returns its number. It starts transparent, or with `picture` stretched over it. */
export function createCanvas(width, height, picture) {
    const canvas = Object.assign(document.createElement('canvas'), {width, height});
    // This keeps the pixels in main memory. On the graphics card a phone may drop them while the tab is hidden.
    const created = canvas.getContext('2d', {willReadFrequently: true});
    if (picture) {
        created.imageSmoothingQuality = 'high';
        created.drawImage(picture, 0, 0, width, height);
    }
    contexts.set(++made, created);
    return made;
}

/** Has the canvases made after the one numbered `number` drawn now, rather than when they are first shown. */
export function finishSince(number) {
    for (let it = number + 1; it <= made; ++it) contexts.get(it)?.getImageData(0, 0, 1, 1);
}

export const lastMade = () => made;

const channel = share => (share * 255 + 0.5) | 0;
const cssColor = (r, g, b, a) => `rgba(${channel(r)},${channel(g)},${channel(b)},${channel(a) / 255})`;

export const imports = {
    create: createCanvas,
    release(number) {
        // Safari counts a canvas against its limit until it is collected, unless it is emptied.
        contexts.get(number).canvas.width = 0;
        contexts.delete(number);
    },
    width: number => contexts.get(number).canvas.width,
    height: number => contexts.get(number).canvas.height,
    text_width: (line, size, face, fontSize) =>
        rulers[face].measureText(readText(line, size)).width * fontSize / shapingSize,

    begin(number, a, b, c, d, e, f, opacity) {
        context = contexts.get(number);
        context.setTransform(a, b, c, d, e, f);
        context.globalAlpha = opacity;
    },
    trace(verbs, count, points) {
        const bytes = memoryBytes();
        const p = memoryFloats();
        let i = points >> 2;
        context.beginPath();
        for (const end = verbs + count; verbs < end; ++verbs) {
            const verb = bytes[verbs];
            if (verb === Verb.move) context.moveTo(p[i++], p[i++]);
            else if (verb === Verb.line) context.lineTo(p[i++], p[i++]);
            else if (verb === Verb.curve) context.bezierCurveTo(p[i++], p[i++], p[i++], p[i++], p[i++], p[i++]);
            else context.closePath();
        }
    },
    use_color(r, g, b, a) {
        style = cssColor(r, g, b, a);
    },
    use_linear(x0, y0, x1, y1) {
        style = context.createLinearGradient(x0, y0, x1, y1);
    },
    use_radial(x0, y0, x1, y1, radius) {
        style = context.createRadialGradient(x0, y0, 0, x1, y1, radius);
    },
    add_stop: (offset, r, g, b, a) => style.addColorStop(offset, cssColor(r, g, b, a)),
    fill(evenOdd) {
        context.fillStyle = style;
        context.fill(evenOdd ? 'evenodd' : 'nonzero');
    },
    stroke(width) {
        context.strokeStyle = style;
        context.lineWidth = width;
        context.lineCap = context.lineJoin = 'round';
        context.stroke();
    },
    text(line, size, face, fontSize, x, y) {
        context.transform(fontSize / shapingSize, 0, 0, fontSize / shapingSize, x, y);
        context.font = fonts[face];
        context.fillStyle = style;
        context.fillText(readText(line, size), 0, 0);
    },
    draw: (source, x, y, width, height) => context.drawImage(contexts.get(source).canvas, x, y, width, height),
    copy(number, source, x, y, opacity) {
        imports.begin(number, 1, 0, 0, 1, 0, 0, opacity);
        context.drawImage(contexts.get(source).canvas, x, y);
    },
    copy_within(number, x, y, width, height, newY) {
        imports.begin(number, 1, 0, 0, 1, 0, 0, 1);
        const {canvas} = carrier;
        if (canvas.width < width || canvas.height < height)
            Object.assign(canvas, {width: context.canvas.width, height: context.canvas.height});
        carrier.drawImage(context.canvas, x, y, width, height, 0, 0, width, height);
        context.drawImage(canvas, 0, 0, width, height, x, newY, width, height);
    },
    recolor() {
        context.resetTransform();
        context.globalCompositeOperation = 'source-atop';
        context.fillStyle = style;
        context.fillRect(0, 0, context.canvas.width, context.canvas.height);
        context.globalCompositeOperation = 'source-over';
    },
    clip() {
        context.save();
        context.clip();
    },
    unclip: number => contexts.get(number).restore(),
};
