import { isler, seciliIsler } from './calismaAlani';
import { isAc, isleriCogalt, type IsKaydi, mergeJobs, silinecekler } from './isAkisi';
import { gosterilenIdler, hepsininDurumu, isleriDegistir } from './isListesi';
import { gosterilenSirada } from './secim';

// Shown while more than one job is selected; every action applies to all of them, in shown order.
export function SecimCubugu() {
  const secili = gosterilenSirada(gosterilenIdler.value, seciliIsler.value);
  if (secili.length < 2) return null;
  const { sabit: hepsiSabit, teslim: hepsiTeslim } = hepsininDurumu(secili);
  const isleri = () => secili.map((id) => isler.value.find((i) => i.id === id) as IsKaydi);
  return (
    <div class="secim-cubugu" role="toolbar" aria-label="Seçili işler">
      <span>{secili.length} iş seçili</span>
      <button onClick={() => secili.forEach((id) => void isAc(id))}>Aç</button>
      <button onClick={() => void isleriCogalt(secili)}>Çoğalt</button>
      <button onClick={() => void isleriDegistir(secili, { sabit: !hepsiSabit })}>{hepsiSabit ? 'Sabitlemeyi kaldır' : 'Sabitle'}</button>
      <button onClick={() => void isleriDegistir(secili, { teslimEdildi: !hepsiTeslim })}>
        {hepsiTeslim ? 'Teslim edilmedi' : 'Teslim edildi'}
      </button>
      <button onClick={() => mergeJobs(isleri())}>Tek iş olarak birleştir</button>
      <button class="tehlikeli" onClick={() => (silinecekler.value = secili)}>
        Sil
      </button>
      <button title="Seçimi kaldır (Esc)" onClick={() => (seciliIsler.value = [])}>
        Seçimi kaldır
      </button>
    </div>
  );
}
