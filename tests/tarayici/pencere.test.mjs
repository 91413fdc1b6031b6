import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { programiBaslat, tarayiciAc } from './ortak.mjs';

let program, tarayici, sayfa;
before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
  sayfa = await tarayici.newPage();
  await sayfa.goto(program.adres);
  await sayfa.waitForSelector('#uygulama[data-depo="disk"]');
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

test('F1 opens the shortcuts, Esc closes them and focus returns', async () => {
  await sayfa.getByRole('button', { name: 'Ayarlar' }).focus();
  await sayfa.keyboard.press('F1');
  const kutu = sayfa.getByRole('dialog', { name: 'Klavye kısayolları' });
  await kutu.waitFor();
  assert.equal(await kutu.locator('section h3').count(), 5);
  assert.equal(await kutu.locator('tr').count(), 28);
  // Tab stays inside the box.
  await sayfa.keyboard.press('Tab');
  assert.equal(await sayfa.evaluate(() => !!document.activeElement?.closest('[data-modal]')), true);
  await sayfa.keyboard.press('Escape');
  await kutu.waitFor({ state: 'detached' });
  assert.equal(await sayfa.evaluate(() => document.activeElement?.textContent), 'Ayarlar');
});

test('the settings page offers the about box', async () => {
  await sayfa.getByRole('button', { name: 'Ayarlar' }).click();
  assert.match(await sayfa.locator('.kart').textContent(), /Kolvex \d+\.\d+\.\d+ · masaüstü/);
  await sayfa.getByRole('button', { name: 'Hakkında' }).click();
  const kutu = sayfa.getByRole('dialog', { name: 'Kolvex hakkında' });
  await kutu.waitFor();
  assert.equal(await sayfa.evaluate(() => document.activeElement?.textContent), 'Tamam');
  await kutu.locator('.golge, [data-kapat]').first().click();
  await kutu.waitFor({ state: 'detached' });
});

test('a scanned number that is not here returns home with a notice', async () => {
  // A scanner's keys, dispatched back to back as a scanner sends them.
  await sayfa.evaluate(() => {
    for (const key of [...'202600420003', 'Enter']) {
      document.body.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
    }
  });
  await sayfa.getByRole('alert').waitFor();
  assert.equal(await sayfa.getByRole('alert').locator('p').textContent(), '2026-0042 numaralı iş bu bilgisayarda yok.');
  await sayfa.getByRole('button', { name: 'Uyarıyı kapat' }).click();
  assert.equal(await sayfa.getByRole('alert').count(), 0);
});
