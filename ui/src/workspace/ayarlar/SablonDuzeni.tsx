// A template card opened for editing: its name, mode, sizes, grid, gaps, bleed, margin and marks.
// Empty boxes leave a value as stored; the native side checks what is typed and stores the card.
import { useEffect, useState } from 'preact/hooks';

import { engineCommand, storeCommand } from '../../bridge/komutlar';
import type { SablonKaydi } from '../../bridge/komutTurleri';
import { olculeriYaz } from '../../imposition/kagitlar';

const KIPLER = [
  ['none', 'Sayfa düzenlemesi yok'],
  ['single', 'Sayfada tek'],
  ['multi', 'Sayfada çok'],
  ['booklet', 'Kitapçık'],
  ['crossfold', 'Fransız katlaması'],
] as const;
const DEGISMEZ = '';

// Label, key and whether the value is a whole number (else a length).
const ALANLAR = [
  ['Tabaka eni', 'sw', false],
  ['Tabaka boyu', 'sh', false],
  ['Kesim eni', 'w', false],
  ['Kesim boyu', 'h', false],
  ['Sütun', 'cols', true],
  ['Satır', 'rows', true],
  ['Yatay bıçak boşluğu', 'gx', false],
  ['Dikey bıçak boşluğu', 'gy', false],
  ['Taşma', 'bleed', false],
  ['Kenar payı', 'margin', false],
] as const;
type Anahtar = (typeof ALANLAR)[number][1];

const virgullu = (x: number) => String(Math.round(x * 100) / 100).replace('.', ',');
const sayiOku = (metin: string) => Number(metin.trim().replace(',', '.'));

interface Ozellikler {
  s: SablonKaydi;
  birim: string;
  kapat: () => void;
}

export function SablonDuzeni({ s, birim, kapat }: Ozellikler) {
  const t = s.sablon;
  const [ad, setAd] = useState(s.ad);
  const [kip, setKip] = useState(typeof t.mode === 'string' ? t.mode : DEGISMEZ);
  const [isaret, setIsaret] = useState(t.marks !== false);
  const [ilk, setIlk] = useState<Partial<Record<Anahtar, string>>>({});
  const [metin, setMetin] = useState<Partial<Record<Anahtar, string>>>({});
  const [ileti, setIleti] = useState('');
  const [soru, setSoru] = useState(false);
  const otoTasma = t.autoBleed === true;

  useEffect(() => {
    const uzunluklar = ALANLAR.filter(([, a, tam]) => !tam && typeof t[a] === 'number' && !(a === 'bleed' && otoTasma));
    void olculeriYaz(
      uzunluklar.map(([, a]) => t[a] as number),
      birim,
    ).then(({ metinler }) => {
      const gosterilen: Partial<Record<Anahtar, string>> = {};
      uzunluklar.forEach(([, a], i) => (gosterilen[a] = birim === 'mm' ? virgullu(t[a] as number) : metinler[i]));
      for (const [, a, tam] of ALANLAR) if (tam && typeof t[a] === 'number') gosterilen[a] = virgullu(t[a] as number);
      setIlk(gosterilen);
      setMetin(gosterilen);
    });
  }, [s, birim]);

  const izgaraVar = kip === 'multi' && (t.w !== undefined || t.h !== undefined || t.mixedLimit === true);
  const kaydet = async () => {
    const degisiklikler: Record<string, unknown> = {};
    for (const [, a, tam] of ALANLAR) {
      const m = (metin[a] ?? '').trim();
      if (!m || ((a === 'cols' || a === 'rows') && !izgaraVar)) continue;
      if (!tam && birim !== 'mm' && m === ilk[a]) continue;
      let x = sayiOku(m);
      if (!tam && birim !== 'mm') x = (await engineCommand('uzunluk_oku', { metin: m, birim })).mm ?? NaN;
      degisiklikler[a] = Number.isFinite(x) ? x : m;
    }
    if (kip !== DEGISMEZ) degisiklikler.mode = kip;
    degisiklikler.marks = isaret;
    try {
      await storeCommand('sablon_duzenle', { eski: s.ad, yeni: ad, degisiklikler });
      kapat();
    } catch (hata) {
      setIleti(hata instanceof Error ? hata.message : String(hata));
    }
  };

  return (
    <li class="kart sablon-karti duzenleniyor" aria-label={s.ad}>
      <label>
        Şablon adı
        <input
          value={ad}
          onInput={(e) => setAd(e.currentTarget.value)}
          onKeyDown={(e) => {
            if (e.key === 'Enter') void kaydet();
            if (e.key === 'Escape') kapat();
          }}
        />
      </label>
      <label>
        Montaj türü
        <select value={kip} onChange={(e) => setKip(e.currentTarget.value)}>
          {typeof t.mode !== 'string' && <option value={DEGISMEZ}>Değişmez</option>}
          {KIPLER.map(([k, etiket]) => (
            <option key={k} value={k}>
              {etiket}
            </option>
          ))}
        </select>
      </label>
      {ALANLAR.map(([etiket, a, tam]) =>
        tam && !izgaraVar ? null : (
          <label key={a}>
            {etiket}
            <input
              inputMode="decimal"
              value={metin[a] ?? ''}
              placeholder={a === 'bleed' && otoTasma ? 'işin kendi taşması' : 'değişmez'}
              onInput={(e) => setMetin({ ...metin, [a]: e.currentTarget.value })}
            />
          </label>
        ),
      )}
      {kip === 'multi' && !izgaraVar && (
        <p class="ipucu">Farklı ebatlı işten alındı: sütun × satır şablona girmez, her işte ayrı kurulur.</p>
      )}
      <label>
        <input type="checkbox" checked={isaret} onChange={(e) => setIsaret(e.currentTarget.checked)} />
        Kesim işaretleri
      </label>
      {ileti && <p role="alert">{ileti}</p>}
      <footer class="dugmeler">
        {soru ? (
          <>
            <button class="tehlikeli" onClick={() => void storeCommand('sablon_sil', { ad: s.ad }).catch((h: Error) => setIleti(h.message))}>
              Evet, sil
            </button>
            <button onClick={() => setSoru(false)}>Vazgeç</button>
          </>
        ) : (
          <button class="tehlikeli" aria-label={`${s.ad} şablonunu sil`} onClick={() => setSoru(true)}>
            Sil
          </button>
        )}
        <button onClick={kapat}>Vazgeç</button>
        <button class="birincil" onClick={() => void kaydet()}>
          Kaydet
        </button>
      </footer>
    </li>
  );
}
