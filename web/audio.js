// The voices, on Web Audio. A browser allows sound only after a touch; what is played before that begins then.
import {game, memoryFloats} from './memory.js';

const samplesAtOnce = 16384;

const voices = new Map();   // By number: what each should play, and its source once it sounds.
const buffers = new Map();  // By the function that renders the clip.
let context;
let muted = false;

/** Computes a clip in small pieces between the frames, so that nothing waits for it. */
async function synthesise({render, sampleRate, length}) {
    const buffer = new AudioBuffer({length, sampleRate});
    for (let first = 0; first < length; first += samplesAtOnce) {
        await new Promise(resolve => setTimeout(resolve));
        const count = Math.min(samplesAtOnce, length - first);
        const start = game.render_samples(render, first, count) >> 2;
        buffer.copyToChannel(memoryFloats().subarray(start, start + count), 0, first);
    }
    return buffer;
}

async function sound(voice) {
    if (!buffers.has(voice.render)) buffers.set(voice.render, synthesise(voice));
    const buffer = await buffers.get(voice.render);
    if (voice.stopped) return;
    voice.source = new AudioBufferSourceNode(context, {buffer, loop: voice.loop, playbackRate: voice.pitch});
    voice.source.connect(new GainNode(context, {gain: voice.volume})).connect(context.destination);
    voice.source.start();
}

function stop(number) {
    const voice = voices.get(number);
    if (!voice) return;
    voices.delete(number);
    voice.stopped = true;
    voice.source?.stop();
}

function open() {
    if (context || !window.AudioContext) return;
    context = new AudioContext({latencyHint: 'playback'});
    voices.forEach(sound);
    mute(muted);
}

/** To be called from within a touch. Opening the loudspeaker takes a while, so the touch's frame is shown first. */
export function unlock() {
    if (!context) requestAnimationFrame(() => setTimeout(open));
    else if (context.state !== 'running') mute(muted);
}

/** Holds every voice where it is, or lets them go on. */
export function mute(silent) {
    muted = silent;
    // A device without a loudspeaker refuses; the game is then silent.
    (silent ? context?.suspend() : context?.resume())?.catch(() => {});
}

export function stopAll() {
    [...voices.keys()].forEach(stop);
}

export const imports = {
    play(number, render, sampleRate, length, volume, pitch, loop) {
        stop(number);
        const voice = {render, sampleRate, length, volume, pitch, loop: Boolean(loop)};
        voices.set(number, voice);
        if (context) sound(voice);
    },
    stop,
};
