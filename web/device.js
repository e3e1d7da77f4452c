// The clocks, chance, the language, the log, the clipboard and other pages.
import {readText, sendText} from './memory.js';

export const isWebAddress = address => /^https?:\/\//i.test(address);

/** The older way, which also works on a page that was not served over https. */
function copyBySelecting(text) {
    const field = Object.assign(document.createElement('textarea'), {value: text, readOnly: true});
    document.body.append(field);
    field.select();
    if (!document.execCommand('copy')) console.log('Cannot copy to the clipboard');
    field.remove();
}

export const imports = {
    steady_milliseconds: () => performance.now(),
    utc_milliseconds: () => Date.now(),
    utc_offset: () => -60 * new Date().getTimezoneOffset(),
    random_seed: () => crypto.getRandomValues(new BigUint64Array(1))[0],
    send_language: () => sendText(navigator.language.split('-')[0].toLowerCase()),
    log: (line, size) => console.log(readText(line, size)),
    open_address(start, size) {
        const address = readText(start, size);
        if (isWebAddress(address)) window.open(address, '_blank', 'noopener');
        else console.log(`Not opened, since it is not an http or https address: ${address}`);
    },
    copy_text(start, size) {
        const text = readText(start, size);
        if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => copyBySelecting(text));
        else copyBySelecting(text);
    },
};
