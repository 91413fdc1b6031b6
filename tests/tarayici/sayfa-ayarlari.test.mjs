// The page sections of the settings panel against the real program: the placed source box and the
// trim that follows it, one page's own size, the bleed from the PDF and the generated one, and
// the spine marks of a cover with the message of a spine off the cover.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { bolumAc, isliPencereAc, kutuyaYaz, pdfYap, programiBaslat, tarayiciAc } from './ortak.mjs';

const MM = 72 / 25.4;

// `sayfa` pages of `g` × `y` mm painted blue; with `pay`, a MediaBox that much larger on every
// side than the TrimBox (so the PDF offers that much bleed).
function boyaliPdf(sayfa, g, y, pay = 0) {
  const icerik = `0.2 0.4 0.8 rg 0 0 ${(g + 2 * pay) * MM} ${(y + 2 * pay) * MM} re f`;
  const kesim = pay ? ` /TrimBox [${pay * MM} ${pay * MM} ${(g + pay) * MM} ${(y + pay) * MM}]` : '';
  const sayfalar = Array.from(
    { length: sayfa },
    () => `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${(g + 2 * pay) * MM} ${(y + 2 * pay) * MM}]${kesim} /Contents ${3 + sayfa} 0 R >>`,
  );
  return pdfYap([
    '<< /Type /Catalog /Pages 2 0 R >>',
    `<< /Type /Pages /Kids [${sayfalar.map((_, i) => `${3 + i} 0 R`).join(' ')}] /Count ${sayfa} >>`,
    ...sayfalar,
    `<< /Length ${icerik.length} >>\nstream\n${icerik}\nendstream`,
  ]);
}

const dosyalar = mkdtempSync(join(tmpdir(), 'kolvex-sayfa-ayarlari-'));
writeFileSync(join(dosyalar, 'Kutulu.pdf'), boyaliPdf(2, 210, 297, 3));
writeFileSync(join(dosyalar, 'Duz.pdf'), boyaliPdf(2, 210, 297));

let program, tarayici;
before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
  // Without crop marks a page-sized sheet leaves room for nothing else to check.
  await program.komut('deger_yaz', { anahtar: 'kolvex-preferences', deger: { isaretAcik: false } });
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

const panel = (s) => s.locator('[aria-label="Ayarlar"]');
const kutu = (s, etiket) => panel(s).getByRole('textbox', { name: etiket, exact: true });
const yaz = kutuyaYaz;
// A box shows its value once the native side has formatted it (a refused edit draws it anew, so
// the box is looked up again each time).
const gosterir = (s, etiket, metin) =>
  s.waitForFunction(
    ([e, m]) => document.querySelector(`[aria-label="Ayarlar"] input[aria-label="${e}"]`)?.value === m,
    [etiket, metin],
  );
// A cell's longer side over its shorter one, as the preview draws it.
const oran = (hucre) =>
  hucre.evaluate((e) => {
    const k = e.getBoundingClientRect();
    return Math.max(k.width, k.height) / Math.min(k.width, k.height);
  });
const oranBekle = (s, ad, beklenen) =>
  s.waitForFunction(
    ([a, b]) => {
      const e = [...document.querySelectorAll('.yuz-onizleme button')].find(
        (x) => x.getAttribute('aria-label') === a,
      );
      const k = e?.getBoundingClientRect();
      return !!k && Math.abs(Math.max(k.width, k.height) / Math.min(k.width, k.height) - b) < 0.03;
    },
    [ad, beklenen],
  );
const ipucu = (s, metin) => panel(s).getByText(metin, { exact: true });

describe('a PDF whose MediaBox is 3 mm larger than its TrimBox', () => {
  let s;
  before(async () => {
    s = await isliPencereAc(program, tarayici, join(dosyalar, 'Kutulu.pdf'));
    await panel(s).waitFor();
  });

  test('choosing the TrimBox takes its size as the trim; the PDF’s own marks can be used instead', async () => {
    await bolumAc(s, 'Kesim ve ölçek');
    await gosterir(s, 'Kesim eni', '216');
    await ipucu(s, 'Her kenardan: sağ/sol 3 mm dışarıda · üst/alt 3 mm dışarıda').waitFor();

    await bolumAc(s, 'Sayfa içeriği');
    await panel(s).getByRole('combobox', { name: 'Kaynak kutu' }).selectOption('trim');
    await ipucu(
      s,
      'Bu PDF’in belge formatı 216 × 303 mm, seçili kutu ise 210 × 297 mm. Belgeye hazır konulmuş kros ve kesim işaretleri bu farkın içindedir; şu an kırpılıyor.',
    ).waitFor();

    await bolumAc(s, 'Kesim ve ölçek');
    await gosterir(s, 'Kesim eni', '210');
    await gosterir(s, 'Kesim boyu', '297');
    await ipucu(s, 'Girilen ölçü PDF ile aynı.').waitFor();

    await bolumAc(s, 'Sayfa içeriği');
    await panel(s).getByRole('button', { name: 'Belgedeki krosları kullan' }).click();
    await s.waitForFunction(() => document.querySelector('[aria-label="Kaynak kutu"]')?.value === 'media');
    await panel(s).getByRole('button', { name: 'Belgedeki krosları kullan' }).waitFor({ state: 'detached' });
  });

  test('the bleed the PDF offers is used or switched off', async () => {
    await bolumAc(s, 'Taşma ve işaretler');
    // "Belgedeki krosları kullan" above set the bleed to 0.
    const anahtar = panel(s).getByRole('checkbox', { name: "PDF'deki mevcut taşmayı kullan" });
    assert.equal(await anahtar.isChecked(), false);
    await anahtar.click();
    await gosterir(s, 'Kullanılacak mevcut taşma', '3');
    await ipucu(s, 'PDF’den okunan taşma: 3 mm. Kesim: 210 × 297 mm.').waitFor();
    await yaz(kutu(s, 'Kullanılacak mevcut taşma'), '2,5');
    await gosterir(s, 'Kullanılacak mevcut taşma', '2,5');
    await anahtar.click();
    await kutu(s, 'Kullanılacak mevcut taşma').waitFor({ state: 'detached' });
  });
});

describe('a PDF without bleed', () => {
  let s;
  before(async () => {
    s = await isliPencereAc(program, tarayici, join(dosyalar, 'Duz.pdf'));
    await panel(s).waitFor();
  });

  test('one page’s own size changes only that page’s cell', async () => {
    await bolumAc(s, 'Taşma ve işaretler');
    assert.equal(await panel(s).getByRole('group', { name: 'Otomatik taşma' }).count(), 0, 'not in mode "none"');
    await bolumAc(s, 'Düzen');
    await panel(s).locator('[data-kip-karti="multi"]').click();
    await panel(s).locator('[data-kip-karti="multi"][aria-pressed="true"]').waitFor();

    // The cell of page 1, its longer side over its shorter one.
    const hucre = s.locator('.yuz-onizleme').getByRole('button', { name: 'Hücre 1 · Sayfa 1' });

    // In a job of one size the selected page alone is sized on request. (A chosen cell opens the
    // rotation settings, so the section is opened after it.)
    await hucre.click();
    await bolumAc(s, 'Kesim ve ölçek');
    const yalniz = panel(s).getByRole('radio', { name: /^Yalnız seçili sayfa/ });
    await panel(s).getByRole('radio', { name: 'Yalnız seçili sayfa (1)' }).click();
    await ipucu(s, /^Sayfa 1: bu ölçüler yalnız bu sayfaya uygulanır\./).waitFor();
    await gosterir(s, 'Bu sayfanın eni', '210');
    assert.ok(Math.abs((await oran(hucre)) - 297 / 210) < 0.03);
    await yaz(kutu(s, 'Bu sayfanın eni'), '105');
    await oranBekle(s, 'Hücre 1 · Sayfa 1', 297 / 105);
    assert.ok(Math.abs((await oran(s.locator('.yuz-onizleme').getByRole('button', { name: /Sayfa 2$/ }).first())) - 297 / 210) < 0.03);

    // A larger bleed comes out of the page: the outer size stays.
    await yaz(kutu(s, 'Bu sayfanın taşması'), '5');
    await gosterir(s, 'Bu sayfanın eni', '95');
    await gosterir(s, 'Bu sayfanın boyu', '287');
    // One that would leave nothing of the page is refused, and the boxes show what is in force.
    await yaz(kutu(s, 'Bu sayfanın eni'), '6');
    await gosterir(s, 'Bu sayfanın eni', '6');
    await kutu(s, 'Bu sayfanın taşması').click();
    await kutu(s, 'Bu sayfanın taşması').press('Control+a');
    await kutu(s, 'Bu sayfanın taşması').pressSequentially('8');
    await panel(s).getByRole('alert').getByText('Taşma bu sayfanın ebadından büyük olamaz; taşmayı küçült.').waitFor();
    await gosterir(s, 'Bu sayfanın taşması', '5');
    await gosterir(s, 'Bu sayfanın eni', '6');

    await panel(s).getByRole('button', { name: 'PDF’teki ölçüye dön (210 × 297 mm, taşma 0 mm)' }).click();
    await gosterir(s, 'Bu sayfanın eni', '210');
    await oranBekle(s, 'Hücre 1 · Sayfa 1', 297 / 210);
    assert.equal(await yalniz.isChecked(), true);
  });

  test('generated bleed is offered in a layout, and mirrors 2 mm unless told otherwise', async () => {
    await bolumAc(s, 'Taşma ve işaretler');
    const oto = panel(s).getByRole('group', { name: 'Otomatik taşma' });
    await oto.getByText('Taşma yok — otomatik üret').waitFor();
    await oto.getByRole('button', { name: 'Aynala' }).click();
    await gosterir(s, 'Taşma', '2');
    await ipucu(
      s,
      'Taşmasız dosyaya kenarlar aynalanarak 2 mm taşma eklenir; kesimden sonra görünmez. Kesim çizgisi aynalanmaz.',
    ).waitFor();
    await yaz(kutu(s, 'Taşma'), '0');
    await ipucu(s, 'Taşma 0: üretilecek bir şey yok. Taşma kutusuna 2 mm gibi bir değer yaz.').waitFor();
    await oto.getByRole('button', { name: 'Kenarı uzat' }).click();
    await ipucu(
      s,
      'Taşmasız dosyaya kenarlar uzatılarak 2 mm taşma eklenir; kesimden sonra görünmez. Kesim çizgisi aynalanmaz.',
    ).waitFor();
    assert.equal(await oto.getByRole('button', { name: 'Kenarı uzat' }).getAttribute('aria-pressed'), 'true');
  });

  test('spine marks: the anchor keeps the spine in place, a spine off the cover is named', async () => {
    await bolumAc(s, 'Kapak / sırt işaretleri');
    await panel(s).getByRole('checkbox', { name: 'Sırt / kırım işaretlerini ekle' }).click();
    await gosterir(s, 'Sırt kalınlığı', '12');
    await ipucu(s, 'Arka: 99 mm · Sırt: 12 mm · Ön: 99 mm').waitFor();
    await ipucu(s, 'Kapak sırtı: 12 mm').waitFor();

    await panel(s).getByRole('combobox', { name: 'Sırt konumu' }).selectOption('left');
    await gosterir(s, 'Arka kapak eni', '99');
    await ipucu(s, 'Arka: 99 mm · Sırt: 12 mm · Ön: 99 mm').waitFor();

    await yaz(kutu(s, 'Sırt kaydırma (+ sağa, − sola)'), '150');
    await panel(s)
      .getByRole('alert')
      .getByText(
        'Sırt kapağın dışına taşıyor. Arka kapak + sırt + ön kapak, net kapak enine sığmalı; konumu veya kaydırmayı düzelt.',
      )
      .waitFor();
    await yaz(kutu(s, 'Sırt kaydırma (+ sağa, − sola)'), '1');
    await ipucu(s, 'Sırt ortası: soldan 106 mm · krosun ucunda T şeklinde.').waitFor();
    assert.equal(await panel(s).getByRole('alert').count(), 0);
  });
});
