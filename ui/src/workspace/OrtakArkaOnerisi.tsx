import type { Duzenleyici } from './duzenleyici';
import { ortakArkaSayfalari } from './ortakArka';

// Editors whose user said the pages stay in pairs: the bar stays away while the window lives.
const kapatilan = new WeakSet<Duzenleyici>();

export function OrtakArkaOnerisi({ d, kapat }: { d: Duzenleyici; kapat: () => void }) {
  const sayfalar = ortakArkaSayfalari(d.ayarlar.value);
  if (!sayfalar || kapatilan.has(d)) return null;
  return (
    <div class="ortak-arka" role="region" aria-label="Ortak arka önerisi">
      <span>{sayfalar.length} sayfa var, çift çift eşleşmiyor. Son sayfa hepsinin ortak arkası mı?</span>
      <button onClick={() => void d.yama({ fixedBack: sayfalar[sayfalar.length - 1] })}>Evet, son sayfa</button>
      <button onClick={() => void d.yama({ fixedBack: sayfalar[0] })}>İlk sayfa</button>
      <button
        class="kapat"
        aria-label="Hayır, sayfalar çift çift kalsın"
        title="Hayır, sayfalar çift çift kalsın"
        onClick={() => {
          kapatilan.add(d);
          kapat();
        }}
      >
        ×
      </button>
    </div>
  );
}
