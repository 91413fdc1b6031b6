// The jobs list over 300 stored jobs in the real program: searching with Turkish letters, every
// filter with its count, every sort, the due-date badges around today, and the actions on several
// selected jobs with their confirmations. The jobs are copies of one added PDF, written through
// the program's own commands before the window opens; their due dates are counted from the test's
// own today.
import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { basitPdf, evEkraniAc, programiBaslat, tarayiciAc } from './ortak.mjs';

const KISA_GUN = ['Paz', 'Pzt', 'Sal', 'Çar', 'Per', 'Cum', 'Cmt'];
const KISA_AY = ['Oca', 'Şub', 'Mar', 'Nis', 'May', 'Haz', 'Tem', 'Ağu', 'Eyl', 'Eki', 'Kas', 'Ara'];
const bugun = new Date();
const gun = (d) => new Date(bugun.getFullYear(), bugun.getMonth(), bugun.getDate() + d);
const iki = (n) => String(n).padStart(2, '0');
const yazili = (d) => {
  const t = gun(d);
  return `${iki(t.getDate())}.${iki(t.getMonth() + 1)}.${t.getFullYear()}`;
};
const etiket = (d, t = gun(d)) => {
  const yil = t.getFullYear() === bugun.getFullYear() ? '' : ` ${t.getFullYear()}`;
  return `${KISA_GUN[t.getDay()]} ${t.getDate()} ${KISA_AY[t.getMonth()]}${yil}`;
};

// The due date of job i by i mod 10: days from today (undefined: no date), the text written,
// whether delivered, and the badge the list shows.
const TESLIMLER = [
  { d: 0, rozet: ['Bugün', ''] },
  { d: -3, rozet: ['3 gün gecikti', etiket(-3)] },
  { d: 1, rozet: ['Yarın', ''] },
  { d: 12, rozet: [etiket(12), ''] },
  { metin: '', rozet: ['Tarih yok', ''] },
  { metin: 'acil', rozet: ['acil', ''] },
  { d: 0, edildi: true, rozet: ['Teslim edildi', etiket(0)] },
  { d: -1, rozet: ['1 gün gecikti', etiket(-1)] },
  { d: 40, rozet: [etiket(40), ''] },
  { metin: '', rozet: ['Tarih yok', ''] },
];
// Names and customers that the searches look for; the other jobs are "Katalog {i + 1}.pdf".
const OZEL = {
  10: { name: 'Işık Reklam afişi.pdf' },
  11: { name: 'ISIK kutu harfi.pdf' },
  12: { customer: 'ışıklı tabela' },
  20: { name: 'İSTANBUL fuarı.pdf' },
  21: { customer: 'istanbul büro' },
  30: { name: 'Şahin davetiye.pdf' },
  31: { customer: 'ŞAHİN OFSET' },
  32: { reference: 'Sahin 12' },
};
const ADET = 300;
const simdi = Date.now();
const isler = Array.from({ length: ADET }, (_, i) => {
  const t = TESLIMLER[i % 10];
  return {
    i,
    name: OZEL[i]?.name ?? `Katalog ${i + 1}.pdf`,
    customer: OZEL[i]?.customer ?? `Firma ${i % 40}`,
    reference: OZEL[i]?.reference ?? '',
    teslim: t.d === undefined ? t.metin : yazili(t.d),
    d: t.d,
    edildi: !!t.edildi,
    rozet: t.rozet,
    pinned: i % 37 === 0,
    created: simdi - (ADET - i) * 3_600_000,
    updated: simdi - ((i * 7) % ADET) * 60_000,
  };
});

let program, tarayici, sayfa, dosyalar;

before(async () => {
  program = await programiBaslat();
  dosyalar = mkdtempSync(join(tmpdir(), 'kolvex-isler-'));
  writeFileSync(join(dosyalar, 'örnek.pdf'), basitPdf(2));
  program.yanitla({ tur: 'ac', yollar: [join(dosyalar, 'örnek.pdf')] });
  const secilen = await program.komut('dosya_sec');
  const eklenen = await program.komut('is_ekle', { dosyalar: secilen.dosyalar.map(({ secim }) => ({ secim })), kip: 'separate' });
  const { is: ornek } = await program.komut('is_kaydini_oku', { is: eklenen.isler[0] });
  const { no: _, surum: __, ...temel } = ornek;
  for (let bas = 0; bas < ADET; bas += 10) {
    await Promise.all(
      isler.slice(bas, bas + 10).map((j) =>
        program.komut('is_kopyala', {
          kaynak: ornek.id,
          zaman: j.updated,
          is: {
            ...temel,
            id: randomUUID(),
            name: j.name,
            created: j.created,
            pinned: j.pinned,
            info: { customer: j.customer, reference: j.reference, teslim: j.teslim },
            ...(j.edildi ? { teslimEdildi: simdi } : {}),
          },
        }),
      ),
    );
  }
  await program.komut('is_kaldir', { id: ornek.id });
  tarayici = await tarayiciAc();
  sayfa = await evEkraniAc(program, tarayici);
  await satirlar().first().waitFor();
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

const satirlar = () => sayfa.getByRole('grid', { name: 'İşler' }).locator('tbody tr[data-id]');
const adlar = async (n) => (await satirlar().locator('.is-adi').allTextContents()).slice(0, n);
const dipnot = () => sayfa.locator('.liste-dipnotu');
const bildirim = () => sayfa.getByRole('alert').locator('p').allTextContents();

// Asks `oku` again until it gives `beklenen` (the list answers after each change); a wrong answer
// fails with what was read last.
async function bekle(oku, beklenen, ne) {
  let son;
  for (let i = 0; i < 600; i++) {
    son = await oku();
    if (JSON.stringify(son) === JSON.stringify(beklenen)) return;
    await sayfa.waitForTimeout(50);
  }
  assert.deepEqual(son, beklenen, ne);
}
const gosterilenSayisi = async () => Number(/(\d+) \/ \d+ iş gösteriliyor/.exec(await dipnot().textContent())?.[1] ?? ADET);

async function ara(metin) {
  await sayfa.getByRole('searchbox', { name: 'İş ara' }).fill(metin);
}

test('a search with Turkish letters finds names, customers and references in every case', async () => {
  const durumlar = [
    ['ışık', [10, 11, 12]],
    ['İSTANBUL', [20, 21]],
    ['şahin', [30, 31, 32]],
    ['IŞIK REKLAM', [10]],
  ];
  for (const [metin, beklenen] of durumlar) {
    await ara(metin);
    await bekle(gosterilenSayisi, beklenen.length, metin);
    assert.deepEqual((await adlar()).sort(), beklenen.map((i) => isler[i].name).sort(), metin);
  }
  await ara('kırmızı');
  await sayfa.getByText('“kırmızı” ile eşleşen iş yok.').waitFor();
  await sayfa.getByRole('button', { name: 'Bütün işleri göster' }).click();
  await bekle(() => satirlar().count(), 60, 'the first window of rows is drawn again');
});

test('each filter shows the jobs due in its span, with its count on the chip', async () => {
  const haftaSonu = (7 - bugun.getDay()) % 7;
  const durumlar = [
    ['Bugün teslim', (j) => !j.edildi && j.d === 0],
    ['Geciken', (j) => !j.edildi && j.d < 0],
    ['Bu hafta', (j) => !j.edildi && j.d >= 0 && j.d <= haftaSonu],
    ['Sabitlenen', (j) => j.pinned],
  ];
  const grup = sayfa.getByRole('group', { name: 'Süzgeç' });
  for (const [ad, gecer] of durumlar) {
    const beklenen = isler.filter(gecer);
    const cip = grup.getByRole('button', { name: new RegExp(`^${ad}`) });
    assert.equal(Number(await cip.locator('.sayi').textContent()), beklenen.length, ad);
    await cip.click();
    await bekle(async () => (await dipnot().textContent()).split(' · ')[0], `${ad}: ${beklenen.length} / ${ADET} iş gösteriliyor`, ad);
    // Each filter here lets through no more jobs than one drawn window holds.
    assert.deepEqual((await adlar()).sort(), beklenen.map((j) => j.name).sort(), ad);
  }
  await grup.getByRole('button', { name: 'Tümü' }).click();
  await bekle(gosterilenSayisi, ADET, 'Tümü');
});

test('the due-date badges around today read as the days from today', async () => {
  const ada = new Map(isler.map((j) => [j.name, j]));
  const okunan = await satirlar().evaluateAll((trler) =>
    trler.map((tr) => {
      const hucre = tr.querySelectorAll('td')[3];
      return [tr.querySelector('.is-adi').textContent, hucre.querySelector('.rozet').textContent, hucre.querySelector('small')?.textContent ?? ''];
    }),
  );
  assert.ok(okunan.length >= 40);
  for (const [ad, metin, ikinci] of okunan) assert.deepEqual([metin, ikinci], ada.get(ad).rozet, ad);
  // Every kind of badge is among the drawn rows.
  assert.equal(new Set(okunan.map(([ad]) => ada.get(ad).i % 10)).size, 10);
});

test('each sort orders the jobs, pinned ones first, and is kept', async () => {
  const adSirasi = new Intl.Collator('tr', { numeric: true });
  const grup = (j) => (j.d === undefined ? 2 : j.edildi ? 1 : 0);
  const kural = {
    duzenleme: () => 0,
    eklenme: (a, b) => b.created - a.created,
    ad: (a, b) => adSirasi.compare(a.name, b.name),
    teslim: (a, b) => grup(a) - grup(b) || (grup(a) === 0 ? a.d - b.d : grup(a) === 1 ? b.d - a.d : 0),
  };
  const sirali = (k) => [...isler].sort((a, b) => b.pinned - a.pinned || k(a, b) || b.updated - a.updated).map((j) => j.name);
  for (const [sira, k] of Object.entries(kural)) {
    await sayfa.getByRole('combobox', { name: 'Sıralama' }).selectOption(sira);
    await bekle(() => adlar(40), sirali(k).slice(0, 40), sira);
  }
  // The last choice is the stored one: a new window opens with it.
  const ikinci = await evEkraniAc(program, tarayici);
  await ikinci.getByRole('grid', { name: 'İşler' }).locator('tbody tr[data-id]').first().waitFor();
  assert.equal(await ikinci.getByRole('combobox', { name: 'Sıralama' }).inputValue(), 'teslim');
  await ikinci.context().close();
  // Back to the default, shown and stored before the next test asks the native list for its order.
  await sayfa.getByRole('combobox', { name: 'Sıralama' }).selectOption('duzenleme');
  await bekle(() => adlar(40), sirali(kural.duzenleme).slice(0, 40), 'duzenleme');
});

test('End and Home move the focus to rows outside the drawn window, which are drawn for it', async () => {
  const idler = (await program.komut('is_listesi', { arama: '', suzgec: 'tum', bas: 0, adet: 1 })).idler.split('\n');
  const odaktaki = () => sayfa.evaluate(() => document.activeElement?.getAttribute('data-id') ?? null);
  await satirlar().first().focus();
  await sayfa.keyboard.press('End');
  await bekle(odaktaki, idler.at(-1), 'the last row focused');
  await sayfa.keyboard.press('Home');
  await bekle(odaktaki, idler[0], 'the first row focused');
});

test('the card view lays the jobs out in columns, draws the last ones at the bottom and moves with the arrows', async () => {
  const idler = (await program.komut('is_listesi', { arama: '', suzgec: 'tum', bas: 0, adet: 1 })).idler.split('\n');
  await sayfa.getByRole('button', { name: 'Kart görünümü' }).click();
  await sayfa.locator('table.is-listesi.gorunum-kart').waitFor();
  const [bir, iki] = await Promise.all([0, 1].map((i) => satirlar().nth(i).boundingBox()));
  assert.equal(bir.y, iki.y, 'the first two cards share a line');
  assert.ok(iki.x >= bir.x + bir.width, 'side by side');
  assert.ok(await satirlar().first().locator('.duzen-cipi').count(), 'the layout chip');

  // The stand-ins hold whole lines, so the bottom of the list is where the last cards are drawn.
  await sayfa.locator('.is-listesi-kaydirma').evaluate((k) => k.scrollTo(0, k.scrollHeight));
  const son = sayfa.locator(`tr[data-id="${idler.at(-1)}"]`);
  await son.waitFor();
  const kutu = await sayfa.locator('.is-listesi-kaydirma').boundingBox();
  const sonKutu = await son.boundingBox();
  assert.ok(sonKutu.y + sonKutu.height <= kutu.y + kutu.height + 1 && sonKutu.y >= kutu.y, 'the last card is in view');

  await sayfa.locator('.is-listesi-kaydirma').evaluate((k) => k.scrollTo(0, 0));
  await satirlar().first().waitFor();
  await sayfa.locator(`tr[data-id="${idler[0]}"]`).focus();
  await sayfa.keyboard.press('ArrowRight');
  const odaktaki = () => sayfa.evaluate(() => document.activeElement?.getAttribute('data-id') ?? null);
  await bekle(odaktaki, idler[1], 'Right moves to the next card');
  await sayfa.keyboard.press('ArrowLeft');
  await bekle(odaktaki, idler[0], 'Left moves back');
  await sayfa.getByRole('button', { name: 'Liste görünümü' }).click();
  await sayfa.locator('table.is-listesi.gorunum-liste').waitFor();
});

test('several selected jobs are duplicated, deleted after confirmation and merged', async () => {
  const toplam = async () => (await sayfa.locator('.liste-basligi h1 small').textContent()).split(' · ')[1];
  await ara('Katalog 4');
  await bekle(gosterilenSayisi, 11, 'Katalog 4, 40–49');
  // A click, then Shift+click: the range between them.
  await satirlar().filter({ hasText: 'Katalog 41.pdf' }).locator('td').nth(4).click();
  await satirlar().filter({ hasText: 'Katalog 43.pdf' }).locator('td').nth(4).click({ modifiers: ['Shift'] });
  const cubuk = sayfa.getByRole('toolbar', { name: 'Seçili işler' });
  assert.match(await cubuk.textContent(), /^3 iş seçili/);

  await cubuk.getByRole('button', { name: 'Çoğalt' }).click();
  await bekle(bildirim, ['3 iş çoğaltıldı; kopyalar seçili.'], 'duplicated');
  const kopyalar = ['Katalog 41 (kopya).pdf', 'Katalog 42 (kopya).pdf', 'Katalog 43 (kopya).pdf'];
  await bekle(async () => (await satirlar().filter({ hasText: '(kopya)' }).locator('.is-adi').allTextContents()).sort(), kopyalar);
  assert.equal(await toplam(), `${ADET + 3} iş`);
  assert.equal(await satirlar().and(sayfa.locator('[aria-selected="true"]')).count(), 3, 'the copies are the selection');

  // Delete asks first; "Vazgeç" keeps the jobs.
  await satirlar().filter({ hasText: 'Katalog 42 (kopya).pdf' }).focus();
  await sayfa.keyboard.press('Delete');
  const onay = sayfa.getByRole('dialog', { name: 'Silmeyi onayla' });
  assert.equal(await onay.locator('h2').textContent(), '3 iş silinsin mi?');
  await onay.getByRole('button', { name: 'Vazgeç' }).click();
  await onay.waitFor({ state: 'detached' });
  assert.equal(await toplam(), `${ADET + 3} iş`);
  await cubuk.getByRole('button', { name: 'Sil' }).click();
  await onay.getByRole('button', { name: 'Sil' }).click();
  await bekle(bildirim, ['3 iş silindi.'], 'deleted');
  await bekle(toplam, `${ADET} iş`);
  assert.equal(await cubuk.count(), 0);

  // The row menu of a selection applies to all of it: merge asks how, then makes a new job.
  await satirlar().filter({ hasText: 'Katalog 44.pdf' }).locator('td').nth(4).click();
  await satirlar().filter({ hasText: 'Katalog 46.pdf' }).locator('td').nth(4).click({ modifiers: ['Control'] });
  await satirlar().filter({ hasText: 'Katalog 46.pdf' }).click({ button: 'right' });
  const menu = sayfa.getByRole('menu', { name: 'İş menüsü' });
  assert.equal(await menu.locator('p').first().textContent(), '2 iş seçili · hepsine uygulanır');
  await menu.getByRole('menuitem', { name: 'Tek iş olarak birleştir' }).click();
  const soru = sayfa.getByRole('dialog', { name: 'PDF ekleme seçimi' });
  await soru.getByLabel('Birleştirilen işin adı').fill('Katalog 44 ve 46');
  await soru.getByRole('button', { name: 'Tek iş olarak birleştir' }).click();
  await satirlar().filter({ hasText: 'Katalog 44 ve 46.pdf' }).waitFor();
  assert.equal(await toplam(), `${ADET + 1} iş`);
  const { isler: kayitli } = await program.komut('isleri_listele');
  const { is: birlesik } = await program.komut('is_kaydini_oku', { is: kayitli.find((j) => j.name === 'Katalog 44 ve 46.pdf') });
  assert.equal(birlesik.source.pageCount, 4);
});

// Opens the row menu of the only job the search `metin` shows.
async function tekIsMenusu(metin) {
  await ara(metin);
  await bekle(gosterilenSayisi, 1, metin);
  await satirlar().first().click({ button: 'right' });
  return sayfa.getByRole('menu', { name: 'İş menüsü' });
}

test('the job information is read from the job, edited and stored with all six keys', async () => {
  // Job 55 has the due text "acil", which is no date.
  await (await tekIsMenusu('Katalog 56')).getByRole('menuitem', { name: 'İş bilgileri…' }).click();
  const kutu = sayfa.getByRole('dialog', { name: 'İş bilgileri' });
  await kutu.getByText('Yazılı: “acil”. Tarih seçince yerine geçer.').waitFor();
  assert.match(await kutu.locator('.is-bilgileri-adi').textContent(), /^Katalog 56\.pdfİş no \d{4}-\d{4}$/);
  const musteri = kutu.getByLabel('Müşteri');
  assert.equal(await musteri.inputValue(), 'Firma 15');
  assert.ok(await musteri.evaluate((k) => k === document.activeElement), 'Müşteri has the first focus');
  await kutu.getByLabel('Kâğıt').fill('150 g kuşe mat');
  await kutu.getByLabel('Makine').fill('SM 52');
  await kutu.getByLabel('Notlar').fill('Sıcak laminasyon');
  await kutu.getByLabel('Teslim', { exact: true }).fill('2031-04-09');
  assert.equal(await kutu.getByText(/^Yazılı:/).count(), 0);
  await kutu.getByRole('button', { name: 'Kaydet' }).click();
  await bekle(bildirim, ['İş bilgileri kaydedildi.'], 'saved');
  await bekle(() => satirlar().first().locator('.rozet').textContent(), etiket(0, new Date(2031, 3, 9)));

  const { isler: kayitli } = await program.komut('isleri_listele');
  const { is } = await program.komut('is_kaydini_oku', { is: { id: kayitli.find((j) => j.name === 'Katalog 56.pdf').id } });
  assert.deepEqual(is.info, {
    customer: 'Firma 15',
    reference: '',
    kagit: '150 g kuşe mat',
    makine: 'SM 52',
    notes: 'Sıcak laminasyon',
    teslim: '09.04.2031',
  });
  // Opened again, the picker holds the stored date; removing it writes an empty text.
  await (await tekIsMenusu('Katalog 56')).getByRole('menuitem', { name: 'İş bilgileri…' }).click();
  assert.equal(await kutu.getByLabel('Teslim', { exact: true }).inputValue(), '2031-04-09');
  await kutu.getByRole('button', { name: 'Teslim tarihini kaldır' }).click();
  await kutu.getByRole('button', { name: 'Kaydet' }).click();
  await bekle(() => satirlar().first().locator('.rozet').textContent(), 'Tarih yok');
});

test('one due date picked in the dialog is written to every selected job', async () => {
  await ara('Katalog 6');
  await bekle(gosterilenSayisi, 11, 'Katalog 6, 60–69');
  // Job 60 is due today and was edited after job 62 (due tomorrow), so it comes first.
  await satirlar().filter({ hasText: 'Katalog 61.pdf' }).locator('td').nth(4).click();
  await satirlar().filter({ hasText: 'Katalog 63.pdf' }).locator('td').nth(4).click({ modifiers: ['Control'] });
  await satirlar().filter({ hasText: 'Katalog 63.pdf' }).click({ button: 'right' });
  await sayfa.getByRole('menu', { name: 'İş menüsü' }).getByRole('menuitem', { name: 'Tarih seç…' }).click();
  const kutu = sayfa.getByRole('dialog', { name: 'Teslim tarihi seç' });
  await kutu.getByText('Seçili 2 işin hepsine aynı tarih yazılır.').waitFor();
  const secici = kutu.getByLabel('Teslim tarihi');
  assert.equal(await secici.inputValue(), yazili(0).split('.').reverse().join('-'));
  const kaydet = kutu.getByRole('button', { name: 'Kaydet' });
  await secici.fill('');
  assert.equal(await kaydet.isDisabled(), true);
  await secici.fill('2031-04-10');
  await kaydet.click();
  const yeni = etiket(0, new Date(2031, 3, 10));
  await bekle(bildirim, [`Teslim: ${yeni}`], 'due date written');
  for (const ad of ['Katalog 61.pdf', 'Katalog 63.pdf'])
    await bekle(() => satirlar().filter({ hasText: ad }).locator('.rozet').textContent(), yeni, ad);
});

test('the source PDFs of the selected jobs are saved through the save dialog', async () => {
  // Still selected from the test before.
  const yollar = ['birinci.pdf', 'ikinci.pdf'].map((ad) => join(dosyalar, ad));
  program.yanitla(...yollar.map((yol) => ({ tur: 'kaydet', yol })));
  await satirlar().filter({ hasText: 'Katalog 61.pdf' }).click({ button: 'right' });
  await sayfa.getByRole('menu', { name: 'İş menüsü' }).getByRole('menuitem', { name: 'Orijinal PDF’leri kaydet' }).click();
  await bekle(bildirim, ['2 orijinal PDF kaydedildi.'], 'saved');
  for (const yol of yollar) assert.deepEqual(readFileSync(yol), basitPdf(2));
  assert.match(program.gunluk(), /diyalog kaydet Katalog 61\.pdf/);
});
