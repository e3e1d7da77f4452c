// The messages between the web-platform variant and the page that embeds it; see docs/embedding.md.
import {game, readText, sendText} from './memory.js';

const longestText = 8192;
const setting = document.querySelector('meta[name="host-origin"]').content;
const hostOrigin = setting ? new URL(setting).origin : location.origin;
const embedded = window.parent !== window;

const isText = value => typeof value === 'string' && value.length <= longestText;

/** Passes the host page's calls on, each through `act`. Which names there are is for the game to say. */
export function listen(act) {
    addEventListener('message', ({source, origin, data}) => {
        const {call, argument = ''} = data ?? {};
        if (!embedded || source !== window.parent || origin !== hostOrigin) {
            console.log(`Ignored a message from ${origin}: only the embedding page at ${hostOrigin} may call`);
        } else if (!isText(call) || !isText(argument)) {
            console.log('Ignored a message that is not a call');
        } else {
            act(() => {
                sendText(call);
                sendText(argument);
                game.host_call();
            });
        }
    });
}

export const imports = {
    notify_host(request, requestSize, argument, argumentSize) {
        const message = {request: readText(request, requestSize), argument: readText(argument, argumentSize)};
        if (embedded) window.parent.postMessage(message, hostOrigin);
    },
};
