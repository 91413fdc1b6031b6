// "Etiket": the label job's own section. It adds files to the job (its pages are the labels) and
// lists, one per line, the files that could not be added.
import { Bolum } from '../imposition/Bolum';
import type { Duzenleyici } from '../workspace/duzenleyici';
import { eklemeDurumu, etiketDosyalariEkle } from './etiketEkleme';
import { ResimOlcusu } from './ResimOlcusu';

export function EtiketBolumu({ d }: { d: Duzenleyici }) {
  if (d.ayarlar.value.etiketIsi !== true) return null;
  const durum = eklemeDurumu(d.id).value;
  return (
    <Bolum d={d} ad="etiket" baslik="Etiket">
      <p class="ipucu">
        Dosyaları seç; iş açılır, dizimini (ızgara ya da sticker) ve ölçülerini Etiket sekmesinden ayarlarsın.
      </p>
      <button class="birincil" disabled={durum.mesgul} onClick={() => void etiketDosyalariEkle(d)}>
        {durum.mesgul ? (durum.metin ?? 'Dosyalar okunuyor…') : 'Dosya ekle (PDF / resim)'}
      </button>
      {durum.sorunlar.length > 0 && (
        <ul class="etiket-sorunlari" aria-label="Eklenemeyen dosyalar">
          {durum.sorunlar.map((s, i) => (
            <li key={i}>{s}</li>
          ))}
        </ul>
      )}
      <ResimOlcusu d={d} />
    </Bolum>
  );
}
