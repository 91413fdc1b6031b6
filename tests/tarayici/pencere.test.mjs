import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { basitPdf, isliPencereAc, programiBaslat, tarayiciAc } from './ortak.mjs';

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
  assert.match(await sayfa.getByRole('region', { name: 'Uygulama' }).textContent(), /Kolvex \d+\.\d+\.\d+ · masaüstü/);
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

test('a job added while the settings page shows turns the home screen to the list with it', async () => {
  await sayfa.getByRole('button', { name: 'Ayarlar' }).click();
  const yol = join(program.klasor, 'Ayarlarda.pdf');
  writeFileSync(yol, basitPdf(1));
  program.yanitla({ tur: 'ac', yollar: [yol] });
  await sayfa.getByRole('button', { name: 'İş ekle' }).first().click();
  await sayfa.getByRole('grid', { name: 'İşler' }).locator('tbody tr').filter({ hasText: 'Ayarlarda.pdf' }).waitFor();
});

test('a new label job shows that it is empty and what comes next, with nothing to export', async () => {
  await sayfa.getByRole('tab', { name: 'İşler' }).click();
  await sayfa.getByRole('button', { name: 'Yeni etiket işi' }).click();
  await sayfa.getByRole('tab', { name: 'Yeni etiket işi', selected: true }).waitFor();
  await sayfa.getByRole('status').filter({ hasText: /^Bu iş boş\. Sağdaki Etiket sekmesinden/ }).waitFor();
  const dosya = sayfa.getByRole('button', { name: '1. adım: Dosya' });
  assert.equal(await dosya.getAttribute('title'), 'Dosya (sıradaki)');
  assert.equal(await dosya.locator('.adim-no').textContent(), '1');
  const disa = sayfa.getByRole('button', { name: 'PDF dışa aktar' });
  assert.equal(await disa.isDisabled(), true);
  await sayfa.keyboard.press('Control+e');
  assert.equal(await sayfa.getByRole('dialog', { name: 'PDF dışa aktar' }).count(), 0);
  assert.equal(await sayfa.getByRole('alert').count(), 0);
  assert.equal(await sayfa.getByText('İşte en az bir sayfa bulunmalı.').count(), 0);
  await sayfa.keyboard.press('Control+w');
  await sayfa.getByRole('grid', { name: 'İşler' }).waitFor();
  assert.equal(await sayfa.getByRole('alert').count(), 0);
});

test('a reload keeps the program and its open tab; a restart opens the tabs again', async () => {
  const yol = join(program.klasor, 'Kalıcı.pdf');
  writeFileSync(yol, basitPdf(2));
  const s = await isliPencereAc(program, tarayici, yol);
  const sekme = () => s.getByRole('tab', { name: 'Kalıcı.pdf', selected: true });
  await s.getByRole('button', { name: 'PDF dışa aktar' }).waitFor();
  await s.reload();
  await sekme().waitFor();
  await s.getByRole('button', { name: 'PDF dışa aktar' }).waitFor();
  assert.equal(await s.locator('#uygulama').getAttribute('data-depo'), 'disk');

  await program.kapat({ sakla: true });
  program = await programiBaslat([], program.klasor);
  await s.goto(program.adres);
  await sekme().waitFor();
  await s.getByRole('button', { name: 'PDF dışa aktar' }).waitFor();
  await s.context().close();
});
