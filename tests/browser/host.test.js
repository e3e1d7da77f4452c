import assert from 'node:assert/strict';
import {once} from 'node:events';
import {createServer} from 'node:http';
import {phoneTests, until} from './support.js';

const drawing = '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" fill="red"/></svg>';
const [red, magenta] = [0xFF0000, 0xFF00FF];

/** A BMP of one colour, with one bit for each pixel. `side` is a multiple of 32. */
function picture(color, side = 64) {
    const start = 62;
    const size = start + side * side / 8;
    const fields = new Uint32Array([size, 0, start, 40, side, side, 0x10001, 0, 0, 0, 0, 2, 0, color, 0]);
    return Buffer.concat([Buffer.from('BM'), Buffer.from(fields.buffer)], size);
}

/** Another origin on loopback, with pictures good and bad, and a page that embeds the game. */
async function withOtherOrigin(phone, body) {
    const server = createServer((request, response) => {
        const answer = (status, type, content, more) =>
            response.writeHead(status, {'content-type': type, 'access-control-allow-origin': '*', ...more}).end(content);
        const bitmap = content => answer(200, 'image/bmp', content);
        const routes = {
            '/': () => answer(200, 'text/html', `<meta name="viewport" content="width=device-width"><link rel="icon" href="data:,">
                <body style="margin: 0"><iframe src="${phone.site}embedded.html" style="border: 0" width="390" height="800"></iframe>
                <script>const heard = []; onmessage = event => heard.push(event.data.request);</script>`),
            '/magenta': () => bitmap(picture(magenta)),
            '/moved': () => answer(302, 'text/plain', '', {location: '/magenta'}),
            '/to-data': () => answer(302, 'text/plain', '', {location: `data:image/svg+xml,${encodeURI(drawing)}`}),
            '/words': () => answer(200, 'image/png', 'no picture'),
            '/drawing': () => answer(200, 'image/svg+xml', drawing),
            '/heavy': () => bitmap(Buffer.concat([picture(red)], 6 << 20)),
            '/vast': () => bitmap(picture(red, 4096)),
            '/silent': () => {},
        };
        (routes[request.url] ?? (() => answer(404, 'image/bmp', picture(red))))();
    }).listen(0, '127.0.0.1');
    await once(server, 'listening');
    try {
        await body(`http://127.0.0.1:${server.address().port}`);
    } finally {
        server.close();
        server.closeAllConnections();
    }
}

/** Makes a call with the buttons of host.html. */
async function call(tab, name, argument = '') {
    await tab.page.tap('summary');
    await tab.page.fill('input', argument);
    await tab.page.getByRole('button', {name}).tap();
}

const post = (tab, message) => tab.page.evaluate(message => frames[0].postMessage(message, '*'), message);

async function showsMagenta(tab) {
    await tab.wait(0.25);
    return tab.frame.evaluate(() => {
        const screen = document.querySelector('canvas');
        const copy = new OffscreenCanvas(screen.width, screen.height).getContext('2d');
        copy.drawImage(screen, 0, 0);
        return new Uint32Array(copy.getImageData(0, 0, screen.width, screen.height).data.buffer).includes(0xFFFF00FF);
    });
}

phoneTests('in a host page', test => {
    test('a photo shows, and a bad address or bad data changes nothing', phone => withOtherOrigin(phone, async other => {
        const tab = await phone.play('host.html');
        assert.ok(!await showsMagenta(tab));
        await call(tab, 'SetPhoto', `${other}/moved`);
        await until(() => showsMagenta(tab));
        assert.deepEqual(tab.errors, []);

        for (const [address, reason] of [
            [`${other}/missing`, 'HTTP 404'],
            [`${other}/words`, 'not a picture'],
            [`${other}/drawing`, 'not a picture'],
            [`${other}/heavy`, 'too many bytes'],
            [`${other}/vast`, 'too many pixels'],
            [`${other}/to-data`, 'Failed to fetch'],
            [`data:image/svg+xml,${drawing}`, 'not an http or https address'],
            [`${other}/silent`, 'takes too long'],
        ]) {
            tab.log.length = 0;
            await post(tab, {call: 'SetPhoto', argument: address});
            await until(async () => await showsMagenta(tab) && tab.logged(reason));
        }
        // The browser reports a failed request by itself.
        tab.errors = tab.errors.filter(error => !/Failed to load resource|to-data/.test(error));
    }));

    test('the nine calls arrive, and nothing else does', async phone => {
        const tab = await phone.play('host.html');
        for (const name of await tab.page.locator('form button').allTextContents()) await call(tab, name);
        await until(() => tab.logged('Get Bonus'));
        assert.ok(!tab.logged('Ignored'));

        for (const message of [{call: 'ShowAds'}, {call: 'SetPhoto', argument: 5}, 'StartMusik', null])
            await post(tab, message);
        await tab.frame.evaluate(() => postMessage({call: 'GetRewardBonus'}));
        await until(() => tab.log.filter(line => line.startsWith('Ignored')).length === 5);
    });

    test('the host learns of a record and of an interstitial, after which it brings the music back', async phone => {
        await phone.preset({sv: JSON.stringify({allCoinSV: [4, 4]})});
        const tab = await phone.play('host.html');
        for (const at of await tab.find('Coin.ChooseCoin')) await tab.tap(at);
        await until(async () => await tab.page.innerText('output') === 'LeaderBoardWr 6');

        await tab.untilSounds('running');
        await tab.wait(180);
        await tab.press('ButtonUpgrade.Upgrade');
        await tab.press('ButtonUpgrade.CloseUpPanel');
        await until(() => tab.page.isVisible('dialog'));
        assert.deepEqual(await tab.sounds(), []);
        await tab.untilSounds('running');
    });

    test('a page at another origin is neither heard nor told, unless it is the setting', phone => withOtherOrigin(phone, async other => {
        const stranger = await phone.play(other);
        await post(stranger, {call: 'SetPhoto', argument: `${other}/magenta`});
        await until(() => stranger.logged(`Ignored a message from ${other}`));
        assert.ok(!await showsMagenta(stranger));
        assert.deepEqual(await stranger.page.evaluate('heard'), []);
        await stranger.page.close();

        await phone.context.route('**/embedded.html', async route => {
            const page = await (await route.fetch()).text();
            await route.fulfill({contentType: 'text/html', body: page.replace('"host-origin" content="', `$&${other}`)});
        });
        const host = await phone.play(other);
        await until(() => host.page.evaluate('heard.includes("Ready")'));
        await post(host, {call: 'GetRewardBonus'});
        await until(() => host.logged('Get Bonus'));
    }));
});
