// The WebAssembly module: its functions, and the way texts and arrays get in and out of it.

/** What the C++ side defines with FOR_PAGE; set by `attach`. */
export let game;

const decoder = new TextDecoder();
const encoder = new TextEncoder();
const sent = [];
let bytes = new Uint8Array();
let floats = new Float32Array();

export function attach(instance) {
    game = instance.exports;
    game._initialize();
}

// A view becomes empty when the memory grows.
export const memoryBytes = () => (bytes.length ? bytes : (bytes = new Uint8Array(game.memory.buffer)));
export const memoryFloats = () => (floats.length ? floats : (floats = new Float32Array(game.memory.buffer)));

export const readText = (address, size) => decoder.decode(memoryBytes().subarray(address, address + size));

/** Hands a text over, for the C++ side's `receive_text`. */
export function sendText(text) {
    sent.push(encoder.encode(text));
}

export const imports = {
    next_text_size: () => sent[0].length,
    take_text: address => memoryBytes().set(sent.shift(), address),
};
