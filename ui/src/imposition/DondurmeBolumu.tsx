import { useEffect, useState } from 'preact/hooks';

import type { Ayarlar, Duzenleyici, SeciliHucre } from '../workspace/duzenleyici';
import { Bolum } from './Bolum';
import { Alan, Ipucu } from './alanlar/Alanlar';

// "Döndürme ve ters–düz": the angle of every cell, or of one place only — the chosen cell on this
// sheet, the chosen cell's place on every sheet, or every placement of the chosen page. A cell
// chosen on the preview opens this section on its place.
type Kapsam = 'tum' | 'yuva' | 'hucre' | 'sayfa';

const KAPSAMLAR: { deger: Kapsam; etiket: string }[] = [
  { deger: 'tum', etiket: 'Bütün gözler' },
  { deger: 'yuva', etiket: 'Seçili göz · tüm tabakalar' },
  { deger: 'hucre', etiket: 'Seçili göz · yalnız bu tabaka' },
  { deger: 'sayfa', etiket: 'Seçili sayfa · her yerde' },
];
const ACILAR = [0, 90, 180, 270];

// The key of `rotations` a scope writes, or null when the chosen cell does not give one.
export function donusAnahtari(kapsam: Kapsam, h: SeciliHucre | undefined): string | null {
  if (kapsam === 'tum' || !h) return null;
  if (kapsam === 'yuva') return h.slot === undefined ? null : `slot:${h.slot}`;
  if (kapsam === 'hucre') return `cell:${h.sheet}:${h.back ? 1 : 0}:${h.cell}`;
  return h.position === undefined ? null : `page:${h.position}`;
}

export function DondurmeBolumu({ d }: { d: Duzenleyici }) {
  const a = d.ayarlar.value;
  if (a.mode === 'none') return null;
  return (
    <Bolum d={d} ad="dondurme" baslik="Döndürme ve ters–düz">
      <Dondurme d={d} a={a} />
    </Bolum>
  );
}

function Dondurme({ d, a }: { d: Duzenleyici; a: Ayarlar }) {
  const h = d.seciliHucre.value;
  const [kapsam, setKapsam] = useState<Kapsam>(h ? 'yuva' : 'tum');
  useEffect(() => setKapsam(h ? (h.slot === undefined ? 'hucre' : 'yuva') : 'tum'), [h]);
  const donusler = (a.rotations ?? {}) as Record<string, number>;
  const anahtar = donusAnahtari(kapsam, h);
  const simdiki = kapsam === 'tum' ? Number(a.rotation) || 0 : anahtar ? donusler[anahtar] : undefined;

  const ac = (aci: number) =>
    void d.yama(kapsam === 'tum' ? { rotation: aci } : { rotations: { ...donusler, [anahtar as string]: aci } });
  const kaldir = () => {
    const kalan = { ...donusler };
    delete kalan[anahtar as string];
    void d.yama({ rotations: kalan });
  };

  return (
    <>
      <Alan etiket="Kapsam">
        <select aria-label="Kapsam" value={kapsam} onChange={(e) => setKapsam(e.currentTarget.value as Kapsam)}>
          {KAPSAMLAR.map((k) => (
            <option key={k.deger} value={k.deger} disabled={k.deger !== 'tum' && !donusAnahtari(k.deger, h)}>
              {k.etiket}
            </option>
          ))}
        </select>
      </Alan>
      {h && (
        <Ipucu
          metin={`Seçili göz: Tabaka ${h.sheet + 1} · ${h.back ? 'Arka' : 'Ön'} · Hücre ${h.cell + 1}${
            h.position === undefined ? ' · Boş' : ` · Sayfa ${h.position + 1}`
          }`}
        />
      )}
      <div class="alan-grubu" role="group" aria-label="Dönüş açısı">
        {ACILAR.map((aci) => (
          <button
            key={aci}
            type="button"
            aria-pressed={simdiki === aci}
            disabled={kapsam !== 'tum' && !anahtar}
            onClick={() => ac(aci)}
          >
            {aci}°
          </button>
        ))}
        {kapsam !== 'tum' && anahtar && simdiki !== undefined && (
          <button type="button" onClick={kaldir}>
            Kaldır
          </button>
        )}
      </div>
      <Ipucu metin="Öncelik: seçili göz bu tabakada › seçili göz tüm tabakalarda › seçili sayfa › bütün gözler." />
    </>
  );
}
