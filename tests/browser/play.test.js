import assert from 'node:assert/strict';
import {density, phoneTests, until} from './support.js';

const create = 'CreateCoin.CreatCoinToTap';
const coin = 'Coin.ChooseCoin';
const collect = 'MoneyProgress.GetOfflineBonus';
// Otherwise the prompt would cover the offline panel.
const reviewPromptSeen = {feedpanel: 'true'};

const money = async tab => (await tab.save()).allmoneySV;
const taps = async tab => JSON.parse((await tab.store()).sv).tapQuanitySV;

async function reload(tab) {
    await tab.goto(tab.page.url());
    await tab.press('ToMainScene.LoadScene');
}

phoneTests('playing', test => {
    for (const page of ['index.html', 'host.html']) {
        test(`${page}: taps make coins, coins merge by tap and by drag, money rises, a reload keeps it`, async phone => {
            const tab = await phone.play(page);
            await tab.press(create, 9);
            assert.deepEqual(await tab.board(), [0]);
            await tab.press(create);
            assert.deepEqual(await tab.board(), [0, 0]);
            for (const at of await tab.find(coin)) await tab.tap(at);
            assert.deepEqual(await tab.board(), [1]);

            const before = await money(tab);
            await tab.wait(14);
            assert.ok(await money(tab) > before);
            assert.deepEqual((await tab.board()).sort(), [0, 0, 1]);
            await tab.drag(...await tab.find(coin, 'coin/0'));
            await reload(tab);
            assert.deepEqual(await tab.board(), [1, 1]);
            assert.ok(await money(tab) > before);
        });
    }

    test('the same seed and inputs give the same game as natively', async phone => {
        await phone.preset({...reviewPromptSeen, sv: JSON.stringify({
            allCoinSV: [30, 30, 31, 32, 7, 7, 2], allmoneySV: 1e9, conectQuanitySV: 3,
            levelCrazyProfitSV: 40, levelTwoCoinSV: 30, vf_levelSv: 12, xf_levelSv: 9, levelMoneyBoomKeyesSV: 5,
        })});
        const tab = await phone.play();
        await tab.drag(...await tab.find(coin, 'coin/30'));
        await tab.press(create, 10);
        await tab.press('CombineCoins.ConnectPress');
        await tab.wait(130);
        await tab.away(5000);
        await tab.press(collect);
        await tab.wait(20);
        await tab.save();
        assert.deepEqual(await tab.store(), (await tab.twin.do('store')).store);
    });

    test('a tab that was hidden for long pays its offline income once, and is silent meanwhile', async phone => {
        await phone.preset(reviewPromptSeen);
        const tab = await phone.open();
        assert.deepEqual(await tab.sounds(), []);
        await tab.press('ToMainScene.LoadScene');
        await tab.untilSounds('running');
        const {allmoneySV: before, allCoinBonusSV: income} = await tab.save();
        await tab.away(3600, () => tab.untilSounds('suspended'));
        await tab.untilSounds('running');

        const expectOneHourPaid = async () => {
            const hours = (await money(tab) - before) / income / 3600;
            assert.ok(hours >= 1 && hours < 1.1, `${hours} hours were paid`);
        };
        await tab.press(collect);
        await expectOneHourPaid();
        await reload(tab);
        await tab.wait(2);
        assert.deepEqual(await tab.find(collect), []);
        await expectOneHourPaid();
    });

    test('a tab that another has overtaken starts again from the store instead of saving', async phone => {
        const first = await phone.play();
        await first.press(create, 1);
        await first.setHidden(true);
        const second = await phone.play();
        await second.press(create, 2);
        await second.save();

        await first.setHidden(false);
        assert.ok(await first.atStartScene());
        await first.launchTwin();
        await first.press('ToMainScene.LoadScene');
        await first.press(create, 4);
        await first.save();
        // The second tab has been in sight all the while, and now leaves with its older game.
        await second.page.goto('about:blank');
        assert.equal(await taps(first), 7);
    });

    test('quitting saves and returns to the start scene', async phone => {
        const tab = await phone.play();
        await tab.press(create, 2);
        await tab.press('ButtonUpgrade.MenuPanelPressed');
        const [[x, y]] = await tab.find('ButtonUpgrade.CloseGame');
        await tab.page.touchscreen.tap(x / density, y / density);
        assert.ok(await tab.atStartScene());
        assert.equal(await taps(tab), 2);
    });

    test('the game goes on while storage is blocked, and saves when it is not', async phone => {
        await phone.context.addInitScript(() => {
            const storage = Object.getOwnPropertyDescriptor(window, 'localStorage');
            window.unblock = () => Object.defineProperty(window, 'localStorage', storage);
            Object.defineProperty(window, 'localStorage', {
                get() { throw new DOMException('Access is denied', 'SecurityError'); },
            });
        });
        const tab = await phone.play();
        await tab.press(create, 3);
        await tab.away(0);
        await until(() => tab.logged('Access is denied'));
        await tab.frame.evaluate('unblock()');
        await tab.wait(6);
        assert.equal(await taps(tab), 3);
    });
});
