import assert from 'node:assert/strict';
import {mkdtemp, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {density, phoneTests, until} from './support.js';

/** How far the page's picture is from the twin's, from 0 to 255, in the square of 24 pixels where they differ most. */
async function differenceFromTwin(tab) {
    const folder = await mkdtemp(`${tmpdir()}/cabinet-`);
    await tab.twin.do('shot', {path: `${folder}/twin.png`});
    const png = await readFile(`${folder}/twin.png`, 'base64');
    await rm(folder, {recursive: true});
    return tab.frame.evaluate(async png => {
        const screen = document.querySelector('canvas');
        const twin = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
        const [ours, theirs] = [screen, twin].map(picture => {
            const small = new OffscreenCanvas(screen.width / 24, screen.height / 24).getContext('2d');
            small.imageSmoothingQuality = 'high';
            small.drawImage(picture, 0, 0, small.canvas.width, small.canvas.height);
            return small.getImageData(0, 0, small.canvas.width, small.canvas.height).data;
        });
        return Math.max(...ours.map((value, i) => Math.abs(value - theirs[i])));
    }, png);
}

const canvasSize = tab => tab.frame.evaluate(() => {
    const {width, height} = document.querySelector('canvas');
    return `${width} x ${height}`;
});

phoneTests('the page', test => {
    test('paints what the native game paints, and loads nothing from elsewhere', async phone => {
        const requests = [];
        phone.context.on('request', request => requests.push(request.url()));
        const tab = await phone.open();
        assert.equal(await canvasSize(tab), '780 x 1688');
        assert.ok(await differenceFromTwin(tab) < 16);
        assert.deepEqual(requests.filter(address => !address.startsWith(phone.site)), []);
    });

    test('scrolls a list by the wheel', async phone => {
        const tab = await phone.play();
        await tab.press('ButtonUpgrade.AllCountriesBttn');
        const showsLateCoins = async () => (await tab.texts()).filter(text => /^[5-9]\d$|^\d{3}$/.test(text)).length > 9;
        assert.ok(!await showsLateCoins());
        await tab.page.mouse.move(195, 500);
        await tab.page.mouse.wheel(0, 2000);
        await until(showsLateCoins);
    });

    test('shows a scrolled list as it would paint it afresh', async phone => {
        const tab = await phone.play();
        await tab.press('ButtonUpgrade.Upgrade');
        await tab.press('ButtonUpgrade.UsdUp');
        await tab.page.mouse.move(195, 500);
        const differingBytes = () => tab.frame.evaluate(() => {
            const canvas = document.querySelector('canvas');
            const read = () => canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            const shown = read();
            canvas.dispatchEvent(new Event('contextrestored'));
            return read().filter((byte, i) => Math.abs(byte - shown[i]) > 64).length;
        });
        for (const pixels of [70, -30]) {
            await tab.page.mouse.wheel(0, pixels);
            await tab.wait(0.1);
            assert.ok(await differingBytes() < 100);
        }
    });

    test('says that it is loading, and says so if it cannot start', async phone => {
        const tab = await phone.newTab();
        let download;
        await tab.page.route('**/game.wasm', route => (download = route));
        await tab.page.goto(phone.site, {waitUntil: 'domcontentloaded'});
        const notice = tab.page.getByRole('status');
        assert.match(await notice.innerText(), /Wird geladen/);

        await (await until(() => download)).fulfill({body: 'not WebAssembly'});
        await until(async () => /kann nicht ausgeführt werden/.test(await notice.innerText()));
        assert.ok(await notice.isVisible());
        assert.match(tab.errors.splice(0).join(), /WebAssembly/);
    }, {locale: 'de-AT'});

    test('keeps to the safe area, does not scroll or zoom, and scales to fit when the phone is turned', async phone => {
        const tab = await phone.open();
        await tab.touchscreen.send('Input.synthesizePinchGesture', {x: 195, y: 100, scaleFactor: 2});
        await tab.drag([400, 300], [400, 20]);
        assert.deepEqual(await tab.page.evaluate(() => [visualViewport.scale, visualViewport.pageTop]), [1, 0]);

        const [[, buttonY]] = await tab.find('ToMainScene.LoadScene');
        await tab.page.setViewportSize({width: 844, height: 390});
        await tab.touchscreen.send('Emulation.setSafeAreaInsetsOverride', {insets: {left: 44, bottom: 20}});
        await until(async () => await canvasSize(tab) === '1600 x 740');
        assert.ok(await tab.atStartScene());
        await tab.page.touchscreen.tap(44 + 400, buttonY * 740 / 1688 / density);
        assert.ok(!await tab.atStartScene());
    });
});
