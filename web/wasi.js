// All that the C library asks of a system: an empty environment, and a way to stop with some last words.
import {game, readText} from './memory.js';

const notSupported = 58;

export const imports = {
    fd_write(file, pieces, count, written) {
        const words = new Uint32Array(game.memory.buffer);
        let total = 0;
        for (let i = pieces >> 2; count > 0; --count, i += 2) {
            if (words[i + 1]) console.error(readText(words[i], words[i + 1]));
            total += words[i + 1];
        }
        words[written >> 2] = total;
        return 0;
    },
    fd_seek: () => notSupported,
    fd_close: () => notSupported,
    environ_sizes_get(count, size) {
        const words = new Uint32Array(game.memory.buffer);
        words[count >> 2] = words[size >> 2] = 0;
        return 0;
    },
    environ_get: () => 0,
    proc_exit(status) {
        throw new Error(`The game has stopped with status ${status}`);
    },
};
