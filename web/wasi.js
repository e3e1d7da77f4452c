// All that the C library asks of a system: a place for its last words before it stops the game.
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
};
