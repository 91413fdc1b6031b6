// The nested sheets drawn from the computation's answer: the sheet, its margin frame, the
// forbidden areas, and every placed sticker's white outline, knife line and holes at its place
// and angle. At most the first twelve sheets are drawn.
import type { Ayarlar } from '../workspace/duzenleyici';
import { ONIZLEME_SINIRI, ogeSayfasi, sayfaAdi, tabakaBasligi, yerlesimMatrisi } from './stickerMetinleri';
import type { StickerHesabi, Yollar } from './stickerTurleri';

const yolVerisi = (yollar: Yollar | undefined) =>
  (yollar ?? [])
    .filter((y) => y.length >= 2)
    .map((y) => `M${y.map((p) => `${p.x.toFixed(3)} ${p.y.toFixed(3)}`).join('L')}Z`)
    .join('');

export function StickerTabakalari({ hesap, ayarlar, kenar }: { hesap?: StickerHesabi; ayarlar: Ayarlar; kenar: number }) {
  if (!hesap) return <p class="ipucu">Dizim yok</p>;
  const { sonuc, tabaka, izler, yasakAlanlar } = hesap;
  if (!sonuc.tabakalar.length)
    return <p class="ipucu">Tabakaya hiç sticker yerleşmedi. Adet gir ya da "Tabakayı doldur"u aç.</p>;
  const gosterilen = sonuc.tabakalar.slice(0, ONIZLEME_SINIRI);
  return (
    <div class="sticker-tabakalari">
      {gosterilen.map((t, i) => (
        <figure key={t.no} class="sticker-tabakasi">
          <figcaption>{tabakaBasligi(i + 1, t.adet, t.doluluk)}</figcaption>
          <svg
            role="img"
            aria-label={`Tabaka ${i + 1}: ${t.adet} sticker`}
            viewBox={`0 0 ${tabaka.w} ${tabaka.h}`}
            preserveAspectRatio="xMidYMid meet"
          >
            <rect class="kagit" width={tabaka.w} height={tabaka.h} />
            <rect
              class="kenar-payi"
              x={kenar}
              y={kenar}
              width={Math.max(0, tabaka.w - 2 * kenar)}
              height={Math.max(0, tabaka.h - 2 * kenar)}
            />
            {yasakAlanlar.map((y, j) => (
              <rect key={j} class="yasak-alan" x={y.x} y={y.y} width={y.w} height={y.h}>
                <title>{`${y.ad}: sticker konmaz`}</title>
              </rect>
            ))}
            {sonuc.yerlesimler
              .filter((y) => y.tabaka === t.no)
              .map((y, j) => {
                const iz = izler[String(ogeSayfasi(y.id))];
                if (!iz?.sekil) return null;
                const m = yerlesimMatrisi(iz.sekil.yollar, y);
                return (
                  <g key={j} class="sticker" data-sticker={y.id} transform={`matrix(${m.join(' ')})`}>
                    <title>{`${sayfaAdi(ayarlar, ogeSayfasi(y.id))} · ${Math.round(y.donme)}°`}</title>
                    {iz.beyazYollari && <path class="beyaz-yol" d={yolVerisi(iz.beyazYollari)} />}
                    <path class="bicak-izi" d={yolVerisi(iz.sekil.yollar) + yolVerisi(iz.delikler)} />
                  </g>
                );
              })}
          </svg>
        </figure>
      ))}
      {sonuc.tabakalar.length > ONIZLEME_SINIRI && (
        <p class="ipucu">{`İlk ${ONIZLEME_SINIRI} tabaka gösteriliyor; toplam ${sonuc.tabakalar.length} tabaka PDF'e girer.`}</p>
      )}
    </div>
  );
}
