import { acikSekmeler, aktif, isler, islerYuklendi, mesgulMetni, sekmeKapat } from './calismaAlani';
import { dosyalariSec } from './isAkisi';
import { EV } from './sekmeler';

export function SekmeCubugu() {
  const adi = (id: string) => isler.value.find((i) => i.id === id)?.name ?? id;
  return (
    <nav class="sekmeler" role="tablist" aria-label="İş sekmeleri">
      <button
        role="tab"
        aria-selected={aktif.value === EV}
        class="sekme"
        title="İşler (Ctrl+Tab ile sekmeler arasında geç)"
        onClick={() => (aktif.value = EV)}
      >
        İşler
      </button>
      {acikSekmeler.value.map((id) => (
        <div
          key={id}
          role="tab"
          aria-selected={aktif.value === id}
          class="sekme is-sekmesi"
          title={adi(id)}
          onClick={() => (aktif.value = id)}
          onAuxClick={(e) => e.button === 1 && sekmeKapat(id)}
        >
          <span class="sekme-adi">{adi(id)}</span>
          <button
            class="sekme-kapat"
            aria-label={`${adi(id)} sekmesini kapat`}
            title="Sekmeyi kapat (Ctrl+W)"
            onClick={(e) => {
              e.stopPropagation();
              sekmeKapat(id);
            }}
          >
            ×
          </button>
        </div>
      ))}
      <button
        class="sekme-ekle"
        aria-label="İş ekle"
        title="İş ekle (Ctrl+O)"
        disabled={!islerYuklendi.value || mesgulMetni.value !== ''}
        onClick={dosyalariSec}
      >
        +
      </button>
    </nav>
  );
}
