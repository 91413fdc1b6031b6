import { signal } from '@preact/signals';

import { etiketDosyalariBirak } from '../labels/etiketEkleme';
import { aktif } from './calismaAlani';
import { duzenleyiciAl } from './duzenleyici';
import { dosyalariBirak } from './isAkisi';

const surukleniyor = signal(false);

// Files dragged anywhere over the window can be dropped to add them: as jobs, or, while a label
// job's tab is in front, into that job.
export function birakmayiKur(pencere: Window = window): () => void {
  let derinlik = 0;
  const dosyaMi = (e: DragEvent) => e.dataTransfer?.types.includes('Files') ?? false;
  const gir = (e: DragEvent) => {
    if (!dosyaMi(e)) return;
    e.preventDefault();
    derinlik++;
    surukleniyor.value = true;
  };
  const uzerinde = (e: DragEvent) => dosyaMi(e) && e.preventDefault();
  const cik = () => {
    derinlik = Math.max(0, derinlik - 1);
    if (derinlik === 0) surukleniyor.value = false;
  };
  const birak = (e: DragEvent) => {
    if (!dosyaMi(e)) return;
    e.preventDefault();
    derinlik = 0;
    surukleniyor.value = false;
    const dosyalar = [...(e.dataTransfer?.files ?? [])];
    const d = duzenleyiciAl(aktif.peek());
    if (d && d.ayarlar.peek().etiketIsi === true) void etiketDosyalariBirak(d, dosyalar);
    else void dosyalariBirak(dosyalar);
  };
  pencere.addEventListener('dragenter', gir);
  pencere.addEventListener('dragover', uzerinde);
  pencere.addEventListener('dragleave', cik);
  pencere.addEventListener('drop', birak);
  return () => {
    pencere.removeEventListener('dragenter', gir);
    pencere.removeEventListener('dragover', uzerinde);
    pencere.removeEventListener('dragleave', cik);
    pencere.removeEventListener('drop', birak);
  };
}

export function BirakmaOrtusu() {
  if (!surukleniyor.value) return null;
  return (
    <div class="birakma-ortusu" aria-hidden="true">
      <p>PDF ya da resimleri bırak</p>
    </div>
  );
}
